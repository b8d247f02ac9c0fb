#pragma once
// The editor window: the grid of 460 letter boxes, each with a number box in its
// corner, the clue pane and the three buttons. It binds the controls to an
// EditorModel and asks and tells the user through EditorDialogs. Its other
// commands come through their keys and the context menu (EditorActions).

#include "cellgrid.h"
#include "editoractions.h"
#include "editordialogs.h"
#include "editormodel.h"
#include "speller.h"
#include "typingflow.h"
#include "windowscale.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSessionManager;

namespace gridwidgets {
class GridEditor;
class PaneText;
}

namespace gridmake {

class EditorWindow : public QWidget {
    Q_OBJECT

public:
    explicit EditorWindow(std::unique_ptr<EditorDialogs> dialogs = std::make_unique<MessageBoxDialogs>(),
                   QWidget *parent = nullptr);
    ~EditorWindow() override;

    // Opens `path` as the open file (or imports an ipuz file); a file that cannot
    // be read is told and changes nothing. Asks nothing about unsaved changes.
    bool openFile(const QString &path);
    // "gridmake FILE": FILE opened, or, when there is no such file yet, an empty
    // grid that "записать" will save as FILE.
    bool openOrStart(const QString &path);

protected:
    // Unsaved changes are offered for saving first; "cancel" or a failed save keeps the window.
    void closeEvent(QCloseEvent *event) override;
    // Tab steps through the boxes as through controls of their own, in their order.
    bool focusNextPrevChild(bool next) override;
    // Over the gaps, the buttons and the grid outside the box being edited.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The boxes' flow keys; the pane's and the boxes' context menus; the actions'
    // keys kept from the boxes' and the pane's own.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Logging out with unsaved changes offers to save them, as closing does;
    // "cancel" or a failed save asks the session to stay.
    void commitData(QSessionManager &manager);
    bool settleUnsavedChanges();

    void createDesignedControls();
    void createGrid();
    void createActions();
    void editBox(gridwidgets::BoxAt at, const QString &text);
    bool typeInFlow(gridwidgets::BoxAt at, const QKeyEvent &key);
    void showMenu(QMenu *menu, QPoint globalPos);

    void showAllCells();
    void previewShape();
    bool saveCrossword();
    bool saveCrosswordAs();
    bool saveTo(const QString &path, bool makeItOpen);
    bool mayWrite(const QString &path);
    crossword::Speller &speller();
    void openChosenFile();
    void newGrid();
    void undo();
    void redo();
    void numberWords();
    void layOutWordList();
    void switchBox();

    // Paper, the catalogue and the class's results, as gridtool pdf, add and report.
    void printWorksheet();
    void publishToCatalogue();
    void showClassSettings();
    QString classCatalogue();
    bool isClassCatalogue(const QString &folder);
    void showClassResults();
    QString sheetTitle() const; // crosswordTitle() of the file a save writes
    QString publishedName() const;

    void showVisibility();
    void showTexts();
    void showPane();
    void showTitle();
    void showUndoState(); // "Отменить" and "Повторить" on only when there is a step to take
    void showEverything();
    void waitForPane();

    EditorModel model_;
    std::unique_ptr<EditorDialogs> dialogs_;
    gridwidgets::WindowScale scale_;
    std::unique_ptr<crossword::Speller> speller_; // the dictionary, once a save has needed it
    EditorActions actions_{};
    TypingFlow flow_;
    std::uint32_t layouts_ = 0; // word lists laid out so far
    bool showingModel_ = false; // the pane is being set from the model, not typed into
    QString unsavedPublishedName_; // published while no file is open

    // letterAt(i), the letter box of cell i, and numberAt(i), its number box: drawn by the
    // grid, edited in Editor, the one line edit that moves to the box being edited.
    gridwidgets::CellGrid *grid_ = nullptr;
    gridwidgets::GridEditor *editor_ = nullptr;
    QPlainTextEdit *cluePane = nullptr;
    gridwidgets::PaneText *paneText_ = nullptr; // fills cluePane from the model
    QPushButton *backButton = nullptr;
    QPushButton *showButton = nullptr;
    QPushButton *saveButton = nullptr;
};

} // namespace gridmake
