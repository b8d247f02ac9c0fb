#pragma once
// Accessible names in Russian, so that a screen reader can follow the puzzle.
// Rows and columns are counted from 1, as a student would say them.

#include "crossword/grid.h"
#include "crossword/pickeralphabet.h"

#include <QString>

namespace gridplay {

// Letter label of cell i: its row, column, clue number (if any) and what the student
// has put in, e.g. "Клетка: строка 3, столбец 5, номер 12, буква «а»".
QString cellAccessibleName(crossword::CellIndex i, const QString &number, const QString &entry);

// Number label of cell i, e.g. "Номер 12: строка 3, столбец 5".
QString numberAccessibleName(crossword::CellIndex i, const QString &number);

// pickerButton(k) in a crossword of `alphabet`, e.g. "Буква «а»", "Очистить клетку",
// "Закрыть"; empty outside 1..34 and for a hidden button.
QString pickerButtonAccessibleName(int k, crossword::Alphabet alphabet);

} // namespace gridplay
