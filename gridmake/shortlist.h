#pragma once
// A list the teacher reads in a message box: long lists are cut short, so that
// the box fits on the screen and its buttons stay in reach.

#include <QStringList>

namespace gridmake {

inline constexpr int SHORT_LIST_LINES = 10;

// The first SHORT_LIST_LINES lines, then how many more there are.
QString shortList(const QStringList &lines);

} // namespace gridmake
