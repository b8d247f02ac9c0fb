#pragma once
// The layout numbers the editor's and the solver's grid windows share, in twips:
// the client area, the first cell, the boxes of each cell and the clue pane's column.

#include "crossword/grid.h"

namespace crossword {

inline constexpr float WINDOW_WIDTH = 15240.0f;
inline constexpr float WINDOW_HEIGHT = 11115.0f;

inline constexpr CellPosition FIRST_CELL{60.0f, 80.0f};
inline constexpr float LETTER_BOX_WIDTH = 430.0f;
inline constexpr float LETTER_BOX_HEIGHT = 460.0f;

inline constexpr float CLUE_PANE_LEFT = 9480.0f;
inline constexpr float CLUE_PANE_TOP = 80.0f;
inline constexpr float CLUE_PANE_WIDTH = 5775.0f;
inline constexpr float BUTTON_WIDTH = 1215.0f;
inline constexpr float BUTTON_HEIGHT = 435.0f;

// What differs between the two grids: how far apart the columns stand and the
// size of the number box in each cell's top left corner.
struct GridLayout {
    float columnPitch;
    float numberWidth;
    float numberHeight;
};

inline constexpr GridLayout EDITOR_GRID{editorColumnPitch, 175.0f, 210.0f};
inline constexpr GridLayout SOLVER_GRID{solverColumnPitch, 180.0f, 180.0f};

} // namespace crossword
