#include "problem.h"

#include "crosswordcheck.h"

#include <QStringList>

namespace gridtool {

namespace {

// A control character in a letter or a name (a tab, an escape, a line end) would
// act on the terminal instead of showing: it is shown as its code.
QString withControlsAsCodes(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace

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
    if (!crossword.isNull())
        parts.append(QStringLiteral("«%1»").arg(crossword));
    if (row > 0)
        parts.append(QStringLiteral("строка %1, столбец %2").arg(row).arg(column));
    parts.append(text);
    QString joined = withControlsAsCodes(parts.join(QStringLiteral(": ")));
    // File errors arrive as whole sentences; the checks' own phrases do not.
    if (!joined.endsWith(QLatin1Char('.')))
        joined += QLatin1Char('.');
    return joined;
}

} // namespace gridtool
