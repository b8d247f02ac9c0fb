/*
 * Keeps the states in one list with a position: recording drops what lies beyond it, and undo or
 * redo closes the open run.
 */
#include "editorhistory.h"

namespace gridmake {

EditorHistory::EditorHistory(EditorState start) : states_{std::move(start)} {}

void EditorHistory::record(const EditorState &state, const QString &run)
{
    if (state == current())
        return;
    states_.resize(position_ + 1);
    // More typing in a run overwrites its own step; position 0 is never overwritten here, so the
    // starting state remains.
    if (!run.isEmpty() && run == openRun_ && position_ > 0) {
        states_[position_] = state;
    } else {
        states_.append(state);
        ++position_;
    }
    openRun_ = run;
}

void EditorHistory::replaceCurrent(const EditorState &state)
{
    states_[position_] = state;
}

const EditorState &EditorHistory::undo()
{
    if (canUndo())
        --position_;
    openRun_.clear();
    return current();
}

const EditorState &EditorHistory::redo()
{
    if (canRedo())
        ++position_;
    openRun_.clear();
    return current();
}

} // namespace gridmake
