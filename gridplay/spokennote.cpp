#include "spokennote.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>

namespace gridplay {

SpokenNote::SpokenNote(QWidget *window) : QLabel(window)
{
    setObjectName(QStringLiteral("spokenNote"));
    setGeometry(0, 0, 0, 0);
    // Focused only by say(): no stop for Tab, and nothing to click.
    setFocusPolicy(Qt::ClickFocus);
}

void SpokenNote::say(const QString &text, QWidget *back)
{
    back_ = back;
    const bool focused = hasFocus();
    setText(text);
    if (!focused) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // Already read out once: the same focus is no news, its new name is.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void SpokenNote::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return; // the start of a combination, not yet the key
    default:
        break;
    }
    QWidget *to = back();
    to->setFocus(Qt::OtherFocusReason);
    if (!qobject_cast<QAbstractButton *>(to))
        QCoreApplication::sendEvent(to, event);
}

bool SpokenNote::focusNextPrevChild(bool)
{
    back()->setFocus(Qt::TabFocusReason);
    return true;
}

QWidget *SpokenNote::back() const
{
    return back_ ? back_.data() : parentWidget();
}

} // namespace gridplay
