#include "form1.h"

#include "appearance.h"
#include "celllabel.h"
#include "chosencrossword.h"
#include "crosswordfile.h"
#include "form2.h"
#include "panetext.h"
#include "pickerframe.h"
#include "puzzleaccessibility.h"
#include "puzzlegrid.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"
#include "twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using crossword::CellIndex;
using crossword::CellPosition;
using crossword::twipsToPixelRect;

namespace gridplay {

namespace {

constexpr float NUMBER_LABEL_SIZE = 180.0f;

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

QRect letterRect(CellPosition at)
{
    return twipsToPixelRect(at.left, at.top, LETTER_LABEL_WIDTH, LETTER_LABEL_HEIGHT);
}

QRect numberRect(CellPosition at)
{
    return twipsToPixelRect(at.left, at.top, NUMBER_LABEL_SIZE, NUMBER_LABEL_SIZE);
}

QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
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
      paneText_(new PaneText(Text3))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("кроссворд"));
    setAttribute(Qt::WA_DeleteOnClose);
    setClientSizeTwips(this, 15240, 11115);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    // One palette per back colour, shared by all the letter labels that show it.
    for (CellColour colour : {CellColour::SystemWindow, CellColour::White, CellColour::Yellow})
        letterPalettes_.at(static_cast<std::size_t>(colour)) = letterPalette(colour);

    // The controls above are created in their tab order: Combo1, Text3, Command2,
    // Command1; the labels take no focus and the picker's buttons come last.
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsToPixelRect(11580, 10680, 1575, 315));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    Combo1->setAccessibleName(QStringLiteral("Попытки и ошибки"));

    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(twipsToPixelRect(9480, 80, 5775, 10215));
    Text3->setReadOnly(true);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text3->setFont(pointFont(QStringLiteral("Times New Roman"), 12));
    Text3->setAccessibleName(QStringLiteral("Вопросы"));
    Text3->viewport()->installEventFilter(this);

    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsToPixelRect(13860, 10560, 1215, 435));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsToPixelRect(9480, 10560, 1215, 435));
    Command1->setEnabled(false);

    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsToPixelRect(11580, 10440, 1575, 255));
    Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->installEventFilter(this);

    Label1[0] = newLetterLabel(0);
    Label1[0]->setGeometry(letterRect(FIRST_CELL_POSITION));
    Label2[0] = newNumberLabel(0);
    Label2[0]->setGeometry(numberRect(FIRST_CELL_POSITION));

    connect(Command2, &QPushButton::clicked, &puzzle_, &Puzzle::checkAnswers);
    connect(Command1, &QPushButton::clicked, &puzzle_, &Puzzle::resumeEditing);
    connect(Frame1, &PickerFrame::buttonClicked, &puzzle_, &Puzzle::pickLetter);
    centreOnScreen(this);
}

std::optional<crossword::FileError> Form1::load()
{
    crossword::Result<crossword::Crossword> read = crossword::readCrossword(crossword::crosswordPath(chosenCrossword));
    if (!read)
        return read.error();
    puzzle_.load(read.value());
    Frame1->button(PICKER_LETTER_COUNT)->setText(pickerButtonCaption(PICKER_LETTER_COUNT));
    buildGrid();
    showState();
    showPanePresentation();
    showPaneText();
    connectPuzzle();
    return std::nullopt;
}

// Every cell's letter label is created before its number label, so that the
// number stands in front of the letter; the picker is raised above them all.
void Form1::buildGrid()
{
    revealCell(0);
    CellPosition letterAt = FIRST_CELL_POSITION;
    CellPosition numberAt = FIRST_CELL_POSITION;
    for (CellIndex i = 1; i < crossword::CELL_COUNT; ++i) {
        numberAt = crossword::placeCell(numberAt, i, crossword::solverColumnPitch);
        letterAt = crossword::placeCell(letterAt, i, crossword::solverColumnPitch);
        Label1[i] = newLetterLabel(i);
        Label1[i]->setGeometry(letterRect(letterAt));
        Label2[i] = newNumberLabel(i);
        Label2[i]->setGeometry(numberRect(numberAt));
        revealCell(i);
    }
    for (CellIndex i = 0; i < crossword::CELL_COUNT; ++i)
        showCell(i);
    Frame1->raise();
}

CellLabel *Form1::newLetterLabel(CellIndex i)
{
    auto *label = new CellLabel(this);
    label->setObjectName(indexed("Label1", i));
    label->setFont(letterFont_);
    label->setOpaque(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->hide();
    connect(label, &CellLabel::clicked, this, [this, i] { puzzle_.showPicker(i); });
    return label;
}

CellLabel *Form1::newNumberLabel(CellIndex i)
{
    auto *label = new CellLabel(this);
    label->setObjectName(indexed("Label2", i));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    connect(label, &CellLabel::clicked, this, [this, i] { puzzle_.showPicker(i); });
    return label;
}

// Placing a cell shows both labels; revealing it then hides what the crossword
// does not hold. Only the outcome is set here, since the window is not yet shown.
void Form1::revealCell(CellIndex i)
{
    const CellDisplay display = puzzle_.display(i);
    Label1[i]->setVisible(display.letterShown);
    Label2[i]->setVisible(display.numberShown);
    Label2[i]->setText(display.numberCaption);
    Label2[i]->setAccessibleName(numberAccessibleName(i, puzzle_.cellTable()(i, crossword::CellTable::NUMBER)));
}

void Form1::connectPuzzle()
{
    connect(&puzzle_, &Puzzle::cellChanged, this, &Form1::showCell);
    connect(&puzzle_, &Puzzle::stateChanged, this, &Form1::showState);
    connect(&puzzle_, &Puzzle::pickerChanged, this, &Form1::showPicker);
    connect(&puzzle_, &Puzzle::paneTextChanged, this, &Form1::showPaneText);
    connect(&puzzle_, &Puzzle::panePresentationChanged, this, &Form1::showPanePresentation);
    connect(&puzzle_, &Puzzle::logLineAdded, this, &Form1::addLogLine);
}

void Form1::showCell(int i)
{
    const auto cell = static_cast<CellIndex>(i);
    CellLabel *label = Label1[i];
    label->setText(puzzle_.entry(cell));
    label->setPalette(letterPalettes_.at(static_cast<std::size_t>(puzzle_.colour(cell))));
    label->setAccessibleName(
        cellAccessibleName(cell, puzzle_.cellTable()(i, crossword::CellTable::NUMBER), puzzle_.entry(cell)));
}

void Form1::showState()
{
    Command2->setEnabled(puzzle_.finishEnabled());
    Command1->setEnabled(puzzle_.backEnabled());
    const bool cellsEnabled = puzzle_.cellsEnabled();
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        Label1[i]->setEnabled(cellsEnabled);
        Label2[i]->setEnabled(cellsEnabled);
    }
}

// Moving the open picker to another cell keeps it shown; it takes the focus so
// that its letters can be typed.
void Form1::showPicker()
{
    if (!puzzle_.pickerOpen()) {
        Frame1->hide();
        return;
    }
    const CellPosition at = puzzle_.pickerPosition();
    Frame1->move(crossword::twipsToPixels(at.left), crossword::twipsToPixels(at.top));
    Frame1->show();
    Frame1->setFocus(Qt::OtherFocusReason);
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
    const auto recorded = recorder_->record(attempt, errors);
    if (!recorded.tell)
        return;
    addLogLine(resultNotRecordedLine());
    Combo1->setItemData(Combo1->count() - 1, recorded.error->message(), Qt::ToolTipRole);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    puzzle_.hidePicker();
    QWidget::mousePressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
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
