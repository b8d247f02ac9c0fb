#pragma once
// What a screen reader says of the puzzle, in Russian and short: a word once, as
// the cursor comes onto it («3 по горизонтали, 7 букв: Большой зверь.»), then each
// cell by its letter and its place in that word («пусто, буква 2 из 7»), with
// «ошибка» first while the cell is marked wrong. The web page's script
// (web/rules.js) builds the same sentences.

#include "crossword/grid.h"
#include "crossword/gridstep.h"
#include "crossword/pickeralphabet.h"
#include "crossword/wordruns.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace gridplay {

class Puzzle;

// "1 буква", "3 буквы", "7 букв", "21 буква".
QString letterCount(int n);

// «3 по горизонтали, 7 букв: Большой зверь.»: the number shown in the word's first
// cell (left out when it shows none), the direction, the length and the clue with
// its line breaks as blanks (left out with its colon when there is none).
QString wordSentence(const QString &number, crossword::Direction direction, int length, const QString &clue);

// «м, буква 2 из 7»; «пусто» for an empty entry; «ошибка, » first when `wrong`.
// `place` counts from 1; 0 for a cell in no word, which says its letter alone.
QString cellSentence(const QString &entry, int place, int length, bool wrong);

// After a word's check: «Проверено: неверных букв нет», «Проверено: неверная буква 2»,
// «Проверено: неверные буквы 2, 5», by the places of the wrong letters.
QString wordCheckSentence(const QList<int> &wrongPlaces);

// The word cell i is spoken in: the only one through it, else the one the cursor
// types along; none for a cell in no word.
std::optional<crossword::WordRun> spokenWordOf(const Puzzle &puzzle, crossword::CellIndex i);

// What letter cell i says (cellSentence): wrong while it shows yellow.
QString spokenCell(const Puzzle &puzzle, crossword::CellIndex i);

// The sentence of `run` (wordSentence), with the clue the clue text gives it.
QString spokenWord(const Puzzle &puzzle, const crossword::WordRun &run);

// After «Проверить слово»: the wrong letters of the cursor's word (wordCheckSentence).
QString spokenWordCheck(const Puzzle &puzzle);

// Says each word once: remembers the word the cursor was on when last asked.
class WordAnnouncer {
public:
    // The sentence of the cursor's word when it is another than the one it was on
    // when last asked; empty when it is the same, or the cursor is in no word.
    QString follow(const Puzzle &puzzle);
    // The next follow() says the cursor's word again.
    void forget() { said_.reset(); }

private:
    std::optional<std::pair<crossword::CellIndex, crossword::Direction>> said_;
};

// pickerButton(k) in a crossword of `alphabet`, e.g. "Буква «а»", "Очистить клетку",
// "Закрыть"; empty outside 1..34 and for a hidden button.
QString pickerButtonAccessibleName(int k, crossword::Alphabet alphabet);

} // namespace gridplay
