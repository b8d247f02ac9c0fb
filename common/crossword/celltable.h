#pragma once

#include "crossword/cell.h"
#include "crossword/grid.h"

#include <array>

namespace crossword {

// The 460 x 2 table of strings that each grid window keeps: column 0 the letters,
// column 1 the numbers. Every access is checked: an index outside 0..459 or a
// column other than 0 and 1 throws std::out_of_range.
class CellTable {
public:
    static constexpr int LETTER = 0;
    static constexpr int NUMBER = 1;

    QString &operator()(int index, int column);
    const QString &operator()(int index, int column) const;

    Cell &cell(int index);
    const Cell &cell(int index) const;

    friend bool operator==(const CellTable &, const CellTable &) = default;

private:
    static void checkIndex(int index);
    std::array<Cell, CELL_COUNT> cells_;
};

} // namespace crossword
