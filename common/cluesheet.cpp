/*
 * Lays out numbered clues as text: clueLines makes a heading and its clues for one direction, and
 * formatClueSheet joins both blocks.
 */
#include "cluesheet.h"

#include <QStringList>

namespace crossword {

namespace {

QStringList clueLines(Direction direction, const QList<NumberedClue> &clues)
{
    QStringList lines{headingOf(direction)};
    // Both values go into one arg call, so a "%1" inside a clue's text is not replaced.
    for (const NumberedClue &clue : clues)
        lines.append(QStringLiteral("%1. %2").arg(QString::number(clue.number), clue.text));
    return lines;
}

} // namespace

QString headingOf(Direction direction)
{
    return direction == Direction::Across ? QStringLiteral("По горизонтали:") : QStringLiteral("По вертикали:");
}

QString formatClueSheet(const QList<NumberedClue> &across, const QList<NumberedClue> &down)
{
    // The empty string between the blocks becomes the blank line.
    const QStringList lines = clueLines(Direction::Across, across) + QStringList{QString()}
        + clueLines(Direction::Down, down);
    return lines.join(CLUE_LINE_BREAK);
}

} // namespace crossword
