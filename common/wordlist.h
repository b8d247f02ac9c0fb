#pragma once
// The teacher's word list, a text file made by hand: one word a line, the answer,
// a separator, the clue. The separator is the first dash with blanks around it
// (« — », « – », « - »), tab or colon on the line. Blank lines and lines starting
// with "#" are skipped. It is read as UTF-8 or Windows-1251, told apart as
// "list.txt" is (catalogue.h).
//
// Answers are folded to what the pupil's letter picker can enter: lower case, and
// «ё» written as «е». A line is refused, with its reason, when the answer holds
// anything else (a Latin letter, a digit, a hyphen, a blank inside, a sign), has
// fewer than two letters, is longer than the grid is tall, or was given on an
// earlier line; and when it has no separator, no clue, or a clue with a character
// the crossword file cannot hold.

#include "result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace crossword {

struct ListedWord {
    QString answer; // folded
    QString clue;   // as written, blanks at either end removed
    int line;       // in the file, from 1
    friend bool operator==(const ListedWord &, const ListedWord &) = default;
};

struct RefusedLine {
    int line;       // in the file, from 1
    QString reason; // a Russian phrase without a final full stop
    friend bool operator==(const RefusedLine &, const RefusedLine &) = default;

    // "строка 3: reason".
    QString message() const;
};

struct WordList {
    QList<ListedWord> words;
    QList<RefusedLine> refused;
};

// The answer a pupil enters for `written`: lower case, «ё» as «е».
QString foldAnswer(const QString &written);

WordList parseWordList(const QByteArray &bytes);

Result<WordList> readWordList(const QString &path);

} // namespace crossword
