/*
 * Turns what checkCrossword finds into Problem records that carry the catalogue name, and renders
 * a Problem as one line of text, leaving out the name or cell it lacks.
 */
#include "problem.h"

#include "text/controlcodes.h"
#include "crosswordcheck.h"

#include <QStringList>

namespace gridtool {

QList<Problem> crosswordProblems(const crossword::Crossword &crossword, const QString &name)
{
    QList<Problem> problems;
    for (const crossword::CrosswordProblem &found : crossword::checkCrossword(crossword))
        problems.append(Problem{Problem::Kind::InCrossword, found.text, found.row(), found.column(), name, found.kind});
    return problems;
}

QString Problem::line() const
{
    QStringList parts;
    // Only a null name is left out; an empty one that is not null would show as «».
    if (!crossword.isNull())
        parts.append(QStringLiteral("«%1»").arg(crossword));
    if (row > 0)
        parts.append(QStringLiteral("строка %1, столбец %2").arg(row).arg(column));
    parts.append(text);
    // Codes are substituted after joining, so control characters in the name are covered as well
    // as those in the text.
    QString joined = crossword::withControlsAsCodes(parts.join(QStringLiteral(": ")));
    // File errors arrive as whole sentences; the checks' own phrases do not.
    if (!joined.endsWith(QLatin1Char('.')))
        joined += QLatin1Char('.');
    return joined;
}

} // namespace gridtool
