#pragma once
// The catalogue "list.txt": the names of the crosswords in the folder "Crs", one
// field each, in file order, duplicates kept. It is made by hand, so it is read as
// UTF-8 when it starts with a byte-order mark or is valid UTF-8 holding non-ASCII
// bytes, and as Windows-1251 otherwise. A line ends with CR LF, LF or a lone CR
// (old Mac editors): a name never holds a CR. A blank line gives no entry; a
// quoted empty name "" is still an entry.

#include "files/result.h"
#include "files/sequentialreader.h"
#include "text/textencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace crossword {

inline constexpr char CATALOGUE_FILE_NAME[] = "list.txt";
// Put beside list.txt by the teacher for a test: no hints in that catalogue.
inline constexpr char NO_HINTS_FILE_NAME[] = "no-hints";

// False when the catalogue in `folder` holds NO_HINTS_FILE_NAME.
bool hintsAllowed(const QString &folder);

// Why `folder` is no catalogue to open, in words that finish «Папка «…»: »: it is
// missing, not a folder, or holds no "list.txt" file; empty when it is one.
QString catalogueFolderProblem(const QString &folder);

// 16 000 names of the longest a file system allows (255 bytes and CR LF), some
// 300 000 of the usual length: more than a chooser can offer, read in a blink.
inline constexpr qint64 CATALOGUE_MAX_BYTES = 4 << 20;

QStringList parseCatalogue(const QByteArray &bytes);

// The bytes of the catalogue at `path`, refused above CATALOGUE_MAX_BYTES.
Result<QByteArray> loadCatalogue(const QString &path);

Result<QStringList> readCatalogue(const QString &path);

// A name that can only mean a file directly inside "Crs": not empty, no "/" or
// "\", not "." or "..".
bool isPlainFileName(const QString &name);

// The reason a catalogue entry is refused, or an empty string when it is plain.
QString plainNameProblem(const QString &name);

} // namespace crossword
