#pragma once
// The two encodings of the kit's text files, and how a hand-made text is told
// apart: UTF-8 when it starts with a byte-order mark or is valid UTF-8 holding
// non-ASCII bytes, Windows-1251 otherwise.

#include <QByteArray>

namespace crossword {

enum class TextEncoding { Windows1251, Utf8 };

inline constexpr char UTF8_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

TextEncoding detectEncoding(const QByteArray &bytes);

} // namespace crossword
