/*
 * Compares with exactly one or two blanks and trims nothing, so " 7" keeps its blank; the letter
 * scan stops at the first cell whose letter is not empty.
 */
#include "crossword/crossword.h"

#include "crossword/grid.h"

namespace crossword {

QString cleanedLetter(const QString &letter)
{
    return letter == QLatin1String(" ") ? QString() : letter;
}

QString cleanedNumber(const QString &number)
{
    return number == QLatin1String(" ") || number == QLatin1String("  ") ? QString() : number;
}

bool hasLetterCell(const CellTable &cells)
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (!cells.cell(i).letter.isEmpty())
            return true;
    }
    return false;
}

} // namespace crossword
