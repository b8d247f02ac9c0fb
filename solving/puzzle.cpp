/*
 * Holds the state of one crossword being solved and turns the pupil's actions into changes of
 * entries, colours, cursor, picker and clue pane, each announced by a signal. load() derives
 * everything from the crossword, and resume() may then lay saved progress over it. Typing, erasing
 * and picking end in setEntry(), and checks colour cells through setColour(); both raise
 * progressChanging_, which changingProgress() turns into one progressChanged() per action.
 * checkAnswers() leads from Solving to Marked or Solved, and resumeEditing() leads back from
 * Marked.
 */
#include "puzzle.h"

#include "keyboardlayout.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"

#include "crossword/pickeralphabet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gridplay {

using crossword::CELL_COUNT;
using crossword::CellIndex;
using crossword::CellTable;

namespace {

// A letter cell of one blank: the picker's blank button answers it.
const QString BLANK_ANSWER = QStringLiteral(" ");

} // namespace

// A cell without a letter shows nothing, even if it carries a number.
CellDisplay revealCell(const crossword::Cell &cell)
{
    // Exact comparisons: a letter of one blank is a letter.
    if (cell.letter.isEmpty())
        return {};
    if (cell.number.isEmpty())
        return {true, false, {}};
    return {true, true, cell.number};
}

Puzzle::Puzzle(QObject *parent) : QObject(parent)
{
    load({});
}

// Fields are set directly, without the setters, so that cursorChanged() at the end is the one
// signal a load emits; a view has to read the rest afresh.
void Puzzle::load(const crossword::Crossword &crossword)
{
    cluePane_.presentation = CLUES_PRESENTATION;
    progress_ = {};
    errorCount_ = 0;
    lastCheckBlank_ = false;
    state_ = PuzzleState::Solving;
    pickerOpen_ = false;
    layoutNote_.clear();
    cellTable_ = crossword.cells;
    alphabet_ = crossword::alphabetOf(cellTable_);
    clueText_ = crossword.clueText;
    progress_.colours.fill(CellColour::White);
    progress_.colours[0] = CellColour::SystemWindow;
    bool anyGiven = false;
    for (int i = 0; i < CELL_COUNT; ++i) {
        // A given cell is one whose answer the picker cannot offer, such as a digit or a sign
        // outside the alphabet. Its answer is entered here, and the other methods leave it alone.
        const QString &answer = cellTable_(i, CellTable::LETTER);
        given_[i] = !answer.isEmpty() && answer != BLANK_ANSWER
            && !crossword::isPickerLetter(crossword::pickerFolded(answer), alphabet_);
        if (given_[i])
            progress_.entries[i] = answer;
        anyGiven = anyGiven || given_[i];
    }
    paneClues_ = anyGiven ? givenCellsNote() + QStringLiteral("\r\n\r\n") + clueText_ : clueText_;
    cluePane_.text = paneClues_;
    cursor_.reset(cellTable_);
    runs_ = crossword::findWordRuns(cellTable_);
    // wordsOfCell_ and wordsThrough() use indexes into runs_, so the sorting has to come before
    // they are filled. Being stable, it keeps words of equal number in the order they were found.
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const crossword::WordRun &a, const crossword::WordRun &b) { return a.number < b.number; });
    // Slot 0 is the across word and slot 1 the down word, with -1 for none.
    wordsOfCell_.fill({-1, -1});
    for (qsizetype k = 0; k < runs_.size(); ++k) {
        for (CellIndex cell : crossword::runCells(runs_[k]))
            wordsOfCell_[cell][runs_[k].direction == crossword::Direction::Across ? 0 : 1] = k;
    }
    clues_ = crossword::findWordClues(crossword);
    missedWords_.clear();
    emit cursorChanged();
}

QList<crossword::WordRun> Puzzle::wordsThrough(CellIndex i) const
{
    checkIndex(i);
    QList<crossword::WordRun> through;
    for (qsizetype k : wordsOfCell_[i]) {
        if (k >= 0)
            through.append(runs_[k]);
    }
    return through;
}

// A cell can start both an across and a down word, so the direction is compared too. The result is
// empty when the word has no clue.
QString Puzzle::clueOf(const crossword::WordRun &run) const
{
    for (const crossword::WordClue &word : clues_) {
        if (word.run.start == run.start && word.run.direction == run.direction)
            return word.clue;
    }
    return {};
}

void Puzzle::checkIndex(CellIndex i)
{
    if (i < 0 || i >= CELL_COUNT)
        throw std::out_of_range("cell index outside 0..459");
}

