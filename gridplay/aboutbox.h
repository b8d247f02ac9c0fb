#pragma once
// The about box: who made the kit and how to reach them. One for the whole
// program, modeless and without an owner, so that it outlives the puzzle window.

#include "windowscale.h"

#include <QWidget>

class QLabel;

namespace gridplay {

class AboutBox : public QWidget {
    Q_OBJECT

public:
    AboutBox();

private:
    gridwidgets::WindowScale scale_;
    QLabel *aboutLabel;
};

// The about box's words: the team, then on a line of its own the contact, if one is given.
QString aboutText(const QString &team, const QString &contact);

// Shows the about box, creating it when none is open; a second call while it is
// open brings the same window forward.
void showAbout();

} // namespace gridplay
