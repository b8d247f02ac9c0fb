/*
 * Moves by row and column rather than by index, so Right from cell 19 leaves the grid at column 20
 * instead of wrapping to cell 20.
 */
#include "crossword/gridstep.h"

namespace crossword {

CellIndex stepTowards(CellIndex from, Arrow arrow, const std::function<bool(CellIndex)> &counts)
{
    const Step step = stepOf(axisOf(arrow));
    const int sign = (arrow == Arrow::Left || arrow == Arrow::Up) ? -1 : 1;
    int row = rowOf(from);
    int column = columnOf(from);
    for (;;) {
        // Moving before testing means `counts` is never asked about `from`.
        row += sign * step.rows;
        column += sign * step.columns;
        if (!onGrid(row, column))
            return from;
        const CellIndex cell = cellAt(row, column);
        if (counts(cell))
            return cell;
    }
}

} // namespace crossword
