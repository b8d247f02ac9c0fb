/*
 * Gives access to the cells, whole or as one string chosen by column. Each access passes
 * checkIndex before the array is touched, so a bad index throws instead of reading outside it.
 */
#include "crossword/celltable.h"

#include <stdexcept>
#include <string>

namespace crossword {

void CellTable::checkIndex(int index)
{
    if (index < 0 || index >= CELL_COUNT)
        throw std::out_of_range("cell index " + std::to_string(index) + " outside 0..459");
}

Cell &CellTable::cell(int index)
{
    checkIndex(index);
    return cells_[static_cast<std::size_t>(index)];
}

const Cell &CellTable::cell(int index) const
{
    checkIndex(index);
    return cells_[static_cast<std::size_t>(index)];
}

QString &CellTable::operator()(int index, int column)
{
    // The cast is allowed because the table is not const here; it lets both overloads share one
    // column switch.
    return const_cast<QString &>(std::as_const(*this)(index, column));
}

const QString &CellTable::operator()(int index, int column) const
{
    const Cell &c = cell(index);
    switch (column) {
    case LETTER:
        return c.letter;
    case NUMBER:
        return c.number;
    }
    throw std::out_of_range("cell table column " + std::to_string(column) + " is neither 0 nor 1");
}

} // namespace crossword
