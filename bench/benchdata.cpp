/*
 * Builds crosswords and catalogue names from fixed formulas, so that repeated runs measure the
 * same input, and writes them into a temporary folder made current. A BenchFolder must exist
 * before anything is written, and its constructor makes the subfolder for crosswords. A fault ends
 * the process through fail(), so callers get no error to handle.
 */
#include "benchdata.h"

#include "catalogue/catalogue.h"
#include "crossword/crosswordfile.h"
#include "files/sequentialwriter.h"
#include "files/textfile.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

const QString LETTERS = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "bench: %s\n", qUtf8Printable(what));
    std::exit(EXIT_FAILURE);
}

QString clueLine(int line)
{
    return QStringLiteral("%1. Слово из клеток, что начинаются здесь (%2)").arg(line + 1).arg(line % 9 + 3);
}

} // namespace

crossword::Crossword fullCrossword(int clueLines)
{
    crossword::Crossword result;
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        // Both values wrap round: cell 32 gets the first letter again, and cell 99 gets number 1
        // after cell 98's 99.
        result.cells(i, crossword::CellTable::LETTER) = LETTERS.at(i % LETTERS.size());
        result.cells(i, crossword::CellTable::NUMBER) = QString::number(i % 99 + 1);
    }
    QStringList lines;
    lines.reserve(clueLines);
    for (int line = 0; line < clueLines; ++line)
        lines << clueLine(line);
    // No line end follows the last clue, and 0 lines give an empty text.
    result.clueText = lines.join(QLatin1String("\r\n"));
    return result;
}

crossword::Crossword readSample(const QString &path)
{
    crossword::Result<crossword::Crossword> read = crossword::readCrossword(path);
    if (!read)
        fail(read.error().message());
    return read.value();
}

QStringList catalogueNames(int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("кроссворд %1").arg(n);
    return names;
}

BenchFolder::BenchFolder() : previous_(QDir::currentPath())
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QLatin1String(crossword::CROSSWORD_FOLDER)))
        fail(QStringLiteral("cannot make a temporary folder"));
    QDir::setCurrent(dir_.path());
}

BenchFolder::~BenchFolder()
{
    // Runs before dir_ is destroyed, so the process has left the temporary folder when
    // QTemporaryDir removes it.
    QDir::setCurrent(previous_);
}

void BenchFolder::writeCatalogue(const QStringList &names) const
{
    crossword::SequentialWriter writer;
    for (const QString &name : names)
        writer.printLine(name);
    if (auto error = crossword::saveFileAtomically(filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)), writer.bytes()))
        fail(error->message());
}

void BenchFolder::writeCrossword(const QString &name, const crossword::Crossword &crossword) const
{
    if (auto error = crossword::writeCrossword(filePath(crossword::crosswordPath(name)), crossword))
        fail(error->message());
}

} // namespace bench
