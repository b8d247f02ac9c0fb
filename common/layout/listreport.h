#pragma once
// What became of the lines of a word list once laid out, as gridtool make and the
// editor's "Составить из списка слов" both tell it, in the same words: each line
// refused, each answer whose hyphen or blank was dropped, and each word the layout
// found no place for, in line order; and the lines that did not go in, as the
// teacher wrote them, to be mended and laid out again.

#include "layout/layout.h"
#include "layout/wordlist.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace crossword {

struct ListLineNote {
    int line;      // in the list, from 1
    QString text;  // "строка 3: …", a Russian phrase without a final full stop
    bool warning;  // the line is not in the crossword; false for a note on folding
    friend bool operator==(const ListLineNote &, const ListLineNote &) = default;
};

QList<ListLineNote> listLineNotes(const WordList &list, const Layout &layout);

// What the teacher is told of a layout in further pieces, a sentence ending in a
// full stop ("… кроссворд из двух частей."); empty for one piece.
QString piecesNote(const Layout &layout);

// The heading under which the editor's pane keeps the lines that did not go in.
QString notInCrosswordHeading(); // "Не вошли в кроссворд:"

// The lines refused and those of the words left out, as written, in line order.
QStringList linesNotInCrossword(const WordList &list, const Layout &layout);

} // namespace crossword
