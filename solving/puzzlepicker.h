#pragma once
// The letter picker as data: its place over the grid, its buttons' captions and the
// keys that act as its buttons.

#include "grid.h"
#include "pickeralphabet.h"

#include <QString>

#include <optional>

namespace gridplay {

inline constexpr float PICKER_SIZE = 2250.0f; // Frame1 is a square of this many twips
inline constexpr int PICKER_BUTTON_COUNT = 34;
inline constexpr int PICKER_LETTER_COUNT = int(crossword::PICKER_ALPHABET.size()); // buttons 1..32
inline constexpr int EMPTY_BUTTON = 33;        // empties the cell
inline constexpr int CLOSE_BUTTON = 34;        // "закрыть"

// Left and Top of Frame1 opened at cell i: the cell's own corner for rows 0..18;
// lifted by half the picker for rows 19 and 20, by a further 450 for row 21 and 630
// for row 22, so that the picker stays inside the window. Throws outside 0..459.
crossword::CellPosition pickerPosition(crossword::CellIndex i);

// The caption of Command3(k) once the window is loaded: a letter for 1..32, empty
// for 33, "закрыть" for 34; empty for any other k.
QString pickerButtonCaption(int k);

// The button a key press stands for while the picker is open: a Russian letter of
// the picker in either case (from the typed `text`) -> its button, Delete or
// Backspace -> 33, Escape -> 34; anything else (ё included) -> none. `key` is a
// Qt::Key value.
std::optional<int> pickerButtonForKey(int key, const QString &text);

} // namespace gridplay
