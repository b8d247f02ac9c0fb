#pragma once
// What the benchmarks measure with: a crossword whose 460 cells all hold a letter
// and a number, a catalogue of names, and a throw-away current folder holding them
// as the solver expects to find them.

#include "crossword/crossword.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace bench {

// Every cell holds a Cyrillic letter of the picker and a number of one or two
// digits; the clue text has `clueLines` lines of about 40 characters.
crossword::Crossword fullCrossword(int clueLines);

// The crossword of the file at `path`; a fault in reading it is fatal.
crossword::Crossword readSample(const QString &path);

// The lines a clue pane full of clues shows.
inline constexpr int PANE_CLUE_LINES = 35;

// "кроссворд 1" .. "кроссворд <count>".
QStringList catalogueNames(int count);

// A temporary folder that is the current one for its lifetime, with "list.txt"
// and the crosswords of "Crs" written into it. A fault in writing them is fatal:
// a benchmark without its files would measure an error path.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    void writeCatalogue(const QStringList &names) const;
    void writeCrossword(const QString &name, const crossword::Crossword &crossword) const;

    // `name` inside the folder.
    QString filePath(const QString &name) const { return dir_.filePath(name); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

} // namespace bench
