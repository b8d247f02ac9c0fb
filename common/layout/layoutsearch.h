#pragma once
// The search behind the layout (layout.h), on answers given as letter codes 1..32
// (the picker's letters in order). It places the words across or down on the
// board (layoutboard.h), which keeps every rule of a crossword after each step,
// keeps the words in one connected group, and looks for the layout that places
// the most words, then has the most crossings, then the smallest block:
//  - randomised greedy builds, each step taking the word and place that cross the
//    most letters and grow the block least;
//  - from the best of a round's builds, a large-neighbourhood search with a cooling
//    temperature: up to eight words are taken out (scattered ones, or a word and
//    the words around it, or those standing in the way of a word moved to where it
//    meets two letters, at the place of the fewest such words), words are put back
//    greedily, and a change that made the layout worse is kept only now and then,
//    less often as the round goes on; or two words are taken out and put back at
//    the best pair of places, so that two words that only gain together are found.
// Where further pieces are allowed, a word that crosses no word on the board
// starts a piece of its own beside the block, and the layout with the most words
// in pieces of two or more, then the fewest pieces, wins; a word alone is left out.
// The rounds are independent, each on a sequence of its own seed, and run on as
// many threads as there are cores; the best is kept, ties going to the earlier
// round. So the same seed gives the same layout on any machine, at any load and
// on any number of threads, unless the deadline cuts the work short (and then
// the result says so).

#include "crossword/gridstep.h"
#include "layout/layoutboard.h"
#include "layout/leftoutreason.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace crossword {

using layout::LetterCodes;

struct SearchPlacement {
    int word;   // index in the answers given
    int row;    // of the first letter in the grid, from 0
    int column; // from 0
    Direction direction;
};

struct SearchResult {
    std::vector<SearchPlacement> placed; // the block centred in the grid
    std::vector<std::pair<int, LeftOutReason>> leftOut; // the other words by index, with why
    int crossings = 0;
    int pieces = 0;   // groups of words crossing one another, apart from the rest
    bool cut = false; // the deadline ended the search before its work was done
};

struct SearchSettings {
    std::uint32_t seed = 1;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    int effort = 1;  // times the rounds of the search's work
    int threads = 0; // at most, or 0 for one per core
    bool sketch = false; // one round of one build and a few steps: every move, little depth (the fuzzer)
    bool pieces = false; // words that no one group takes may stand in further pieces
};

SearchResult searchLayout(const std::vector<LetterCodes> &answers, const SearchSettings &settings);

} // namespace crossword
