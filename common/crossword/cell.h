#pragma once

#include <QString>

namespace crossword {

// One grid position. `letter` is empty or one character; `number` is the clue
// number as typed (up to two characters, never converted to an integer).
struct Cell {
    QString letter;
    QString number;
    friend bool operator==(const Cell &, const Cell &) = default;
};

} // namespace crossword
