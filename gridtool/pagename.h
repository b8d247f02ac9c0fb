#pragma once
// File names for a catalogue's web pages that any web server and any system can
// serve as they are: lower-case Latin letters, digits and hyphens, ".html".

#include <QSet>
#include <QString>

namespace gridtool {

// The page's name for the catalogue name `name`: Russian letters transliterated,
// Latin letters lowered, digits kept, every other run of characters one hyphen;
// "krossvord" when nothing is left. A name already in `taken`, "index" and the
// names Windows reserves get "-2", "-3" ... The result is added to `taken`.
QString pageFileName(const QString &name, QSet<QString> &taken);

} // namespace gridtool
