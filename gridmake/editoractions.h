#pragma once
// The editor's commands beyond its three buttons, each with its keys: the window
// binds them, its context menus list them and the help names them, so that a key
// is written down once.

#include <QList>
#include <QString>

class QAction;
class QKeyEvent;
class QWidget;

namespace gridmake {

struct EditorActions {
    QAction *open;
    QAction *save;
    QAction *saveAs;
    QAction *newGrid;
    QAction *undo;
    QAction *redo;
    QAction *number;
    QAction *layOut;
    QAction *switchBox;
    // Paper, the catalogue and the class: as gridtool pdf, add and report do.
    QAction *print;
    QAction *publish;
    QAction *classResults;
    QAction *classSettings;
    QAction *help;

    // In the order the menus and the help list them.
    QList<QAction *> all() const;
    // True when the key press is one of the actions' keys: a box or the pane must
    // leave it to the action rather than take it as its own (its own undo, say).
    bool claims(const QKeyEvent &key) const;
};

// The actions, added to `window` so that their keys work wherever its focus is.
EditorActions createEditorActions(QWidget *window);

// The keys and what they do, in Russian, one line each.
QString helpText(const EditorActions &actions);

} // namespace gridmake
