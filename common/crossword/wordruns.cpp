/*
 * Finds words purely from which neighbouring cells hold letters. findWordRuns visits the cells in
 * index order, startsRun picks those where a word begins, and wordFrom collects the letters up to
 * the first gap or edge. The other functions work back from a run to its cells and its label, or
 * answer for a single cell without building runs.
 */
#include "crossword/wordruns.h"

namespace crossword {

namespace {

// Cells off the grid count as empty, so runs stop at its edges.
bool isLetter(const CellTable &cells, int row, int column)
{
    return onGrid(row, column) && !cells(cellAt(row, column), CellTable::LETTER).isEmpty();
}

bool letterBefore(const CellTable &cells, CellIndex cell, Step step)
{
    return isLetter(cells, rowOf(cell) - step.rows, columnOf(cell) - step.columns);
}

bool letterAfter(const CellTable &cells, CellIndex cell, Step step)
{
    return isLetter(cells, rowOf(cell) + step.rows, columnOf(cell) + step.columns);
}

bool startsRun(const CellTable &cells, CellIndex cell, Direction direction)
{
    const Step step = stepOf(direction);
    // Needs a letter here, none before and one after: the middle of a word fails the second test,
    // a lone letter the third.
    return isLetter(cells, rowOf(cell), columnOf(cell)) && !letterBefore(cells, cell, step)
        && letterAfter(cells, cell, step);
}

QString wordFrom(const CellTable &cells, CellIndex cell, Direction direction)
{
    const Step step = stepOf(direction);
    QString word;
    // Needs no bounds check of its own, because isLetter is false off the grid and ends the loop.
    for (int row = rowOf(cell), column = columnOf(cell); isLetter(cells, row, column);
         row += step.rows, column += step.columns)
        word += cells(cellAt(row, column), CellTable::LETTER);
    return word;
}

} // namespace

QList<WordRun> findWordRuns(const CellTable &cells)
{
    QList<WordRun> runs;
    int number = 0;
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        bool numbered = false;
        for (Direction direction : {Direction::Across, Direction::Down}) {
            if (!startsRun(cells, cell, direction))
                continue;
            // Raised once a cell, so a cell that starts words both across and down gives the two
            // runs one number.
            if (!numbered)
                ++number;
            numbered = true;
            runs.append({direction, cell, wordFrom(cells, cell, direction), number});
        }
    }
    return runs;
}

QList<CellIndex> runCells(const WordRun &run)
{
    const Step step = stepOf(run.direction);
    QList<CellIndex> cells;
    // Takes one cell for each QChar of the word, so every letter must be a single QChar. A
    // three-letter word down from cell 5 gives 5, 25 and 45.
    for (qsizetype k = 0; k < run.word.size(); ++k) {
        const int along = static_cast<int>(k);
        cells << cellAt(rowOf(run.start) + along * step.rows, columnOf(run.start) + along * step.columns);
    }
    return cells;
}

bool isInWordRun(const CellTable &cells, CellIndex cell)
{
    if (!isLetter(cells, rowOf(cell), columnOf(cell)))
        return false;
    for (Direction direction : {Direction::Across, Direction::Down}) {
        const Step step = stepOf(direction);
        // One neighbour on either side is enough, since two adjacent letters already make a run.
        if (letterBefore(cells, cell, step) || letterAfter(cells, cell, step))
            return true;
    }
    return false;
}

QString runName(const WordRun &run, const CellTable &cells)
{
    const QString &number = cells(run.start, CellTable::NUMBER);
    // The number in the cell wins whenever it is not empty; the counted one is only a fallback.
    return (number.isEmpty() ? QString::number(run.number) : number)
        + (run.direction == Direction::Across ? QStringLiteral("→") : QStringLiteral("↓"));
}

QString directionName(Direction direction)
{
    return direction == Direction::Across ? QStringLiteral("по горизонтали") : QStringLiteral("по вертикали");
}

} // namespace crossword
