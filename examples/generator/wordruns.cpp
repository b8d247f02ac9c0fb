/*
 * Scans the cells in index order and, at each one, tests whether a run starts there across and
 * then down. A start is a letter with no letter before it and one after it; from there the word is
 * collected until the letters stop. Both directions share this code through a row and column step.
 */
#include "wordruns.h"

namespace crossword::examples {

namespace {

// Positions outside the grid count as empty, so callers may probe neighbours freely. Without the
// range test, column 20 of row 0 would give index 20, the first cell of row 1.
bool isLetter(const CellTable &cells, int row, int column)
{
    if (row < 0 || row >= GRID_ROWS || column < 0 || column >= GRID_COLUMNS)
        return false;
    return !cells(row * GRID_COLUMNS + column, CellTable::LETTER).isEmpty();
}

struct Step {
    int rows;
    int columns;
};

Step stepOf(Direction direction)
{
    return direction == Direction::Across ? Step{0, 1} : Step{1, 0};
}

// For "кот" only the cell of "к" passes: "о" and "т" have a letter before them. A lone letter
// fails because nothing follows it.
bool startsRun(const CellTable &cells, CellIndex cell, Direction direction)
{
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    const Step step = stepOf(direction);
    return isLetter(cells, row, column) && !isLetter(cells, row - step.rows, column - step.columns)
        && isLetter(cells, row + step.rows, column + step.columns);
}

QString wordFrom(const CellTable &cells, CellIndex cell, Direction direction)
{
    const Step step = stepOf(direction);
    QString word;
    for (int row = rowOf(cell), column = columnOf(cell); isLetter(cells, row, column);
         row += step.rows, column += step.columns)
        word += cells(row * GRID_COLUMNS + column, CellTable::LETTER);
    return word;
}

} // namespace

QList<WordRun> findWordRuns(const CellTable &cells)
{
    QList<WordRun> runs;
    int number = 0;
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        // Reset for each cell, so the counter rises once even when both directions start here:
        // "кот" across and "кит" down from cell 0 both get 1.
        bool numbered = false;
        for (Direction direction : {Direction::Across, Direction::Down}) {
            if (!startsRun(cells, cell, direction))
                continue;
            if (!numbered)
                ++number;
            numbered = true;
            runs.append({direction, cell, wordFrom(cells, cell, direction), number});
        }
    }
    return runs;
}

QString placeOf(CellIndex cell)
{
    return QStringLiteral("строка %1, столбец %2").arg(rowOf(cell) + 1).arg(columnOf(cell) + 1);
}

QString directionName(Direction direction)
{
    return direction == Direction::Across ? QStringLiteral("по горизонтали") : QStringLiteral("по вертикали");
}

} // namespace crossword::examples
