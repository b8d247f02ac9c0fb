#include "puzzlewindow.h"

#include "appearance.h"
#include "cellgridaccessible.h"
#include "chosencrossword.h"
#include "crossword/crosswordfile.h"
#include "enterkey.h"
#include "largecontrast.h"
#include "aboutbox.h"
#include "panetext.h"
#include "pickerframe.h"
#include "puzzleaccessibility.h"
#include "puzzlegrid.h"
#include "puzzlekeys.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"
#include "spokennote.h"
#include "crossword/twips.h"
#include "crossword/windowlayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>

using crossword::CellIndex;
using crossword::CellPosition;
using crossword::twipsToPixelRect;
using gridwidgets::Box;
using gridwidgets::BoxAt;

namespace gridplay {

namespace {

// The boxes of cell i, by the names its labels had.
BoxAt letterAt(CellIndex i) { return {i, Box::Letter}; }
BoxAt numberAt(CellIndex i) { return {i, Box::Number}; }

QColor qColor(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

QColor backColour(CellColour colour)
{
    switch (colour) {
    case CellColour::SystemWindow:
        return QGuiApplication::palette().color(QPalette::Base);
    case CellColour::White:
        return qColor(WHITE);
    case CellColour::Yellow:
    case CellColour::WordChecked:
        return qColor(YELLOW);
    }
    return qColor(WHITE);
}

QPalette letterPalette(CellColour colour)
{
    QPalette palette;
    palette.setColor(QPalette::Window, backColour(colour));
    palette.setColor(QPalette::WindowText, qColor(BLUE));
    return palette;
}

// Letters right and top on their back colour; numbers left and top on the letter,
// their digits inside the box.
gridwidgets::CellGrid *newGrid(const QFont &letterFont, QWidget *window)
{
    using gridwidgets::LabelLook;
    auto *grid = new gridwidgets::CellGrid(
        crossword::SOLVER_GRID, QAccessible::StaticText,
        std::make_unique<LabelLook>(letterFont, Qt::AlignRight | Qt::AlignTop, true),
        std::make_unique<LabelLook>(QFont(), Qt::AlignLeft | Qt::AlignTop, false, LabelLook::Edge::LeavesUncut),
        window);
    for (CellIndex i = 0; i < crossword::CELL_COUNT; ++i) {
        grid->setShown(letterAt(i), false);
        grid->setShown(numberAt(i), false);
    }
    return grid;
}

} // namespace

PuzzleWindow::PuzzleWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      letterFont_(pointFont(QStringLiteral("Courier New"), 21.75, QFont::Bold)),
      scale_(this, crossword::twipsToPixelRect(0, 0, crossword::WINDOW_WIDTH, crossword::WINDOW_HEIGHT).size(),
             gridwidgets::WindowScale::Frame::Resizable),
      attemptsLog(new QComboBox(this)),
      cluePane(new QPlainTextEdit(this)),
      checkButton(new QPushButton(QStringLiteral("закончить"), this)),
      backButton(new QPushButton(QStringLiteral("назад"), this)),
      logCaption(new QLabel(QStringLiteral("попыток - ошибок"), this)),
      letterPicker(new PickerFrame(scale_, this)),
      paneText_(new gridwidgets::PaneText(cluePane)),
      grid_(newGrid(letterFont_, this))
{
    setObjectName(QStringLiteral("PuzzleWindow"));
    setWindowTitle(QStringLiteral("кроссворд"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    // One palette per back colour, shared by all the letters that show it.
    for (CellColour colour : {CellColour::SystemWindow, CellColour::White, CellColour::Yellow, CellColour::WordChecked})
        letterPalettes_.at(static_cast<std::size_t>(colour)) = letterPalette(colour);

    // The controls above are created in their tab order: attemptsLog, cluePane, checkButton,
    // backButton; then the picker's buttons, and last the grid, whose keys move and type.
    attemptsLog->setObjectName(QStringLiteral("attemptsLog"));
    scale_.place(attemptsLog, twipsToPixelRect(11580, 10680, 1575, 315));
    attemptsLog->setEditable(true);
    attemptsLog->setInsertPolicy(QComboBox::NoInsert);
    attemptsLog->setCompleter(nullptr);
    // The pupil may read and select the log, never change it.
    attemptsLog->lineEdit()->setReadOnly(true);
    attemptsLog->setAccessibleName(QStringLiteral("Попытки и ошибки"));

    cluePane->setObjectName(QStringLiteral("cluePane"));
    scale_.place(cluePane, twipsToPixelRect(crossword::CLUE_PANE_LEFT, crossword::CLUE_PANE_TOP,
                                            crossword::CLUE_PANE_WIDTH, 10215));
    cluePane->setReadOnly(true);
    // A caret where the keys go, so that the pane shows when it has the focus
    // (Ctrl+Tab) and its text can be read and copied from the keyboard.
    cluePane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    cluePane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cluePane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cluePane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    scale_.setFont(cluePane, pointFont(QStringLiteral("Times New Roman"), 12));
    cluePane->setAccessibleName(QStringLiteral("Вопросы"));
    cluePane->viewport()->installEventFilter(this);

    checkButton->setObjectName(QStringLiteral("checkButton"));
    scale_.place(checkButton, twipsToPixelRect(13860, 10560, crossword::BUTTON_WIDTH, crossword::BUTTON_HEIGHT));
    backButton->setObjectName(QStringLiteral("backButton"));
    scale_.place(backButton,
                 twipsToPixelRect(crossword::CLUE_PANE_LEFT, 10560, crossword::BUTTON_WIDTH, crossword::BUTTON_HEIGHT));
    backButton->setEnabled(false);

    logCaption->setObjectName(QStringLiteral("logCaption"));
    scale_.place(logCaption, twipsToPixelRect(11580, 10440, 1575, 255));
    logCaption->setFrameStyle(QFrame::Box | QFrame::Plain);
    logCaption->setAlignment(Qt::AlignCenter);
    logCaption->installEventFilter(this);

    // Last in the focus chain, behind the grid, where no Tab reaches it.
    spokenNote = new SpokenNote(this);
    grid_->setAccessibleTable(true);
    grid_->setAccessibleName(QStringLiteral("Кроссворд"));
    grid_->setAccessibleNames([this](BoxAt at) { return boxAccessibleName(at); });
    grid_->setAccessibleDescriptions([this](BoxAt at) { return boxAccessibleDescription(at); });
    grid_->setFocusPolicy(Qt::StrongFocus);
    grid_->installEventFilter(this);
    connect(grid_, &gridwidgets::CellGrid::clicked, this, &PuzzleWindow::clickCell);
    connect(grid_, &gridwidgets::CellGrid::pressed, this, &PuzzleWindow::pressCell);
    connect(checkButton, &QPushButton::clicked, &puzzle_, &Puzzle::checkAnswers);
    connect(backButton, &QPushButton::clicked, &puzzle_, &Puzzle::resumeEditing);
    connect(letterPicker, &PickerFrame::buttonClicked, &puzzle_, &Puzzle::pickLetter);
    scale_.add(grid_);
    addActions();
    pressButtonsOnEnter(this);
    scale_.fitScreen(largeAndContrastChosen());
    grid_->setCornerMarksShown(largeAndContrastChosen() || desktopAsksHighContrast());
    opened_.start();
}

QAction *PuzzleWindow::newAction(const QString &name, const QString &text, const QKeySequence &keys)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    addAction(action);
    return action;
}

// The window's own commands: keys, and the context menu of the window and its
// cells, the list of keys last.
void PuzzleWindow::addActions()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    checkWord_ = newAction(QStringLiteral("checkWord"), QStringLiteral("Проверить слово"), QKeySequence(Qt::Key_F3));
    connect(checkWord_, &QAction::triggered, this, &PuzzleWindow::checkWordAloud);
    revealLetter_ = newAction(QStringLiteral("revealLetter"), QStringLiteral("Открыть букву"), QKeySequence(Qt::Key_F4));
    connect(revealLetter_, &QAction::triggered, &puzzle_, &Puzzle::revealLetter);
    QAction *finish = newAction(QStringLiteral("finish"), QStringLiteral("Закончить"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    finish->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(finish, &QAction::triggered, checkButton, &QPushButton::click);
    QAction *another = newAction(QStringLiteral("anotherCrossword"), QStringLiteral("Другой кроссворд…"), QKeySequence::Open);
    connect(another, &QAction::triggered, this, &PuzzleWindow::anotherCrosswordAsked);
    QAction *large = newAction(QStringLiteral("largeAndContrast"), QStringLiteral("Крупно и контрастно"),
                               QKeySequence(Qt::Key_F6));
    large->setCheckable(true);
    large->setChecked(largeAndContrastChosen());
    connect(large, &QAction::toggled, this, &PuzzleWindow::showLargeAndContrast);
    // The clue pane's size from the keys as well as by double-clicks; Ctrl+= is
    // Ctrl++ without Shift.
    auto *larger = new QShortcut(this);
    larger->setKeys(QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    connect(larger, &QShortcut::activated, &puzzle_, [this] { puzzle_.stepClueFont(1); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, &puzzle_,
            [this] { puzzle_.stepClueFont(-1); });
    QAction *keys = newAction(QStringLiteral("keys"), QStringLiteral("Клавиши"), QKeySequence::HelpContents);
    connect(keys, &QAction::triggered, this, &PuzzleWindow::showKeys);
}

void PuzzleWindow::setHintsAllowed(bool allowed)
{
    hintsAllowed_ = allowed;
    if (!allowed) {
        removeAction(checkWord_);
        removeAction(revealLetter_);
    }
}

// Kept for the user; the window grows or shrinks at once, and the picker, if
// open, stays on its cell.
void PuzzleWindow::showLargeAndContrast(bool on)
{
    chooseLargeAndContrast(on);
    grid_->setCornerMarksShown(on || desktopAsksHighContrast());
    scale_.fitScreen(on);
}

// A box of its own beside the puzzle, which goes on while it is open; read out
// where a screen reader listens.
void PuzzleWindow::showKeys()
{
    if (QAccessible::isActive()) {
        say(keysText(hintsAllowed_));
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Клавиши"), keysText(hintsAllowed_),
                                QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("keysBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// A right click on a cell puts the cursor there, so that its menu's hints work on it.
void PuzzleWindow::pressCell(BoxAt at, Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        puzzle_.placeCursor(at.cell);
}

std::optional<crossword::FileError> PuzzleWindow::load()
{
    crossword::Result<crossword::Crossword> read = crossword::readCrossword(crossword::crosswordPath(chosenCrossword));
    if (!read)
        return read.error();
    puzzle_.load(read.value());
    setWindowTitle(QStringLiteral("кроссворд — %1").arg(chosenCrossword));
    letterPicker->setAlphabet(puzzle_.alphabet());
    buildGrid();
    showCursor();
    showState();
    showPanePresentation();
    showPaneText();
    connectPuzzle();
    return std::nullopt;
}

void PuzzleWindow::buildGrid()
{
    for (CellIndex i = 0; i < crossword::CELL_COUNT; ++i) {
        revealCell(i);
        showCell(i);
    }
    letterPicker->raise();
}

// Only the cells the crossword holds are shown, and of them only the numbered
// ones show a number.
void PuzzleWindow::revealCell(CellIndex i)
{
    const CellDisplay display = puzzle_.display(i);
    grid_->setShown(letterAt(i), display.letterShown);
    grid_->setShown(numberAt(i), display.numberShown);
    grid_->setText(numberAt(i), display.numberCaption);
}

QString PuzzleWindow::boxAccessibleName(BoxAt at) const
{
    return spokenCell(puzzle_, at.cell);
}

// The cursor's cell says its word when the cursor came onto it from another.
QString PuzzleWindow::boxAccessibleDescription(BoxAt at) const
{
    return at.cell == puzzle_.cursorCell() ? wordSaid_ : QString();
}

// Only a screen reader hears it: without one the focus stays where it would be.
void PuzzleWindow::say(const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QWidget *back = puzzle_.backEnabled() ? static_cast<QWidget *>(backButton) : grid_;
    spokenNote->say(text, back);
}

void PuzzleWindow::checkWordAloud()
{
    const int checks = puzzle_.progress().wordChecks;
    puzzle_.checkWord();
    if (puzzle_.progress().wordChecks != checks)
        say(spokenWordCheck(puzzle_));
}

// A click on letterAt(i) or numberAt(i). The picker opens under the mouse, so the
// second click of a double-click must not press the button it lands on.
void PuzzleWindow::clickCell(BoxAt at)
{
    letterPicker->ignorePressesNear(releasedAt_, releasedTime_);
    puzzle_.showPicker(at.cell);
}

void PuzzleWindow::connectPuzzle()
{
    connect(&puzzle_, &Puzzle::cellChanged, this, &PuzzleWindow::showCell);
    connect(&puzzle_, &Puzzle::stateChanged, this, &PuzzleWindow::showState);
    connect(&puzzle_, &Puzzle::pickerChanged, this, &PuzzleWindow::showPicker);
    connect(&puzzle_, &Puzzle::paneTextChanged, this, &PuzzleWindow::showPaneText);
    connect(&puzzle_, &Puzzle::panePresentationChanged, this, &PuzzleWindow::showPanePresentation);
    connect(&puzzle_, &Puzzle::logLineAdded, this, &PuzzleWindow::addLogLine);
    connect(&puzzle_, &Puzzle::cursorChanged, this, &PuzzleWindow::showCursor);
    connect(&puzzle_, &Puzzle::checked, this, [this] { say(puzzle_.cluePane().text); });
    // In the log's text part until the next check's line: no dialog to stop the typing.
    connect(&puzzle_, &Puzzle::layoutNoted, attemptsLog, &QComboBox::setEditText);
}

// The keys of the grid, Tab among them: Ctrl+Tab leaves it, as it leaves a text pane.
bool PuzzleWindow::gridKey(const QKeyEvent &event)
{
    const int key = event.key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && event.modifiers() & Qt::ControlModifier) {
        focusNextPrevChild(!(key == Qt::Key_Backtab || event.modifiers() & Qt::ShiftModifier));
        return true;
    }
    return pressGridKey(puzzle_, key, event.modifiers(), event.text());
}

// A reader is told of the cells whose entry or colour changed, and of no other.
void PuzzleWindow::showCell(int i)
{
    const auto cell = static_cast<CellIndex>(i);
    grid_->setText(letterAt(cell), puzzle_.entry(cell));
    grid_->setBoxPalette(letterAt(cell), letterPalettes_.at(static_cast<std::size_t>(puzzle_.colour(cell))));
    grid_->setCornerMark(letterAt(cell), saysWrong(puzzle_.colour(cell)));
    // Nothing is told before the window shows, so nothing is worked out either;
    // a cell not told of yet is told of at its first change.
    if (!puzzle_.isLetterCell(cell) || !grid_->isVisible())
        return;
    QString name = spokenCell(puzzle_, cell);
    if (name == toldNames_.at(static_cast<std::size_t>(i)))
        return;
    toldNames_.at(static_cast<std::size_t>(i)) = std::move(name);
    grid_->accessibleNameChanged(letterAt(cell));
}

// The keys go where the pupil goes on: "назад" after a failed check, else the
// grid, also when the puzzle opens and after "назад".
void PuzzleWindow::showState()
{
    checkButton->setEnabled(puzzle_.finishEnabled());
    backButton->setEnabled(puzzle_.backEnabled());
    grid_->setBoxesEnabled(puzzle_.cellsEnabled());
    if (puzzle_.backEnabled())
        backButton->setFocus(Qt::OtherFocusReason);
    else
        grid_->setFocus(Qt::OtherFocusReason);
}

// Moving the open picker to another cell keeps it shown; it takes the focus so
// that its letters can be typed, and gives it back to the grid when it closes.
void PuzzleWindow::showPicker()
{
    if (!puzzle_.pickerOpen()) {
        if (letterPicker->isAncestorOf(focusWidget()))
            grid_->setFocus(Qt::OtherFocusReason);
        letterPicker->hide();
        return;
    }
    const CellPosition at = puzzle_.pickerPosition();
    scale_.move(letterPicker, {crossword::twipsToPixels(at.left), crossword::twipsToPixels(at.top)});
    letterPicker->show();
    letterPicker->setFocus(Qt::OtherFocusReason);
}

void PuzzleWindow::showCursor()
{
    const CellIndex cell = puzzle_.cursorCell();
    wordSaid_ = announcer_.follow(puzzle_);
    const std::optional<BoxAt> current = cell < 0 ? std::nullopt : std::optional(letterAt(cell));
    // On to another word from the same cell: the reader hears the cell again, with it.
    if (current && current == grid_->current() && !wordSaid_.isEmpty() && grid_->hasFocus())
        gridwidgets::notifyBoxFocused(grid_, *current);
    grid_->setCurrent(current);
}

void PuzzleWindow::showPaneText()
{
    paneText_->show(puzzle_.cluePane().text);
}

void PuzzleWindow::showPanePresentation()
{
    const CluePresentation &presentation = puzzle_.cluePane().presentation;
    QTextOption option = cluePane->document()->defaultTextOption();
    option.setAlignment(presentation.alignment == PaneAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    cluePane->document()->setDefaultTextOption(option);
    scale_.setFont(cluePane, pointFont(QStringLiteral("Times New Roman"), presentation.fontSize));
    QPalette palette = cluePane->palette();
    palette.setColor(QPalette::Text, qColor(rgbOf(presentation.colour)));
    cluePane->setPalette(palette);
}

// The text part shows the newest line, and the list keeps every line, oldest first.
void PuzzleWindow::addLogLine(const QString &line)
{
    attemptsLog->setEditText(line);
    attemptsLog->addItem(line);
}

void PuzzleWindow::recordResults(const classresults::ResultsRecorder &recorder)
{
    if (!recorder_)
        connect(&puzzle_, &Puzzle::checked, this, &PuzzleWindow::recordCheck);
    recorder_ = recorder;
}

// A failed write is one more line of the log, with the reason as its tooltip;
// the puzzle goes on.
// A check with nothing entered is no attempt of the pupil's, so the records
// neither count it nor show the pupil among those who tried.
void PuzzleWindow::recordCheck(std::int64_t, std::int16_t errors)
{
    if (puzzle_.lastCheckBlank())
        return;
    const auto recorded = recorder_->record(puzzle_.progress().recordedAttempts(), errors, secondsSpent(),
                                             puzzle_.progress().hintsUsed(), puzzle_.missedWords());
    if (!recorded.tell)
        return;
    addLogLine(resultNotRecordedLine());
    attemptsLog->setItemData(attemptsLog->count() - 1, recorded.error->message(), Qt::ToolTipRole);
}

bool PuzzleWindow::keepProgress(const ProgressFile &file, const std::function<bool()> &continueSaved)
{
    auto lock = std::make_unique<ProgressLock>(file.path());
    if (!lock->take())
        return false;
    progressLock_ = std::move(lock);
    if (const std::optional<PuzzleProgress> saved = file.load()) {
        if (continueSaved()) {
            puzzle_.resume(*saved);
            earlierSeconds_ = saved->seconds;
        } else {
            tellNotSaved(progressFailing_, file.remove(), progressNotSavedLine());
        }
    }
    progressFile_ = file;
    connect(&puzzle_, &Puzzle::progressChanged, this, &PuzzleWindow::saveProgress);
    opened_.start();
    return true;
}

std::int64_t PuzzleWindow::secondsSpent() const
{
    return earlierSeconds_ + opened_.elapsed() / 1000;
}

// Solved, the crossword opens empty next time.
void PuzzleWindow::saveProgress()
{
    const bool solved = puzzle_.state() == PuzzleState::Solved;
    PuzzleProgress progress = puzzle_.progress();
    progress.seconds = secondsSpent();
    tellNotSaved(progressFailing_, solved ? progressFile_->remove() : progressFile_->save(progress),
                 progressNotSavedLine());
}

// The time since the last change goes with progress already kept; a crossword
// opened and closed untouched leaves nothing to continue.
void PuzzleWindow::closeEvent(QCloseEvent *event)
{
    if (progressFile_ && puzzle_.state() != PuzzleState::Solved && QFileInfo::exists(progressFile_->path()))
        saveProgress();
    QWidget::closeEvent(event);
}

// A failure is one more line of the log, with the reason as its tooltip, once
// until the next success; the puzzle goes on.
void PuzzleWindow::tellNotSaved(bool &failing, const std::optional<crossword::FileError> &error, const QString &line)
{
    const bool tell = error && !failing;
    failing = error.has_value();
    if (!tell)
        return;
    addLogLine(line);
    attemptsLog->setItemData(attemptsLog->count() - 1, error->message(), Qt::ToolTipRole);
}

// Ctrl+Tab goes on from every control as it leaves the grid and the clue pane.
void PuzzleWindow::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers() & Qt::ControlModifier) {
        focusNextPrevChild(!(event->key() == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QWidget::keyPressEvent(event);
}

void PuzzleWindow::mousePressEvent(QMouseEvent *event)
{
    puzzle_.hidePicker();
    QWidget::mousePressEvent(event);
}

bool PuzzleWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_) {
        // Back in the grid, the reader hears the cursor's word again.
        if (event->type() == QEvent::FocusIn) {
            announcer_.forget();
            wordSaid_ = announcer_.follow(puzzle_);
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            releasedAt_ = mouse->globalPosition();
            releasedTime_ = mouse->timestamp();
        }
        return event->type() == QEvent::KeyPress && gridKey(*static_cast<QKeyEvent *>(event));
    }
    const bool pane = watched == cluePane->viewport();
    if (event->type() == QEvent::MouseButtonPress) {
        puzzle_.hidePicker();
        return !pane;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (pane) {
            puzzle_.cycleClueFont();
            return false;
        }
        showAbout();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gridplay
