#pragma once
// Turns a hand-written source into the crossword the solver reads: the grid's
// letters, the clue number of every word by the usual rule, and the clue text with
// each source clue under its number.

#include "crossword/crossword.h"
#include "puzzlesource.h"

#include <QStringList>

namespace crossword::examples {

// Every word of the grid must have a clue with its answer under its direction's
// heading, and every clue a word: a word without a clue (two parallel words that
// touch make one) and a clue without a word are added to `problems`.
Crossword buildCrossword(const PuzzleSource &source, QStringList &problems);

} // namespace crossword::examples
