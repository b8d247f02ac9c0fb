/*
 * Adds one name to the raw bytes of a catalogue, keeping the existing bytes, the encoding and the
 * style of line end. A refusal carries a reason and no bytes.
 */
#include "catalogueentry.h"

#include "catalogue.h"
#include "windows1251.h"

namespace gridtool {

namespace {

using crossword::TextEncoding;

bool needsQuotes(const QString &name)
{
    return name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'))
        || name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '));
}

// One "\r\n" anywhere decides for "\r\n"; a bare "\n" is used only where no "\r\n" occurs. An
// empty catalogue gets "\r\n".
QByteArray lineEndOf(const QByteArray &catalogue)
{
    if (!catalogue.contains("\r\n") && catalogue.contains('\n'))
        return "\n";
    return "\r\n";
}

CatalogueEntry refused(const QString &reason)
{
    return {{}, reason};
}

} // namespace

CatalogueEntry appendCatalogueName(const QByteArray &catalogue, const QString &name)
{
    if (name.contains(QLatin1Char('"')))
        return refused(QStringLiteral("в имени «%1» есть двойная кавычка, а в списке её записать нельзя").arg(name));
    const TextEncoding encoding = crossword::detectEncoding(catalogue);
    if (encoding == TextEncoding::Windows1251) {
        // A character stored as a surrogate pair is cut out as two units, since half of it would
        // not be readable in the message.
        if (auto at = crossword::windows1251::firstUnencodable(name))
            return refused(QStringLiteral("в имени «%1» есть знак «%2», которого нет в кодировке списка Windows-1251")
                               .arg(name, name.mid(*at, name.at(*at).isHighSurrogate() ? 2 : 1)));
    }
    const QString field = needsQuotes(name) ? QLatin1Char('"') + name + QLatin1Char('"') : name;
    const QByteArray lineEnd = lineEndOf(catalogue);
    QByteArray bytes = catalogue;
    // Without this the new name would join an unfinished last line: "a" plus the name b becomes
    // "a\r\nb\r\n".
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += lineEnd;
    bytes += encoding == TextEncoding::Utf8 ? field.toUtf8() : crossword::windows1251::encode(field);
    bytes += lineEnd;
    // Proves the result by reading it back: the old names must come out unchanged with the new one
    // after them. A quote left open at the end of the list, for instance, could swallow the
    // addition.
    if (crossword::parseCatalogue(bytes) != crossword::parseCatalogue(catalogue) + QStringList{name})
        return refused(QStringLiteral("с новым именем список читался бы иначе; проверьте кавычки в конце списка"));
    return {bytes, {}};
}

} // namespace gridtool
