/*
 * Turns clue text into a ClueList and back. parseClueList makes every line end an LF and walks the
 * lines once: headingOf switches the current section, readClueLine starts a clue, and another line
 * joins the clue before it. What stands above the first heading is cut out afterwards by
 * preambleOf. formatClueList writes the parts in a fixed order with CR LF, whatever order they
 * were read in.
 */
#include "crossword/cluelist.h"

#include "text/textreplace.h"

#include <QRegularExpression>

#include <algorithm>

namespace crossword {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString orphansHeading()
{
    return QStringLiteral("Вопросы к словам, которых больше нет:");
}

enum class Section { Preamble, Across, Down, Orphans };

struct Heading {
    Section section;
    // Means something only when the section is not Preamble.
    Alphabet language;
};

// The section a heading line opens, or Preamble when the line is no heading.
// Compared without a copy of the line: a clue text may hold millions of lines.
Heading headingOf(QStringView line)
{
    static const QString orphans = orphansHeading().chopped(1); // without its colon
    QStringView bare = line.trimmed();
    if (bare.endsWith(u':'))
        bare.chop(1);
    // The second trim is for a blank before the colon: " across : " becomes "across :", then
    // "across ", then "across".
    bare = bare.trimmed();
    for (const Alphabet language : {Alphabet::Russian, Alphabet::English}) {
        if (bare.compare(QStringView(acrossHeading(language)).chopped(1), Qt::CaseInsensitive) == 0)
            return {Section::Across, language};
        if (bare.compare(QStringView(downHeading(language)).chopped(1), Qt::CaseInsensitive) == 0)
            return {Section::Down, language};
    }
    // This heading has a Russian form only, so a text that opens with it is taken as Russian.
    if (bare.compare(orphans, Qt::CaseInsensitive) == 0)
        return {Section::Orphans, Alphabet::Russian};
    return {Section::Preamble, Alphabet::Russian};
}

QList<Clue> *listOf(ClueList &list, Section section)
{
    // The pointer leads into `list` and lasts no longer than it. Preamble has no list of clues, so
    // callers must rule it out before they use the result.
    switch (section) {
    case Section::Across: return &list.across;
    case Section::Down: return &list.down;
    case Section::Orphans: return &list.orphans;
    case Section::Preamble: break;
    }
    return nullptr;
}

void appendClues(QString &text, const QString &heading, const QList<Clue> &clues)
{
    text += heading + CRLF;
    for (const Clue &clue : clues) {
        // Number 0 stands for a clue that was read without a number, so none is written.
        if (clue.number > 0)
            text += QString::number(clue.number) + QStringLiteral(". ");
        text += clue.text + CRLF;
    }
}

} // namespace

bool isClueHeading(QStringView line)
{
    return headingOf(line).section != Section::Preamble;
}

QString acrossHeading(Alphabet language)
{
    return language == Alphabet::English ? QStringLiteral("Across:") : QStringLiteral("По горизонтали:");
}

QString downHeading(Alphabet language)
{
    return language == Alphabet::English ? QStringLiteral("Down:") : QStringLiteral("По вертикали:");
}

// Stricter than isClueHeading: "Across:" matches, but "across:" and "Across" do not.
std::optional<Direction> headingDirection(QStringView line)
{
    for (const Alphabet language : {Alphabet::Russian, Alphabet::English}) {
        if (line == acrossHeading(language))
            return Direction::Across;
        if (line == downHeading(language))
            return Direction::Down;
    }
    return std::nullopt;
}

std::optional<ClueLine> readClueLine(const QString &line)
{
    // Leading blanks, the number, blanks, the mark, blanks, the text.
    static const QRegularExpression shape(QStringLiteral("^(\\s*)(\\d{1,4})(\\s*)([.)]?)(\\s*)(.*?)\\s*$"));
    // "12) Cat " gives number 12 and text "Cat". The mark is optional, so "3 cats" also starts a
    // clue, number 3 with the text "cats". Four digits at most keep toInt() within range.
    const QRegularExpressionMatch match = shape.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QString text = match.captured(6);
    // "7. Cat" is strict; "7) Cat", "7 . Cat" and "7.Cat" are read but are not strict.
    const bool strict = match.capturedLength(1) == 0 && match.capturedLength(3) == 0
                        && match.captured(4) == QStringLiteral(".") && match.captured(5) == QStringLiteral(" ")
                        && !text.isEmpty();
    return ClueLine{match.captured(2).toInt(), text, strict};
}

