/*
 * Builds the bytes of a new list, or of an existing list with one name added at its end.
 * appendCatalogueName first refuses what the format or the encoding cannot hold, then appends the
 * name, then parses the old and the new bytes and compares them. The caller gets either bytes or a
 * refusal, and saving the bytes is left to it.
 */
#include "catalogue/catalogueentry.h"

#include "catalogue/catalogue.h"
#include "files/sequentialwriter.h"
#include "text/windows1251.h"

namespace crossword {

namespace {

// An empty name gets no quotes, so its line is blank and reads as no entry; the comparison in
// appendCatalogueName then refuses it.
bool needsQuotes(const QString &name)
{
    return name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'))
        || name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '));
}

QByteArray lineEndOf(const QByteArray &catalogue)
{
    // CR LF is looked for first because it contains both of the other line ends. A list of mixed
    // line ends that has one CR LF anywhere is therefore continued with CR LF.
    if (catalogue.contains("\r\n"))
        return "\r\n";
    if (catalogue.contains('\n'))
        return "\n";
    if (catalogue.contains('\r'))
        return "\r";
    return "\r\n";
}

CatalogueEntry refused(const QString &reason)
{
    return {{}, reason};
}

} // namespace

QByteArray catalogueBytes(const QStringList &names)
{
    SequentialWriter writer;
    for (const QString &name : names)
        writer.printLine(name);
    return writer.bytes();
}

CatalogueEntry appendCatalogueName(const QByteArray &catalogue, const QString &name)
{
    if (name.contains(QLatin1Char('"')))
        return refused(QStringLiteral("в имени «%1» есть двойная кавычка, а в списке её записать нельзя").arg(name));
    if (name.contains(QLatin1Char('\r')))
        return refused(QStringLiteral("в имени есть знак CR (U+000D), а в списке он значит конец строки"));
    const TextEncoding encoding = detectEncoding(catalogue);
    if (encoding == TextEncoding::Windows1251) {
        // A list of plain ASCII counts as Windows-1251 too, so it cannot take a name outside that
        // encoding. A character made of a surrogate pair is quoted as two units, or the message
        // would show half of it.
        if (auto at = windows1251::firstUnencodable(name))
            return refused(QStringLiteral("в имени «%1» есть знак «%2», которого нет в кодировке списка Windows-1251")
                               .arg(name, name.mid(*at, name.at(*at).isHighSurrogate() ? 2 : 1)));
    }
    const QString field = needsQuotes(name) ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    const QByteArray lineEnd = lineEndOf(catalogue);
    QByteArray bytes = catalogue;
    // Without this, a list ending in "cat" with no line end would turn the new name "dog" into
    // "catdog".
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += lineEnd;
    bytes += encoding == TextEncoding::Utf8 ? field.toUtf8() : windows1251::encode(field);
    bytes += lineEnd;
    // The new bytes can also change the detected encoding: "Рђ" added to an ASCII list is written
    // as D0 90, which is valid UTF-8 for "А", so the name would read back wrong and is refused.
    if (parseCatalogue(bytes) != parseCatalogue(catalogue) + QStringList{name})
        return refused(QStringLiteral("с новым именем список читался бы иначе; проверьте кавычки в конце списка"));
    return {bytes, {}};
}

} // namespace crossword
