#pragma once
// The grid for assistive tools. As a group (the editor's): one accessible child per
// box, in the order the boxes had as controls (the letter of each cell, then its
// number), with the name, role, text and place each box had. As a table (the
// solver's): 23 rows of 20 columns whose cells are the shown letter boxes alone,
// in index order, each a table cell with its name and description.

#include "cellgrid.h"

namespace gridwidgets {

// Makes every CellGrid answer with the interfaces below; once per program.
void installCellGridAccessibility();

// Tells a listening tool that a box's name, or its description, changed.
void notifyBoxNameChanged(CellGrid *grid, BoxAt at);
void notifyBoxDescriptionChanged(CellGrid *grid, BoxAt at);

// Tells a listening tool that the focus is on a box of the grid.
void notifyBoxFocused(CellGrid *grid, BoxAt at);

// The child index of a box in a group, and back.
constexpr int childIndex(BoxAt at) { return 2 * at.cell + (at.box == Box::Number ? 1 : 0); }
constexpr BoxAt boxOfChild(int index)
{
    return {static_cast<crossword::CellIndex>(index / 2), index % 2 ? Box::Number : Box::Letter};
}

// The child index of a box among the grid's accessible children, in either shape;
// -1 for a box that is none (a number or a hidden letter of a table).
int accessibleIndexOf(const CellGrid &grid, BoxAt at);

} // namespace gridwidgets
