#include "progresslock.h"

#include <QDir>
#include <QFileInfo>

namespace gridplay {

ProgressLock::ProgressLock(const QString &progressPath)
    : folder_(QFileInfo(progressPath).path()), lock_(progressPath + QStringLiteral(".lock"))
{
    // A window may stay open all day: only a holder that is gone frees the lock.
    lock_.setStaleLockTime(0);
}

bool ProgressLock::take()
{
    QDir().mkpath(folder_);
    return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

} // namespace gridplay
