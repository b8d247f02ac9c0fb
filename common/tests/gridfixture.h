#pragma once
// Grids and crosswords for tests, drawn as text: each string a row from the top
// left, "." a cell without a letter, any other character the letter of its cell.
// Clue numbers are given by the row and column of their cell, counted from 1 as
// the checks name places.

#include "crossword/celltable.h"
#include "crossword/crossword.h"
#include "crossword/grid.h"

#include <QList>
#include <QStringList>

struct NumberAt {
    int row;
    int column;
    QString number;
};

inline crossword::CellTable gridOf(const QStringList &rows, const QList<NumberAt> &numbers = {})
{
    crossword::CellTable cells;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != QLatin1Char('.'))
                cells(crossword::cellAt(row, column), crossword::CellTable::LETTER) = rows[row][column];
        }
    }
    for (const NumberAt &at : numbers)
        cells(crossword::cellAt(at.row - 1, at.column - 1), crossword::CellTable::NUMBER) = at.number;
    return cells;
}

inline crossword::Crossword crosswordOf(const QStringList &rows, const QList<NumberAt> &numbers = {},
                                        const QString &clueText = {})
{
    return {gridOf(rows, numbers), clueText};
}

// The clue text of a crossword whose clues are not what a test is about.
inline const QString ONE_CLUE = QStringLiteral("1. Вопрос\r\n");

// A crossword with every word numbered and nothing to complain about.
inline crossword::Crossword soundCrossword()
{
    return crosswordOf({QStringLiteral("кот"), QStringLiteral(".с."), QStringLiteral(".а.")},
                       {{1, 1, QStringLiteral("1")}, {1, 2, QStringLiteral("2")}},
                       QStringLiteral("1. Мурлычет\r\n2. Жалит\r\n"));
}
