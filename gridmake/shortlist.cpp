/*
 * Cuts a list to its first ten lines and counts the rest: 13 lines end with «…и ещё 3.», ten stay
 * whole.
 */
#include "shortlist.h"

namespace gridmake {

QString shortList(const QStringList &lines)
{
    QStringList shown = lines.mid(0, SHORT_LIST_LINES);
    if (lines.size() > SHORT_LIST_LINES)
        shown << QStringLiteral("…и ещё %1.").arg(lines.size() - SHORT_LIST_LINES);
    return shown.join(u'\n');
}

} // namespace gridmake
