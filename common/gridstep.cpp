/*
 * Walks in a straight line from the start, asking the caller about each cell, until one counts or
 * the grid ends.
 */
#include "gridstep.h"

namespace crossword {

CellIndex stepTowards(CellIndex from, Arrow arrow, const std::function<bool(CellIndex)> &counts)
{
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    const int delta = (arrow == Arrow::Left || arrow == Arrow::Up) ? -1 : 1;
    int row = rowOf(from);
    int column = columnOf(from);
    for (;;) {
        (across ? column : row) += delta;
        // Tested before cellAt, so that `counts` never gets a position off the grid.
        if (!onGrid(row, column))
            return from;
        const CellIndex cell = cellAt(row, column);
        if (counts(cell))
            return cell;
    }
}

} // namespace crossword
