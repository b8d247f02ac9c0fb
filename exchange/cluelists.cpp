/*
 * Turns a clue text into two lists of numbered clues and back into lines. Reading accepts several
 * spellings of line ends, headings and numbers, while writing has one fixed form, so comparing a
 * text with its own round trip tells whether the lists keep it whole.
 */
#include "cluelists.h"

#include "wordruns.h"

#include <QRegularExpression>

namespace crossword {

namespace {

const QString LINE_END = QStringLiteral("\r\n");

// "Direction" as a heading: "По горизонтали:" with its first letter capital.
QString heading(Direction direction)
{
    const QString name = directionName(direction);
    return name.first(1).toUpper() + name.sliced(1) + QLatin1Char(':');
}

std::optional<Direction> headingOf(QStringView line)
{
    QStringView name = line.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    for (Direction direction : {Direction::Across, Direction::Down}) {
        // Trimmed again after the colon is gone, so that "По вертикали :" is a heading too.
        if (name.trimmed().compare(directionName(direction), Qt::CaseInsensitive) == 0)
            return direction;
    }
    return std::nullopt;
}

QStringList linesOf(QStringView text)
{
    QString unified = text.toString();
    unified.replace(LINE_END, QStringLiteral("\n"));
    QStringList lines = unified.split(QLatin1Char('\n'));
    // An empty text splits into one empty string, so it ends here as no lines at all.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

ClueLists splitClueText(QStringView clueText)
{
    // Takes "7. Кит", "7) Кит" and "7 Кит" alike; "7а Кит" has neither mark nor blank after its
    // digits and does not match.
    static const QRegularExpression numbered(QStringLiteral(R"(^\s*(\d+)(?:\s*[.)]\s*|\s+)(.*)$)"));
    ClueLists lists;
    QList<NumberedClue> *current = nullptr;
    for (const QString &line : linesOf(clueText)) {
        if (auto direction = headingOf(line)) {
            current = *direction == Direction::Across ? &lists.across : &lists.down;
            continue;
        }
        const QRegularExpressionMatch match = numbered.match(line);
        // Numbered lines above the first heading are dropped; a repeated heading goes on filling
        // the same list.
        if (current && match.hasMatch())
            current->append({match.captured(1), match.captured(2)});
    }
    return lists;
}

QStringList clueLines(const ClueLists &lists)
{
    QStringList lines;
    const auto addList = [&lines](Direction direction, const QList<NumberedClue> &clues) {
        if (clues.isEmpty())
            return;
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(heading(direction));
        for (const NumberedClue &clue : clues)
            lines.append(clue.number.isEmpty() ? clue.text : clue.number + QStringLiteral(". ") + clue.text);
    };
    addList(Direction::Across, lists.across);
    addList(Direction::Down, lists.down);
    return lines;
}

bool isPlainClueText(QStringView clueText)
{
    // "1) Кит" comes back as "1. Кит" and so is not plain, nor is a heading without clues; an
    // empty text is.
    return linesOf(clueText) == clueLines(splitClueText(clueText));
}

QString joinedClueText(const QStringList &lines)
{
    return lines.join(LINE_END);
}

} // namespace crossword
