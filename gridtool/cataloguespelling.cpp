/*
 * Turns the findings of the spelling and giveaway checks into catalogue problems that carry the
 * crossword's name. One speller, extended with the teacher's words of the folder, serves all
 * crosswords. The per-crossword methods also collect state: the alphabets met and the clue words
 * left without a search for corrections. The two note methods report from that state, so they are
 * complete only after the last crossword.
 */
#include "cataloguespelling.h"

#include "giveaway.h"
#include "spelling.h"
#include "teacherwords.h"

namespace gridtool {

using Kind = Problem::Kind;

CatalogueSpelling::CatalogueSpelling(const QString &folder, bool clues) : clues_(clues)
{
    // A fault in reading the words does not stop the check: it is kept as a problem of the whole
    // list.
    if (const auto fault = crossword::addTeacherWords(speller_, folder))
        listProblems_.append(Problem{Kind::TeacherWordsUnreadable, fault->message(), 0, 0, {}});
}

QList<Problem> CatalogueSpelling::answerProblems(const crossword::Crossword &crossword, const QString &name)
{
    QList<Problem> problems;
    alphabets_.insert(crossword::alphabetOf(crossword.cells));
    // Rows and columns count from 0 inside and from 1 in the report, so a run starting in the top
    // left cell is given as 1, 1.
    for (const crossword::PossibleTypo &typo : crossword::misspelledAnswers(crossword.cells, speller_))
        problems.append(Problem{Kind::PossibleTypo, typo.text(), crossword::rowOf(typo.run->start) + 1,
                                crossword::columnOf(typo.run->start) + 1, name});
    return problems;
}

QList<Problem> CatalogueSpelling::giveaways(const crossword::Crossword &crossword, const QString &name)
{
    QList<Problem> warnings;
    for (const crossword::GivenAway &found : crossword::cluesGivingAnswersAway(crossword, speller_))
        warnings.append(Problem{Kind::GivesAnswerAway, found.text(), crossword::rowOf(found.run.start) + 1,
                                crossword::columnOf(found.run.start) + 1, name});
    return warnings;
}

QList<Problem> CatalogueSpelling::clueHints(const crossword::Crossword &crossword, const QString &name)
{
    QList<Problem> hints;
    if (!clues_)
        return hints;
    for (const crossword::PossibleTypo &typo : crossword::misspelledClueWords(crossword.clueText, speller_, suggestionsLeft_)) {
        // The word is still reported; only the number for unsoughtNote() grows.
        if (!typo.sought)
            ++unsought_;
        hints.append(Problem{Kind::UnknownClueWord,
                             QStringLiteral("текст вопросов, строка %1: %2").arg(typo.clueLine).arg(typo.text()), 0, 0,
                             name});
    }
    return hints;
}

QString CatalogueSpelling::unsoughtNote() const
{
    if (unsought_ == 0)
        return {};
    return QStringLiteral("Исправления искались для первых %1 таких слов, для остальных %2 — нет: поиск каждого "
                          "долог, а первые обычно показывают, что не так.")
        .arg(CLUE_SUGGESTIONS)
        .arg(unsought_);
}

QString CatalogueSpelling::uncheckedNote()
{
    QStringList notes;
    for (crossword::Alphabet alphabet : {crossword::Alphabet::Russian, crossword::Alphabet::English}) {
        // With no crossword read, no alphabet was met, and Russian is assumed so that a missing
        // dictionary is still mentioned. English counts only when a crossword used it.
        const bool met = alphabets_.contains(alphabet) || (alphabets_.isEmpty() && alphabet == crossword::Alphabet::Russian);
        if (met && !crossword::spellingNote(speller_, alphabet).isEmpty())
            notes.append(crossword::spellingNote(speller_, alphabet));
    }
    return notes.join(QLatin1Char('\n'));
}

} // namespace gridtool
