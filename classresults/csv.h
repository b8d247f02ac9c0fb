#pragma once
// Comma-separated rows as spreadsheets read them: a field holding a comma, a
// double quote or a line break is put in double quotes, its quotes doubled; one
// that a spreadsheet would run as a formula (starting with = + - @) gets an
// apostrophe in front, which splitCsvRow takes off again.

#include <QString>
#include <QStringList>

#include <optional>

namespace classresults {

QString csvField(const QString &text);

// The fields joined by commas, ending with a line end.
QString csvRow(const QStringList &fields);

// The fields of one line (without its line end); nothing when a quote is left open
// or text follows a closing quote.
std::optional<QStringList> splitCsvRow(const QString &line);

} // namespace classresults
