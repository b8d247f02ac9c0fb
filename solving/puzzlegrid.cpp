/*
 * Looks a cell's corner up in a table that placeGrid fills once, at the first call, and that later
 * calls share.
 */
#include "puzzlegrid.h"

#include "crossword/windowlayout.h"

#include <stdexcept>

namespace gridplay {

crossword::CellPosition cellPosition(crossword::CellIndex i)
{
    static const auto positions = crossword::placeGrid(crossword::FIRST_CELL, crossword::SOLVER_GRID.columnPitch);
    if (i < 0 || i >= crossword::CELL_COUNT)
        throw std::out_of_range("cell index outside 0..459");
    return positions[i];
}

} // namespace gridplay
