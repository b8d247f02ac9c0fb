#include "keyboardlayout.h"

namespace gridplay {

static_assert(LATIN_KEYS.size() == RUSSIAN_KEYS.size());

QString letterOnSameKey(QStringView text, crossword::Alphabet alphabet)
{
    const bool russian = alphabet == crossword::Alphabet::Russian;
    if (text.size() != 1)
        return {};
    const qsizetype at = (russian ? LATIN_KEYS : RUSSIAN_KEYS).indexOf(text.front());
    if (at < 0)
        return {};
    const QString letter = crossword::pickerFolded(QStringView(russian ? RUSSIAN_KEYS : LATIN_KEYS).sliced(at, 1));
    return crossword::isPickerLetter(letter, alphabet) ? letter : QString();
}

} // namespace gridplay
