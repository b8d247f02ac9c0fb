#pragma once
// One thing about a crossword that a pupil would trip over, as the checks find it:
// what kind of fault, where (a cell, a line of the clue text, or the whole
// crossword) and a Russian phrase for the teacher.

#include "crossword/grid.h"

#include <QString>

#include <optional>

namespace crossword {

struct CrosswordProblem {
    enum class Kind {
        // the teacher's checks
        UnenterableLetter,   // an answer the letter picker cannot produce
        NumberWithoutLetter, // a number the solver never shows
        NumberWithoutWord,   // a number on a letter where no word starts
        LoneLetter,          // a letter cell in no word across or down
        WordWithoutNumber,   // a word whose first cell has no number
        EmptyClues,          // nothing to read in the clue pane
        LinesNotLaidOut,     // the lines a layout left out still below their heading
        // what a crossword a program writes must also be
        NumberOutOfOrder,    // not the number the reading-order rule gives
        ClueLineMalformed,   // a line of the clue text that is no heading and no "N. clue"
        ClueMissing,         // a word without its clue under its heading
        ClueWithoutWord,     // a clue whose number has no word in that direction
        CluesOutOfOrder,     // clues under a heading not once each in ascending order
        CluesOverflowPane,   // more clue text than the clue pane shows at once
    };

    Kind kind;
    std::optional<CellIndex> cell; // the cell it is about, if any
    int clueLine = 0;              // the line of the clue text it is about, from 1; 0 if none
    QString text;                  // a Russian phrase without a final full stop

    int row() const { return cell ? rowOf(*cell) + 1 : 0; }       // 1..23; 0 without a cell
    int column() const { return cell ? columnOf(*cell) + 1 : 0; } // 1..20; 0 without a cell

    // "строка 3, столбец 5: text", or the text alone without a cell.
    QString line() const;

    friend bool operator==(const CrosswordProblem &, const CrosswordProblem &) = default;
};

} // namespace crossword
