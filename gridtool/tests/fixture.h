#pragma once
// Small crosswords for the tests, drawn as text: each string is a row from the
// top left, "." a cell without a letter, any other character the cell's letter.

#include "crossword.h"
#include "crosswordfile.h"
#include "windows1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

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

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeCrosswordFile(const QString &path, const crossword::Crossword &crossword)
{
    writeBytes(path, crossword::crosswordBytes(crossword));
}

inline QByteArray cp1251(const QString &text)
{
    return crossword::windows1251::encode(text);
}
