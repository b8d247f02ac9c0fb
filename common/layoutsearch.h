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
// The same seed gives the same layout whenever the search ends before the deadline.

#include "gridstep.h"
#include "layoutboard.h"

#include <chrono>
#include <cstdint>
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
    int crossings = 0;
};

SearchResult searchLayout(const std::vector<LetterCodes> &answers, std::uint32_t seed,
                          std::chrono::steady_clock::time_point deadline);

} // namespace crossword
