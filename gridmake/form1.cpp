#include "form1.h"

#include "boxcharacters.h"
#include "boxvalidator.h"
#include "crosswordfile.h"
#include "grideditor.h"
#include "twips.h"
#include "windowlayout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTextDocument>

namespace gridmake {

namespace {

using crossword::CellIndex;
using crossword::CellPosition;
using crossword::CELL_COUNT;
using crossword::twipsToPixelRect;
using gridwidgets::Box;
using gridwidgets::BoxAt;

// The layout, in twips.
constexpr float CLUE_HEIGHT = 10455;
constexpr float BUTTON_TOP = 10650;
constexpr float BACK_LEFT = crossword::CLUE_PANE_LEFT, SHOW_LEFT = 10800, SAVE_LEFT = 14010;

// Two digits are as wide as the number box: the negative margins cancel the line
// edit's own inner padding so that they show whole instead of scrolling.
const QMargins NUMBER_MARGINS(-2, 0, -2, 0);

const QColor GREY(128, 128, 128);
const QColor BLUE(0, 0, 255);

// The boxes of cell i, by their element names.
BoxAt Text1(CellIndex i) { return {i, Box::Letter}; }
BoxAt Text2(CellIndex i) { return {i, Box::Number}; }

QFont boxFont(const char *family, qreal points, bool bold)
{
    QFont font{QLatin1String(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void place(QWidget *control, CellPosition at, float width, float height)
{
    control->setGeometry(twipsToPixelRect(at.left, at.top, width, height));
}

QPushButton *newButton(QWidget *form, const char *name, const QString &caption, float left)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QLatin1String(name));
    place(button, {left, BUTTON_TOP}, crossword::BUTTON_WIDTH, crossword::BUTTON_HEIGHT);
    return button;
}

const gridwidgets::LineEditLook LETTER_LOOK(boxFont("Courier New", 20.25, true), Qt::AlignRight | Qt::AlignVCenter, {});
const gridwidgets::LineEditLook NUMBER_LOOK(boxFont("Times New Roman", 8.25, false), Qt::AlignLeft, NUMBER_MARGINS);

// The stops of the Tab key in their order: the first cell's boxes, the buttons and
// the pane as designed, then the boxes of every other cell, number box first.
constexpr int DESIGNED_STOPS = 6;
constexpr int STOP_COUNT = 2 * CELL_COUNT + 4;

BoxAt boxOfStop(int stop)
{
    if (stop < 2)
        return stop == 0 ? Text2(0) : Text1(0);
    const int n = stop - DESIGNED_STOPS;
    const auto cell = static_cast<CellIndex>(1 + n / 2);
    return n % 2 == 0 ? Text2(cell) : Text1(cell);
}

int stopOfBox(BoxAt at)
{
    if (at.cell == 0)
        return at.box == Box::Number ? 0 : 1;
    return DESIGNED_STOPS + 2 * (at.cell - 1) + (at.box == Box::Letter ? 1 : 0);
}

} // namespace

Form1::Form1(std::unique_ptr<EditorDialogs> dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString());
    QPalette back = palette();
    back.setColor(QPalette::Window, GREY);
    setPalette(back);
    setAutoFillBackground(true);

    const QRect client = twipsToPixelRect(0, 0, crossword::WINDOW_WIDTH, crossword::WINDOW_HEIGHT);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.size(),
                                    screen()->availableGeometry()));

    createGrid();
    createDesignedControls();
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form1::commitData);
}

Form1::~Form1() = default;

// The editor comes first in the focus chain, where the first cell's boxes stood,
// and starts on Text2(0).
void Form1::createGrid()
{
    grid_ = new gridwidgets::CellGrid(crossword::EDITOR_GRID, QAccessible::EditableText,
                                      std::make_unique<gridwidgets::LineEditLook>(LETTER_LOOK),
                                      std::make_unique<gridwidgets::LineEditLook>(NUMBER_LOOK), this);
    QPalette blueText = palette();
    blueText.setColor(QPalette::Text, BLUE);
    for (CellIndex i = 0; i < CELL_COUNT; ++i)
        grid_->setBoxPalette(Text1(i), blueText);
    editor_ = new gridwidgets::GridEditor(grid_, LETTER_LOOK, NUMBER_LOOK, new BoxValidator(LETTER_BOX_CHARACTERS),
                                          new BoxValidator(NUMBER_BOX_CHARACTERS));
    connect(editor_, &gridwidgets::GridEditor::boxTextChanged, this, &Form1::editBox);
    connect(grid_, &gridwidgets::CellGrid::pressed, this,
            [this](BoxAt at) { editor_->edit(at, Qt::MouseFocusReason); });
    editor_->edit(Text2(0), Qt::OtherFocusReason);
}