CellDisplay Puzzle::display(CellIndex i) const
{
    return revealCell(cellTable_.cell(i));
}

bool Puzzle::isLetterCell(CellIndex i) const
{
    return display(i).letterShown;
}

QString Puzzle::entry(CellIndex i) const
{
    checkIndex(i);
    return progress_.entries[i];
}

bool Puzzle::isGiven(CellIndex i) const
{
    checkIndex(i);
    return given_[i];
}

bool Puzzle::isRightEntry(CellIndex i, const QString &entry) const
{
    const QString &answer = cellTable_(i, CellTable::LETTER);
    if (answer == BLANK_ANSWER)
        return entry.isEmpty(); // what the picker's blank button leaves
    // The picker's form counts as right as well: for the answer «Ё» the entry «е» is accepted. The
    // emptiness test keeps an unfilled cell from matching an answer that folds to nothing.
    return entry == answer || (!entry.isEmpty() && entry == crossword::pickerFolded(answer));
}

CellColour Puzzle::colour(CellIndex i) const
{
    checkIndex(i);
    return progress_.colours[i];
}

// The cursor moves first, even when no picker opens afterwards, as at a given cell or while
// finishEnabled() is false.
void Puzzle::showPicker(CellIndex i)
{
    if (state_ == PuzzleState::Solved || !isLetterCell(i))
        return;
    withCursor([&] { cursor_.moveTo(i); });
    // A given cell takes no letter: the picker open at another cell would fill
    // that one while the cursor stands here.
    if (given_[i]) {
        hidePicker();
        return;
    }
    selectedCell_ = i;
    if (!finishEnabled()) {
        setPaneText(editingHint());
        return;
    }
    // Moved while open, never hidden in between.
    pickerPosition_ = gridplay::pickerPosition(i);
    // The signal is sent even when the picker was already open, because its position may have
    // changed; setPickerOpen() would stay silent then.
    pickerOpen_ = true;
    emit pickerChanged();
}

void Puzzle::pickLetter(int k)
{
    changingProgress([&] {
        if (!pickerOpen_ || !isPickerButtonShown(k, alphabet_))
            return;
        if (k != CLOSE_BUTTON)
            setEntry(selectedCell_, pickerButtonCaption(k, alphabet_));
        setPickerOpen(false);
    });
}

void Puzzle::hidePicker()
{
    setPickerOpen(false);
}

bool Puzzle::hasLetterCell() const
{
    return crossword::hasLetterCell(cellTable_);
}

// Works from Solving only, where errorCount_ is 0 because load() and resumeEditing() reset it, so
// the counting below can start without a reset.
void Puzzle::checkAnswers()
{
    changingProgress([&] {
        if (state_ != PuzzleState::Solving || !hasLetterCell())
            return;
        hidePicker();
        lastCheckBlank_ = nothingEntered();
        for (int i = 0; i < CELL_COUNT; ++i) {
            const auto cell = static_cast<CellIndex>(i);
            if (!isLetterCell(cell) || given_[i])
                continue;
            if (isRightEntry(cell, progress_.entries[i])) {
                // White also clears a Yellow or WordChecked mark left from before.
                setColour(cell, CellColour::White);
            } else {
                setColour(cell, CellColour::Yellow);
                ++errorCount_;
            }
        }
        missedWords_.clear();
        // Words are judged by the colours just set, so this has to follow the loop above. One
        // wrong cell at a crossing puts both of its words on the list.
        for (const crossword::WordRun &run : runs_) {
            const QList<CellIndex> cells = crossword::runCells(run);
            if (std::any_of(cells.begin(), cells.end(),
                            [&](CellIndex cell) { return progress_.colours[cell] == CellColour::Yellow; }))
                missedWords_ << wordName(run);
        }
        setPanePresentation(RESULT_PRESENTATION);
        ++progress_.attempts;
        if (lastCheckBlank_)
            ++progress_.blankChecks;
        // The attempt is counted even if no colour changed, so the flag is raised by hand.
        progressChanging_ = true;
        const QString line = logLine(progress_.attempts, errorCount_);
        progress_.log.append(line);
        emit logLineAdded(line);
        if (errorCount_ != 0) {
            setPaneText(failureMessage(errorCount_));
            setState(PuzzleState::Marked);
        } else {
            setPaneText(praiseMessage());
            setState(PuzzleState::Solved);
        }
        // Sent last, so that a receiver finds the new state, pane and log in place.
        emit checked(progress_.attempts, errorCount_);
    });
}

// Given cells are skipped because load() fills them; counting them would make a grid with one
// never blank.
bool Puzzle::nothingEntered() const
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (!given_[i] && isLetterCell(static_cast<CellIndex>(i)) && !progress_.entries[i].isEmpty())
            return false;
    }
    return true;
}

