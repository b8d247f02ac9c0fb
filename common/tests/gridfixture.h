#pragma once
// Grids for tests, drawn as rows of text: "." an empty cell, any other character
// the letter of its cell.

#include "celltable.h"
#include "crossword.h"

#include <QList>
#include <QStringList>

inline crossword::CellTable gridOf(const QStringList &rows)
{
    crossword::CellTable cells;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != QLatin1Char('.'))
                cells(row * crossword::GRID_COLUMNS + column, crossword::CellTable::LETTER) = rows[row][column];
        }
    }
    return cells;
}

// A crossword drawn the same way, with numbers placed by row and column and a clue text.
struct Numbered {
    int row;    // from 1
    int column; // from 1
    QString number;
};

inline crossword::Crossword picture(const QStringList &rows, const QList<Numbered> &numbers = {},
                                    const QString &clues = QStringLiteral("1. Вопрос\r\n"))
{
    crossword::Crossword crossword;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const QChar c = rows[row][column];
            if (c != QLatin1Char('.'))
                crossword.cells(row * crossword::GRID_COLUMNS + column, 0) = QString(c);
        }
    }
    for (const Numbered &n : numbers)
        crossword.cells((n.row - 1) * crossword::GRID_COLUMNS + n.column - 1, 1) = n.number;
    crossword.clueText = clues;
    return crossword;
}

// A crossword with every word numbered and nothing to complain about.
inline crossword::Crossword soundCrossword()
{
    return picture({QStringLiteral("кот"), QStringLiteral(".с."), QStringLiteral(".а.")},
                   {{1, 1, QStringLiteral("1")}, {1, 2, QStringLiteral("2")}},
                   QStringLiteral("1. Мурлычет\r\n2. Жалит\r\n"));
}