// Created in their tab order after the boxes of the first cell: the buttons, the pane.
void Form1::createDesignedControls()
{
    Command1 = newButton(this, "Command1", QStringLiteral("назад"), BACK_LEFT);
    Command2 = newButton(this, "Command2", QStringLiteral("показать"), SHOW_LEFT);
    Command3 = newButton(this, "Command3", QStringLiteral("записать"), SAVE_LEFT);
    connect(Command1, &QPushButton::clicked, this, &Form1::showAllCells);
    connect(Command2, &QPushButton::clicked, this, &Form1::previewShape);
    connect(Command3, &QPushButton::clicked, this, &Form1::saveCrossword);

    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(boxFont("Times New Roman", 12, false));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setTabChangesFocus(true);
    place(Text3, {crossword::CLUE_PANE_LEFT, crossword::CLUE_PANE_TOP}, crossword::CLUE_PANE_WIDTH, CLUE_HEIGHT);
    // The raw text keeps a no-break space, which toPlainText() would turn into a blank.
    connect(Text3, &QPlainTextEdit::textChanged, this,
            [this] { model_.setClueText(Text3->document()->toRawText()); });
}

// What the user types into Text1(i) or Text2(i).
void Form1::editBox(BoxAt at, const QString &text)
{
    if (at.box == Box::Letter)
        model_.setLetter(at.cell, text);
    else
        model_.setNumber(at.cell, text);
}

bool Form1::focusNextPrevChild(bool next)
{
    const std::array<QWidget *, 4> designed{Command1, Command2, Command3, Text3};
    int stop = -1;
    if (QWidget *focus = focusWidget(); focus == editor_ && editor_->editedBox())
        stop = stopOfBox(*editor_->editedBox());
    for (int k = 0; k < 4; ++k) {
        if (focusWidget() == designed[k])
            stop = 2 + k;
    }
    if (stop < 0)
        return QWidget::focusNextPrevChild(next);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    for (int step = 1; step <= STOP_COUNT; ++step) {
        const int candidate = (stop + (next ? step : STOP_COUNT - step)) % STOP_COUNT;
        if (candidate >= 2 && candidate < DESIGNED_STOPS) {
            designed[candidate - 2]->setFocus(reason);
            return true;
        }
        const BoxAt at = boxOfStop(candidate);
        if (grid_->isShown(at)) {
            editor_->edit(at, reason);
            return true;
        }
    }
    return false;
}

void Form1::showAllCells()
{
    model_.showAll();
    showVisibility();
}

void Form1::previewShape()
{
    model_.preview();
    showVisibility();
}

bool Form1::saveCrossword()
{
    if (auto error = model_.save(QLatin1String(crossword::EDITOR_FILE_NAME))) {
        dialogs_->showError(this, error->message());
        return false;
    }
    showTexts();
    return true;
}

void Form1::showVisibility()
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        for (BoxAt at : {Text1(i), Text2(i)}) {
            grid_->setShown(at, !model_.isHidden(i));
            editor_->boxChanged(at);
        }
    }
}

// Only boxes whose text the model changed are set, so the box being edited keeps
// its cursor unless its own text changed.
void Form1::showTexts()
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        for (BoxAt at : {Text1(i), Text2(i)}) {
            const QString &text = at.box == Box::Letter ? model_.letter(i) : model_.number(i);
            if (grid_->text(at) != text) {
                grid_->setText(at, text);
                editor_->boxChanged(at);
            }
        }
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(settleUnsavedChanges());
}

void Form1::commitData(QSessionManager &manager)
{
    // Without the session's leave to ask, nothing is asked and nothing is written.
    if (!model_.isModified() || !manager.allowsInteraction())
        return;
    const bool mayEnd = settleUnsavedChanges();
    manager.release();
    if (!mayEnd)
        manager.cancel();
}

// True when nothing unsaved is left, or the user chose to drop it.
bool Form1::settleUnsavedChanges()
{
    if (!model_.isModified())
        return true;
    switch (dialogs_->askSaveBeforeClose(this)) {
    case EditorDialogs::CloseAnswer::Save:
        return saveCrossword();
    case EditorDialogs::CloseAnswer::Discard:
        return true;
    case EditorDialogs::CloseAnswer::Cancel:
        return false;
    }
    return false;
}

} // namespace gridmake
