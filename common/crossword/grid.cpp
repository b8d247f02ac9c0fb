/*
 * Derives each position from the one before it, so the walk must go in index order; a row start
 * takes only the top from its predecessor.
 */
#include "crossword/grid.h"

#include <cmath>

#if defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB)
#error "the crossword core must build against Qt Core alone"
#endif

namespace crossword {

static bool startsRow(CellIndex i)
{
    // Whole only for multiples of 20: 40 gives 2.0, 41 gives 2.05.
    const double quotient = static_cast<double>(i) / GRID_COLUMNS;
    return quotient == std::trunc(quotient);
}

CellPosition placeCell(CellPosition previous, CellIndex i, float columnPitch)
{
    if (startsRow(i))
        return {rowStart, previous.top + rowPitch};
    return {previous.left + columnPitch, previous.top};
}

std::array<CellPosition, CELL_COUNT> placeGrid(CellPosition first, float columnPitch)
{
    std::array<CellPosition, CELL_COUNT> positions;
    // Set directly, since placeCell would take index 0 for a row start and lower it by 480.
    positions[0] = first;
    for (CellIndex i = 1; i < CELL_COUNT; ++i)
        positions[i] = placeCell(positions[i - 1], i, columnPitch);
    return positions;
}

} // namespace crossword
