#pragma once
// "Пронумеровать": the clue numbers the words of a grid get by the usual rule,
// and the clue list that goes with them, keeping the clues a teacher wrote.

#include "crossword/crossword.h"

namespace gridmake {

// `content` with the numbers 1..n in the cells where a word (a run of two or
// more letters across or down) starts, every other number box empty. Letters
// count as a save writes them, so a box of one blank holds none. The clue text:
// - empty (or blanks only): the frame of the list, "N. " for every word;
// - in the usual shape (headings and numbered lines): each clue moves with its
//   word to the word's new number, a word found by the number its start cell had
//   (by its new number when the cell had none); clues whose word is gone stay,
//   at the end under their own heading;
// - anything else: kept as it is.
crossword::Crossword numbered(const crossword::Crossword &content);

} // namespace gridmake
