#pragma once
// The puzzle window: binds the grid of cells, the clue pane, the buttons,
// the attempts log and the letter picker to the puzzle model, and repaints them
// from it.

#include "cellgrid.h"
#include "fileerror.h"
#include "grid.h"
#include "puzzle.h"
#include "resultsrecorder.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gridplay {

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
    void buildGrid();
    void revealCell(crossword::CellIndex i);
    QString boxAccessibleName(gridwidgets::BoxAt at) const;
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

    Puzzle puzzle_;
    QFont letterFont_;
    std::array<QPalette, 3> letterPalettes_; // by CellColour

    QComboBox *Combo1;
    QPlainTextEdit *Text3;
    QPushButton *Command2;
    QPushButton *Command1;
    QLabel *Label3;
    PickerFrame *Frame1;
    PaneText *paneText_; // fills Text3
    // Label1(i), the letter of cell i, and Label2(i), its number in the corner; the
    // keyboard cursor is its current box.
    gridwidgets::CellGrid *grid_;
    std::optional<classresults::ResultsRecorder> recorder_;
};

} // namespace gridplay
