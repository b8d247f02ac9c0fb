#pragma once
// What the solver's windows share of their look: the fonts by name and size,
// and placement on the screen.

#include <QFont>
#include <QString>

class QWidget;

namespace gridplay {

// "MS Sans Serif" has no alias on Linux; map it to a sans family that exists.
// Runs once, before the first window is built.
void installFontSubstitutions();

QFont pointFont(const QString &family, qreal points, QFont::Weight weight = QFont::Normal);

// Gives `window` a client area of the size in twips.
void setClientSizeTwips(QWidget *window, float width, float height);

// Moves the top-level `window` so that it stands in the middle of its screen.
void centreOnScreen(QWidget *window);

} // namespace gridplay
