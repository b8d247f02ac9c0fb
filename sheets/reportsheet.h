#pragma once
// The class results table on A4 landscape sheets, to print for a lesson: headed
// by the catalogue and the date, the header row repeated on every page. The text
// is made smaller (down to a limit) so that the columns fit the width; where
// they still do not, they go on over further pages, the pupils' names repeated.
// A cell's text longer than its column, a heading or a long name included, is
// wrapped over more lines: nothing is cut or left out.

#include "a4pdf.h"
#include "files/fileerror.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace sheets {

struct ReportHeading {
    QString catalogue; // the catalogue folder as the user's system writes it
    QDateTime printed;
};

// A4 landscape with the sheet's margins and resolution, for a printer to be set to.
A4Page reportPaper();

// `cells`: the header row first, every row as long as it.
void drawReportSheet(QPagedPaintDevice &device, QPainter &painter, const QList<QStringList> &cells,
                     const ReportHeading &heading);

// Needs a QGuiApplication (fonts).
QByteArray reportSheetPdf(const QList<QStringList> &cells, const ReportHeading &heading);

[[nodiscard]] std::optional<crossword::FileError> writeReportSheet(const QString &path, const QList<QStringList> &cells,
                                                                   const ReportHeading &heading);

} // namespace sheets
