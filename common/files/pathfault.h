#pragma once
// Why a file could not be opened or must not be written, in the user's words: the
// system's error number and what stands at the path, turned into a FileError
// whose reason names the true cause (a folder without access, a name too long, a
// link that leads nowhere, a folder deleted while in use ...).

#include "files/fileerror.h"

#include <QString>

#include <optional>

#include <sys/types.h>

namespace crossword {

// `systemError` is the errno of a failed open or lstat of `path`.
FileError pathFault(FileError::Operation operation, const QString &path, int systemError);

// Something other than a folder or a regular file stands at `path`; `mode` is its st_mode.
FileError notRegularFile(FileError::Operation operation, const QString &path, mode_t mode);

// The text of the symbolic link at `path` as written in it, or an empty string
// when `path` is no link.
QString linkText(const QString &path);

// The folder part of `path`, "." for a bare name.
QString folderOf(const QString &path);

// Why the folder part of `path` cannot hold a new file: missing or deleted; nothing when it is there.
std::optional<FileError> folderFault(FileError::Operation operation, const QString &path);

} // namespace crossword
