#include "form1.h"

#include "appearance.h"
#include "chosencrossword.h"
#include "crosswordfile.h"
#include "enterkey.h"
#include "form2.h"
#include "panetext.h"
#include "pickerframe.h"
#include "puzzleaccessibility.h"
#include "puzzlegrid.h"
#include "puzzlekeys.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"
#include "twips.h"
#include "windowlayout.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using crossword::CellIndex;
using crossword::CellPosition;
using crossword::twipsToPixelRect;
using gridwidgets::Box;
using gridwidgets::BoxAt;

namespace gridplay {

namespace {

// The boxes of cell i, by the names its labels had.
BoxAt Label1(CellIndex i) { return {i, Box::Letter}; }
BoxAt Label2(CellIndex i) { return {i, Box::Number}; }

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
        grid->setShown(Label1(i), false);
        grid->setShown(Label2(i), false);
    }
    return grid;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      letterFont_(pointFont(QStringLiteral("Courier New"), 21.75, QFont::Bold)),
      Combo1(new QComboBox(this)),
      Text3(new QPlainTextEdit(this)),
      Command2(new QPushButton(QStringLiteral("закончить"), this)),
      Command1(new QPushButton(QStringLiteral("назад"), this)),
      Label3(new QLabel(QStringLiteral("попыток - ошибок"), this)),
      Frame1(new PickerFrame(this)),
      paneText_(new gridwidgets::PaneText(Text3)),
      grid_(newGrid(letterFont_, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("кроссворд"));
    setAttribute(Qt::WA_DeleteOnClose);
    setClientSizeTwips(this, crossword::WINDOW_WIDTH, crossword::WINDOW_HEIGHT);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    // One palette per back colour, shared by all the letters that show it.
    for (CellColour colour : {CellColour::SystemWindow, CellColour::White, CellColour::Yellow, CellColour::WordChecked})
        letterPalettes_.at(static_cast<std::size_t>(colour)) = letterPalette(colour);

    // The controls above are created in their tab order: Combo1, Text3, Command2,
    // Command1; then the picker's buttons, and last the grid, whose keys move and type.
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsToPixelRect(11580, 10680, 1575, 315));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    // The pupil may read and select the log, never change it.
    Combo1->lineEdit()->setReadOnly(true);
    Combo1->setAccessibleName(QStringLiteral("Попытки и ошибки"));

    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(twipsToPixelRect(crossword::CLUE_PANE_LEFT, crossword::CLUE_PANE_TOP,
                                        crossword::CLUE_PANE_WIDTH, 10215));
    Text3->setReadOnly(true);
    // A caret where the keys go, so that the pane shows when it has the focus
    // (Ctrl+Tab) and its text can be read and copied from the keyboard.
    Text3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text3->setFont(pointFont(QStringLiteral("Times New Roman"), 12));
    Text3->setAccessibleName(QStringLiteral("Вопросы"));
    Text3->viewport()->installEventFilter(this);

    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsToPixelRect(13860, 10560, crossword::BUTTON_WIDTH, crossword::BUTTON_HEIGHT));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(
        twipsToPixelRect(crossword::CLUE_PANE_LEFT, 10560, crossword::BUTTON_WIDTH, crossword::BUTTON_HEIGHT));
    Command1->setEnabled(false);

    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsToPixelRect(11580, 10440, 1575, 255));
    Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->installEventFilter(this);

    grid_->setAccessibleNames([this](BoxAt at) { return boxAccessibleName(at); });
    grid_->setFocusPolicy(Qt::StrongFocus);
    grid_->installEventFilter(this);
    connect(grid_, &gridwidgets::CellGrid::clicked, this, &Form1::clickCell);
    connect(grid_, &gridwidgets::CellGrid::pressed, this, &Form1::pressCell);
    connect(Command2, &QPushButton::clicked, &puzzle_, &Puzzle::checkAnswers);
    connect(Command1, &QPushButton::clicked, &puzzle_, &Puzzle::resumeEditing);
    connect(Frame1, &PickerFrame::buttonClicked, &puzzle_, &Puzzle::pickLetter);
    addActions();
    pressButtonsOnEnter(this);
    centreOnScreen(this);
    opened_.start();
}

QAction *Form1::newAction(const QString &name, const QString &text, const QKeySequence &keys)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    addAction(action);
    return action;
}

