#pragma once
// Why a word of a list found no place in its layout (layout.h), and the words
// that say so to the teacher, in gridtool make's output and gridmake's messages.

#include <QString>

namespace crossword {

// The most words of one list the layout tries: a grid holds far fewer, and the
// search's work grows with every word it weighs.
inline constexpr int MOST_WORDS_TRIED = 150;

enum class LeftOutReason {
    Unfit,          // not of the crossword's letters, shorter than two or longer than the grid
    NoSharedLetter, // no letter in common with any word placed
    OnlyTouching,   // every place that crosses a shared letter touches or overlaps another word
    NoRoom,         // a place crosses it, but the block would outgrow the grid
    NotTried,       // after the first MOST_WORDS_TRIED words that could be laid out
};

// The reason as a Russian phrase, lower case, without a final full stop.
QString reasonText(LeftOutReason reason);

} // namespace crossword
