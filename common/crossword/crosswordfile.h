#pragma once
// The crossword file: 460 records `"letter","number"` each ended by CR LF, then
// the clue text and one CR LF, all in Windows-1251.

#include "crossword/crossword.h"
#include "files/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace crossword {

inline constexpr char EDITOR_FILE_NAME[] = "crossword";
inline constexpr char CROSSWORD_FOLDER[] = "Crs";

// A classroom crossword takes a few kilobytes. The bound leaves room for clue
// texts of tens of megabytes (50 MB open whole) and keeps a read, with its text
// twice as large in memory, well inside what a school computer has.
inline constexpr qint64 CROSSWORD_MAX_BYTES = 64 << 20;

// The folder "Crs" and `name`, joined by the platform's separator.
QString crosswordPath(const QString &name);

// Why `crossword` cannot be written faithfully: a character outside Windows-1251
// anywhere, or a double quote in a letter or number (the format has no escape).
// The error names the cell (row, column from 1, which box) or the clue line.
std::optional<FileError> findUnwritable(const Crossword &crossword, const QString &path);

// The file's bytes; `crossword` must have passed findUnwritable.
QByteArray crosswordBytes(const Crossword &crossword);

// Checks, then replaces the file at `path` atomically. On any error nothing is
// written and an earlier file of that name is left as it was.
[[nodiscard]] std::optional<FileError> writeCrossword(const QString &path, const Crossword &crossword);

// The crossword held by `bytes`, read from the file `path` (named in errors). Fewer
// than 920 fields, or a letter longer than one character or a number longer than
// two, is an error.
Result<Crossword> parseCrossword(const QByteArray &bytes, const QString &path);

// The file at `path`, refused above CROSSWORD_MAX_BYTES, then parsed.
Result<Crossword> readCrossword(const QString &path);

} // namespace crossword