void Puzzle::resumeEditing()
{
    changingProgress([&] {
        if (state_ != PuzzleState::Marked)
            return;
        setState(PuzzleState::Solving);
        setPanePresentation(CLUES_PRESENTATION);
        setPaneText(paneClues_);
        errorCount_ = 0;
        for (int i = 0; i < CELL_COUNT; ++i) {
            // Only wrong cells are emptied. setEntry() resets WordChecked but not Yellow, so these
            // cells keep their colour until a later check changes it.
            if (progress_.colours[i] == CellColour::Yellow)
                setEntry(static_cast<CellIndex>(i), {});
        }
    });
}

// Needs the same crossword loaded first, since the cell tests use its table. The log lines are
// added to those present, and state_ is not restored.
void Puzzle::resume(const PuzzleProgress &saved)
{
    changingProgress([&] {
        for (int i = 0; i < CELL_COUNT; ++i) {
            const auto cell = static_cast<CellIndex>(i);
            if (!isLetterCell(cell) || given_[i])
                continue;
            const QString &entry = saved.entries[i];
            // An entry that is not a picker letter of this alphabet is dropped. The colour comes
            // second: setEntry() turns WordChecked to White and would wipe a restored mark.
            setEntry(cell, crossword::isPickerLetter(entry, alphabet_) ? entry : QString());
            setColour(cell, saved.colours[i]);
        }
        progress_.attempts = saved.attempts;
        progress_.blankChecks = saved.blankChecks;
        progress_.wordChecks = saved.wordChecks;
        progress_.lettersShown = saved.lettersShown;
        progressChanging_ = true;
        for (const QString &line : saved.log) {
            progress_.log.append(line);
            emit logLineAdded(line);
        }
    });
}

template<typename Change>
void Puzzle::changingProgress(Change change)
{
    progressChanging_ = false;
    change();
    if (std::exchange(progressChanging_, false))
        emit progressChanged();
}

// Reports -1 once solved, although cursor_ keeps its cell.
CellIndex Puzzle::cursorCell() const
{
    return state_ == PuzzleState::Solved ? -1 : cursor_.cell();
}

template<typename Move>
void Puzzle::withCursor(Move move)
{
    if (state_ == PuzzleState::Solved)
        return;
    const CellIndex before = cursor_.cell();
    const crossword::Direction way = cursor_.direction();
    move();
    if (cursor_.cell() != before || cursor_.direction() != way)
        emit cursorChanged();
}

bool Puzzle::acceptsEntry(CellIndex i) const
{
    // The test for a negative index has to come before given_ is read, since the cursor may have
    // no cell.
    return state_ == PuzzleState::Solving && i >= 0 && !given_[i];
}

void Puzzle::moveCursor(Arrow arrow)
{
    withCursor([&] { cursor_.move(arrow); });
}

void Puzzle::cursorToNextWord()
{
    withCursor([&] { cursor_.nextWord(); });
}

void Puzzle::cursorToPreviousWord()
{
    withCursor([&] { cursor_.previousWord(); });
}

// On a Russian crossword «v» is no picker letter, so its key is looked up and «м» is entered.
// False means that the text stands for no letter; a letter is answered with true even when the
// cell cannot take it.
bool Puzzle::typeLetter(const QString &text)
{
    QString letter = crossword::pickerFolded(text);
    const bool otherLayout = !crossword::isPickerLetter(letter, alphabet_);
    if (otherLayout)
        letter = letterOnSameKey(text, alphabet_);
    if (letter.isEmpty())
        return false;
    const CellIndex cell = cursor_.cell();
    if (acceptsEntry(cell)) {
        // The note is shown once per crossword: load() clears it.
        if (otherLayout && layoutNote_.isEmpty()) {
            layoutNote_ = otherLayoutNote(text, letter);
            emit layoutNoted(layoutNote_);
        }
        changingProgress([&] { setEntry(cell, letter); });
        // A given cell takes no entry, so typing goes on past it.
        withCursor([&] {
            while (cursor_.stepForward() && given_[cursor_.cell()]) {
            }
        });
    }
    return true;
}

