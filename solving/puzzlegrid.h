#pragma once
// Where the solver's cells stand: Label1(0) at the grid windows' first cell, every
// other cell placed from its predecessor at the solver's column pitch.

#include "grid.h"

namespace gridplay {

// Left and Top of Label1(i) in twips; throws std::out_of_range outside 0..459.
crossword::CellPosition cellPosition(crossword::CellIndex i);

} // namespace gridplay
