#pragma once
// The editor window: the grid of 460 letter boxes, each with a number box in its
// corner, the clue pane and the three buttons. It binds the controls to an
// EditorModel and asks and tells the user through EditorDialogs.

#include "editordialogs.h"
#include "editormodel.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSessionManager;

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

private:
    // Logging out with unsaved changes offers to save them, as closing does;
    // "cancel" or a failed save asks the session to stay.
    void commitData(QSessionManager &manager);
    bool settleUnsavedChanges();

    void createDesignedControls();
    void buildGrid();
    void bindCell(crossword::CellIndex i);

    void showAllCells();
    void previewShape();
    bool saveCrossword();

    void showVisibility();
    void showTexts();

    EditorModel model_;
    std::unique_ptr<EditorDialogs> dialogs_;

    std::array<QLineEdit *, crossword::CELL_COUNT> Text1{};
    std::array<QLineEdit *, crossword::CELL_COUNT> Text2{};
    QPlainTextEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

} // namespace gridmake
