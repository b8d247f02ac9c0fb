#include "spelling.h"

#include "crossword/pickeralphabet.h"
#include "teacherwords.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace crossword {

namespace {

// Letters of one picker in any case, «ё» too; hyphens between them allowed when
// `hyphens` is set.
bool isWordOfOneAlphabet(QStringView word, bool hyphens)
{
    std::optional<Alphabet> alphabet;
    for (QChar c : word) {
        if (hyphens && c == QLatin1Char('-'))
            continue;
        const std::optional<Alphabet> own = alphabetOfLetter(c);
        // The first letter fixes the alphabet and the later ones must match it: «кoт» with a Latin
        // «o» fails at its second letter.
        if (!own || (alphabet && *alphabet != *own))
            return false;
        alphabet = own;
    }
    // Still unset for an empty word or one of hyphens alone, so both are refused; misspelledAnswer
    // counts on this before it takes the first character.
    return alphabet.has_value();
}

PossibleTypo typo(const QString &word, Speller &speller)
{
    return PossibleTypo{word, speller.suggestions(word), std::nullopt, 0};
}

bool isHyphenInWord(QStringView text, qsizetype at)
{
    return text[at] == QLatin1Char('-') && at > 0 && text[at - 1].isLetter() && at + 1 < text.size()
           && text[at + 1].isLetter();
}

struct ClueWord {
    QString word;
    int line;
    bool name; // capitalised inside a sentence
};

// Whether what stands before `at` on its line (blanks, opening quotes, brackets
// and dashes passed over) ends a sentence, a clue's number among them, or is nothing.
bool startsSentence(QStringView text, qsizetype at)
{
    static const QString passedOver = QStringLiteral(" \t«\"„“'(—–-");
    while (at > 0 && passedOver.contains(text[at - 1]))
        --at;
    if (at == 0 || text[at - 1] == QLatin1Char('\n') || text[at - 1] == QLatin1Char('\r'))
        return true;
    return QStringView(u".!?…").contains(text[at - 1]);
}

// The words of the clue text, letters joined by inner hyphens, with their lines.
QList<ClueWord> clueWords(const QString &text)
{
    QList<ClueWord> words;
    int line = 1;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isLetter()) {
            if (text[i] == QLatin1Char('\n'))
                ++line;
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && (text[i].isLetter() || isHyphenInWord(text, i)))
            ++i;
        const bool afterFigure = start >= 2 && text[start - 1] == QLatin1Char('-') && text[start - 2].isDigit();
        if (!afterFigure)
            words.append(ClueWord{text.sliced(start, i - start), line, text[start].isUpper() && !startsSentence(text, start)});
    }
    return words;
}

// Known as an answer is: in lower case or capitalised.
bool knowsAnswer(const QString &word, Speller &speller)
{
    QString name = word;
    name[0] = name[0].toUpper();
    return speller.knows(word) || speller.knows(name);
}

// A dictionary form, in lower case or capitalised: «лебедь», «Иван», not «вед» of «веды».
bool isHeadword(const QString &word, Speller &speller)
{
    QString name = word;
    name[0] = name[0].toUpper();
    return speller.stems(word).contains(word) || speller.stems(name).contains(name);
}

// A word the kit may have joined from a list's «Царевна-Лебедь» or «ice-cream»:
// dictionary forms of three letters or more, one after another («медвед» is no
// «мед» with «вед»). A word one slip from a dictionary word is rather a slip:
// «teecher» is no «tee» with «cher».
bool isJoinedWords(const QString &word, Speller &speller)
{
    constexpr qsizetype SHORTEST_PART = 3;
    for (qsizetype at = SHORTEST_PART; at + SHORTEST_PART <= word.size(); ++at) {
        const QString rest = word.sliced(at);
        if (isHeadword(word.first(at), speller) && (isHeadword(rest, speller) || isJoinedWords(rest, speller)))
            return true;
    }
    return false;
}

} // namespace

QString PossibleTypo::text() const
{
    QString where;
    if (run)
        where = QStringLiteral("слово %1 %2 ").arg(run->number).arg(directionName(run->direction));
    if (!sought)
        return QStringLiteral("%1«%2» — нет в словаре").arg(where, word);
    if (suggestions.isEmpty())
        return QStringLiteral("%1«%2» — нет в словаре — если это имя или термин, добавьте его в %3")
            .arg(where, word, QLatin1String(TEACHER_WORDS_FILE_NAME));
    return QStringLiteral("%1«%2» — возможно, опечатка; в словаре есть: ").arg(where, word)
           + suggestions.join(QStringLiteral(", "));
}

std::optional<PossibleTypo> misspelledAnswer(const QString &answer, Speller &speller)
{
    if (!isWordOfOneAlphabet(answer, false) || !speller.isReady(alphabetOfWord(answer)))
        return std::nullopt;
    const QString word = answer.toLower();
    QString name = word;
    name[0] = name[0].toUpper();
    if (knowsAnswer(word, speller) || (isJoinedWords(word, speller) && speller.suggestions(word).isEmpty()))
        return std::nullopt;
    const bool capitalised = answer.front().isUpper() && answer != answer.toUpper();
    if (capitalised)
        return PossibleTypo{name, {}, std::nullopt, 0};
    return typo(word, speller);
}

QList<PossibleTypo> misspelledListedWord(const ListedWord &word, Speller &speller)
{
    QList<PossibleTypo> typos;
    for (const QString &part : word.writtenParts()) {
        if (auto found = misspelledAnswer(part, speller))
            typos.append(*found);
    }
    return typos;
}

QList<PossibleTypo> misspelledAnswers(const CellTable &cells, Speller &speller)
{
    QList<PossibleTypo> typos;
    for (const WordRun &run : findWordRuns(cells)) {
        if (auto found = misspelledAnswer(run.word, speller)) {
            found->run = run;
            typos.append(*found);
        }
    }
    return typos;
}

QList<PossibleTypo> misspelledClueWords(const QString &clueText, Speller &speller)
{
    qsizetype unlimited = std::numeric_limits<qsizetype>::max();
    return misspelledClueWords(clueText, speller, unlimited);
}

QList<PossibleTypo> misspelledClueWords(const QString &clueText, Speller &speller, qsizetype &suggestionsLeft)
{
    QList<PossibleTypo> typos;
    QSet<QString> seen;
    for (const ClueWord &clueWord : clueWords(clueText)) {
        if (clueWord.word.size() < 2 || !isWordOfOneAlphabet(clueWord.word, true)
            || alphabetOfWord(clueWord.word) != Alphabet::Russian || seen.contains(clueWord.word))
            continue;
        seen.insert(clueWord.word);
        if (!speller.isReady(Alphabet::Russian) || speller.knows(clueWord.word))
            continue;
        // Never a common word for a name: «Салтане» is no slip of «Сатане».
        PossibleTypo found{clueWord.word, {}, std::nullopt, clueWord.line};
        if (!clueWord.name && suggestionsLeft > 0) {
            found.suggestions = speller.suggestions(clueWord.word);
            --suggestionsLeft;
        } else if (!clueWord.name) {
            found.sought = false;
        }
        typos.append(found);
    }
    return typos;
}

QString spellingNote(Speller &speller, Alphabet alphabet)
{
    if (speller.isReady(alphabet))
        return {};
    return QStringLiteral("Орфография не проверена: %1.").arg(speller.unavailableReason(alphabet));
}

} // namespace crossword
