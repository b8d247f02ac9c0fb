#pragma once
// Where the solver's cells stand: Label1(0) at its layout place, every other cell
// placed from its predecessor at the solver's column pitch.

#include "grid.h"

namespace gridplay {

inline constexpr crossword::CellPosition FIRST_CELL_POSITION{60.0f, 80.0f};
inline constexpr float LETTER_LABEL_WIDTH = 430.0f;
inline constexpr float LETTER_LABEL_HEIGHT = 460.0f;

// Left and Top of Label1(i) in twips; throws std::out_of_range outside 0..459.
crossword::CellPosition cellPosition(crossword::CellIndex i);

} // namespace gridplay
