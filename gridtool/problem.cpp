#include "problem.h"

#include <QStringList>

namespace gridtool {

QString Problem::line() const
{
    QStringList parts;
    if (!crossword.isNull())
        parts.append(QStringLiteral("«%1»").arg(crossword));
    if (row > 0)
        parts.append(QStringLiteral("строка %1, столбец %2").arg(row).arg(column));
    parts.append(text);
    QString joined = parts.join(QStringLiteral(": "));
    // File errors arrive as whole sentences; the checks' own phrases do not.
    if (!joined.endsWith(QLatin1Char('.')))
        joined += QLatin1Char('.');
    return joined;
}

} // namespace gridtool
