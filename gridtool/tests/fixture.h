#pragma once
// Files for the tests of gridtool, and the poppler tools that read its PDF sheets;
// the crosswords themselves come from gridfixture.h.

#include "gridfixture.h"
#include "pdftext.h" // popplerOutput

#include "crossword/crossword.h"
#include "crossword/crosswordfile.h"
#include "text/windows1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <optional>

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

