/*
 * Parses a puzzle text in two steps over one list of lines. readGrid takes the lines down to the
 * first empty one and returns the index where it stopped; readClues goes on from there, so the
 * line numbers in messages and clues count from the top of the text. A faulty line adds a problem
 * and parsing continues.
 */
#include "puzzlesource.h"

#include "crossword/cluelist.h"
#include "crossword/grid.h"

namespace crossword::examples {

namespace {

QString linePlace(qsizetype at)
{
    return QStringLiteral("строка %1").arg(at + 1);
}

// The grid lines from the top to the first blank line; returns where the clues begin.
qsizetype readGrid(const QStringList &lines, PuzzleSource &source, QStringList &problems)
{
    qsizetype at = 0;
    for (; at < lines.size() && !lines[at].isEmpty(); ++at) {
        // Equality reports a grid that is too tall once, at its first surplus line, while the loop
        // still runs on to find where the clues begin.
        if (at == GRID_ROWS)
            problems.append(QStringLiteral("%1: в сетке больше %2 строк").arg(linePlace(at)).arg(GRID_ROWS));
        else if (lines[at].size() > GRID_COLUMNS)
            problems.append(QStringLiteral("%1: в строке сетки больше %2 клеток").arg(linePlace(at)).arg(GRID_COLUMNS));
        // Surplus rows and cells are cut off, so the stored grid never exceeds the size of the
        // cell table.
        if (at < GRID_ROWS)
            source.grid.append(lines[at].left(GRID_COLUMNS));
    }
    if (source.grid.isEmpty())
        problems.append(QStringLiteral("строка 1: нет сетки: файл должен начинаться с неё"));
    return at;
}

void readClues(const QStringList &lines, qsizetype from, PuzzleSource &source, QStringList &problems)
{
    // Points at the list of the last heading seen, and is null until there is one.
    QList<SourceClue> *current = nullptr;
    for (qsizetype at = from; at < lines.size(); ++at) {
        const QString line = lines[at].trimmed();
        // The first colon divides the line, so a clue may contain others. Headings end in a colon
        // too, hence they are compared first.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (line.isEmpty())
            continue;
        if (line == acrossHeading())
            current = &source.across;
        else if (line == downHeading())
            current = &source.down;
        else if (!current)
            problems.append(QStringLiteral("%1: вопрос стоит до заголовка «%2» или «%3»")
                                .arg(linePlace(at), acrossHeading(), downHeading()));
        else if (colon <= 0 || line.mid(colon + 1).trimmed().isEmpty())
            problems.append(QStringLiteral("%1: нужна строка вида «слово: вопрос», а стоит «%2»").arg(linePlace(at), line));
        else
            current->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed(), static_cast<int>(at + 1)});
    }
}

} // namespace

PuzzleSource parsePuzzleSource(const QString &text, QStringList &problems)
{
    QString unified = text;
    // With a CR left on it, the blank line after the grid would not be empty and the grid would
    // run on into the clues.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = unified.split(QLatin1Char('\n'));
    PuzzleSource source;
    readClues(lines, readGrid(lines, source, problems), source, problems);
    return source;
}

} // namespace crossword::examples
