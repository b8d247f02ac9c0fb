#include "form1.h"

#include "crosswordfile.h"
#include "twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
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

// The layout, in twips.
constexpr float CLIENT_WIDTH = 15240, CLIENT_HEIGHT = 11115;
constexpr CellPosition FIRST_CELL{60, 80};
constexpr float LETTER_WIDTH = 430, LETTER_HEIGHT = 460;
constexpr float NUMBER_WIDTH = 175, NUMBER_HEIGHT = 210;
constexpr float CLUE_LEFT = 9480, CLUE_TOP = 80, CLUE_WIDTH = 5775, CLUE_HEIGHT = 10455;
constexpr float BUTTON_TOP = 10650, BUTTON_WIDTH = 1215, BUTTON_HEIGHT = 435;
constexpr float BACK_LEFT = 9480, SHOW_LEFT = 10800, SAVE_LEFT = 14010;

// Two digits are as wide as the number box: the negative margins cancel the line
// edit's own inner padding so that they show whole instead of scrolling.
const QMargins NUMBER_MARGINS(-2, 0, -2, 0);

const QColor GREY(128, 128, 128);
const QColor BLUE(0, 0, 255);

QString elementName(const char *array, CellIndex i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
}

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

QLineEdit *newBox(QWidget *form, const char *array, CellIndex i)
{
    auto *box = new QLineEdit(form);
    box->setObjectName(elementName(array, i));
    box->setFrame(false);
    return box;
}

// A run-time element takes the appearance of element 0 of its array.
QLineEdit *copyOfFirst(const QLineEdit *first, const char *array, CellIndex i)
{
    QLineEdit *box = newBox(first->parentWidget(), array, i);
    box->setFont(first->font());
    box->setPalette(first->palette());
    box->setAlignment(first->alignment());
    box->setMaxLength(first->maxLength());
    box->setTextMargins(first->textMargins());
    return box;
}

QPushButton *newButton(QWidget *form, const char *name, const QString &caption, float left)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QLatin1String(name));
    place(button, {left, BUTTON_TOP}, BUTTON_WIDTH, BUTTON_HEIGHT);
    return button;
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

    const QRect client = twipsToPixelRect(0, 0, CLIENT_WIDTH, CLIENT_HEIGHT);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.size(),
                                    screen()->availableGeometry()));

    createDesignedControls();
    buildGrid();
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form1::commitData);
}

Form1::~Form1() = default;

// Created in their tab order: the number box, the letter box, the buttons, the pane.
void Form1::createDesignedControls()
{
    Text2[0] = newBox(this, "Text2", 0);
    Text2[0]->setMaxLength(2);
    Text2[0]->setFont(boxFont("Times New Roman", 8.25, false));
    Text2[0]->setTextMargins(NUMBER_MARGINS);
    place(Text2[0], FIRST_CELL, NUMBER_WIDTH, NUMBER_HEIGHT);

    Text1[0] = newBox(this, "Text1", 0);
    Text1[0]->setMaxLength(1);
    Text1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1[0]->setFont(boxFont("Courier New", 20.25, true));
    QPalette blueText = Text1[0]->palette();
    blueText.setColor(QPalette::Text, BLUE);
    Text1[0]->setPalette(blueText);
    place(Text1[0], FIRST_CELL, LETTER_WIDTH, LETTER_HEIGHT);
    Text2[0]->raise();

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
    place(Text3, {CLUE_LEFT, CLUE_TOP}, CLUE_WIDTH, CLUE_HEIGHT);
    // The raw text keeps a no-break space, which toPlainText() would turn into a blank.
    connect(Text3, &QPlainTextEdit::textChanged, this,
            [this] { model_.setClueText(Text3->document()->toRawText()); });

    bindCell(0);
}

// Each element is placed from its predecessor in its own array, number box first;
// like element 0 it becomes visible with the window.
void Form1::buildGrid()
{
    CellPosition numberAt = FIRST_CELL;
    CellPosition letterAt = FIRST_CELL;
    for (CellIndex i = 1; i < CELL_COUNT; ++i) {
        numberAt = crossword::placeCell(numberAt, i, crossword::editorColumnPitch);
        Text2[i] = copyOfFirst(Text2[0], "Text2", i);
        place(Text2[i], numberAt, NUMBER_WIDTH, NUMBER_HEIGHT);

        letterAt = crossword::placeCell(letterAt, i, crossword::editorColumnPitch);
        Text1[i] = copyOfFirst(Text1[0], "Text1", i);
        place(Text1[i], letterAt, LETTER_WIDTH, LETTER_HEIGHT);

        Text2[i]->raise();
        bindCell(i);
    }
}

void Form1::bindCell(CellIndex i)
{
    connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString &text) { model_.setLetter(i, text); });
    connect(Text2[i], &QLineEdit::textChanged, this, [this, i](const QString &text) { model_.setNumber(i, text); });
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
        Text1[i]->setVisible(!model_.isHidden(i));
        Text2[i]->setVisible(!model_.isHidden(i));
    }
}

// Only boxes whose text the model changed are set, so no other box loses its cursor.
void Form1::showTexts()
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        if (Text1[i]->text() != model_.letter(i))
            Text1[i]->setText(model_.letter(i));
        if (Text2[i]->text() != model_.number(i))
            Text2[i]->setText(model_.number(i));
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
