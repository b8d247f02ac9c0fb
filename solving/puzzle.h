#pragma once
// The puzzle a student solves, without any window: the answers and the clue text,
// what the student has put into each cell and its colour, the letter picker, the
// check with its attempts log, and the clue pane. PuzzleWindow forwards its controls'
// events to the operations below and repaints from the state (the signals say what
// changed; after load() read everything).

#include "crossword/celltable.h"
#include "crossword/crossword.h"
#include "crossword/grid.h"
#include "crossword/pickeralphabet.h"
#include "puzzlecluepane.h"
#include "puzzlecolours.h"
#include "puzzlecursor.h"
#include "puzzleprogress.h"
#include "crossword/wordclues.h"
#include "crossword/wordruns.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace gridplay {

// Solving: "закончить" enabled, "назад" disabled, clues shown.
// Marked: a check found errors; "назад" enabled, the failure message shown.
// Solved: a check found none; both buttons and all 460 cell pairs disabled for good,
// and no cursor, as nothing can be typed.
enum class PuzzleState { Solving, Marked, Solved };

// How revealCell shows one cell: only a cell with a letter (one blank counts) is
// shown, and its number label only when it has a number.
struct CellDisplay {
    bool letterShown = false;
    bool numberShown = false;
    QString numberCaption; // the clue number, when shown
    friend bool operator==(const CellDisplay &, const CellDisplay &) = default;
};

CellDisplay revealCell(const crossword::Cell &cell);

// The clue pane cluePane: what it shows and how.
struct CluePane {
    QString text;
    CluePresentation presentation = CLUES_PRESENTATION; // fontSize also moves by the cycle
};

class Puzzle : public QObject {
    Q_OBJECT

public:
    explicit Puzzle(QObject *parent = nullptr);

    // The window's Load: everything back to its start (state Solving, no attempts,
    // empty log, picker hidden, every cell empty; cell 0 SystemWindow, others White),
    // then the crossword's answers and clues, with the clues in the pane, and the
    // cursor on the first letter cell. The picker's letters are those of the
    // crossword's alphabet (pickeralphabet.h). A cell whose answer no picker button
    // makes (see isGiven) is filled with its answer, and the pane says so above the clues.
    void load(const crossword::Crossword &crossword);

    // --- members as the window keeps them
    const crossword::CellTable &cellTable() const { return cellTable_; }
    const QString &clueText() const { return clueText_; }
    std::int16_t errorCount() const { return errorCount_; }
    // Counted in 64 bits: the count begins as a 16-bit number and widens rather than
    // overflow, so a student may check as often as they like.
    std::int64_t attemptCount() const { return progress_.attempts; }
    crossword::CellIndex selectedCell() const { return selectedCell_; }
    crossword::Alphabet alphabet() const { return alphabet_; } // of the picker's letters

    // --- state and what it enables
    PuzzleState state() const { return state_; }
    bool finishEnabled() const { return state_ == PuzzleState::Solving; } // checkButton
    bool backEnabled() const { return state_ == PuzzleState::Marked; }    // backButton
    bool cellsEnabled() const { return state_ != PuzzleState::Solved; }   // all letterAt/numberAt

    // --- cells; every i must lie in 0..459 (std::out_of_range otherwise)
    CellDisplay display(crossword::CellIndex i) const;
    bool isLetterCell(crossword::CellIndex i) const; // letterAt(i) shown
    QString entry(crossword::CellIndex i) const;     // letterAt(i)'s caption
    // A letter cell whose answer is no picker letter even as the student would
    // write it («ё» as «е», capitals as lower case): a letter of the other
    // alphabet, a digit. It
    // could never be filled right, so it is shown filled, takes no
    // entry, and the check passes it by.
    bool isGiven(crossword::CellIndex i) const;
    // True when `entry` answers cell i: exactly its answer, or the answer as the
    // picker writes it («е» for «ё», lower case for a capital); an empty entry for
    // an answer of one blank, as the picker's blank button leaves the cell.
    bool isRightEntry(crossword::CellIndex i, const QString &entry) const;
    CellColour colour(crossword::CellIndex i) const; // letterAt(i)'s back colour

