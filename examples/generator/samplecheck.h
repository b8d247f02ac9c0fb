#pragma once
// What makes a crossword fit for the solver, checked on the crossword as written:
//  - every letter is one of the picker's letters: lower-case а to я, without ё;
//  - every run of two or more letters, across and down, starts at a cell that holds
//    its clue number by the usual rule, and no other cell holds a number;
//  - every number of a run across stands under "По горизонтали:", every number of a
//    run down under "По вертикали:", once each and in ascending order, and no other;
//  - the clue text fits the clue pane without scrolling.

#include "crossword.h"

#include <QStringList>

namespace crossword::examples {

// The problems found, each a Russian sentence naming its cell or clue line; empty
// when the crossword passes.
QStringList checkSample(const Crossword &crossword);

} // namespace crossword::examples
