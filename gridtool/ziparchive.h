#pragma once
// A zip archive made in memory with minizip (zlib's contrib, a Debian package of
// its own): each file deflated, stamped with the time it was packed.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace gridtool {

// The archive of `files`, each a name inside the archive (ASCII) and its bytes.
QByteArray zipArchive(const QList<std::pair<QString, QByteArray>> &files);

} // namespace gridtool
