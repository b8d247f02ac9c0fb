#pragma once
// Each word of a crossword with the clue its clue text gives it: the text in the
// usual shape (cluelist.h), a clue found by the number shown in the word's first
// cell and by its direction. The web page and the solver's screen reader read
// the same pairs.

#include "crossword/crossword.h"
#include "crossword/wordruns.h"

#include <QList>
#include <QString>

namespace crossword {

struct WordClue {
    WordRun run;
    QString number; // as its first cell shows it, without blanks round it
    QString clue;   // lines that continued it joined by "\r\n"
};

// The words of `crossword` whose clue its clue text gives, by start cell,
// across before down; none when the text is not in the usual shape.
QList<WordClue> findWordClues(const Crossword &crossword);

} // namespace crossword
