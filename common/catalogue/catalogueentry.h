#pragma once
// Writing "list.txt": a new list of names, or one name added to a hand-made list
// without disturbing what is there.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace crossword {

// The bytes of a new "list.txt": each name as a line ended by CR LF, in Windows-1251.
QByteArray catalogueBytes(const QStringList &names);

// The catalogue's bytes with `name` as a new last entry, or why that cannot be.
struct CatalogueEntry {
    QByteArray bytes;
    QString refusal; // a Russian phrase; empty when `bytes` holds the new catalogue
};

// Keeps every existing byte, adds a line end first when the file lacks a final
// one, and writes the name in the file's own encoding and line ends (CR LF for a
// new file), quoted when it holds a comma or a line end or has blanks at its
// ends. Refuses a double quote (the format has no escape), a character the
// encoding lacks, and any addition that would change how the earlier entries read
// (an unclosed quote at the end of the file, say).
CatalogueEntry appendCatalogueName(const QByteArray &catalogue, const QString &name);

} // namespace crossword
