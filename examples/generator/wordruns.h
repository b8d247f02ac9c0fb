#pragma once
// The words of a grid: every run of two or more letters across (left to right
// within one row) or down (top to bottom within one column), with the clue number
// each run gets by the usual rule: cells are taken in index order, and a cell that
// starts a run across or down, or both, gets the next number.

#include "celltable.h"
#include "grid.h"

#include <QList>
#include <QString>

namespace crossword::examples {

enum class Direction { Across, Down };

struct WordRun {
    Direction direction;
    CellIndex start;
    QString word;
    int number;
    friend bool operator==(const WordRun &, const WordRun &) = default;
};

// The runs of the letters in `cells`, by start cell, across before down. A cell is
// a letter when its letter is not empty; rows never continue into the next row.
QList<WordRun> findWordRuns(const CellTable &cells);

// "строка 3, столбец 5", counted from 1, for messages about a cell.
QString placeOf(CellIndex cell);

// "по горизонтали" or "по вертикали".
QString directionName(Direction direction);

} // namespace crossword::examples
