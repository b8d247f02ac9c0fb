#pragma once
// letterPicker, the letter picker: a borderless square of 34 buttons pickerButton(1) to
// pickerButton(34). While it has the focus, a typed letter, Delete or Backspace and
// Escape act as the matching button. The buttons are built when the picker first
// shows, so that a window that opens with it hidden does not wait for them.

#include "crossword/pickeralphabet.h"
#include "windowscale.h"

#include <QFrame>

#include <array>
#include <optional>

class QPushButton;

namespace gridplay {

class PickerFrame : public QFrame {
    Q_OBJECT

public:
    // Placed, with its buttons when they are built, by the window's `scale`.
    PickerFrame(gridwidgets::WindowScale &scale, QWidget *parent);

    // pickerButton(k), k from 1 to 34.
    QPushButton *button(int k);

    // The letters of the crossword loaded, as the window's Load gives them: the
    // captions of buttons 1 to 32 («я» on 32 only now), and those of a shorter
    // alphabet's hidden buttons hidden.
    void setAlphabet(crossword::Alphabet alphabet);

    void setVisible(bool visible) override;

    // A press at `globalPosition` (within the platform's double-click distance)
    // sooner than the double-click interval after `timestamp` is no press of a
    // button: the picker has just opened under the first click of a double-click.
    void ignorePressesNear(QPointF globalPosition, quint64 timestamp);

signals:
    void buttonClicked(int k);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtons();
    void showAlphabet();

    gridwidgets::WindowScale &scale_;
    std::array<QPushButton *, 35> buttons_{}; // index 0 unused, as in the layout; null until built
    crossword::Alphabet alphabet_ = crossword::Alphabet::Russian;
    QPointF ignoredAt_;
    std::optional<quint64> ignoredSince_;
};

} // namespace gridplay
