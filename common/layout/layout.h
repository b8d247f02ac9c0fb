#pragma once
// A crossword laid out from a word list: the answers across or down in the grid,
// crossing where their letters agree and touching nowhere else, in one connected
// group; every run of two or more letters is one of the answers. The numbers
// follow the reading-order rule (wordruns.h) and the clue text lists the clues
// under "По горизонтали:" and "По вертикали:" by number (cluelist.h).
//
// When no one group holds every word it can place, the rest stand in further
// pieces apart from it, if that places more words.
//
// The search (layoutsearch.h) places as many words as it can, then looks for more
// crossings and a smaller block; its work is counted, so the same seed gives the
// same layout on any machine unless the budget cuts the search short.

#include "crossword/crossword.h"
#include "layout/leftoutreason.h"
#include "layout/wordlist.h"
#include "crossword/wordruns.h"

#include <QList>

#include <chrono>
#include <cstdint>

namespace crossword {

struct LayoutSettings {
    std::uint32_t seed = 1;
    std::chrono::milliseconds budget{30'000}; // the longest the search may take
    int effort = 1;  // times the search's work (benchmarks: the best known)
    int threads = 0; // at most, or 0 for one per core: the layout is the same
    bool sketch = false; // a search of little depth that still makes every move (the fuzzer)
};

struct PlacedWord {
    ListedWord word;
    Direction direction;
    CellIndex start;
    int number;
};

struct LeftOutWord {
    ListedWord word;
    LeftOutReason reason;
};

struct Layout {
    Crossword crossword;
    QList<PlacedWord> placed;    // across by number, then down by number
    QList<LeftOutWord> leftOut;  // in list order: no place was found for them
    int crossings = 0;           // cells shared by a word across and a word down
    int pieces = 0;              // groups of words apart from one another: 1 unless no one group held them
    bool cut = false;            // the budget ended the search before its work was done
};

// Answers must be of picker letters (as parseWordList gives them), all of the
// first answer's alphabet; one of another, of fewer than two letters or longer
// than the grid is left out, and so is every one after the first MOST_WORDS_TRIED
// that could be laid out.
Layout layOut(const QList<ListedWord> &words, const LayoutSettings &settings = {});

} // namespace crossword
