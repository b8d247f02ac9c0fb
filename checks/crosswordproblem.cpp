/*
 * Puts the cell's place before the text when there is a cell.
 */
#include "crosswordproblem.h"

#include "crossword/cellplace.h"

namespace crossword {

QString CrosswordProblem::line() const
{
    return cell ? QStringLiteral("%1: %2").arg(cellPlace(*cell), text) : text;
}

} // namespace crossword