// The lines above the first heading, without blank lines at their end, each
// ended by CR LF.
QString preambleOf(QStringView above)
{
    // "Title\n\n" loses its last LF here. The loop then finds an empty last line at 6 and
    // truncates to 5, which leaves "Title", returned as "Title\r\n". Blank lines between lines of
    // text stay.
    if (above.endsWith(u'\n'))
        above.chop(1);
    while (!above.isEmpty()) {
        // With no LF left lastIndexOf() gives -1, so the last line starts at 0; the max() below
        // then keeps the new length from going negative.
        const qsizetype lastLine = above.lastIndexOf(u'\n') + 1;
        if (!above.sliced(lastLine).trimmed().isEmpty())
            break;
        above.truncate(std::max<qsizetype>(lastLine - 1, 0));
    }
    return above.isEmpty() ? QString() : replacedInOnePass(above, {{u"\n", u"\r\n"}}) + CRLF;
}

std::optional<ClueList> parseClueList(const QString &text)
{
    // CR LF is replaced as a pair, so it gives one line end and not two.
    const QString unified = replacedInOnePass(text, {{u"\r\n", u"\n"}, {u"\r", u"\n"}});
    ClueList list;
    Section section = Section::Preamble;
    qsizetype firstHeading = -1; // where the first heading's line starts
    // Lines as views of the text: a clue text may hold millions of them.
    for (const QStringView line : QStringView(unified).tokenize(u'\n')) {
        const Heading heading = headingOf(line);
        if (heading.section != Section::Preamble) {
            // A heading may come twice; the clues under the second are added to the same list.
            section = heading.section;
            if (firstHeading < 0) {
                // The line is a view into `unified`, so the difference of the pointers is its
                // offset. This holds only while `unified` stays unchanged. 0 is a real position,
                // which is why -1 means none.
                firstHeading = line.data() - unified.data();
                list.headings = heading.language;
            }
            continue;
        }
        if (section == Section::Preamble || line.trimmed().isEmpty())
            continue;
        // listOf cannot return null here, since lines of the preamble were skipped above.
        QList<Clue> &clues = *listOf(list, section);
        // Under a heading, "1. Cat" and then "that mews" give clue 1 with the text "Cat\r\nthat
        // mews". If "that mews" comes first, there is no clue to continue and it becomes a clue
        // numbered 0.
        if (const std::optional<ClueLine> clue = readClueLine(line.toString()))
            clues.append({clue->number, clue->text});
        else if (!clues.isEmpty())
            clues.last().text += CRLF + line.trimmed().toString();
        else
            clues.append({0, line.trimmed().toString()});
    }
    // Numbered lines alone do not make a list: without a heading their direction is unknown.
    if (firstHeading < 0)
        return std::nullopt;
    list.preamble = preambleOf(QStringView(unified).first(firstHeading));
    return list;
}

QString formatClueList(const ClueList &list)
{
    QString text = list.preamble;
    // The preamble already ends its last line, so this adds a blank one, which preambleOf drops on
    // the next reading; repeated saves do not pile up blank lines.
    if (!text.isEmpty())
        text += CRLF;
    appendClues(text, acrossHeading(list.headings), list.across);
    text += CRLF;
    appendClues(text, downHeading(list.headings), list.down);
    // Across and down get their headings even when empty, but this one appears only when there are
    // clues to put under it.
    if (!list.orphans.isEmpty()) {
        text += CRLF;
        appendClues(text, orphansHeading(), list.orphans);
    }
    return text;
}

} // namespace crossword