// A filled cell is emptied before the cursor steps back; at an empty or given one the cursor steps
// back first and empties the cell it reaches. With «к», «о» entered and the cursor on the empty
// third cell, the first call removes «о» and the next one «к».
void Puzzle::eraseBackward()
{
    changingProgress([&] {
        const CellIndex cell = cursor_.cell();
        if (state_ != PuzzleState::Solving || cell < 0)
            return;
        auto stepBack = [&] {
            withCursor([&] {
                while (cursor_.stepBack() && given_[cursor_.cell()]) {
                }
            });
        };
        if (acceptsEntry(cell) && !progress_.entries[cell].isEmpty()) {
            setEntry(cell, {});
            stepBack();
            return;
        }
        stepBack();
        if (acceptsEntry(cursor_.cell()))
            setEntry(cursor_.cell(), {});
    });
}

void Puzzle::eraseAtCursor()
{
    changingProgress([&] {
        if (acceptsEntry(cursor_.cell()))
            setEntry(cursor_.cell(), {});
    });
}

// Marks only wrong letters, not empty cells, and leaves state_, attempts and errorCount_ alone.
// The check is counted even when it finds nothing wrong.
void Puzzle::checkWord()
{
    if (state_ != PuzzleState::Solving || cursor_.cell() < 0)
        return;
    changingProgress([&] {
        hidePicker();
        for (CellIndex cell : cursor_.wordCells()) {
            if (!given_[cell] && !progress_.entries[cell].isEmpty() && !isRightEntry(cell, progress_.entries[cell]))
                setColour(cell, CellColour::WordChecked);
        }
        ++progress_.wordChecks;
        progressChanging_ = true;
    });
}

void Puzzle::revealLetter()
{
    const CellIndex cell = cursor_.cell();
    // A cell that is already right costs no hint. A blank answer is right when empty, so revealing
    // it removes the wrong letter.
    if (!acceptsEntry(cell) || isRightEntry(cell, progress_.entries[cell]))
        return;
    changingProgress([&] {
        hidePicker();
        const QString &answer = cellTable_(cell, CellTable::LETTER);
        setEntry(cell, answer == BLANK_ANSWER ? QString() : crossword::pickerFolded(answer));
        ++progress_.lettersShown;
        progressChanging_ = true;
    });
}

void Puzzle::placeCursor(CellIndex i)
{
    if (state_ != PuzzleState::Solved && isLetterCell(i))
        withCursor([&] { cursor_.moveTo(i); });
}

QString Puzzle::wordName(const crossword::WordRun &run) const
{
    return crossword::runName(run, cellTable_);
}

void Puzzle::showPickerAtCursor()
{
    if (cursor_.cell() >= 0)
        showPicker(cursor_.cell());
}

void Puzzle::cycleClueFont()
{
    hidePicker();
    setClueFontSize(nextClueFontSize(cluePane_.presentation.fontSize));
}

void Puzzle::stepClueFont(int steps)
{
    setClueFontSize(steppedClueFontSize(cluePane_.presentation.fontSize, steps));
}

// The size lasts until load(), checkAnswers() or resumeEditing() puts a whole presentation in its
// place.
void Puzzle::setClueFontSize(float size)
{
    if (size == cluePane_.presentation.fontSize)
        return;
    CluePresentation presentation = cluePane_.presentation;
    presentation.fontSize = size;
    setPanePresentation(presentation);
}

void Puzzle::setState(PuzzleState state)
{
    // cursorCell() depends on the state, so it is read before and after: on solving it becomes -1
    // and views must hear of it.
    const CellIndex cursor = cursorCell();
    state_ = state;
    emit stateChanged(state);
    if (cursorCell() != cursor)
        emit cursorChanged();
}

void Puzzle::setPickerOpen(bool open)
{
    if (pickerOpen_ == open)
        return;
    pickerOpen_ = open;
    emit pickerChanged();
}

void Puzzle::setPaneText(const QString &text)
{
    cluePane_.text = text;
    emit paneTextChanged();
}

void Puzzle::setPanePresentation(const CluePresentation &presentation)
{
    if (cluePane_.presentation == presentation)
        return;
    cluePane_.presentation = presentation;
    emit panePresentationChanged();
}

// Does not test for given cells or the state; callers do that, and call it inside
// changingProgress() so that the flag leads to a signal.
void Puzzle::setEntry(CellIndex i, const QString &entry)
{
    if (progress_.entries[i] == entry)
        return;
    progress_.entries[i] = entry;
    // The wrong letter a word check marked is gone.
    if (progress_.colours[i] == CellColour::WordChecked)
        progress_.colours[i] = CellColour::White;
    progressChanging_ = true;
    emit cellChanged(i);
}

void Puzzle::setColour(CellIndex i, CellColour colour)
{
    if (progress_.colours[i] == colour)
        return;
    progress_.colours[i] = colour;
    progressChanging_ = true;
    emit cellChanged(i);
}

} // namespace gridplay