// The window's own commands: keys, and the context menu of the window and its
// cells, the list of keys last.
void Form1::addActions()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    checkWord_ = newAction(QStringLiteral("checkWord"), QStringLiteral("Проверить слово"), QKeySequence(Qt::Key_F3));
    connect(checkWord_, &QAction::triggered, &puzzle_, &Puzzle::checkWord);
    revealLetter_ = newAction(QStringLiteral("revealLetter"), QStringLiteral("Открыть букву"), QKeySequence(Qt::Key_F4));
    connect(revealLetter_, &QAction::triggered, &puzzle_, &Puzzle::revealLetter);
    QAction *another = newAction(QStringLiteral("anotherCrossword"), QStringLiteral("Другой кроссворд…"), QKeySequence::Open);
    connect(another, &QAction::triggered, this, &Form1::anotherCrosswordAsked);
    QAction *keys = newAction(QStringLiteral("keys"), QStringLiteral("Клавиши"), QKeySequence::HelpContents);
    connect(keys, &QAction::triggered, this, &Form1::showKeys);
}

void Form1::setHintsAllowed(bool allowed)
{
    hintsAllowed_ = allowed;
    if (!allowed) {
        removeAction(checkWord_);
        removeAction(revealLetter_);
    }
}

// A box of its own beside the puzzle, which goes on while it is open.
void Form1::showKeys()
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Клавиши"), keysText(hintsAllowed_),
                                QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("keysBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// A right click on a cell puts the cursor there, so that its menu's hints work on it.
void Form1::pressCell(BoxAt at, Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        puzzle_.placeCursor(at.cell);
}

std::optional<crossword::FileError> Form1::load()
{
    crossword::Result<crossword::Crossword> read = crossword::readCrossword(crossword::crosswordPath(chosenCrossword));
    if (!read)
        return read.error();
    puzzle_.load(read.value());
    setWindowTitle(QStringLiteral("кроссворд — %1").arg(chosenCrossword));
    Frame1->setAlphabet(puzzle_.alphabet());
    buildGrid();
    showCursor();
    showState();
    showPanePresentation();
    showPaneText();
    connectPuzzle();
    return std::nullopt;
}

void Form1::buildGrid()
{
    for (CellIndex i = 0; i < crossword::CELL_COUNT; ++i) {
        revealCell(i);
        showCell(i);
    }
    Frame1->raise();
}

// Only the cells the crossword holds are shown, and of them only the numbered
// ones show a number.
void Form1::revealCell(CellIndex i)
{
    const CellDisplay display = puzzle_.display(i);
    grid_->setShown(Label1(i), display.letterShown);
    grid_->setShown(Label2(i), display.numberShown);
    grid_->setText(Label2(i), display.numberCaption);
    grid_->accessibleNameChanged(Label2(i));
}

QString Form1::boxAccessibleName(BoxAt at) const
{
    const QString &number = puzzle_.cellTable()(at.cell, crossword::CellTable::NUMBER);
    if (at.box == Box::Number)
        return numberAccessibleName(at.cell, number);
    return cellAccessibleName(at.cell, number, puzzle_.entry(at.cell));
}

// A click on Label1(i) or Label2(i). The picker opens under the mouse, so the
// second click of a double-click must not press the button it lands on.
void Form1::clickCell(BoxAt at)
{
    Frame1->ignorePressesNear(releasedAt_, releasedTime_);
    puzzle_.showPicker(at.cell);
}

void Form1::connectPuzzle()
{
    connect(&puzzle_, &Puzzle::cellChanged, this, &Form1::showCell);
    connect(&puzzle_, &Puzzle::stateChanged, this, &Form1::showState);
    connect(&puzzle_, &Puzzle::pickerChanged, this, &Form1::showPicker);
    connect(&puzzle_, &Puzzle::paneTextChanged, this, &Form1::showPaneText);
    connect(&puzzle_, &Puzzle::panePresentationChanged, this, &Form1::showPanePresentation);
    connect(&puzzle_, &Puzzle::logLineAdded, this, &Form1::addLogLine);
    connect(&puzzle_, &Puzzle::cursorChanged, this, &Form1::showCursor);
}

// The keys of the grid, Tab among them: Ctrl+Tab leaves it, as it leaves a text pane.
bool Form1::gridKey(const QKeyEvent &event)
{
    const int key = event.key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && event.modifiers() & Qt::ControlModifier) {
        focusNextPrevChild(!(key == Qt::Key_Backtab || event.modifiers() & Qt::ShiftModifier));
        return true;
    }
    return pressGridKey(puzzle_, key, event.modifiers(), event.text());
}

void Form1::showCell(int i)
{
    const auto cell = static_cast<CellIndex>(i);
    grid_->setText(Label1(cell), puzzle_.entry(cell));
    grid_->setBoxPalette(Label1(cell), letterPalettes_.at(static_cast<std::size_t>(puzzle_.colour(cell))));
    grid_->accessibleNameChanged(Label1(cell));
}

