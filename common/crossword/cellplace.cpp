/*
 * Adds 1 to the zero-based row and column before naming them.
 */
#include "crossword/cellplace.h"

namespace crossword {

QString cellPlace(CellIndex cell)
{
    return QStringLiteral("строка %1, столбец %2").arg(rowOf(cell) + 1).arg(columnOf(cell) + 1);
}

} // namespace crossword
