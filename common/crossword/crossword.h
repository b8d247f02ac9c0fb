#pragma once

#include "crossword/celltable.h"

#include <QString>

namespace crossword {

// One crossword: the 460 cells in index order and the clue text, whose line
// breaks are CR LF pairs.
struct Crossword {
    CellTable cells;
    QString clueText;
    friend bool operator==(const Crossword &, const Crossword &) = default;
};

// The blank clean-up made before saving: a letter of exactly one blank and a
// number of exactly one or two blanks become empty; anything else stays as typed.
QString cleanedLetter(const QString &letter);
QString cleanedNumber(const QString &number);

// True when a cell holds a letter (one blank counts, as the solver shows it): a
// crossword without one has nothing to solve, so it is neither published nor praised.
bool hasLetterCell(const CellTable &cells);

} // namespace crossword
