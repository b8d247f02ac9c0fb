#pragma once
// The class results table on A4 landscape sheets, to print for a lesson: the
// header row repeated on every page, the text made smaller (down to a limit) so
// that all columns fit the width.

#include "fileerror.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace gridtool {

// `cells`: the header row first, every row as long as it. Needs a QGuiApplication (fonts).
QByteArray reportSheetPdf(const QList<QStringList> &cells, const QString &title);

[[nodiscard]] std::optional<crossword::FileError> writeReportSheet(const QString &path, const QList<QStringList> &cells,
                                                                   const QString &title);

} // namespace gridtool
