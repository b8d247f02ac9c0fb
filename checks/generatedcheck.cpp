/*
 * Holds a program-written crossword to stricter rules than a teacher's. checkGeneratedCrossword
 * starts from the teacher's checks, then compares the grid's numbers and the clue lists with the
 * runs from findWordRuns; the helpers append to one list, so the order of calls is the order of
 * the report. readClueSheet reduces the clue text to two lists of numbers, and checkClueList
 * compares each with the words of its direction. checkCluePaneFit stands apart: it estimates the
 * wrapped length of the clue text, and the caller has to ask for it.
 */
#include "generatedcheck.h"

#include "crossword/cluelist.h"
#include "crosswordcheck.h"
#include "crossword/wordruns.h"

#include <algorithm>
#include <array>

namespace crossword {

namespace {

using Kind = CrosswordProblem::Kind;

const QString LINE_BREAK = QStringLiteral("\r\n");

QString headingOf(Direction direction, Alphabet language)
{
    return direction == Direction::Across ? acrossHeading(language) : downHeading(language);
}

// The clue numbers listed under each heading, in the order they stand.
struct ClueNumbers {
    QList<int> across;
    QList<int> down;
};

// A line that is neither blank, a heading nor "N. text" under a heading, and a
// lone CR or LF, is a problem.
ClueNumbers readClueSheet(const QString &clueText, QList<CrosswordProblem> &problems)
{
    ClueNumbers numbers;
    // Points into `numbers` at the list being filled. It is null until the first heading, so a
    // clue above any heading counts as malformed.
    QList<int> *current = nullptr;
    // Splits at the full CR LF pair, which leaves a lone CR or LF inside a line for the test below
    // to find.
    const QStringList lines = clueText.split(LINE_BREAK);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString &line = lines[at];
        const int lineNumber = static_cast<int>(at + 1);
        const QString place = QStringLiteral("строка %1 текста вопросов").arg(lineNumber);
        // Tested first, so a line with a stray break is never taken for a heading or a clue. After
        // it only a line of no characters at all is skipped as blank; one of spaces goes on to the
        // heading and clue tests.
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            problems.append({Kind::ClueLineMalformed, std::nullopt, lineNumber,
                             QStringLiteral("%1: строки разделены не парой CR LF").arg(place)});
        else if (line.isEmpty())
            continue;
        else if (const std::optional<Direction> heading = headingDirection(line))
            current = *heading == Direction::Across ? &numbers.across : &numbers.down;
        else if (const std::optional<ClueLine> clue = readClueLine(line); clue && clue->strict && current)
            current->append(clue->number);
        else
            problems.append({Kind::ClueLineMalformed, std::nullopt, lineNumber,
                             QStringLiteral("%1 — не заголовок и не вопрос вида «1. текст» под заголовком: «%2»")
                                 .arg(place, line)});
    }
    return numbers;
}

// A number that stands where a word starts but is not the one of the rule; the
// teacher's checks tell of a missing number and of one where no word starts.
void checkNumberOrder(const CellTable &cells, const QList<WordRun> &runs, QList<CrosswordProblem> &problems)
{
    // Stays an empty string where no word starts. Runs across and down from one cell share its
    // slot.
    std::array<QString, CELL_COUNT> expected;
    for (const WordRun &run : runs)
        expected[run.start] = QString::number(run.number);
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        const QString &found = cells(cell, CellTable::NUMBER);
        // Blanks are trimmed to decide whether there is a number, but not for the comparison: « 5»
        // is reported where «5» is expected.
        if (!expected[cell].isEmpty() && !found.trimmed().isEmpty() && found != expected[cell])
            problems.append({Kind::NumberOutOfOrder, cell, 0,
                             QStringLiteral("стоит номер «%1», а по порядку должен быть %2").arg(found, expected[cell])});
    }
}

void checkClueList(Direction direction, const QList<WordRun> &runs, const QList<int> &listed, Alphabet language,
                   QList<CrosswordProblem> &problems)
{
    // The numbers of this direction's words, gathered while looking for missing clues and then
    // used the other way round, to find clues without a word.
    QList<int> wanted;
    for (const WordRun &run : runs) {
        if (run.direction != direction)
            continue;
        wanted.append(run.number);
        if (!listed.contains(run.number))
            problems.append({Kind::ClueMissing, run.start, 0,
                             QStringLiteral("слово %1 %2 («%3»): нет вопроса под заголовком «%4»")
                                 .arg(QString::number(run.number), directionName(direction), run.word,
                                      headingOf(direction, language))});
    }
    // Such a clue has no cell to point at, and a number listed twice is reported twice.
    for (int number : listed) {
        if (!wanted.contains(number))
            problems.append({Kind::ClueWithoutWord, std::nullopt, 0,
                             QStringLiteral("под заголовком «%1» стоит вопрос %2, а слова %2 %3 в сетке нет")
                                 .arg(headingOf(direction, language), QString::number(number), directionName(direction))});
    }
    // Two tests are needed: 1, 3, 2 differs from its sorted form, while 1, 2, 2 equals it and is
    // caught by the equal neighbours.
    QList<int> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    const bool repeated = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    if (repeated || sorted != listed)
        problems.append({Kind::CluesOutOfOrder, std::nullopt, 0,
                         QStringLiteral("под заголовком «%1» вопросы должны идти по одному на номер, по возрастанию")
                             .arg(headingOf(direction, language))});
}

} // namespace

QList<CrosswordProblem> checkGeneratedCrossword(const Crossword &crossword)
{
    // Comes first because checkNumberOrder passes over missing numbers and numbers where no word
    // starts, which are reported here.
    QList<CrosswordProblem> problems = checkCrossword(crossword);
    const QList<WordRun> runs = findWordRuns(crossword.cells);
    checkNumberOrder(crossword.cells, runs, problems);
    const ClueNumbers listed = readClueSheet(crossword.clueText, problems);
    const Alphabet language = alphabetOf(crossword.cells);
    checkClueList(Direction::Across, runs, listed.across, language, problems);
    checkClueList(Direction::Down, runs, listed.down, language, problems);
    return problems;
}

int paneLinesFilled(const QString &clueText)
{
    int filled = 0;
    // Rounds up to whole pane lines: 48 characters give (48 + 47) / 48 = 1 and 49 give 2. An empty
    // line gives 0, which max() raises to 1, as it still takes up a line; so a CR LF at the very
    // end adds one.
    for (const QString &line : clueText.split(LINE_BREAK))
        filled += std::max<int>(1, (line.size() + CLUE_PANE_LINE_LENGTH - 1) / CLUE_PANE_LINE_LENGTH);
    return filled;
}

QList<CrosswordProblem> checkCluePaneFit(const QString &clueText)
{
    const int filled = paneLinesFilled(clueText);
    // Exactly 35 lines still fit; 36 are reported.
    if (filled <= CLUE_PANE_LINES)
        return {};
    return {{Kind::CluesOverflowPane, std::nullopt, 0,
             QStringLiteral("текст вопросов займёт около %1 строк, а окно вопросов показывает %2")
                 .arg(filled)
                 .arg(CLUE_PANE_LINES)}};
}

} // namespace crossword
