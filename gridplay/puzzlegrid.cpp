/*
 * Works out all cell positions on the first call to cellPosition and answers later calls from that
 * table. Each position derives from the one before it, so the table has to be filled in ascending
 * order.
 */
#include "puzzlegrid.h"

#include <array>
#include <stdexcept>

namespace gridplay {

namespace {

std::array<crossword::CellPosition, crossword::CELL_COUNT> placeGrid()
{
    std::array<crossword::CellPosition, crossword::CELL_COUNT> positions;
    positions[0] = FIRST_CELL_POSITION;
    for (int i = 1; i < crossword::CELL_COUNT; ++i)
        positions[i] = crossword::placeCell(positions[i - 1], static_cast<crossword::CellIndex>(i),
                                            crossword::solverColumnPitch);
    return positions;
}

} // namespace

crossword::CellPosition cellPosition(crossword::CellIndex i)
{
    static const auto positions = placeGrid();
    // std::array does not check an index given to operator[], so the range is tested first.
    if (i < 0 || i >= crossword::CELL_COUNT)
        throw std::out_of_range("cell index outside 0..459");
    return positions[i];
}

} // namespace gridplay
