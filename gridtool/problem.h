#pragma once
// One thing a teacher should fix before a lesson, found in a catalogue or in one
// of its crosswords.

#include <QString>

namespace gridtool {

struct Problem {
    enum class Kind {
        // the catalogue
        CatalogueUnreadable, // "list.txt" cannot be read
        CatalogueEmpty,      // it names no crossword
        NotPlainName,        // a name that would lead outside "Crs"
        DuplicateName,       // a name listed a second time
        CrosswordUnreadable, // the solver would fail to open or read it
        // one crossword
        UnenterableLetter,   // an answer the letter picker cannot produce
        NumberWithoutLetter, // a number the solver never shows
        LoneLetter,          // a letter cell in no word across or down
        WordWithoutNumber,   // a word whose first cell has no number
        EmptyClues,          // nothing to read in the clue pane
    };

    Kind kind;
    QString text;         // a Russian phrase for the teacher
    int row = 0;          // 1..23; 0 when the problem has no cell
    int column = 0;       // 1..20; 0 when the problem has no cell
    QString crossword;    // the catalogue name, when known

    // «name»: строка R, столбец C: text. Control characters show as U+ codes.
    QString line() const;
};

} // namespace gridtool
