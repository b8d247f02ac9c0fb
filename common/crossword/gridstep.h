#pragma once
// The two ways a word runs and the arrow keys' steps over the grid: the step of a
// direction, the direction an arrow points along, and a step with the arrow keys
// to the nearest cell that way that the caller counts (a letter cell, a visible
// box), across any cells it does not.

#include "crossword/grid.h"

#include <functional>

namespace crossword {

enum class Direction { Across, Down };

enum class Arrow { Left, Right, Up, Down };

// One cell along a direction, as rows and columns.
struct Step {
    int rows;
    int columns;
};

constexpr Step stepOf(Direction direction)
{
    return direction == Direction::Across ? Step{0, 1} : Step{1, 0};
}

constexpr Direction otherThan(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

// Left and Right point across, Up and Down down.
constexpr Direction axisOf(Arrow arrow)
{
    return arrow == Arrow::Left || arrow == Arrow::Right ? Direction::Across : Direction::Down;
}

// The nearest cell from `from` towards `arrow` for which `counts` is true, or
// `from` itself when there is none before the grid's edge.
CellIndex stepTowards(CellIndex from, Arrow arrow, const std::function<bool(CellIndex)> &counts);

} // namespace crossword
