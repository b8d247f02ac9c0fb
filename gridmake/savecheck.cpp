/*
 * Collects what the checks find in a crossword and words the question put to the user.
 * problemsBeforeSave() gathers the findings of the crossword, spelling and giveaway checks in one
 * list, sorts it by cell and keeps only the lines. saveDespiteProblemsQuestion() turns that result
 * into text and is meant for a check that found something.
 */
#include "savecheck.h"

#include "crossword/cellplace.h"
#include "crosswordcheck.h"
#include "giveaway.h"
#include "shortlist.h"
#include "spelling.h"
#include "teacherwords.h"

#include <algorithm>
#include <optional>

namespace gridmake {

namespace {

// A finding with its place, needed only until the list is sorted; cell is empty when the problem
// belongs to no cell.
struct Found {
    std::optional<crossword::CellIndex> cell;
    QString line;
};

// Cell order, a cell's own problems before the typo of the word starting there,
// those without a cell last, each kind in the order its check gives.
void sortByCell(QList<Found> &found)
{
    // Stability keeps the order of appending within a cell. Cells 7, none, 3, 7 come out as 3, 7,
    // 7, none, and two findings without a cell compare as equal.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.cell && (!b.cell || *a.cell < *b.cell);
    });
}

} // namespace

SaveCheck problemsBeforeSave(const crossword::Crossword &crossword, crossword::Speller &speller, const QString &folder)
{
    QList<Found> found;
    for (const crossword::CrosswordProblem &problem : crossword::checkCrossword(crossword))
        found.append(Found{problem.cell, problem.line()});
    // Must come before the spelling check, so that the teacher's words count as known there. A
    // fault in reading them does not stop the checks; it is listed with the problems.
    const std::optional<crossword::FileError> listFault = crossword::addTeacherWords(speller, folder);
    QStringList unknown;
    for (const crossword::PossibleTypo &typo : crossword::misspelledAnswers(crossword.cells, speller)) {
        found.append(Found{typo.run->start, QStringLiteral("%1: %2").arg(crossword::cellPlace(typo.run->start), typo.text())});
        // A word standing in two places gives two problems but one entry here.
        if (!unknown.contains(typo.word))
            unknown.append(typo.word);
    }
    // Appended after the typos, so for a word with both the typo comes first.
    for (const crossword::GivenAway &given : crossword::cluesGivingAnswersAway(crossword, speller))
        found.append(Found{given.run.start, QStringLiteral("%1: %2").arg(crossword::cellPlace(given.run.start), given.text())});
    if (listFault)
        found.append(Found{std::nullopt, listFault->message()});
    sortByCell(found);
    // The problems start empty and are filled from the sorted list.
    SaveCheck check{{}, crossword::spellingNote(speller, crossword::alphabetOf(crossword.cells)), unknown};
    for (const Found &problem : found)
        check.problems.append(problem.line);
    return check;
}

QString saveDespiteProblemsQuestion(const SaveCheck &check)
{
    // The note brings its own blank line, so the question has no gap when there is none.
    const QString note = check.spellingNote.isEmpty() ? QString() : check.spellingNote + QStringLiteral("\n\n");
    // Two words a and b are joined as «a», «b»: the separator closes one quotation and opens the
    // next.
    const QString words = check.unknownWords.isEmpty()
                              ? QString()
                              : QStringLiteral("«Добавить в мои слова» допишет %1 в words.txt рядом с кроссвордом и "
                                               "запишет его.\n\n")
                                    .arg(QStringLiteral("«%1»").arg(check.unknownWords.join(QStringLiteral("», «"))));
    // The three texts go in with one arg() call, so a "%2" inside a problem line is not taken for
    // a placeholder.
    return QStringLiteral("Проверка кроссворда нашла то, на чём ученик споткнётся:\n\n%1\n\n%2%3"
                          "Записать кроссворд как есть?")
        .arg(shortList(check.problems), note, words);
}

} // namespace gridmake
