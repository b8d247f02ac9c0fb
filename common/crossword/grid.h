#pragma once
// The fixed grid shared by the editor and the solver: 20 columns by 23 rows,
// cells numbered row by row from the top left, positions in twips.

#include <array>
#include <cstdint>

namespace crossword {

inline constexpr int CELL_COUNT = 460;
inline constexpr int GRID_COLUMNS = 20;
inline constexpr int GRID_ROWS = 23;

inline constexpr float rowPitch = 480.0f;
inline constexpr float rowStart = 60.0f;           // Left of the first cell of every row
inline constexpr float editorColumnPitch = 465.0f; // gridmake
inline constexpr float solverColumnPitch = 450.0f; // gridplay

// Index of a cell, 0..459. Held in 16 bits like every cell counter of the programs.
using CellIndex = std::int16_t;

constexpr int rowOf(CellIndex i) { return i / GRID_COLUMNS; }
constexpr int columnOf(CellIndex i) { return i % GRID_COLUMNS; }

// Whether row and column, counted from 0, name a cell of the grid.
constexpr bool onGrid(int row, int column)
{
    return row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLUMNS;
}

// The cell at row and column, counted from 0; only for a place onGrid.
constexpr CellIndex cellAt(int row, int column) { return static_cast<CellIndex>(row * GRID_COLUMNS + column); }

// Left and Top of a cell control, in single-precision twips.
struct CellPosition {
    float left = 0.0f;
    float top = 0.0f;
    friend bool operator==(const CellPosition &, const CellPosition &) = default;
};

// Position of element i (1..459) of a cell control array, derived from element i - 1:
// a multiple of 20 starts a new row at Left 60 one row pitch lower, any other
// index stands one column pitch to the right of its predecessor.
CellPosition placeCell(CellPosition previous, CellIndex i, float columnPitch);

// The one walk over the cells: cell 0 at `first`, every other placed from its predecessor.
std::array<CellPosition, CELL_COUNT> placeGrid(CellPosition first, float columnPitch);

} // namespace crossword
