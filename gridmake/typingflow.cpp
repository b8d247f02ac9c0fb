#include "typingflow.h"

namespace gridmake {

using crossword::Arrow;
using crossword::CellIndex;

CellIndex TypingFlow::arrow(CellIndex from, Arrow arrow)
{
    axis_ = arrow == Arrow::Left || arrow == Arrow::Right ? Axis::Across : Axis::Down;
    return crossword::stepTowards(from, arrow, counts_);
}

CellIndex TypingFlow::afterTyping(CellIndex from) const
{
    return crossword::stepTowards(from, axis_ == Axis::Across ? Arrow::Right : Arrow::Down, counts_);
}

CellIndex TypingFlow::backFrom(CellIndex from) const
{
    return crossword::stepTowards(from, axis_ == Axis::Across ? Arrow::Left : Arrow::Up, counts_);
}

} // namespace gridmake
