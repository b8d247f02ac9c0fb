#pragma once
// The hand-written source of one sample crossword, a UTF-8 text:
//
//   кошка..
//   о......          the grid: up to 23 lines of up to 20 cells, "." an empty
//   т......          cell, any other character the letter of its cell
//                    a blank line ends the grid
//   По горизонтали:
//   кошка: Домашнее животное, ловит мышей.
//   По вертикали:
//   кот: Муж кошки.
//
// Under each heading, one line per word: the answer, a colon, the clue. The clue
// numbers are not written: they follow from the grid.

#include "crossword/wordruns.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace crossword::examples {

struct SourceClue {
    QString answer;
    QString text;
    int line; // in the source, from 1
};

struct PuzzleSource {
    QStringList grid; // one string per row, from the top
    QList<SourceClue> across;
    QList<SourceClue> down;
};

// The source held by `text`. Lines that break its layout are added to
// `problems` ("строка 3: …") and left out.
PuzzleSource parsePuzzleSource(const QString &text, QStringList &problems);

} // namespace crossword::examples