    // --- letter picker letterPicker
    bool pickerOpen() const { return pickerOpen_; }
    crossword::CellPosition pickerPosition() const { return pickerPosition_; } // valid when open

    // A click on letterAt(i) or numberAt(i). The cursor goes to i; on a given cell that is
    // all, and an open picker closes. Solving: selects i and opens the picker at it.
    // Marked: selects i and puts the editing hint into the pane (presentation kept),
    // picker untouched. Solved, or a cell that is not shown: nothing, as such a label
    // raises no click.
    void showPicker(crossword::CellIndex i);
    // pickerButton(k): a letter's button writes that letter into the selected cell, 33
    // empties it, 34 changes nothing; every k closes the picker. Nothing happens
    // while it is closed or for a button not shown (isPickerButtonShown). The
    // cell's colour is never touched.
    void pickLetter(int k);
    // A mouse press on the window, the clue pane or the log's caption.
    void hidePicker();

    // --- keyboard solving: the cursor, and the keys that work on its cell. Entries
    // follow the picker's rules: only while Solving, never into a given cell. Once
    // solved there is no cursor, and nothing moves it.
    crossword::CellIndex cursorCell() const; // -1: no letter cell, or solved
    crossword::Direction cursorDirection() const { return cursor_.direction(); }
    // The cells of the word the cursor types along (PuzzleCursor::wordCells).
    QList<crossword::CellIndex> cursorWordCells() const { return cursor_.wordCells(); }
    void moveCursor(Arrow arrow);
    void cursorToNextWord();
    void cursorToPreviousWord();
    // A typed character: a picker letter, or one the student means as one («ё»,
    // capitals, a key of the other layout: keyboardlayout.h), fills the cursor's
    // cell and steps on along its word. False, and nothing done, for any other text.
    bool typeLetter(const QString &text);
    // Since load(), what said that a key of the other layout was taken for the
    // letter on it (otherLayoutNote), the first time one was; empty before.
    const QString &layoutNote() const { return layoutNote_; }
    // Backspace: empties the cursor's cell, or the previous one of the word when it
    // is already empty or given, and steps back past given cells.
    void eraseBackward();
    // Delete: empties the cursor's cell; the cursor stays.
    void eraseAtCursor();
    // Space or Enter: the picker at the cursor's cell, as a click there.
    void showPickerAtCursor();

    // --- checking
    // "закончить" (Solving only): hides the picker, colours every letter cell but the
    // given ones White when isRightEntry («е» for «ё» and lower case for a capital
    // count as right) and Yellow otherwise, counts the Yellow ones as errors, logs
    // the attempt and shows the failure message (-> Marked) or the praise (-> Solved).
    // A crossword without a letter cell is never checked: nothing solved, nothing logged.
    void checkAnswers();
    // False for a crossword without a letter cell, which has nothing to solve.
    bool hasLetterCell() const;
    // The last check found no letter entered in any cell the pupil fills: the
    // window shows it as any other, but it is no attempt for the records.
    bool lastCheckBlank() const { return lastCheckBlank_; }
    // "назад" (Marked only): clues back in the pane, errorCount 0, every Yellow cell
    // emptied; colours, attempts and the log stay.
    void resumeEditing();

    // --- hints, while Solving only: like the picker, nothing while a result is on
    // display or once solved. Neither is an attempt; each is counted in progress().
    // «Проверить слово»: the wrong letters of the cursor's word turn WordChecked
    // (right and empty ones stay as they are).
    void checkWord();
    // «Открыть букву»: the cursor's cell gets its answer as the picker writes it;
    // a cell already right, or given, is left alone and not counted.
    void revealLetter();
    // A right click on cell i (a letter cell): the cursor goes there, for the
    // cell's menu. Nothing once solved.
    void placeCursor(crossword::CellIndex i);

