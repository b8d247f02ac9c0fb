#pragma once
// The lock every program takes while it reads, changes and writes "list.txt":
// without it two changes at once both start from the same list, and the later
// save drops the other's entry. It is the lock file "list.txt.lock" beside the
// list (QLockFile): a lock left behind by a program that died is taken over.
// Readers need none, since the list is only ever replaced whole.

#include "files/fileerror.h"

#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

namespace crossword {

// How long a change waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds CATALOGUE_LOCK_WAIT{5000};

class CatalogueLock {
public:
    explicit CatalogueLock(const QString &listPath);

    // Waits up to CATALOGUE_LOCK_WAIT; the error names the list and who holds it.
    // The lock is released when the object goes.
    [[nodiscard]] std::optional<FileError> acquire();

private:
    static constexpr int RETRY_PAUSE_MS = 20;
    FileError failure();

    QString listPath_;
    QLockFile lock_;
};

} // namespace crossword
