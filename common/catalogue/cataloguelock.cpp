/*
 * Holds a lock file beside the list while the list is being changed, and turns a failed attempt
 * into an error that tells the user what to do. Constructing the object only names the lock file;
 * acquire() has to be called, and its result checked, before the list is read. The object must
 * then outlive the save, because its destruction releases the lock.
 */
#include "catalogue/cataloguelock.h"

#include "files/pathfault.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace crossword {

CatalogueLock::CatalogueLock(const QString &listPath)
    : listPath_(listPath), lock_(listPath + QStringLiteral(".lock"))
{
}

// Blocks the calling thread, asleep between tries, for about five seconds at worst.
std::optional<FileError> CatalogueLock::acquire()
{
    // QLockFile's own wait doubles its pauses (0.1 s, 0.2 s, ... 3.2 s), so among
    // many waiters some try only a few times; short even pauses give each a fair turn.
    const QDeadlineTimer deadline(CATALOGUE_LOCK_WAIT);
    // tryLock(0) returns at once, so all the waiting is done by this loop. The first try comes
    // before any look at the deadline.
    while (!lock_.tryLock(0)) {
        // Only a lock held by someone else is worth waiting for; other errors, such as a folder
        // that cannot be written, end the loop at the first try.
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return failure();
        QThread::msleep(RETRY_PAUSE_MS);
    }
    return std::nullopt;
}

FileError CatalogueLock::failure()
{
    // Asked before the lock's own error, since trouble with the folder also makes locking fail and
    // is the more useful thing to report.
    if (auto error = folderFault(FileError::Operation::Write, listPath_))
        return *error;
    const QString lockFile = QDir::toNativeSeparators(listPath_ + QStringLiteral(".lock"));
    qint64 pid = 0;
    QString host;
    QString program;
    switch (lock_.error()) {
    case QLockFile::LockFailedError: {
        // The holder's details may be unreadable, for instance when it has just let go; the
        // message then does without them.
        const QString holder = lock_.getLockInfo(&pid, &host, &program)
                                   ? QStringLiteral(" (%1, процесс %2 на «%3»)").arg(program).arg(pid).arg(host)
                                   : QString();
        // The wait is told in whole seconds: 5000 ms gives 5.
        return {FileError::Operation::Write, FileError::Kind::Busy, listPath_,
                QStringLiteral("список меняет другая программа%1 уже дольше %2 с; попробуйте ещё раз позже, "
                               "а если никто его не меняет, удалите файл «%3»")
                    .arg(holder)
                    .arg(CATALOGUE_LOCK_WAIT.count() / 1000)
                    .arg(lockFile)};
    }
    case QLockFile::PermissionError:
        return {FileError::Operation::Write, FileError::Kind::NoAccess, listPath_,
                QStringLiteral("не удаётся создать файл блокировки «%1»: в папку нельзя записывать").arg(lockFile)};
    default:
        return {FileError::Operation::Write, FileError::Kind::CannotOpen, listPath_,
                QStringLiteral("не удаётся создать файл блокировки «%1»").arg(lockFile)};
    }
}

} // namespace crossword
