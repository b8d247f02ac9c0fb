#pragma once
// Grids for tests, drawn as rows of text: "." an empty cell, any other character
// the letter of its cell.

#include "celltable.h"

#include <QStringList>

inline crossword::CellTable gridOf(const QStringList &rows)
{
    crossword::CellTable cells;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != QLatin1Char('.'))
                cells(row * crossword::GRID_COLUMNS + column, crossword::CellTable::LETTER) = rows[row][column];
        }
    }
    return cells;
}
