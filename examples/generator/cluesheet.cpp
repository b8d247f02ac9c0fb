/*
 * Joins numbered clues into the clue text, reads such a text back, and estimates how many pane
 * lines it takes. Both directions use headingOf and the same CR LF separator, so the reader splits
 * where the writer joined. Reading keeps just the numbers: the clue's wording only has to begin
 * with a non-blank character.
 */
#include "cluesheet.h"

#include <QRegularExpression>

#include <algorithm>

namespace crossword::examples {

namespace {

const QString LINE_BREAK = QStringLiteral("\r\n");

QStringList clueLines(Direction direction, const QList<NumberedClue> &clues)
{
    QStringList lines{headingOf(direction)};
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
    // The list holding one empty string becomes the blank line between the two sections; join puts
    // no separator after the last line.
    const QStringList lines = clueLines(Direction::Across, across) + QStringList{QString()}
        + clueLines(Direction::Down, down);
    return lines.join(LINE_BREAK);
}

ClueNumbers readClueSheet(const QString &clueText, QStringList &problems)
{
    static const QRegularExpression numberedClue(QStringLiteral("^(\\d+)\\. \\S"));
    ClueNumbers numbers;
    // Stays null until a heading is met, so a clue placed before both headings falls through to
    // the last branch and is reported.
    QList<int> *current = nullptr;
    const QStringList lines = clueText.split(LINE_BREAK);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString &line = lines[at];
        const QString place = QStringLiteral("строка %1 текста вопросов").arg(at + 1);
        // The split has consumed the proper pairs, so a CR or LF still present is a lone one.
        // Tested first, it gets one report and its clue number is not listed.
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            problems.append(QStringLiteral("%1: строки разделены не парой CR LF").arg(place));
        else if (line.isEmpty())
            continue;
        else if (line == headingOf(Direction::Across))
            current = &numbers.across;
        else if (line == headingOf(Direction::Down))
            current = &numbers.down;
        else if (const QRegularExpressionMatch match = numberedClue.match(line); match.hasMatch() && current)
            current->append(match.captured(1).toInt());
        else
            problems.append(QStringLiteral("%1 — не заголовок и не вопрос вида «1. текст» под заголовком: «%2»")
                                .arg(place, line));
    }
    return numbers;
}

int paneLinesFilled(const QString &clueText)
{
    int filled = 0;
    // Division rounded up: 48 characters give (48 + 47) / 48 = 1 line and 49 give 2. An empty line
    // would give 0, so max raises it to the one line it occupies.
    for (const QString &line : clueText.split(LINE_BREAK))
        filled += std::max<int>(1, (line.size() + CLUE_PANE_LINE_LENGTH - 1) / CLUE_PANE_LINE_LENGTH);
    return filled;
}

} // namespace crossword::examples
