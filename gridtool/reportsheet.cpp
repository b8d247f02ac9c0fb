/*
 * Draws a table of strings as a ruled grid on landscape A4 pages and saves it as a PDF. The text
 * size is settled first, by measuring the columns with the PDF writer's own metrics and shrinking
 * the font until they fit; the row height and the page breaks follow from that size. The bytes are
 * complete in memory before anything is saved.
 */
#include "reportsheet.h"

#include "a4pdf.h"
#include "textfile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace gridtool {

namespace {

// Lengths in millimetres, sizes in points.
constexpr qreal MARGIN = 12.0;
// Left free on both sides of a cell's text, so it counts twice in each column's width.
constexpr qreal PADDING = 1.2;
constexpr qreal LINE_PEN = 0.25;
constexpr qreal TITLE_GAP = 4.0;
constexpr qreal LARGEST_TEXT = 11.0;
constexpr qreal SMALLEST_TEXT = 6.0; // below this a sheet is unreadable; wide tables are cut at the right
constexpr int RESOLUTION = 300;

const QString sans = QStringLiteral("Arial");

// Millimetres to the writer's pixels, an inch being 25.4 mm: a PADDING of 1.2 becomes 1.2 * 300 /
// 25.4, about 14.2 pixels.
qreal mm(qreal length)
{
    return length * RESOLUTION / 25.4;
}

QFont textFont(qreal points, bool bold = false)
{
    QFont font(sans);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The header row sets the number of columns, so `cells` must not be empty; cells beyond the
// header's length are ignored. The font is measured for `device`, since metrics for the screen
// would not be in the writer's pixels.
QList<qreal> columnWidths(const QList<QStringList> &cells, const QFont &font, QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    QList<qreal> widths(cells.first().size(), 0);
    for (const QStringList &row : cells) {
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]) + 2 * mm(PADDING));
    }
    return widths;
}

qreal total(const QList<qreal> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), qreal(0));
}

} // namespace

QByteArray reportSheetPdf(const QList<QStringList> &cells, const QString &title)
{
    return a4Pdf({QPageLayout::Landscape, MARGIN, RESOLUTION, title}, [&](QPdfWriter &writer, QPainter &painter) {

        qreal points = LARGEST_TEXT;
        QList<qreal> widths = columnWidths(cells, textFont(points), &writer);
        // Goes from 11 points in half-point steps, ten at most, to 6. Halves are exact in binary,
        // so the loop stops at exactly 6.0 even when the table is still too wide.
        while (total(widths) > writer.width() && points > SMALLEST_TEXT) {
            points -= 0.5;
            widths = columnWidths(cells, textFont(points), &writer);
        }
        const qreal rowHeight = QFontMetricsF(textFont(points), &writer).height() + 2 * mm(PADDING);

        painter.setFont(textFont(LARGEST_TEXT + 3, true));
        const qreal top = QFontMetricsF(painter.font(), &writer).height() + mm(TITLE_GAP);
        painter.drawText(QRectF(0, 0, writer.width(), top), Qt::AlignLeft | Qt::AlignTop, title);
        painter.setPen(QPen(Qt::black, mm(LINE_PEN)));

        qreal y = top;
        // Draws one row at the current `y` and moves `y` below it, so calls must come in page
        // order. A row shorter than the header gets empty boxes, because value() returns an empty
        // string past the end.
        auto drawRow = [&](const QStringList &row, bool bold) {
            painter.setFont(textFont(points, bold));
            qreal x = 0;
            for (qsizetype c = 0; c < widths.size(); ++c) {
                const QRectF box(x, y, widths[c], rowHeight);
                painter.drawRect(box);
                painter.drawText(box.adjusted(mm(PADDING), 0, -mm(PADDING), 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 row.value(c));
                x += widths[c];
            }
            y += rowHeight;
        };
        drawRow(cells.first(), true);
        for (qsizetype r = 1; r < cells.size(); ++r) {
            // Tested before drawing, so no row is split between pages. `y` must be reset by hand,
            // as newPage() does not know of it; later pages start at 0 because only the first has
            // a title.
            if (y + rowHeight > writer.height()) {
                writer.newPage();
                y = 0;
                drawRow(cells.first(), true);
            }
            drawRow(cells[r], false);
        }
    });
}

std::optional<crossword::FileError> writeReportSheet(const QString &path, const QList<QStringList> &cells,
                                                     const QString &title)
{
    return crossword::saveFileAtomically(path, reportSheetPdf(cells, title));
}

} // namespace gridtool
