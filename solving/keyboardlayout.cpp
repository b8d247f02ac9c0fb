/*
 * Translates a character typed in the other keyboard layout by finding its place in one row of
 * keys and reading that place in the other.
 */
#include "keyboardlayout.h"

namespace gridplay {

// An index found in one row is used on the other.
static_assert(LATIN_KEYS.size() == RUSSIAN_KEYS.size());

std::optional<QChar> characterOnSameKey(QStringView text, crossword::Alphabet alphabet)
{
    const bool russian = alphabet == crossword::Alphabet::Russian;
    if (text.size() != 1)
        return std::nullopt;
    // «v» is at 27 in LATIN_KEYS, where RUSSIAN_KEYS has «м».
    const qsizetype at = (russian ? LATIN_KEYS : RUSSIAN_KEYS).indexOf(text.front());
    if (at < 0)
        return std::nullopt;
    return (russian ? RUSSIAN_KEYS : LATIN_KEYS)[at];
}

QString letterOnSameKey(QStringView text, crossword::Alphabet alphabet)
{
    const std::optional<QChar> character = characterOnSameKey(text, alphabet);
    if (!character)
        return {};
    const QString letter = crossword::pickerFolded(QStringView(&*character, 1));
    return crossword::isPickerLetter(letter, alphabet) ? letter : QString();
}

} // namespace gridplay
