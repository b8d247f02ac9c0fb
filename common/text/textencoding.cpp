/*
 * Chooses between two encodings from the bytes alone, by checks in turn: the byte-order mark, then
 * non-ASCII bytes, then UTF-8 validity.
 */
#include "text/textencoding.h"

#include <QStringDecoder>

namespace crossword {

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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens only on conversion to QString; without this variable hasError() would have
    // nothing to report.
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(UTF8_BYTE_ORDER_MARK))
        return TextEncoding::Utf8;
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return TextEncoding::Utf8;
    return TextEncoding::Windows1251;
}

} // namespace crossword
