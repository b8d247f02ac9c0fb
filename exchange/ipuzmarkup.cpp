/*
 * Converts text between the form ipuz fields use and the plain text of the program. Each direction
 * relies on the order of its replacements: escaping lists CR LF before LF, and reading turns break
 * tags into line ends, drops the remaining tags and decodes character references last.
 */
#include "ipuzmarkup.h"

#include "text/textreplace.h"

#include <QHash>
#include <QRegularExpression>

namespace crossword {

namespace {

// "amp", "#38" or "#x26" as the character it names; nothing for an unknown name.
QString referencedCharacter(const QString &name)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QString(QChar(0x00A0))},
    };
    if (!name.startsWith(QLatin1Char('#')))
        return named.value(name);
    bool ok = false;
    const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
    const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, numbers above U+10FFFF and surrogates name no character; the empty result makes the
    // caller leave such a reference as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

QString decodedReferences(const QString &text)
{
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    QString decoded;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : reference.globalMatch(text)) {
        const QString character = referencedCharacter(match.captured(1));
        // `from` stays put, so an unknown "&foo;" is copied unchanged with the text that follows
        // it.
        if (character.isEmpty())
            continue;
        decoded += QStringView(text).sliced(from, match.capturedStart() - from);
        decoded += character;
        from = match.capturedEnd();
    }
    decoded += QStringView(text).sliced(from);
    return decoded;
}

} // namespace

QString toIpuzMarkup(QStringView text)
{
    // One pass, because a later replacement of "&" would turn a fresh "&lt;" into "&amp;lt;".
    return replacedInOnePass(text, {{u"\r\n", u"<br/>"},
                                    {u"\n", u"<br/>"},
                                    {u"<", u"&lt;"},
                                    {u">", u"&gt;"},
                                    {u"&", u"&amp;"},
                                    {u"\"", u"&quot;"}});
}

QString fromIpuzMarkup(QString markup)
{
    static const QRegularExpression lineBreak(QStringLiteral(R"(<br\s*/?>|\r\n|\n)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral(R"(</?[a-zA-Z][^<>]*>)"));
    if (!markup.contains(QLatin1Char('<')) && !markup.contains(QLatin1Char('&'))) {
        if (!markup.contains(QLatin1Char('\n')))
            return markup;
        // CR LF maps to itself so that its LF does not gain a second CR.
        return replacedInOnePass(markup, {{u"\r\n", u"\r\n"}, {u"\n", u"\r\n"}});
    }
    QString text = std::move(markup);
    text.replace(lineBreak, QStringLiteral("\n"));
    // Tags go before decoding, so "&lt;i&gt;" survives as the visible text "<i>".
    text.remove(tag);
    return replacedInOnePass(decodedReferences(text), {{u"\n", u"\r\n"}});
}

} // namespace crossword
