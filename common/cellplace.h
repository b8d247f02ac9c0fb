#pragma once
// Where a cell is, in the words of the generator's messages.

#include "grid.h"

#include <QString>

namespace crossword::examples {

// "строка 3, столбец 5", counted from 1.
QString placeOf(CellIndex cell);

} // namespace crossword::examples
