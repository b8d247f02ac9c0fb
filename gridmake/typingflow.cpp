/*
 * Turns keys into steps over the grid. The flow remembers only the axis, which arrow() sets and
 * the other two step along, forwards or back; the caller keeps the current cell.
 */
#include "typingflow.h"

namespace gridmake {

using crossword::Arrow;
using crossword::CellIndex;
using crossword::Direction;

CellIndex TypingFlow::arrow(CellIndex from, Arrow arrow)
{
    // Set whether or not the step finds a cell.
    axis_ = crossword::axisOf(arrow);
    return crossword::stepTowards(from, arrow, counts_);
}

CellIndex TypingFlow::afterTyping(CellIndex from) const
{
    return crossword::stepTowards(from, axis_ == Direction::Across ? Arrow::Right : Arrow::Down, counts_);
}

CellIndex TypingFlow::backFrom(CellIndex from) const
{
    return crossword::stepTowards(from, axis_ == Direction::Across ? Arrow::Left : Arrow::Up, counts_);
}

} // namespace gridmake
