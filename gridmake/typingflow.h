#pragma once
// Typing a crossword into the grid in one flow: the arrow keys move from cell to
// cell and set the way typing goes on (across or down), a typed letter moves on
// that way, Backspace goes back it. Only the cells the caller counts (the visible
// ones) are stood on, and a step past the grid's edge stays where it was.

#include "crossword/grid.h"
#include "crossword/gridstep.h"

#include <functional>

namespace gridmake {

class TypingFlow {
public:
    explicit TypingFlow(std::function<bool(crossword::CellIndex)> counts) : counts_(std::move(counts)) {}

    // Left and Right make typing go across, Up and Down make it go down.
    crossword::CellIndex arrow(crossword::CellIndex from, crossword::Arrow arrow);
    // Where the next letter goes after one was typed into `from`.
    crossword::CellIndex afterTyping(crossword::CellIndex from) const;
    // Where Backspace in an empty box goes: back the way typing goes.
    crossword::CellIndex backFrom(crossword::CellIndex from) const;

private:
    std::function<bool(crossword::CellIndex)> counts_;
    crossword::Direction axis_ = crossword::Direction::Across;
};

} // namespace gridmake
