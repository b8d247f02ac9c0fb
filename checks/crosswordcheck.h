#pragma once
// What a teacher wants to hear about a crossword before a lesson: answers the
// pupil cannot type (no letter of the crossword's alphabet even as the solver
// folds a typed one: capitals, «ё»), numbers nobody will see or that mark no word, letters in no
// word, words without a number, an empty clue text, and the lines a layout left
// out still standing below «Не вошли в кроссворд:».

#include "crosswordproblem.h"

#include "crossword/crossword.h"

#include <QList>

namespace crossword {

// The problems in cell order (for each cell: its letter, its number, its place
// in the words, the words starting there), then the clue text. A cell counts as
// a letter cell when its letter is not empty, as the solver shows it; a number of
// blanks only counts as no number, since the solver shows nothing for it.
QList<CrosswordProblem> checkCrossword(const Crossword &crossword);

} // namespace crossword
