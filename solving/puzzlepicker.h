#pragma once
// The letter picker as data: its place over the grid, its buttons' captions and the
// keys that act as its buttons. Buttons 1 to 32 hold the letters of the crossword's
// alphabet in order (a Russian crossword fills all 32, an English one 1 to 26 and
// leaves the rest hidden); 33 and 34 are the same for both.

#include "crossword/grid.h"
#include "crossword/pickeralphabet.h"

#include <QString>

#include <optional>

namespace gridplay {

inline constexpr float PICKER_SIZE = 2250.0f; // letterPicker is a square of this many twips
inline constexpr int PICKER_BUTTON_COUNT = 34;
inline constexpr int PICKER_LETTER_BUTTONS = 32; // buttons 1..32 are for letters
inline constexpr int EMPTY_BUTTON = 33;        // empties the cell
inline constexpr int CLOSE_BUTTON = 34;        // "закрыть"

// Left and Top of letterPicker opened at cell i: the cell's own corner for rows 0..18;
// lifted by half the picker for rows 19 and 20, by a further 450 for row 21 and 630
// for row 22, so that the picker stays inside the window. Throws outside 0..459.
crossword::CellPosition pickerPosition(crossword::CellIndex i);

// How many of buttons 1..32 hold a letter of `alphabet`: 32 or 26.
int pickerLetterCount(crossword::Alphabet alphabet);

// Whether pickerButton(k) is shown for a crossword in `alphabet`: a letter's button,
// the blank 33 and "закрыть" 34.
bool isPickerButtonShown(int k, crossword::Alphabet alphabet);

// The caption of pickerButton(k) once the window is loaded: a letter of `alphabet`
// for its buttons, empty for 33 and for a letter button it leaves hidden,
// "закрыть" for 34; empty for any other k.
QString pickerButtonCaption(int k, crossword::Alphabet alphabet);

// The button a key press stands for while the picker is open: a letter of the
// picker of `alphabet` in either case (from the typed `text`, or the letter on
// its key when it is a character of the other layout) -> its button,
// Delete or Backspace -> 33, Escape -> 34; anything else (ё included) -> none.
// `key` is a Qt::Key value.
std::optional<int> pickerButtonForKey(int key, const QString &text, crossword::Alphabet alphabet);

} // namespace gridplay
