#include "spelling.h"

#include "pickeralphabet.h"

#include <QSet>

#include <algorithm>

namespace crossword {

namespace {

bool isPickerLetterInAnyCase(QChar c)
{
    return PICKER_ALPHABET.contains(c.toLower());
}

bool isRussianLetter(QChar c)
{
    return c.toLower() == u'ё' || isPickerLetterInAnyCase(c);
}

bool isRussianWord(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c == QLatin1Char('-') || isRussianLetter(c); });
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
};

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
            words.append(ClueWord{text.sliced(start, i - start), line});
    }
    return words;
}

} // namespace

QString PossibleTypo::text() const
{
    QString where;
    if (run)
        where = QStringLiteral("слово %1 %2 ").arg(run->number).arg(directionName(run->direction));
    QString phrase = QStringLiteral("%1«%2» — возможно, опечатка").arg(where, word);
    if (suggestions.isEmpty())
        return phrase + QStringLiteral(": такого слова нет в словаре");
    return phrase + QStringLiteral("; в словаре есть: ") + suggestions.join(QStringLiteral(", "));
}

std::optional<PossibleTypo> misspelledAnswer(const QString &answer, Speller &speller)
{
    const bool enterable = std::all_of(answer.begin(), answer.end(), isPickerLetterInAnyCase);
    if (!speller.isReady() || answer.isEmpty() || !enterable)
        return std::nullopt;
    const QString word = answer.toLower();
    QString name = word;
    name[0] = name[0].toUpper();
    if (speller.knows(word) || speller.knows(name))
        return std::nullopt;
    return typo(word, speller);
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
    QList<PossibleTypo> typos;
    if (!speller.isReady())
        return typos;
    QSet<QString> seen;
    for (const ClueWord &clueWord : clueWords(clueText)) {
        if (clueWord.word.size() < 2 || !isRussianWord(clueWord.word) || seen.contains(clueWord.word))
            continue;
        seen.insert(clueWord.word);
        if (speller.knows(clueWord.word))
            continue;
        PossibleTypo found = typo(clueWord.word, speller);
        found.clueLine = clueWord.line;
        typos.append(found);
    }
    return typos;
}

QString spellingNote(const Speller &speller)
{
    if (speller.isReady())
        return {};
    return QStringLiteral("Орфография не проверена: %1.").arg(speller.unavailableReason());
}

} // namespace crossword
