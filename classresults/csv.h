#pragma once
// Comma-separated rows as spreadsheets read them: a field holding a comma, a
// double quote or a line break is put in double quotes, its quotes doubled; one
// that a spreadsheet would run as a formula (starting with = + - @) gets an
// apostrophe in front, which splitCsvRow takes off again.

#include <QString>
#include <QStringList>

#include <optional>

namespace classresults {

// The separator and the line end: commas and LF unless a reader wants others.
struct CsvStyle {
    QChar separator = u',';
    QString lineEnd = QStringLiteral("\n");
};

QString csvField(const QString &text, QChar separator = u',');

// The fields joined by the separator, ending with the line end.
QString csvRow(const QStringList &fields, const CsvStyle &style = {});

// The fields of one line (without its line end); nothing when a quote is left open
// or text follows a closing quote.
std::optional<QStringList> splitCsvRow(const QString &line);

} // namespace classresults
