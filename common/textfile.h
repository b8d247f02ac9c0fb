#pragma once
// Whole-file reading and atomic writing, with faults as FileError values.

#include "result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace crossword {

// The bytes of the file at `path`.
Result<QByteArray> loadFile(const QString &path);

// Replaces the file at `path` with `bytes` through QSaveFile: on any failure the
// earlier file, if there was one, stays exactly as it was.
[[nodiscard]] std::optional<FileError> saveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace crossword
