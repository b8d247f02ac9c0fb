#pragma once
// Whole-file reading and atomic writing, with faults as FileError values. Only
// regular files are read or written: a FIFO, a device or a socket is refused, and
// never waited on or replaced. A save never goes through a symbolic link.

#include "files/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace crossword {

// The bytes of the file at `path`, refused without reading when it holds more
// than `maxBytes`; a file whose size the system misreports is read up to the
// bound and no further. The file is opened without blocking.
Result<QByteArray> loadFile(const QString &path, qint64 maxBytes);

// Why a save to `path` would be refused before anything is written: no name, a
// symbolic link (leading anywhere or nowhere), a folder or anything else that is
// not a regular file, a missing or deleted folder, no right to write.
[[nodiscard]] std::optional<FileError> checkSaveTarget(const QString &path);

// Appends `bytes` in one write to the regular file at `path`, created when
// missing, with `header` in front when the file is empty, so that processes
// appending at once lose nothing. The file is opened without following a link or
// waiting on a FIFO, and judged by what was opened: written only when it is a
// regular file of this user with no other name. Whatever is swapped in at `path`
// meanwhile is refused, never written to or waited on. A new file gets `newFileMode`
// (less the umask, or as the folder's default access list has it).
[[nodiscard]] std::optional<FileError> appendToFile(const QString &path, const QByteArray &header,
                                                    const QByteArray &bytes, unsigned newFileMode = 0666);

// Replaces the file at `path` with `bytes` through QSaveFile, after
// checkSaveTarget: on any failure the earlier file, if there was one, stays
// exactly as it was.
[[nodiscard]] std::optional<FileError> saveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace crossword
