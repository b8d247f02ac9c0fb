#pragma once
// One thing a teacher should fix before a lesson, found in a catalogue or in one
// of its crosswords.

#include "crosswordproblem.h"

#include "crossword/crossword.h"

#include <QList>

#include <QString>

namespace gridtool {

struct Problem {
    enum class Kind {
        CatalogueUnreadable, // "list.txt" cannot be read
        CatalogueEmpty,      // it names no crossword
        NotPlainName,        // a name that would lead outside "Crs"
        DuplicateName,       // a name listed a second time
        CrosswordUnreadable, // the solver would fail to open or read it
        InCrossword,         // one of the crossword checks: see `found`
        PossibleTypo,        // an answer neither the dictionary nor the teacher's list knows
        TeacherWordsUnreadable, // "words.txt" is there but cannot be read
        UnknownClueWord,     // a hint: a word of the clue text the dictionary lacks
        SwitchLookalike,     // a name like a class switch (no-hints, ask-name, results) that is none
        GivesAnswerAway,     // a warning: a clue that holds its answer or a form of it
    };

    Kind kind;
    QString text;      // a Russian phrase for the teacher
    int row = 0;       // 1..23; 0 when the problem has no cell
    int column = 0;    // 1..20; 0 when the problem has no cell
    QString crossword; // the catalogue name, when known
    crossword::CrosswordProblem::Kind found{}; // what the check found, for InCrossword

    // «name»: строка R, столбец C: text. Control characters show as U+ codes.
    QString line() const;
};

// The teacher's checks of `crossword`, listed in the catalogue as `name` (a null
// string when it is not in one).
QList<Problem> crosswordProblems(const crossword::Crossword &crossword, const QString &name);

} // namespace gridtool
