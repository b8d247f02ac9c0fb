#pragma once
// The editor window: the grid of 460 letter boxes, each with a number box in its
// corner, the clue pane and the three buttons. It binds the controls to an
// EditorModel and asks and tells the user through EditorDialogs.

#include "cellgrid.h"
#include "editordialogs.h"
#include "editormodel.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QSessionManager;

namespace gridwidgets {
class GridEditor;
}

namespace gridmake {

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(std::unique_ptr<EditorDialogs> dialogs = std::make_unique<MessageBoxDialogs>(),
                   QWidget *parent = nullptr);
    ~Form1() override;

protected:
    // Unsaved changes are offered for saving first; "cancel" or a failed save keeps the window.
    void closeEvent(QCloseEvent *event) override;
    // Tab steps through the boxes as through controls of their own, in their order.
    bool focusNextPrevChild(bool next) override;

private:
    // Logging out with unsaved changes offers to save them, as closing does;
    // "cancel" or a failed save asks the session to stay.
    void commitData(QSessionManager &manager);
    bool settleUnsavedChanges();

    void createDesignedControls();
    void createGrid();
    void editBox(gridwidgets::BoxAt at, const QString &text);

    void showAllCells();
    void previewShape();
    bool saveCrossword();

    void showVisibility();
    void showTexts();

    EditorModel model_;
    std::unique_ptr<EditorDialogs> dialogs_;

    // Text1(i), the letter box of cell i, and Text2(i), its number box: drawn by the
    // grid, edited in Editor, the one line edit that moves to the box being edited.
    gridwidgets::CellGrid *grid_ = nullptr;
    gridwidgets::GridEditor *editor_ = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

} // namespace gridmake
