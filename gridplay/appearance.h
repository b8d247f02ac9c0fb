#pragma once
// What the solver's windows share of their look: the fonts by name and size.

#include <QFont>
#include <QString>

class QWidget;

namespace gridplay {

// Makes "MS Sans Serif" at 8 points, in its installed family, the font of every
// control that names none, so that captions fit their controls as laid out. Runs
// once, before the first window.
void installFonts();

// In the installed family that stands for `family` (gridwidgets::installedFamily).
QFont pointFont(const QString &family, qreal points, QFont::Weight weight = QFont::Normal);

} // namespace gridplay
