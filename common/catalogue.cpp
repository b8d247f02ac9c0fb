/*
 * Reads a list of crossword names and judges whether a name may serve as a file name.
 * readCatalogue() loads the bytes up to a size limit, and parseCatalogue() guesses their encoding,
 * evens out line ends and collects the fields. Names are not checked on the way: that is left to
 * callers of plainNameProblem().
 */
#include "catalogue.h"

#include <QDir>
#include <QFileInfo>

#include "textfile.h"

#include <QStringDecoder>

namespace crossword {

static const QByteArray utf8ByteOrderMark("\xEF\xBB\xBF");

static bool isAscii(const QByteArray &bytes)
{
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

static bool isValidUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error. The decoding happens on conversion
    // to QString, so hasError() means nothing without `text`.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8ByteOrderMark))
        return TextEncoding::Utf8;
    // Pure ASCII falls through to Windows-1251, which reads it the same way.
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return TextEncoding::Utf8;
    return TextEncoding::Windows1251;
}

// The sequential reader ends lines at CR LF or LF only; a lone CR becomes an LF.
static QByteArray withLoneCrAsLf(QByteArray bytes)
{
    for (qsizetype at = bytes.indexOf('\r'); at >= 0; at = bytes.indexOf('\r', at + 1)) {
        if (at + 1 == bytes.size() || bytes[at + 1] != '\n')
            bytes[at] = '\n';
    }
    return bytes;
}

QStringList parseCatalogue(const QByteArray &bytes)
{
    const TextEncoding encoding = detectEncoding(bytes);
    const bool hasMark = bytes.startsWith(utf8ByteOrderMark);
    // The mark is cut off, or it would become part of the first name.
    SequentialReader reader(withLoneCrAsLf(hasMark ? bytes.sliced(utf8ByteOrderMark.size()) : bytes), encoding);
    QStringList names;
    while (auto field = reader.readFieldWithQuoting()) {
        // Blank lines are dropped, but a quoted empty name is kept.
        if (field->quoted || !field->text.isEmpty())
            names.append(std::move(field->text));
    }
    return names;
}

Result<QByteArray> loadCatalogue(const QString &path)
{
    return loadFile(path, CATALOGUE_MAX_BYTES);
}

Result<QStringList> readCatalogue(const QString &path)
{
    Result<QByteArray> bytes = loadCatalogue(path);
    if (!bytes)
        return bytes.error();
    return parseCatalogue(bytes.value());
}

// An empty result means the name is fine.
QString plainNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("имя кроссворда пустое");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("в имени «%1» есть знак «/» или «\\», а имя должно быть просто именем файла в папке «Crs»").arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("«%1» — не имя файла").arg(name);
    return {};
}

bool hintsAllowed(const QString &folder)
{
    return !QFileInfo::exists(QDir(folder).filePath(QLatin1String(NO_HINTS_FILE_NAME)));
}

bool isPlainFileName(const QString &name)
{
    return plainNameProblem(name).isEmpty();
}

} // namespace crossword
