#pragma once
// A step over the grid with the arrow keys: to the nearest cell that way that the
// caller counts (a letter cell, a visible box), across any cells it does not.

#include "grid.h"

#include <functional>

namespace crossword {

enum class Arrow { Left, Right, Up, Down };

// The nearest cell from `from` towards `arrow` for which `counts` is true, or
// `from` itself when there is none before the grid's edge.
CellIndex stepTowards(CellIndex from, Arrow arrow, const std::function<bool(CellIndex)> &counts);

} // namespace crossword
