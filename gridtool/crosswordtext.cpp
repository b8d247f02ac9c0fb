/*
 * Renders a crossword either as compact JSON or as text for a terminal. The text joins three parts
 * built from the same cells and clues: the grid, the list of numbered cells and the clue text.
 * Cells are walked by index or by row and column from 0, while printed positions count from 1.
 */
#include "crosswordtext.h"

#include "crossword/grid.h"
#include "text/textreplace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gridtool {

namespace {

using crossword::CELL_COUNT;
using crossword::CellIndex;
using crossword::CellTable;
using crossword::GRID_COLUMNS;
using crossword::GRID_ROWS;

// Leaves a blank before a two-digit row or column number, so neighbouring columns never touch.
constexpr int CELL_WIDTH = 3;
constexpr int NUMBER_WIDTH = 6; // two characters in quotes, two blanks before

// Reduces a cell to one character so the grid stays aligned. The size counts UTF-16 units, so a
// sign outside the basic plane has size 2 and becomes "?".
QString gridSymbol(const QString &letter)
{
    if (letter.isEmpty())
        return QStringLiteral(".");
    if (letter.size() == 1 && letter.front().isPrint() && !letter.front().isSpace())
        return letter;
    return QStringLiteral("?");
}

QString gridText(const CellTable &cells)
{
    // An empty corner as wide as the row numbers below it, which puts column 1 above the first
    // letter.
    QString text = QString(CELL_WIDTH, QLatin1Char(' '));
    for (int column = 1; column <= GRID_COLUMNS; ++column)
        text += QString::number(column).rightJustified(CELL_WIDTH);
    text += QLatin1Char('\n');
    for (int row = 0; row < GRID_ROWS; ++row) {
        text += QString::number(row + 1).rightJustified(CELL_WIDTH);
        for (int column = 0; column < GRID_COLUMNS; ++column)
            text += gridSymbol(cells(crossword::cellAt(row, column), CellTable::LETTER)).rightJustified(CELL_WIDTH);
        text += QLatin1Char('\n');
    }
    return text;
}

QString numbersText(const CellTable &cells)
{
    QString text = QStringLiteral("Номера:\n");
    for (int i = 0; i < CELL_COUNT; ++i) {
        // A numbered cell is listed even without a letter, with a remark at the line's end, since
        // the grid shows only "." there.
        const crossword::Cell &cell = cells.cell(i);
        if (cell.number.isEmpty())
            continue;
        const auto index = static_cast<CellIndex>(i);
        // Quotes are added before padding: "7" becomes «7», three characters, and gets three
        // blanks, so it ends level with «12».
        text += QStringLiteral("%1  строка %2, столбец %3%4\n")
                    .arg(QStringLiteral("«%1»").arg(cell.number).rightJustified(NUMBER_WIDTH))
                    .arg(crossword::rowOf(index) + 1)
                    .arg(crossword::columnOf(index) + 1)
                    .arg(cell.letter.isEmpty() ? QStringLiteral(" (клетка без буквы)") : QString());
    }
    return text;
}

} // namespace

QByteArray crosswordJson(const crossword::Crossword &crossword)
{
    QJsonArray cells;
    for (int i = 0; i < CELL_COUNT; ++i) {
        const crossword::Cell &cell = crossword.cells.cell(i);
        cells.append(QJsonArray{cell.letter, cell.number});
    }
    const QJsonObject object{{QStringLiteral("cells"), cells}, {QStringLiteral("clues"), crossword.clueText}};
    // Compact output has no line breaks of its own, and those in the clues are escaped, so the
    // object takes exactly one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString crosswordText(const crossword::Crossword &crossword)
{
    const QString clues = crossword::replacedInOnePass(crossword.clueText, {{u"\r\n", u"\n"}});
    return gridText(crossword.cells) + QLatin1Char('\n') + numbersText(crossword.cells)
         + QStringLiteral("\nВопросы:\n") + clues;
}

} // namespace gridtool
