/*
 * Builds the picker's buttons on first need and turns both clicks and keys into the buttonClicked
 * signal. Showing the frame or asking for a button runs buildButtons, which does its work once.
 * The alphabet may be set before or after that, because showAlphabet is applied at either point.
 * An event filter on the buttons swallows a mouse press that follows too closely on the one given
 * to ignorePressesNear.
 */
#include "pickerframe.h"

#include "appearance.h"
#include "enterkey.h"
#include "puzzleaccessibility.h"
#include "puzzlepicker.h"
#include "crossword/twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>

namespace gridplay {

namespace {

constexpr float BUTTON_SIZE = 375.0f;
constexpr int COLUMNS = 6;

// Buttons 1 to 33 are squares on a 6 x 6 grid; "закрыть" takes the last three
// squares of the bottom row.
QRect buttonRect(int k)
{
    // k counts from 1: button 8 gives column 7 % 6 = 1 and row 7 / 6 = 1, so left and top are both
    // 375 twips.
    const float left = static_cast<float>((k - 1) % COLUMNS) * BUTTON_SIZE;
    const float top = static_cast<float>((k - 1) / COLUMNS) * BUTTON_SIZE;
    const float width = k == CLOSE_BUTTON ? 3 * BUTTON_SIZE : BUTTON_SIZE;
    return crossword::twipsToPixelRect(left, top, width, BUTTON_SIZE);
}

} // namespace

PickerFrame::PickerFrame(gridwidgets::WindowScale &scale, QWidget *parent) : QFrame(parent), scale_(scale)
{
    setObjectName(QStringLiteral("letterPicker"));
    setFrameShape(QFrame::NoFrame);
    scale.place(this, crossword::twipsToPixelRect(0, 1000, PICKER_SIZE, PICKER_SIZE));
    setAccessibleName(QStringLiteral("Выбор буквы"));
    hide();
}

QPushButton *PickerFrame::button(int k)
{
    buildButtons();
    return buttons_.at(k);
}

void PickerFrame::setVisible(bool visible)
{
    // Built before the frame shows, because Qt shows existing children with their parent, while a
    // child added to a visible parent stays hidden until shown itself.
    if (visible)
        buildButtons();
    QFrame::setVisible(visible);
}

// The buttons come in the tab order where the frame stands: after the last control
// before it that takes the focus (Qt orders only controls that take it).
void PickerFrame::buildButtons()
{
    // The buttons are built in one go, so the first one stands for the whole set.
    if (buttons_.at(1))
        return;
    const QFont letterFont = pointFont(QStringLiteral("MS Sans Serif"), 13.5);
    const QFont closeFont = pointFont(QStringLiteral("MS Sans Serif"), 9.75);
    QWidget *previous = previousInFocusChain();
    // The focus chain is a ring: if no other widget takes the focus, the walk ends at this frame
    // and the first button is left where Qt put it.
    while (previous != this && previous->focusPolicy() == Qt::NoFocus)
        previous = previous->previousInFocusChain();
    for (int k = 1; k <= PICKER_BUTTON_COUNT; ++k) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("pickerButton(%1)").arg(k));
        scale_.place(button, buttonRect(k));
        scale_.setFont(button, k == CLOSE_BUTTON ? closeFont : letterFont);
        button->setText(pickerButtonCaption(k, alphabet_));
        button->setAccessibleName(pickerButtonAccessibleName(k, alphabet_));
        connect(button, &QPushButton::clicked, this, [this, k] { emit buttonClicked(k); });
        button->installEventFilter(this);
        if (previous != this)
            QWidget::setTabOrder(previous, button);
        previous = button;
        buttons_.at(k) = button;
    }
    pressButtonsOnEnter(this);
    showAlphabet();
}

void PickerFrame::setAlphabet(crossword::Alphabet alphabet)
{
    alphabet_ = alphabet;
    // The buttons tile the frame for the Russian letters; the squares a shorter
    // alphabet leaves free show the window's background, not the cells beneath.
    setAutoFillBackground(!isPickerButtonShown(PICKER_LETTER_BUTTONS, alphabet));
    if (buttons_.at(1))
        showAlphabet();
}

void PickerFrame::showAlphabet()
{
    for (int k = 1; k <= PICKER_LETTER_BUTTONS; ++k) {
        buttons_.at(k)->setText(pickerButtonCaption(k, alphabet_));
        buttons_.at(k)->setAccessibleName(pickerButtonAccessibleName(k, alphabet_));
        buttons_.at(k)->setVisible(isPickerButtonShown(k, alphabet_));
    }
}

void PickerFrame::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<int> k = pickerButtonForKey(event->key(), event->text(), alphabet_)) {
        // Clicking the button, rather than emitting the signal here, gives keys and mouse one
        // path.
        button(*k)->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace gridplay

namespace gridplay {

void PickerFrame::ignorePressesNear(QPointF globalPosition, quint64 timestamp)
{
    ignoredAt_ = globalPosition;
    ignoredSince_ = timestamp;
}

bool PickerFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (!ignoredSince_ || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return QFrame::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QStyleHints *hints = QGuiApplication::styleHints();
    // The difference is unsigned, so a press stamped earlier than the opening wraps to a huge
    // number and is not taken as soon.
    const bool soon = mouse->timestamp() - *ignoredSince_ < static_cast<quint64>(hints->mouseDoubleClickInterval());
    const bool near = (mouse->globalPosition() - ignoredAt_).manhattanLength() <= hints->mouseDoubleClickDistance();
    // True keeps the press from the button, so the release after it makes no click.
    return soon && near;
}

} // namespace gridplay
