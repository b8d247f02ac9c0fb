/*
 * Clicks a push button when Enter reaches it, through one event filter shared by all the buttons
 * found in a window. Buttons added later need another call.
 */
#include "enterkey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace gridplay {

namespace {

class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || event->type() != QEvent::KeyPress || !isEnterKey(*static_cast<QKeyEvent *>(event)))
            return false;
        // A disabled button is not clicked, but the key is still used up.
        if (button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

bool isEnterKey(const QKeyEvent &event)
{
    // The keypad's Enter carries KeypadModifier, so that one is masked out.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void pressButtonsOnEnter(QWidget *window)
{
    // The window owns the filter and deletes it.
    auto *filter = new EnterPressesButton(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

} // namespace gridplay
