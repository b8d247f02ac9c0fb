#pragma once
// The name the editor gives a crossword: the heading of its worksheet and key,
// the title of the pages it writes, the name publishing offers. A teacher knows
// a crossword by the name it was published under, else by its file's.

#include <QSettings>
#include <QString>

namespace gridmake {

// `publishedName` when there is one; else the name of `file` without an ending
// that «Записать как» writes another kind by (foreignKindOf), and «Кроссворд» for
// the editor's own default file, whose name says nothing of the crossword.
QString crosswordTitle(const QString &publishedName, const QString &file);

// The name the crossword file `file` was last published under from the editor,
// kept in `settings` by the file's absolute path; empty when none was.
QString publishedNameOf(const QSettings &settings, const QString &file);
void rememberPublishedName(QSettings &settings, const QString &file, const QString &name);

} // namespace gridmake
