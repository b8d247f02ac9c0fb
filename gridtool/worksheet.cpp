/*
 * Draws a crossword as a PDF worksheet or answer key and saves it. letterBox() finds the block of
 * rows and columns in use, and Sheet then draws title, grid and clues in that order, each starting
 * at the height y_ where the one before ended. The title and the grid are expected to fit on the
 * first page; the clues alone may start new ones. Measures are given in millimetres and turned
 * into printer dots by mm().
 */
#include "worksheet.h"

#include "a4pdf.h"
#include "grid.h"
#include "textfile.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace gridtool {

namespace {

using crossword::CellTable;
using crossword::GRID_COLUMNS;
using crossword::GRID_ROWS;

// All lengths in millimetres. With 15 mm margins and 9 mm cells the whole grid,
// 20 x 23 cells, fits on A4 with room to spare for the title: 180 x 207 mm of the
// 180 x 267 mm inside the margins.
constexpr qreal MARGIN = 15.0;
constexpr qreal CELL = 9.0;
constexpr qreal TITLE_GAP = 5.0;
// On the fullest sheet the grid takes 207 of the 267 mm; the title line, both gaps and the first
// clues share the other 60.
constexpr qreal CLUES_GAP = 8.0;
constexpr qreal LINE_PEN = 0.35;
constexpr qreal NUMBER_SIZE = 2.6;
constexpr qreal NUMBER_INSET = 0.6;
constexpr qreal ANSWER_SIZE = 5.5;
// Handed to a4Pdf() and used by mm(): were the two to differ, everything would be drawn at the
// wrong scale.
constexpr int RESOLUTION = 600; // dots per inch

const QString serif = QStringLiteral("Times New Roman");
const QString sans = QStringLiteral("Arial");

// Borrows the writer and the painter, so it must not outlive the a4Pdf() callback that supplies
// them.
class Sheet {
public:
    Sheet(QPdfWriter &writer, QPainter &painter) : writer_(writer), painter_(painter) {}

    void title(const QString &text)
    {
        QFont font(serif);
        font.setPointSizeF(16);
        font.setBold(true);
        // Set before the height is read, since fontMetrics() describes the painter's current font.
        painter_.setFont(font);
        const QRectF area(0, 0, writer_.width(), painter_.fontMetrics().height());
        painter_.drawText(area, Qt::AlignHCenter | Qt::AlignTop, text);
        y_ = area.bottom() + mm(TITLE_GAP);
    }

    void grid(const CellTable &cells, const GridBox &box, bool answers)
    {
        const qreal cell = mm(CELL);
        // Centres the box: 3 columns are 27 mm wide and start (180 - 27) / 2 = 76.5 mm in, while
        // 20 columns start at 0.
        const qreal left = (writer_.width() - box.columns * cell) / 2;
        painter_.setPen(QPen(Qt::black, mm(LINE_PEN)));
        painter_.setBrush(Qt::NoBrush); // the paper is the white of the boxes
        for (int row = 0; row < box.rows; ++row) {
            for (int column = 0; column < box.columns; ++column) {
                // The index counts from the whole grid's corner, the place on paper from the box's
                // corner.
                const int i = crossword::cellAt(box.firstRow + row, box.firstColumn + column);
                // A cell without a letter stays bare paper, even if it has a number.
                if (cells(i, CellTable::LETTER).isEmpty())
                    continue;
                const QRectF rect(left + column * cell, y_ + row * cell, cell, cell);
                drawCell(rect, cells.cell(i), answers);
            }
        }
        y_ += box.rows * cell + mm(CLUES_GAP);
    }

    // Line by line, so that the text flows from below the grid onto new pages.
    void clues(const QString &clueText)
    {
        QFont font(serif);
        font.setPointSizeF(12);
        painter_.setPen(Qt::black);
        QStringList paragraphs = clueText.split(QLatin1String("\r\n"));
        // A line break at the end of the text leaves an empty last paragraph, which could start a
        // page with nothing on it. Blank lines between clues stay as spacing.
        while (!paragraphs.isEmpty() && paragraphs.last().trimmed().isEmpty())
            paragraphs.removeLast();
        for (const QString &paragraph : paragraphs)
            drawParagraph(paragraph, font);
    }

private:
    // At 600 dots per inch a 9 mm cell is 9 * 600 / 25.4 = 212.6 dots.
    qreal mm(qreal length) const { return length * RESOLUTION / 25.4; }

