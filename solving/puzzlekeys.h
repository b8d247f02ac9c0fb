#pragma once
// What a key pressed on the grid does to the puzzle: the arrows, Tab and
// Shift+Tab, Backspace, Delete, Space and Enter, Escape and the letters. Moving
// the focus out of the grid (Ctrl+Tab) is the window's; while the picker is open
// its keys are pickerButtonForKey's.

#include "puzzle.h"

#include <QString>
#include <Qt>

namespace gridplay {

// True when the key is the puzzle's, done or not in the puzzle's present state;
// false for a key the window may use otherwise (any with Ctrl, Alt or Meta, and
// text that is no letter). `key` is a Qt::Key value, `text` what the key types.
bool pressGridKey(Puzzle &puzzle, int key, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace gridplay
