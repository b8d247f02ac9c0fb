#pragma once
// Where the solver's cells stand: letterAt(0) at the grid windows' first cell, every
// other cell placed from its predecessor at the solver's column pitch.

#include "crossword/grid.h"

namespace gridplay {

// Left and Top of letterAt(i) in twips; throws std::out_of_range outside 0..459.
crossword::CellPosition cellPosition(crossword::CellIndex i);

} // namespace gridplay
