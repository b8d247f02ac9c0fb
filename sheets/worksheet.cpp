#include "worksheet.h"

#include "a4pdf.h"
#include "crossword/cluelist.h"
#include "crossword/grid.h"
#include "crossword/pickeralphabet.h"
#include "files/textfile.h"
#include "textlines.h"
#include "crossword/wordruns.h"

#include <QCollator>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>
#include <vector>
#include <numeric>

namespace sheets {

namespace {

using crossword::CellTable;
using crossword::GRID_COLUMNS;
using crossword::GRID_ROWS;

// All lengths in millimetres, font sizes in points. Cells are as large as the
// page allows between the bounds: 6.5 mm is still room for a child's letter.
constexpr qreal MARGIN = 12.0;
constexpr qreal LARGEST_CELL = 10.0;
constexpr qreal USUAL_CELL = 9.0;
constexpr qreal SMALLEST_CELL = 6.5;
constexpr qreal GAP = 5.0; // between the header, the title, the grid, the word bank and the clues
constexpr qreal COLUMN_GAP = 6.0;
constexpr qreal TIGHT_COLUMN_GAP = 4.0; // the last try at one page
constexpr qreal BANK_PADDING = 2.0;
constexpr qreal LINE_PEN = 0.35;
constexpr qreal NUMBER_SHARE = 0.29; // of the cell
constexpr qreal NUMBER_INSET_SHARE = 0.067;
constexpr qreal ANSWER_SHARE = 0.61;
// Tried in turn for one page; 9 pt is the smallest a pupil reads at ease.
constexpr std::array CLUE_SIZES{12.0, 11.0, 10.0, 9.0};
constexpr qreal BANK_SIZE = 10.0;
// More letters than two columns of the smallest clue text hold on one page: a
// longer text is not laid out at every size to find that it does not fit.
constexpr qsizetype MOST_ON_ONE_PAGE = 12000;
constexpr int RESOLUTION = 600; // dots per inch

// What the pupil reads on the sheet, in the crossword's language; the key's mark
// is the teacher's and stays Russian.
struct PupilWords {
    QString name, form, date, bank;
};

PupilWords pupilWords(crossword::Alphabet alphabet)
{
    if (alphabet == crossword::Alphabet::English)
        return {QStringLiteral("Name"), QStringLiteral("Form"), QStringLiteral("Date"), QStringLiteral("Words:")};
    return {QStringLiteral("Фамилия, имя"), QStringLiteral("Класс"), QStringLiteral("Дата"), QStringLiteral("Слова:")};
}

const QString serif = QStringLiteral("Times New Roman");
const QString sans = QStringLiteral("Arial");

QFont font(const QString &family, qreal points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The lines [first, end) one column takes from line `next`.
struct ColumnSpan {
    qsizetype first = 0;
    qsizetype end = 0;
};

// As many lines as fit in `height`, blank lines at the column's top passed over
// (a column starts with text), and a heading not left at a column's foot but
// moved on with the clue under it. With `atLeastOne` (a whole page to itself)
// the column takes a line even when it is taller, so that the clues go on.
ColumnSpan columnOf(const TextLines &lines, const QStringList &paragraphs, qsizetype next, qreal height, bool atLeastOne)
{
    const auto paragraph = [&](qsizetype line) -> const QString & { return paragraphs[lines.paragraphOf(line)]; };
    while (next < lines.count() && paragraph(next).trimmed().isEmpty())
        ++next;
    qsizetype end = lines.fitting(next, height);
    if (end < lines.count()) {
        while (end > next && crossword::isClueHeading(paragraph(end - 1)))
            --end;
    }
    if (atLeastOne && end == next && next < lines.count())
        end = std::max(lines.fitting(next, height), next + 1);
    return {next, end};
}

// The least column height, up to `limit`, in which the lines fit in `columns` columns.
std::optional<qreal> balancedHeight(const TextLines &lines, const QStringList &paragraphs, int columns, qreal limit)
{
    if (lines.count() == 0)
        return 0;
    qreal step = lines.height(0);
    for (qsizetype i = 0; i < lines.count(); ++i)
        step = std::min(step, lines.height(i));
    for (qreal height = lines.total() / columns; height <= limit; height += step / 2) {
        qsizetype next = 0;
        for (int c = 0; c < columns; ++c)
            next = columnOf(lines, paragraphs, next, height, false).end;
        if (next == lines.count())
            return height;
    }
    return std::nullopt;
}

QStringList paragraphsOf(const QString &clueText)
{
    QStringList paragraphs = clueText.split(QLatin1String("\r\n"));
    while (!paragraphs.isEmpty() && paragraphs.last().trimmed().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// How the grid and the clues share the page.
struct Plan {
    qreal cell = USUAL_CELL; // millimetres
    qreal clueSize = CLUE_SIZES.front();
    int columns = 1;
    std::optional<qreal> columnHeight; // device units, when the clues fit below the grid
    qreal columnGap = COLUMN_GAP; // millimetres
};

// The clue sizes and columns tried for one page, in turn: each size in one column
// and in two, then the smallest in two closer together.
struct ClueSetting {
    qreal size;
    int columns;
    qreal gap;
};

std::vector<ClueSetting> clueSettings()
{
    std::vector<ClueSetting> settings;
    for (const qreal size : CLUE_SIZES) {
        for (const int columns : {1, 2})
            settings.push_back({size, columns, COLUMN_GAP});
    }
    settings.push_back({CLUE_SIZES.back(), 2, TIGHT_COLUMN_GAP});
    return settings;
}

class Sheet {
public:
    Sheet(QPagedPaintDevice &device, QPainter &painter, const crossword::Crossword &crossword)
        : device_(device), painter_(painter), crossword_(crossword), box_(letterBox(crossword.cells)),
          paragraphs_(paragraphsOf(crossword.clueText)), words_(pupilWords(crossword::alphabetOf(crossword.cells)))
    {
        painter_.setPen(Qt::black);
    }

    void header()
    {
        painter_.setFont(font(serif, 12));
        const QFontMetricsF metrics(painter_.font(), &device_);
        const qreal base = metrics.ascent();
        const qreal lineY = base + mm(0.6);
        const qreal gap = mm(6);
        const QString &name = words_.name, &form = words_.form, &date = words_.date;
        const qreal formLine = mm(18), dateLine = mm(30);
        const qreal nameLine = device_.width() - metrics.horizontalAdvance(name) - metrics.horizontalAdvance(form)
                               - metrics.horizontalAdvance(date) - formLine - dateLine - 2 * gap - 3 * mm(2);
        qreal x = 0;
        const std::array<std::pair<QString, qreal>, 3> fields{{{name, nameLine}, {form, formLine}, {date, dateLine}}};
        for (const auto &[label, length] : fields) {
            painter_.drawText(QPointF(x, base), label);
            x += metrics.horizontalAdvance(label) + mm(2);
            painter_.setPen(QPen(Qt::black, mm(0.2)));
            painter_.drawLine(QPointF(x, lineY), QPointF(x + length, lineY));
            painter_.setPen(Qt::black);
            x += length + gap;
        }
        y_ = metrics.height() + mm(GAP);
    }

    void title(const QString &text)
    {
        painter_.setFont(font(serif, 16, true));
        const QRectF area(0, y_, device_.width(), QFontMetricsF(painter_.font(), &device_).height());
        painter_.drawText(area, Qt::AlignHCenter | Qt::AlignTop, text);
        y_ = area.bottom() + mm(GAP);
    }

    // The rest of the sheet: the grid, the word bank, the clues.
    void body(bool answers, const QStringList &bank)
    {
        std::optional<TextLines> bankLines;
        qreal bankHeight = 0;
        if (!bank.isEmpty()) {
            const QString text = QStringLiteral("%1 %2").arg(words_.bank, bank.join(QLatin1String(", ")));
            bankLines.emplace(QStringList{text}, font(serif, BANK_SIZE), device_.width() - 2 * mm(BANK_PADDING), device_);
            bankHeight = bankLines->total() + 2 * mm(BANK_PADDING) + mm(GAP);
        }
        const Plan plan = planFor(device_.height() - y_ - bankHeight);
        if (box_)
            grid(plan.cell, answers);
        if (bankLines)
            wordBankBox(*bankLines);
        clues(plan);
    }

private:
    qreal mm(qreal length) const { return millimetres(device_, length); }
    qreal columnWidth(int columns, qreal gap) const { return (device_.width() - (columns - 1) * mm(gap)) / columns; }

    // The first of the clue sizes and column counts that lets the clues fit
    // below a grid of cells no smaller than the smallest; else the usual cell, and
    // two columns going on over the pages.
    Plan planFor(qreal room) const
    {
        if (auto plan = onePagePlan(room))
            return *plan;
        const qreal cell = box_ ? std::min({USUAL_CELL, widestCell(), (room - mm(GAP)) / box_->rows / mm(1)}) : USUAL_CELL;
        return Plan{std::max(cell, SMALLEST_CELL), CLUE_SIZES.front(), 2, std::nullopt};
    }

    std::optional<Plan> onePagePlan(qreal room) const
    {
        const qsizetype letters = std::accumulate(paragraphs_.begin(), paragraphs_.end(), qsizetype(0),
                                                  [](qsizetype sum, const QString &p) { return sum + p.size(); });
        if (letters > MOST_ON_ONE_PAGE)
            return std::nullopt;
        const int rows = box_ ? box_->rows : 0;
        const qreal gridRoom = rows > 0 ? rows * mm(SMALLEST_CELL) + mm(GAP) : 0;
        for (const auto &[size, columns, gap] : clueSettings()) {
            const TextLines lines(paragraphs_, font(serif, size), columnWidth(columns, gap), device_);
            const auto height = balancedHeight(lines, paragraphs_, columns, room - gridRoom);
            if (!height)
                continue;
            const qreal cell = rows > 0 ? std::min(widestCell(), (room - *height - mm(GAP)) / rows / mm(1)) : 0;
            return Plan{cell, size, columns, height, gap};
        }
        return std::nullopt;
    }

    // In millimetres: as large as the bounds and the page's width allow.
    qreal widestCell() const
    {
        return box_ ? std::min(LARGEST_CELL, device_.width() / box_->columns / mm(1)) : LARGEST_CELL;
    }

    void grid(qreal cellMm, bool answers)
    {
        const qreal cell = mm(cellMm);
        const qreal left = (device_.width() - box_->columns * cell) / 2;
        painter_.setPen(QPen(Qt::black, mm(LINE_PEN)));
        painter_.setBrush(Qt::NoBrush); // the paper is the white of the boxes
        const CellTable &cells = crossword_.cells;
        for (int row = 0; row < box_->rows; ++row) {
            for (int column = 0; column < box_->columns; ++column) {
                const int i = crossword::cellAt(box_->firstRow + row, box_->firstColumn + column);
                if (cells(i, CellTable::LETTER).isEmpty())
                    continue;
                drawCell(QRectF(left + column * cell, y_ + row * cell, cell, cell), cells.cell(i), answers);
            }
        }
        painter_.setPen(Qt::black);
        y_ += box_->rows * cell + mm(GAP);
    }

    void drawCell(const QRectF &rect, const crossword::Cell &cell, bool answers)
    {
        painter_.drawRect(rect);
        if (!cell.number.trimmed().isEmpty()) {
            QFont number(sans);
            number.setPixelSize(qRound(rect.height() * NUMBER_SHARE));
            painter_.setFont(number);
            const qreal inset = rect.height() * NUMBER_INSET_SHARE;
            painter_.drawText(rect.adjusted(inset, inset / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.number.trimmed());
        }
        if (answers) {
            QFont letter(sans);
            letter.setPixelSize(qRound(rect.height() * ANSWER_SHARE));
            painter_.setFont(letter);
            painter_.drawText(rect.adjusted(0, rect.height() * NUMBER_SHARE / 2, 0, 0), Qt::AlignCenter, cell.letter);
        }
    }

    void wordBankBox(const TextLines &lines)
    {
        const qreal padding = mm(BANK_PADDING);
        painter_.setPen(QPen(Qt::black, mm(0.2)));
        painter_.drawRect(QRectF(0, y_, device_.width(), lines.total() + 2 * padding));
        painter_.setPen(Qt::black);
        lines.drawAll(painter_, QPointF(padding, y_ + padding));
        y_ += lines.total() + 2 * padding + mm(GAP);
    }

    // Column by column, page by page; on the first page as high as the plan says.
    void clues(const Plan &plan)
    {
        const qreal width = columnWidth(plan.columns, plan.columnGap);
        const TextLines lines(paragraphs_, font(serif, plan.clueSize), width, device_);
        qreal top = y_;
        qreal height = plan.columnHeight.value_or(device_.height() - top);
        qsizetype next = 0;
        while (next < lines.count()) {
            for (int c = 0; c < plan.columns && next < lines.count(); ++c) {
                const ColumnSpan span = columnOf(lines, paragraphs_, next, height, top == 0);
                qreal y = top;
                for (next = span.first; next < span.end; ++next) {
                    lines.draw(next, painter_, QPointF(c * (width + mm(plan.columnGap)), y));
                    y += lines.height(next);
                }
            }
            if (next < lines.count()) {
                device_.newPage();
                top = 0;
                height = device_.height();
            }
        }
    }

    QPagedPaintDevice &device_;
    QPainter &painter_;
    const crossword::Crossword &crossword_;
    const std::optional<GridBox> box_;
    const QStringList paragraphs_;
    const PupilWords words_;
    qreal y_ = 0;
};

A4Page worksheetPage(const QString &title)
{
    return {QPageLayout::Portrait, MARGIN, RESOLUTION, title};
}

} // namespace

std::optional<GridBox> letterBox(const CellTable &cells)
{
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

QStringList wordBank(const CellTable &cells)
{
    QStringList words;
    for (const crossword::WordRun &run : crossword::findWordRuns(cells))
        words << run.word;
    words.removeDuplicates();
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    std::sort(words.begin(), words.end(), collator);
    return words;
}

A4Page worksheetPaper()
{
    return worksheetPage({});
}

void drawWorksheet(QPagedPaintDevice &device, QPainter &painter, const crossword::Crossword &crossword,
                   const WorksheetOptions &options)
{
    Sheet sheet(device, painter, crossword);
    sheet.header();
    // The key must not be handed out by mistake.
    sheet.title(options.answers ? QStringLiteral("%1 — ответы").arg(options.title) : options.title);
    sheet.body(options.answers, options.wordBank ? wordBank(crossword.cells) : QStringList());
}

QByteArray worksheetPdf(const crossword::Crossword &crossword, const WorksheetOptions &options)
{
    return a4Pdf(worksheetPage(options.title), [&](QPagedPaintDevice &device, QPainter &painter) {
        drawWorksheet(device, painter, crossword, options);
    });
}

std::optional<crossword::FileError> writeWorksheet(const QString &path, const crossword::Crossword &crossword,
                                                   const WorksheetOptions &options)
{
    return crossword::saveFileAtomically(path, worksheetPdf(crossword, options));
}

} // namespace sheets
