#pragma once
// The words of a grid: every run of two or more letter cells across (left to right
// within one row) or down (top to bottom within one column), with the clue number
// each run gets by the usual rule: cells are taken in index order, and a cell that
// starts a run across or down, or both, gets the next number.
//
// A letter cell is one whose letter is not empty, as the solver shows it; rows
// never continue into the next row, and the grid's edges end every run.

#include "crossword/celltable.h"
#include "crossword/grid.h"
#include "crossword/gridstep.h"

#include <QList>
#include <QString>

namespace crossword {

struct WordRun {
    Direction direction;
    CellIndex start;
    QString word; // the letters of its cells, joined
    int number;
    friend bool operator==(const WordRun &, const WordRun &) = default;
};

// The runs of `cells`, by start cell, across before down.
QList<WordRun> findWordRuns(const CellTable &cells);

// The cells of `run`, from its start along its direction.
QList<CellIndex> runCells(const WordRun &run);

// True for a letter cell with a letter cell beside it across or down, so that it
// belongs to at least one run.
bool isInWordRun(const CellTable &cells, CellIndex cell);

// How pupils and the class report name a word, «8→» or «3↓»: the number its start
// cell shows (the crossword's own, else the usual rule's) and its direction.
QString runName(const WordRun &run, const CellTable &cells);

// "по горизонтали" or "по вертикали".
QString directionName(Direction direction);

} // namespace crossword
