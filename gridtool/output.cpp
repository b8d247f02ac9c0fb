/*
 * Sends text to the terminal as UTF-8, first turning control characters into codes; print() builds
 * on printText(), and complain() does the same for stderr. write() skips that step and emits bytes
 * unchanged.
 */
#include "output.h"

#include "text/controlcodes.h"

#include <QDir>

namespace gridtool {

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void printText(const QString &text)
{
    write(stdout, crossword::linesWithControlsAsCodes(text).toUtf8());
}

void print(const QString &text)
{
    printText(text + QLatin1Char('\n'));
}

void complain(const QString &text)
{
    write(stderr, (crossword::linesWithControlsAsCodes(text) + QLatin1Char('\n')).toUtf8());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace gridtool
