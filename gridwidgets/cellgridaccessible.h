#pragma once
// The grid for assistive tools: one accessible child per box, in the order the
// boxes had as controls (the letter of each cell, then its number), with the
// name, role, text and place each box had.

#include "cellgrid.h"

namespace gridwidgets {

// Makes every CellGrid answer with the interface below; once per program.
void installCellGridAccessibility();

// Tells a listening tool that a box's name changed.
void notifyBoxNameChanged(CellGrid *grid, BoxAt at);

// Tells a listening tool that the focus is on a box of the grid.
void notifyBoxFocused(CellGrid *grid, BoxAt at);

// The child index of a box, and back.
constexpr int childIndex(BoxAt at) { return 2 * at.cell + (at.box == Box::Number ? 1 : 0); }
constexpr BoxAt boxOfChild(int index)
{
    return {static_cast<crossword::CellIndex>(index / 2), index % 2 ? Box::Number : Box::Letter};
}

} // namespace gridwidgets
