#pragma once
// Windows-1251, the single-byte code page of the crossword file and the catalogue.
// A fixed table rather than a named Qt converter: those exist only where Qt was
// built with ICU, and the programs must read the same bytes on every platform.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace crossword::windows1251 {

// Every byte has a character (0x98, unassigned by the code page, maps to U+0098),
// so decoding never fails and every byte sequence survives a round trip.
QString decode(QByteArrayView bytes);

// The byte for one UTF-16 unit, or nothing when the code page lacks the character.
std::optional<char> encodeUnit(char16_t unit);

// The first position in `text` whose character the code page cannot represent.
std::optional<qsizetype> firstUnencodable(QStringView text);

// Encodes text that firstUnencodable has accepted; an unencodable unit becomes '?'.
QByteArray encode(QStringView text);

} // namespace crossword::windows1251
