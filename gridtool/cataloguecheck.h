#pragma once
// The check of a catalogue folder: "list.txt" readable and not empty, every name
// plain, listed once and leading to a crossword the solver can read, and the
// problems of each crossword.

#include "problem.h"

#include <QList>
#include <QString>

namespace gridtool {

struct CatalogueReport {
    int listed = 0; // entries of "list.txt", duplicates included
    int read = 0;   // crosswords read without error, each name once
    QList<Problem> problems;

    // The last line of the report, in Russian.
    QString summary() const;
};

// `folder`/list.txt and `folder`/Crs/NAME, "." meaning the current folder.
QString pathInFolder(const QString &folder, const QString &relative);

CatalogueReport checkCatalogue(const QString &folder);

} // namespace gridtool
