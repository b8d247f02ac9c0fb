#pragma once
// The check of a catalogue folder: "list.txt" readable and not empty, every name
// plain, listed once and leading to a crossword the solver can read, the
// problems of each crossword, the spelling of its answers, names that look like
// a class switch but are none and, when asked, the words of its clue text.

#include "problem.h"

#include <QList>
#include <QString>

namespace gridtool {

struct CatalogueReport {
    int listed = 0; // entries of "list.txt", duplicates included
    int read = 0;   // crosswords read without error, each name once
    QList<Problem> problems;
    QList<Problem> hints;   // unknown words of the clue texts, when they were checked
    QList<Problem> warnings; // clues that give their answers away
    QString unsoughtNote;   // hints left without the corrections looked for, if any
    QString spellingNote;   // why the spelling was not checked; empty when it was

    // The last line of the report, in Russian.
    QString summary() const;
};

// `folder`/list.txt and `folder`/Crs/NAME, "." meaning the current folder.
QString pathInFolder(const QString &folder, const QString &relative);

CatalogueReport checkCatalogue(const QString &folder, bool clueSpelling = false);

} // namespace gridtool
