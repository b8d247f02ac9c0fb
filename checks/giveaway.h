#pragma once
// A clue that gives its answer away: «Рыжая лиса живёт в лесу» for «лиса»,
// «Кошки ловят мышей» for «кошка». A clue word gives the answer away when it is
// the answer, a form of the same word by hunspell's stemmer, or holds an answer
// of four letters or more inside it («снегопад» for «снег»). Clue words that
// merely share letters with the answer («Который час?» for «кот») do not.
// A warning: a teacher may mean it.

#include "speller.h"

#include "crossword/crossword.h"
#include "crossword/wordruns.h"

#include <QList>
#include <QString>

#include <optional>

namespace crossword {

// The first word of `clue` that gives `answer` away, as the clue writes it;
// none when no word does, or the answer is shorter than three letters.
std::optional<QString> wordGivingAway(const QString &answer, const QString &clue, Speller &speller);

struct GivenAway {
    WordRun run;      // the word whose clue gives it away
    QString clueWord; // as the clue writes it

    // "вопрос 1 по горизонтали выдаёт ответ «кошка»: в нём «Кошки»"
    QString text() const;
};

// The grid's words, in the order of findWordRuns, whose clue under the clue
// text's heading gives them away.
QList<GivenAway> cluesGivingAnswersAway(const Crossword &crossword, Speller &speller);

// "вопрос выдаёт ответ «кошка»: в нём «Кошки»", for a line of a word list.
QString givenAwayText(const QString &answer, const QString &clueWord);

} // namespace crossword
