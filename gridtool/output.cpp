/*
 * Turns text into UTF-8 bytes and passes them to one fwrite call, so print and complain differ
 * only in the stream they name.
 */
#include "output.h"

#include <QDir>

namespace gridtool {

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void print(const QString &text)
{
    write(stdout, (text + QLatin1Char('\n')).toUtf8());
}

void complain(const QString &text)
{
    write(stderr, (text + QLatin1Char('\n')).toUtf8());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace gridtool
