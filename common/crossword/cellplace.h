#pragma once
// Where a cell is, in the words of every message and accessible name.

#include "crossword/grid.h"

#include <QString>

namespace crossword {

// "строка 3, столбец 5": row and column counted from 1.
QString cellPlace(CellIndex cell);

} // namespace crossword