    void drawCell(const QRectF &rect, const crossword::Cell &cell, bool answers)
    {
        painter_.drawRect(rect);
        if (!cell.number.trimmed().isEmpty()) {
            QFont font(sans);
            // In pixels, which are dots of the writer here, so the text keeps its proportion to
            // the cell.
            font.setPixelSize(qRound(mm(NUMBER_SIZE)));
            painter_.setFont(font);
            const qreal inset = mm(NUMBER_INSET);
            painter_.drawText(rect.adjusted(inset, inset / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.number.trimmed());
        }
        if (answers) {
            QFont font(sans);
            font.setPixelSize(qRound(mm(ANSWER_SIZE)));
            painter_.setFont(font);
            // Lowering the top edge by 1.3 mm moves the middle from 4.5 to 5.15 mm down the cell,
            // which keeps the letter clear of the number in the corner.
            painter_.drawText(rect.adjusted(0, mm(NUMBER_SIZE) / 2, 0, 0), Qt::AlignCenter, cell.letter);
        }
    }

    void drawParagraph(const QString &paragraph, const QFont &font)
    {
        // Measured for the writer and not the screen, so that line breaks fit the printed width.
        QTextLayout layout(paragraph, font, &writer_);
        QTextOption option;
        // Breaks between words where it can and inside a word that is wider than the line, so that
        // nothing runs off the paper.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(writer_.width());
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Checked for each line, so a paragraph may continue on the next page, but no line is
            // split.
            if (y_ + line.height() > writer_.height()) {
                writer_.newPage();
                y_ = 0;
            }
            // draw() adds the line's own offset within the layout; taking it off puts the line's
            // top exactly at y_.
            line.draw(&painter_, QPointF(0, y_ - line.y()));
            y_ += line.height();
        }
    }

    QPdfWriter &writer_;
    QPainter &painter_;
    // The top of the next thing to draw, in dots from the top of the current page's printable
    // area.
    qreal y_ = 0;
};

} // namespace

std::optional<GridBox> letterBox(const CellTable &cells)
{
    // Starts with the edges inside out, so the first letter sets all four, and a bottom still at
    // -1 means there was none. Letters in rows 1 to 3 of column 3 give first row 1, first column
    // 3, 3 rows and 1 column.
    int top = GRID_ROWS, bottom = -1, left = GRID_COLUMNS, right = -1;
    for (int row = 0; row < GRID_ROWS; ++row) {
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            if (cells(crossword::cellAt(row, column), CellTable::LETTER).isEmpty())
                continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    if (bottom < 0)
        return std::nullopt;
    return GridBox{top, left, bottom - top + 1, right - left + 1};
}

QByteArray worksheetPdf(const crossword::Crossword &crossword, const QString &title, bool answers)
{
    // The callback captures by reference, so it has to run before a4Pdf() returns. The settings
    // get the plain title; the mark of the key is added to the printed heading alone.
    return a4Pdf({QPageLayout::Portrait, MARGIN, RESOLUTION, title}, [&](QPdfWriter &writer, QPainter &painter) {
        Sheet sheet(writer, painter);
        // The key must not be handed out by mistake.
        sheet.title(answers ? QStringLiteral("%1 — ответы").arg(title) : title);
        // Without a letter cell neither grid nor gap is drawn, and the clues start right below the
        // title.
        if (auto box = letterBox(crossword.cells))
            sheet.grid(crossword.cells, *box, answers);
        sheet.clues(crossword.clueText);
    });
}

std::optional<crossword::FileError> writeWorksheet(const QString &path, const crossword::Crossword &crossword,
                                                   const QString &title, bool answers)
{
    // The PDF is complete in memory before the file is touched. No value returned means that it
    // was saved.
    return crossword::saveFileAtomically(path, worksheetPdf(crossword, title, answers));
}

} // namespace gridtool
