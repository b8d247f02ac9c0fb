#pragma once
// What the solver's windows share of their look: the fonts by name and size,
// and placement on the screen.

#include <QFont>
#include <QString>

class QWidget;

namespace gridplay {

// Maps "MS Sans Serif", which has no alias on Linux, to a sans family that exists,
// and makes it, at 8 points, the font of every control that names none, so that
// captions fit their controls as laid out. Runs once, before the first window.
void installFonts();

QFont pointFont(const QString &family, qreal points, QFont::Weight weight = QFont::Normal);

// Gives `window` a client area of the size in twips.
void setClientSizeTwips(QWidget *window, float width, float height);

// Moves the top-level `window` so that it stands in the middle of its screen.
void centreOnScreen(QWidget *window);

} // namespace gridplay
