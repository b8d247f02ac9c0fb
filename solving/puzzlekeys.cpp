/*
 * Turns one key press into at most one call on the puzzle and tells the caller whether the key was
 * used. Tab is settled first, then keys held with Ctrl, Alt or Meta are handed back, and the rest
 * go through the switch.
 */
#include "puzzlekeys.h"

namespace gridplay {

bool pressGridKey(Puzzle &puzzle, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    modifiers &= ~Qt::KeypadModifier;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & Qt::ControlModifier)) {
        if (key == Qt::Key_Backtab || modifiers & Qt::ShiftModifier)
            puzzle.cursorToPreviousWord();
        else
            puzzle.cursorToNextWord();
        return true;
    }
    // Ctrl+Tab passes the test above and leaves here. Shift is not in the mask, so capital letters
    // still reach typeLetter.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Left:
        puzzle.moveCursor(Arrow::Left);
        return true;
    case Qt::Key_Right:
        puzzle.moveCursor(Arrow::Right);
        return true;
    case Qt::Key_Up:
        puzzle.moveCursor(Arrow::Up);
        return true;
    case Qt::Key_Down:
        puzzle.moveCursor(Arrow::Down);
        return true;
    case Qt::Key_Backspace:
        puzzle.eraseBackward();
        return true;
    case Qt::Key_Delete:
        puzzle.eraseAtCursor();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        puzzle.showPickerAtCursor();
        return true;
    case Qt::Key_Escape:
        puzzle.hidePicker();
        return true;
    default:
        // Only here does the puzzle decide the answer; the named keys count as used whatever their
        // call achieved.
        return puzzle.typeLetter(text);
    }
}

} // namespace gridplay