// The keys go where the pupil goes on: "назад" after a failed check, else the
// grid, also when the puzzle opens and after "назад".
void Form1::showState()
{
    Command2->setEnabled(puzzle_.finishEnabled());
    Command1->setEnabled(puzzle_.backEnabled());
    grid_->setBoxesEnabled(puzzle_.cellsEnabled());
    if (puzzle_.backEnabled())
        Command1->setFocus(Qt::OtherFocusReason);
    else
        grid_->setFocus(Qt::OtherFocusReason);
}

// Moving the open picker to another cell keeps it shown; it takes the focus so
// that its letters can be typed, and gives it back to the grid when it closes.
void Form1::showPicker()
{
    if (!puzzle_.pickerOpen()) {
        if (Frame1->isAncestorOf(focusWidget()))
            grid_->setFocus(Qt::OtherFocusReason);
        Frame1->hide();
        return;
    }
    const CellPosition at = puzzle_.pickerPosition();
    Frame1->move(crossword::twipsToPixels(at.left), crossword::twipsToPixels(at.top));
    Frame1->show();
    Frame1->setFocus(Qt::OtherFocusReason);
}

void Form1::showCursor()
{
    const CellIndex cell = puzzle_.cursorCell();
    grid_->setCurrent(cell < 0 ? std::nullopt : std::optional(Label1(cell)));
}

void Form1::showPaneText()
{
    paneText_->show(puzzle_.cluePane().text);
}

void Form1::showPanePresentation()
{
    const CluePresentation &presentation = puzzle_.cluePane().presentation;
    QTextOption option = Text3->document()->defaultTextOption();
    option.setAlignment(presentation.alignment == PaneAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    Text3->document()->setDefaultTextOption(option);
    QFont font = Text3->font();
    font.setPointSizeF(presentation.fontSize);
    Text3->setFont(font);
    QPalette palette = Text3->palette();
    palette.setColor(QPalette::Text, qColor(rgbOf(presentation.colour)));
    Text3->setPalette(palette);
}

// The text part shows the newest line, and the list keeps every line, oldest first.
void Form1::addLogLine(const QString &line)
{
    Combo1->setEditText(line);
    Combo1->addItem(line);
}

void Form1::recordResults(const classresults::ResultsRecorder &recorder)
{
    if (!recorder_)
        connect(&puzzle_, &Puzzle::checked, this, &Form1::recordCheck);
    recorder_ = recorder;
}

// A failed write is one more line of the log, with the reason as its tooltip;
// the puzzle goes on.
void Form1::recordCheck(std::int64_t attempt, std::int16_t errors)
{
    const auto recorded = recorder_->record(attempt, errors, opened_.elapsed() / 1000, puzzle_.progress().hintsUsed(),
                                             puzzle_.missedWords());
    if (!recorded.tell)
        return;
    addLogLine(resultNotRecordedLine());
    Combo1->setItemData(Combo1->count() - 1, recorded.error->message(), Qt::ToolTipRole);
}

void Form1::keepProgress(const ProgressFile &file, const std::function<bool()> &continueSaved)
{
    if (const std::optional<PuzzleProgress> saved = file.load()) {
        if (continueSaved())
            puzzle_.resume(*saved);
        else
            tellNotSaved(progressFailing_, file.remove(), progressNotSavedLine());
    }
    progressFile_ = file;
    connect(&puzzle_, &Puzzle::progressChanged, this, &Form1::saveProgress);
    opened_.start();
}

// Solved, the crossword opens empty next time.
void Form1::saveProgress()
{
    const bool solved = puzzle_.state() == PuzzleState::Solved;
    tellNotSaved(progressFailing_, solved ? progressFile_->remove() : progressFile_->save(puzzle_.progress()),
                 progressNotSavedLine());
}

// A failure is one more line of the log, with the reason as its tooltip, once
// until the next success; the puzzle goes on.
void Form1::tellNotSaved(bool &failing, const std::optional<crossword::FileError> &error, const QString &line)
{
    const bool tell = error && !failing;
    failing = error.has_value();
    if (!tell)
        return;
    addLogLine(line);
    Combo1->setItemData(Combo1->count() - 1, error->message(), Qt::ToolTipRole);
}

// Ctrl+Tab goes on from every control as it leaves the grid and the clue pane.
void Form1::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers() & Qt::ControlModifier) {
        focusNextPrevChild(!(event->key() == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    puzzle_.hidePicker();
    QWidget::mousePressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            releasedAt_ = mouse->globalPosition();
            releasedTime_ = mouse->timestamp();
        }
        return event->type() == QEvent::KeyPress && gridKey(*static_cast<QKeyEvent *>(event));
    }
    const bool pane = watched == Text3->viewport();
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
