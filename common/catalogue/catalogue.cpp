/*
 * Reads the crossword list into names, and checks names and folders before they are used.
 * readCatalogue chains loadCatalogue, which caps the size, with parseCatalogue, which picks the
 * encoding, drops the byte-order mark and splits the fields. Parsing does not judge the names: an
 * entry such as ".." comes through, and plainNameProblem is what refuses it. The functions that
 * look for a problem return an empty string when there is none.
 */
#include "catalogue/catalogue.h"

#include <QDir>
#include <QFileInfo>

#include "files/textfile.h"

namespace crossword {

// The sequential reader ends lines at CR LF or LF only; a lone CR becomes an LF.
static QByteArray withLoneCrAsLf(QByteArray bytes)
{
    // In "a\rb\r\nc" the first CR becomes an LF and the second stays, since an LF follows it. The
    // size test comes first so that a CR in the last place is not looked past.
    for (qsizetype at = bytes.indexOf('\r'); at >= 0; at = bytes.indexOf('\r', at + 1)) {
        if (at + 1 == bytes.size() || bytes[at + 1] != '\n')
            bytes[at] = '\n';
    }
    return bytes;
}

QStringList parseCatalogue(const QByteArray &bytes)
{
    // Detection sees the bytes with their mark, because the mark itself decides for UTF-8; it is
    // cut off afterwards so that it does not become part of the first name.
    const TextEncoding encoding = detectEncoding(bytes);
    const bool hasMark = bytes.startsWith(UTF8_BYTE_ORDER_MARK);
    SequentialReader reader(withLoneCrAsLf(hasMark ? bytes.sliced(qstrlen(UTF8_BYTE_ORDER_MARK)) : bytes), encoding);
    QStringList names;
    while (auto field = reader.readFieldWithQuoting()) {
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

QString plainNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("имя кроссворда пустое");
    // Both separators are refused on every platform, even where a backslash is legal in a file
    // name.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("в имени «%1» есть знак «/» или «\\», а имя должно быть просто именем файла в папке «Crs»").arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("«%1» — не имя файла").arg(name);
    return {};
}

bool hintsAllowed(const QString &folder)
{
    // Mere presence counts: the marker's content is not read, and a folder of that name works too.
    return !QFileInfo::exists(QDir(folder).filePath(QLatin1String(NO_HINTS_FILE_NAME)));
}

QString catalogueFolderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    // Existence is tested before the kind, because isDir() is also false for a missing path. For
    // the list the order is turned round, because exists() is also true for a folder.
    if (!info.exists())
        return QStringLiteral("такой папки нет");
    if (!info.isDir())
        return QStringLiteral("это файл, а не папка");
    const QFileInfo list(QDir(folder).filePath(QLatin1String(CATALOGUE_FILE_NAME)));
    if (list.isDir())
        return QStringLiteral("«%1» в ней — папка, а не файл").arg(QLatin1String(CATALOGUE_FILE_NAME));
    if (!list.exists())
        return QStringLiteral("в ней нет файла «%1», это не каталог кроссвордов").arg(QLatin1String(CATALOGUE_FILE_NAME));
    return {};
}

bool isPlainFileName(const QString &name)
{
    return plainNameProblem(name).isEmpty();
}

} // namespace crossword
