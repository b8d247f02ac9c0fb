#pragma once
// Enter and Return press the focused push button, as Space does: pupils press
// Enter on «дальше» and «закончить» and expect them to work.

class QKeyEvent;
class QWidget;

namespace gridplay {

// Every push button of `window` there now.
void pressButtonsOnEnter(QWidget *window);

// Enter or Return, keypad or not, without other modifiers.
bool isEnterKey(const QKeyEvent &event);

} // namespace gridplay
