#pragma once
// Undo and redo in the editor: every state of the boxes and the pane the teacher
// has seen, with the document it belonged to (each open or new grid starts one),
// so that undoing an open also goes back to the file that was open before.

#include "crossword/crossword.h"

#include <QList>
#include <QString>

namespace gridmake {

struct EditorState {
    crossword::Crossword content; // the boxes and the pane, as typed
    int document = 0;             // which open or new grid it belongs to
    friend bool operator==(const EditorState &, const EditorState &) = default;
};

class EditorHistory {
public:
    explicit EditorHistory(EditorState start = {});

    const EditorState &current() const { return states_[position_]; }

    // A new state after a change. One typing run (the same non-empty `run`, such
    // as one box or the pane, with nothing else in between) is one step; any redo
    // is dropped. A state equal to the current one is no step.
    void record(const EditorState &state, const QString &run = {});
    // The current state changed without a step of its own: a save's clean-up.
    void replaceCurrent(const EditorState &state);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }
    // Back or forward one step; the state to show. Nothing moves at either end.
    const EditorState &undo();
    const EditorState &redo();

private:
    QList<EditorState> states_;
    qsizetype position_ = 0;
    QString openRun_; // the run the current step may still take in
};

} // namespace gridmake
