/*
 * Turns the typed text into a cleaned path, trying blank, home, absolute and bare name in that
 * order.
 */
#include "catalogueplace.h"

#include <QDir>
#include <QFileInfo>

namespace gridmake {

QString cataloguePlace(const QString &typed, const QString &lastCatalogue, const QString &home)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(home + text.mid(1));
    if (QDir::isAbsolutePath(text))
        return QDir::cleanPath(text);
    // Cleaning drops a trailing slash, which would make path() return the catalogue itself:
    // /srv/a/5a/ gives /srv/a.
    const QString base = lastCatalogue.isEmpty() ? home : QFileInfo(QDir::cleanPath(lastCatalogue)).path();
    return QDir::cleanPath(QDir(base).filePath(text));
}

} // namespace gridmake
