#pragma once
// The puzzle window: binds the grid of cell labels, the clue pane, the buttons,
// the attempts log and the letter picker to the puzzle model, and repaints them
// from it.

#include "fileerror.h"
#include "grid.h"
#include "puzzle.h"
#include "resultsrecorder.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gridplay {

class CellLabel;
class PaneText;
class PickerFrame;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Reads the crossword named by chosenCrossword from the folder "Crs" and builds
    // the grid. On an error the window is left unbuilt and must not be shown.
    std::optional<crossword::FileError> load();

    // From now on every check is recorded; a failed write is told in the attempts log.
    void recordResults(const classresults::ResultsRecorder &recorder);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CellLabel *newLetterLabel(crossword::CellIndex i);
    CellLabel *newNumberLabel(crossword::CellIndex i);
    void buildGrid();
    void revealCell(crossword::CellIndex i);
    void connectPuzzle();

    void showCell(int i);
    void showState();
    void showPicker();
    void showPaneText();
    void showPanePresentation();
    void addLogLine(const QString &line);
    void recordCheck(std::int64_t attempt, std::int16_t errors);

    Puzzle puzzle_;
    QFont letterFont_;
    std::array<QPalette, 3> letterPalettes_; // by CellColour

    std::array<CellLabel *, crossword::CELL_COUNT> Label1{};
    std::array<CellLabel *, crossword::CELL_COUNT> Label2{};
    QComboBox *Combo1;
    QPlainTextEdit *Text3;
    QPushButton *Command2;
    QPushButton *Command1;
    QLabel *Label3;
    PickerFrame *Frame1;
    PaneText *paneText_; // fills Text3
    std::optional<classresults::ResultsRecorder> recorder_;
};

} // namespace gridplay
