#pragma once
// The puzzle window: binds the grid of cells, the clue pane, the buttons,
// the attempts log and the letter picker to the puzzle model, and repaints them
// from it.

#include "cellgrid.h"
#include "files/fileerror.h"
#include "crossword/grid.h"
#include "progressfile.h"
#include "progresslock.h"
#include "puzzleaccessibility.h"
#include "puzzle.h"
#include "resultsrecorder.h"
#include "windowscale.h"

#include <QElapsedTimer>
#include <QPalette>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QKeySequence;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gridwidgets {
class PaneText;
}

namespace gridplay {

class PickerFrame;
class SpokenNote;

class PuzzleWindow : public QWidget {
    Q_OBJECT

public:
    explicit PuzzleWindow(QWidget *parent = nullptr);

    // Reads the crossword named by chosenCrossword from the folder "Crs" and builds
    // the grid. On an error the window is left unbuilt and must not be shown.
    std::optional<crossword::FileError> load();
    // False when the crossword loaded has no letter cell: nothing to solve.
    bool hasLetterCell() const { return puzzle_.hasLetterCell(); }

    // With hints off (the catalogue's "no-hints"), F3, F4 and their menu entries
    // are absent and F1 says so. Call before the window is shown.
    void setHintsAllowed(bool allowed);

    // From now on every check is recorded; a failed write is told in the attempts log.
    void recordResults(const classresults::ResultsRecorder &recorder);

    // After load(): progress saved in `file` comes back when `continueSaved`
    // (asked only when there is some) says so, and is dropped otherwise; from now
    // on every change is saved there, with the time spent, and a solved
    // crossword's progress dropped. A failed save is told in the attempts log.
    // False, and nothing read or kept, while another window keeps that progress.
    [[nodiscard]] bool keepProgress(const ProgressFile &file, const std::function<bool()> &continueSaved);
    // The crossword's answers and numbers, as load() read them.
    const crossword::CellTable &cellTable() const { return puzzle_.cellTable(); }

signals:
    // Ctrl+O or «Другой кроссворд…»: the pupil wants the chooser back.
    void anotherCrosswordAsked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    void revealCell(crossword::CellIndex i);
    QString boxAccessibleName(gridwidgets::BoxAt at) const;
    QString boxAccessibleDescription(gridwidgets::BoxAt at) const;
    void say(const QString &text);
    void checkWordAloud();
    void clickCell(gridwidgets::BoxAt at);
    bool gridKey(const QKeyEvent &event);
    void connectPuzzle();

    void showCell(int i);
    void showState();
    void showPicker();
    void showCursor();
    void showPaneText();
    void showPanePresentation();
    void addLogLine(const QString &line);
    void recordCheck(std::int64_t attempt, std::int16_t errors);
    void saveProgress();
    std::int64_t secondsSpent() const;
    void tellNotSaved(bool &failing, const std::optional<crossword::FileError> &error, const QString &line);
    void addActions();
    QAction *newAction(const QString &name, const QString &text, const QKeySequence &keys);
    void showKeys();
    void pressCell(gridwidgets::BoxAt at, Qt::MouseButton button);
    void showLargeAndContrast(bool on);

    Puzzle puzzle_;
    QFont letterFont_;
    std::array<QPalette, 4> letterPalettes_; // by CellColour
    gridwidgets::WindowScale scale_;

    QComboBox *attemptsLog;
    QPlainTextEdit *cluePane;
    QPushButton *checkButton;
    QPushButton *backButton;
    QLabel *logCaption;
    PickerFrame *letterPicker;
    SpokenNote *spokenNote = nullptr; // what a screen reader reads at once
    gridwidgets::PaneText *paneText_; // fills cluePane
    // letterAt(i), the letter of cell i, and numberAt(i), its number in the corner; the
    // keyboard cursor is its current box.
    gridwidgets::CellGrid *grid_;
    std::optional<classresults::ResultsRecorder> recorder_;
    std::optional<ProgressFile> progressFile_;
    std::unique_ptr<ProgressLock> progressLock_; // held while the progress is kept here
    QAction *checkWord_;
    QAction *revealLetter_;
    WordAnnouncer announcer_;
    QString wordSaid_; // the cursor's word, when the cursor came onto it
    std::array<QString, crossword::CELL_COUNT> toldNames_; // what each letter cell said when last told of
    bool hintsAllowed_ = true;
    bool progressFailing_ = false; // told once until a save succeeds again
    QElapsedTimer opened_;         // since the crossword was opened or resumed
    std::int64_t earlierSeconds_ = 0; // spent in the sessions before, as resumed
    // The last release of a mouse button over the grid, as its click opens the picker.
    QPointF releasedAt_;
    quint64 releasedTime_ = 0;
};

} // namespace gridplay
