/*
 * Looks for clues that contain their own answer in some form. cluesGivingAnswersAway pairs each
 * word of the grid with the clue of the same number and direction, and wordGivingAway tests the
 * clue's words one by one against the answer. Both sides are folded to small letters with «е» for
 * «ё», and the Speller supplies the stems.
 */
#include "giveaway.h"

#include "crossword/cluelist.h"

#include <QRegularExpression>

#include <algorithm>

namespace crossword {

namespace {

constexpr qsizetype SHORTEST_ANSWER = 3;
// An answer this long inside a clue word gives it away («снеговик» for «снег»);
// a shorter one is as often letters shared by chance («сокол» for «сок»).
constexpr qsizetype SHORTEST_INSIDE = 4;

QString folded(const QString &word)
{
    // Small letters first, so that «Ё» has become «ё» when it is replaced.
    return word.toLower().replace(u'ё', u'е');
}

// Stems are folded too, since the speller may return them with «ё» or a capital, and they are
// compared exactly.
QStringList foldedStems(const QString &word, Speller &speller)
{
    QStringList stems;
    for (const QString &stem : speller.stems(word))
        stems.append(folded(stem));
    return stems;
}

} // namespace

std::optional<QString> wordGivingAway(const QString &answer, const QString &clue, Speller &speller)
{
    const QString foldedAnswer = folded(answer);
    if (foldedAnswer.size() < SHORTEST_ANSWER)
        return std::nullopt;
    const QStringList answerStems = foldedStems(foldedAnswer, speller);
    // Hyphens and digits part words: «кто-то» gives «кто» and «то», and the second is too short to
    // count.
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    for (auto match = letters.globalMatch(clue); match.hasNext();) {
        const QString written = match.next().captured();
        const QString word = folded(written);
        if (word.size() < SHORTEST_ANSWER)
            continue;
        // Keeps the «ё» as written; Speller::stems tries the other readings itself.
        const QStringList wordStems = foldedStems(written.toLower(), speller);
        const bool sameStem = std::any_of(wordStems.begin(), wordStems.end(),
                                          [&](const QString &stem) { return answerStems.contains(stem); });
        // Works one way: an answer inside a clue word counts, a clue word inside a longer answer
        // does not.
        const bool inside = foldedAnswer.size() >= SHORTEST_INSIDE && word.contains(foldedAnswer);
        if (word == foldedAnswer || sameStem || inside)
            return written;
    }
    return std::nullopt;
}

QString GivenAway::text() const
{
    return QStringLiteral("вопрос %1 %2 выдаёт ответ «%3»: в нём «%4»")
        .arg(QString::number(run.number), directionName(run.direction), run.word, clueWord);
}

QList<GivenAway> cluesGivingAnswersAway(const Crossword &crossword, Speller &speller)
{
    QList<GivenAway> found;
    const std::optional<ClueList> list = parseClueList(crossword.clueText);
    // An empty result can therefore also mean that the clue text could not be parsed.
    if (!list)
        return found;
    for (const WordRun &run : findWordRuns(crossword.cells)) {
        const QList<Clue> &clues = run.direction == Direction::Across ? list->across : list->down;
        const auto clue = std::find_if(clues.begin(), clues.end(), [&](const Clue &each) { return each.number == run.number; });
        // A word without a clue is passed over here; checkGeneratedCrossword reports it.
        if (clue == clues.end())
            continue;
        if (const std::optional<QString> word = wordGivingAway(run.word, clue->text, speller))
            found.append({run, *word});
    }
    return found;
}

QString givenAwayText(const QString &answer, const QString &clueWord)
{
    return QStringLiteral("вопрос выдаёт ответ «%1»: в нём «%2»").arg(answer, clueWord);
}

} // namespace crossword
