#pragma once
// The teacher's word list, a text file made by hand: one word a line, the answer,
// a separator, the clue. The separator is the first dash with blanks around it
// (« — », « – », « - »), tab or colon on the line. Blank lines and lines starting
// with "#" are skipped. It is read as UTF-8 or Windows-1251, told apart as
// "list.txt" is (catalogue.h).
//
// The list's alphabet is that of its first answer written in one alphabet's
// letters (Russian when there is none). Answers are folded to what the pupil's
// letter picker can enter: lower case, «ё» written as «е», and hyphens and blanks
// inside dropped, as crosswords write «Царевна-Лебедь». A line is refused, with
// its reason, when the answer holds anything else (a letter of the other alphabet,
// a digit, a sign), has fewer than two letters, is longer than the grid is tall,
// or was given on an earlier line; and when it has no separator, no clue, or a
// clue with a character the crossword file cannot hold. The other lines stay.

#include "crossword/pickeralphabet.h"
#include "files/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace crossword {

struct ListedWord {
    QString answer;  // folded
    QString clue;    // as written, blanks at either end removed
    int line;        // in the file, from 1
    QString written; // the answer as written, blanks at either end removed
    QString text;    // the whole line as written

    // The words the answer was written as, split at its hyphens and blanks
    // («Царевна», «Лебедь»), in the teacher's case: what the spelling looks up.
    QStringList writtenParts() const;

    // "строка 3: «Царевна-Лебедь» вписан как «царевналебедь»: дефис убран" when
    // folding dropped a hyphen or a blank; empty otherwise.
    QString foldingNote() const;

    friend bool operator==(const ListedWord &, const ListedWord &) = default;
};

struct RefusedLine {
    int line;       // in the file, from 1
    QString reason; // a Russian phrase without a final full stop
    QString text;   // the whole line as written
    friend bool operator==(const RefusedLine &, const RefusedLine &) = default;

    // "строка 3: reason".
    QString message() const;
};

struct WordList {
    QList<ListedWord> words;
    QList<RefusedLine> refused;
    Alphabet alphabet = Alphabet::Russian;
};

// The answer a pupil enters for `written`: lower case, «ё» as «е», without
// hyphens and blanks.
QString foldAnswer(const QString &written);

WordList parseWordList(const QByteArray &bytes);

// The list in the file at `path`; an error, too, when its bytes are in no
// encoding a list is read in (UTF-16, or UTF-8 lines among Windows-1251 ones).
Result<WordList> readWordList(const QString &path);

} // namespace crossword
