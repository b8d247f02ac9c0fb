/*
 * Sets a table of texts out on landscape A4 pages, as a PDF in memory or straight onto a paged
 * device. Table first settles one text size and the column widths for the whole table, then splits
 * the columns into groups that fit the page; each group gets a heading and all the rows. Measuring
 * and drawing wrap a cell's text through the same helper, so the heights used for page breaks
 * match what is drawn. The cells must hold at least the header row, which is read unchecked.
 */
#include "reportsheet.h"

#include "a4pdf.h"
#include "files/textfile.h"
#include "textlines.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace sheets {

namespace {

// Lengths in millimetres, sizes in points.
constexpr qreal MARGIN = 12.0;
constexpr qreal PADDING = 1.2;
constexpr qreal LINE_PEN = 0.25;
constexpr qreal TITLE_GAP = 4.0;
constexpr qreal LARGEST_TEXT = 11.0;
constexpr qreal SMALLEST_TEXT = 8.0; // below this a sheet is hard to read; wider tables go on over pages
constexpr qreal WIDEST_NAME = 60.0;  // longer names wrap
constexpr qreal WIDEST_COLUMN = 32.0;
constexpr qreal SLACK = 0.5;         // the metrics' width and the laid-out line's differ by a hair
constexpr int RESOLUTION = 300;

const QString sans = QStringLiteral("Arial");

QFont textFont(qreal points, bool bold = false)
{
    QFont font(sans);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

A4Page reportPage(const QString &title)
{
    return {QPageLayout::Landscape, MARGIN, RESOLUTION, title};
}

// Holds references to the device, painter and cells, which must outlive it. The widths are in the
// device's own dots and are measured once, so the resolution and page size must stay as they are
// from then on.
class Table {
public:
    Table(QPagedPaintDevice &device, QPainter &painter, const QList<QStringList> &cells)
        : device_(device), painter_(painter), cells_(cells)
    {
        // Tries 11, 10.5 and so on to 8.5 and stops at the first size whose columns fit. If none
        // does, the loop ends with 8 still unmeasured, and the call after it works out the widths
        // for that size.
        for (points_ = LARGEST_TEXT; points_ > SMALLEST_TEXT; points_ -= 0.5) {
            widths_ = columnWidths();
            if (std::accumulate(widths_.begin(), widths_.end(), qreal(0)) <= device_.width())
                break;
        }
        widths_ = columnWidths();
    }

    // The columns after the names, in groups as wide as the page allows.
    QList<QList<qsizetype>> columnGroups() const
    {
        // Starting with one empty group gives a table of names alone a page too. With a page 100
        // wide, names 40 and three columns of 30, the first two fill it exactly (40 + 30 + 30) and
        // the third opens a new group.
        QList<QList<qsizetype>> groups{{}};
        qreal used = widths_.value(0);
        for (qsizetype c = 1; c < widths_.size(); ++c) {
            if (!groups.last().isEmpty() && used + widths_[c] > device_.width()) {
                groups.append(QList<qsizetype>());
                used = widths_.value(0);
            }
            groups.last().append(c);
            used += widths_[c];
        }
        return groups;
    }

    // The rows with the names and `columns`, from `top`, the header row again on each new page.
    void draw(const QList<qsizetype> &columns, qreal top)
    {
        QList<qsizetype> shown{0};
        shown += columns;
        qreal y = top;
        y += drawRow(cells_.first(), shown, y, true);
        for (qsizetype r = 1; r < cells_.size(); ++r) {
            // Measured before it is drawn, so a row moves to the next page whole and no page is
            // begun after the last row.
            if (y + rowHeight(cells_[r], shown, false) > device_.height()) {
                device_.newPage();
                y = 0;
                y += drawRow(cells_.first(), shown, y, true);
            }
            y += drawRow(cells_[r], shown, y, false);
        }
    }

private:
    qreal mm(qreal length) const { return millimetres(device_, length); }

    QList<qreal> columnWidths() const
    {
        QList<qreal> widths(cells_.first().size(), 0);
        for (qsizetype r = 0; r < cells_.size(); ++r) {
            // Given the device, the metrics count in its dots. The header is drawn bold, so it has
            // to be measured bold.
            const QFontMetricsF metrics(textFont(points_, r == 0), &device_);
            for (qsizetype c = 0; c < widths.size(); ++c)
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(cells_[r].value(c)) + 2 * mm(PADDING) + mm(SLACK));
        }
        for (qsizetype c = 0; c < widths.size(); ++c)
            widths[c] = std::min(widths[c], mm(c == 0 ? WIDEST_NAME : WIDEST_COLUMN));
        return widths;
    }

    // The slack in the column's width is not taken off here, so a text that set the width still
    // fits on one line.
    TextLines linesOf(const QString &text, qsizetype column, bool bold) const
    {
        return TextLines({text}, textFont(points_, bold), widths_[column] - 2 * mm(PADDING), device_);
    }

    qreal rowHeight(const QStringList &row, const QList<qsizetype> &columns, bool bold) const
    {
        qreal height = 0;
        for (const qsizetype c : columns)
            height = std::max(height, linesOf(row.value(c), c, bold).total());
        return height + 2 * mm(PADDING);
    }

    qreal drawRow(const QStringList &row, const QList<qsizetype> &columns, qreal y, bool bold)
    {
        const qreal height = rowHeight(row, columns, bold);
        painter_.setPen(QPen(Qt::black, mm(LINE_PEN)));
        qreal x = 0;
        for (const qsizetype c : columns) {
            painter_.drawRect(QRectF(x, y, widths_[c], height));
            linesOf(row.value(c), c, bold).drawAll(painter_, QPointF(x + mm(PADDING), y + mm(PADDING)));
            x += widths_[c];
        }
        return height;
    }

    QPagedPaintDevice &device_;
    QPainter &painter_;
    const QList<QStringList> &cells_;
    qreal points_ = LARGEST_TEXT;
    QList<qreal> widths_;
};

QString titleOf(const ReportHeading &heading)
{
    return QStringLiteral("Результаты класса: %1").arg(QFileInfo(heading.catalogue).fileName());
}

// The title, the catalogue and the date, and which columns follow when they do
// not all fit one page; the height they took.
qreal drawHeading(QPagedPaintDevice &device, QPainter &painter, const ReportHeading &heading, const QString &part)
{
    const qreal width = device.width();
    TextLines title({titleOf(heading)}, textFont(LARGEST_TEXT + 3, true), width, device);
    // Both texts go in with one call, so a "%2" in the folder's name is left as it is.
    QString about = QStringLiteral("Каталог: %1. Напечатано %2.")
                        .arg(heading.catalogue, heading.printed.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    if (!part.isEmpty())
        about += QLatin1Char(' ') + part;
    TextLines line({about}, textFont(LARGEST_TEXT), width, device);
    painter.setPen(Qt::black);
    title.drawAll(painter, QPointF(0, 0));
    line.drawAll(painter, QPointF(0, title.total()));
    return title.total() + line.total() + millimetres(device, TITLE_GAP);
}

} // namespace

A4Page reportPaper()
{
    return reportPage({});
}

void drawReportSheet(QPagedPaintDevice &device, QPainter &painter, const QList<QStringList> &cells,
                     const ReportHeading &heading)
{
    Table table(device, painter, cells);
    const QList<QList<qsizetype>> groups = table.columnGroups();
    // Column 0 holds the names, so a column's index is also the number of its crossword in the
    // heading.
    const qsizetype crosswords = cells.first().size() - 1;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (g > 0)
            device.newPage();
        const QString part = groups.size() == 1 || groups[g].isEmpty()
                                 ? QString()
                                 : QStringLiteral("Кроссворды %1–%2 из %3.")
                                       .arg(groups[g].first()).arg(groups[g].last()).arg(crosswords);
        // The heading is drawn while the argument is worked out, before the table's first row, and
        // its height is where the table starts.
        table.draw(groups[g], drawHeading(device, painter, heading, part));
    }
}

QByteArray reportSheetPdf(const QList<QStringList> &cells, const ReportHeading &heading)
{
    return a4Pdf(reportPage(titleOf(heading)), [&](QPagedPaintDevice &device, QPainter &painter) {
        drawReportSheet(device, painter, cells, heading);
    });
}

std::optional<crossword::FileError> writeReportSheet(const QString &path, const QList<QStringList> &cells,
                                                     const ReportHeading &heading)
{
    return crossword::saveFileAtomically(path, reportSheetPdf(cells, heading));
}

} // namespace sheets
