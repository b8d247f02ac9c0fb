/*
 * Tells by canonical path whether two names lead to one file.
 */
#include "samefile.h"

#include <QFileInfo>

namespace gridtool {

bool isSameFile(const QString &in, const QString &out)
{
    // Missing files have an empty canonical path, so without the exists() check two of them would
    // compare equal.
    return QFileInfo::exists(in) && QFileInfo(out).canonicalFilePath() == QFileInfo(in).canonicalFilePath();
}

} // namespace gridtool