    // The words that held a wrong or empty letter at the last check, in number
    // order, as «3↓» and «5→» (the number the crossword shows at its start).
    const QStringList &missedWords() const { return missedWords_; }

    // --- the words: those through cell i, across before down; and the clue the
    // clue text gives a word (wordclues.h), empty when it gives none.
    QList<crossword::WordRun> wordsThrough(crossword::CellIndex i) const;
    QString clueOf(const crossword::WordRun &run) const;

    // --- attempts log attemptsLog: one line per check, oldest first; the newest is also
    // what the combo box's text part shows.
    const QStringList &log() const { return progress_.log; }

    // --- the pupil's progress: entries, colours, attempts and log, all in one value
    const PuzzleProgress &progress() const { return progress_; }
    // "Продолжить": after load(), the saved progress of this crossword comes back
    // with its hints and checks counted (its time is the window's),
    // in state Solving whatever was on display when it was saved. Entries no
    // pupil could have made (outside the letter cells, in a given cell, not a
    // picker letter) are passed over.
    void resume(const PuzzleProgress &progress);

    // --- clue pane cluePane
    const CluePane &cluePane() const { return cluePane_; }
    // A double-click on the pane: hides the picker, then one step of the size cycle.
    void cycleClueFont();
    // Ctrl+= and Ctrl+−: the size `steps` sizes of the cycle larger or smaller.
    void stepClueFont(int steps);

signals:
    void cellChanged(int i);           // entry or colour of cell i
    void stateChanged(gridplay::PuzzleState state);
    void pickerChanged();              // opened, moved or closed
    void paneTextChanged();            // cluePane().text replaced (also by the same text)
    void panePresentationChanged();    // alignment, font size or colour
    void logLineAdded(const QString &line);
    void checked(std::int64_t attempt, std::int16_t errors); // last, when a check is complete
    void cursorChanged();              // moved to another cell or way, reset by load(), or gone with the praise
    void progressChanged();            // once an operation that changed progress() is done
    void layoutNoted(const QString &note); // layoutNote() set

private:
    void setState(PuzzleState state);
    void setPickerOpen(bool open);
    void setPaneText(const QString &text);
    void setPanePresentation(const CluePresentation &presentation);
    void setClueFontSize(float size);
    void setEntry(crossword::CellIndex i, const QString &entry);
    void setColour(crossword::CellIndex i, CellColour colour);
    static void checkIndex(crossword::CellIndex i);
    bool acceptsEntry(crossword::CellIndex i) const;
    bool nothingEntered() const;
    template<typename Move> void withCursor(Move move);
    template<typename Change> void changingProgress(Change change);
    QString wordName(const crossword::WordRun &run) const;

    crossword::CellTable cellTable_;
    crossword::Alphabet alphabet_ = crossword::Alphabet::Russian;
    PuzzleProgress progress_;
    bool progressChanging_ = false; // within changingProgress, something changed
    std::int16_t errorCount_ = 0;
    bool lastCheckBlank_ = false;
    QString clueText_;
    QString paneClues_; // what the pane shows as the clues: clueText_, noted when cells are given
    crossword::CellIndex selectedCell_ = 0;

    PuzzleState state_ = PuzzleState::Solving;
    std::array<bool, crossword::CELL_COUNT> given_{};
    PuzzleCursor cursor_;
    bool pickerOpen_ = false;
    crossword::CellPosition pickerPosition_;
    CluePane cluePane_;
    QList<crossword::WordRun> runs_; // in number order
    QList<crossword::WordClue> clues_;
    // The words through each cell, across and down, as indices into runs_; -1 for none.
    std::array<std::array<qsizetype, 2>, crossword::CELL_COUNT> wordsOfCell_{};
    QStringList missedWords_;
    QString layoutNote_;
};

} // namespace gridplay
