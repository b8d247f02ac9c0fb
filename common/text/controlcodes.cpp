/*
 * Copies text character by character, spelling control characters out as codes; the two public
 * functions differ only in whether a line feed passes unchanged.
 */
#include "text/controlcodes.h"

namespace crossword {

namespace {

QString withCodes(QStringView text, bool keepLineFeeds)
{
    QString shown;
    // A lower bound: each code puts six characters in place of one.
    shown.reserve(text.size());
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control && !(keepLineFeeds && c == QLatin1Char('\n')))
            shown += QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace

QString withControlsAsCodes(QStringView text)
{
    return withCodes(text, false);
}

QString linesWithControlsAsCodes(QStringView text)
{
    return withCodes(text, true);
}

} // namespace crossword
