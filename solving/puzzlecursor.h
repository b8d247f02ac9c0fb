#pragma once
// The keyboard cursor of the puzzle: the one letter cell the keys work on, how the
// arrows and Tab move it, and the word along which typing steps. It knows only
// which cells hold a letter; what is typed is the puzzle's business.

#include "crossword/celltable.h"
#include "crossword/grid.h"
#include "crossword/gridstep.h"
#include "crossword/wordruns.h"

#include <QList>

#include <array>

namespace gridplay {

using crossword::Arrow;

class PuzzleCursor {
public:
    // On the first letter cell in reading order, typing across; no cell at all
    // (cell() is -1) when `cells` holds no letter.
    void reset(const crossword::CellTable &cells);

    crossword::CellIndex cell() const { return cell_; }
    // The way typing steps: the only word the cell belongs to, else the axis of
    // the last arrow (across at first).
    crossword::Direction direction() const;

    // A click: the cursor goes to letter cell i; other cells leave it alone.
    void moveTo(crossword::CellIndex i);
    // To the nearest letter cell that way, across any gaps; it stays at the edge.
    void move(Arrow arrow);
    // To the start of the next or the previous word in number order (across before
    // down for one number), round from the last to the first.
    void nextWord();
    void previousWord();
    // One cell along the current word; false, and no move, at its end.
    bool stepForward();
    bool stepBack();
    // The cells of the word typing steps along, in order; the cell alone when it
    // belongs to no word; none without a cursor.
    QList<crossword::CellIndex> wordCells() const;

private:
    bool isLetter(int row, int column) const;
    bool inRun(crossword::CellIndex i, crossword::Direction direction) const;
    int currentWord() const; // index into words_, or -1
    void goToWord(qsizetype index);
    bool step(int delta);

    std::array<bool, crossword::CELL_COUNT> letters_{};
    QList<crossword::WordRun> words_;
    crossword::CellIndex cell_ = -1;
    crossword::Direction axis_ = crossword::Direction::Across;
};

} // namespace gridplay
