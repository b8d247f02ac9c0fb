#pragma once
// The other keyboard layout: a pupil whose keyboard is still in the Latin layout
// types «vjhrjdm» for «морковь». On a Russian crossword a character of the US
// layout stands for the Russian letter on the same key of ЙЦУКЕН, on an English
// crossword a Russian letter for the Latin letter on its key. The web page's
// script holds the same two rows of keys, checked against these.

#include "crossword/pickeralphabet.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace gridplay {

// The characters of the keys, the US layout's and ЙЦУКЕН's at the same places,
// without and with Shift.
inline constexpr QStringView LATIN_KEYS = u"`qwertyuiop[]asdfghjkl;'zxcvbnm,.~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>";
inline constexpr QStringView RUSSIAN_KEYS = u"ёйцукенгшщзхъфывапролджэячсмитьбюЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ";

// The character the key that typed `text` bears in the layout of `alphabet`, when
// `text` is one character of the other layout: «м» for «v» on a Russian crossword.
std::optional<QChar> characterOnSameKey(QStringView text, crossword::Alphabet alphabet);

// The picker letter the key that typed `text` bears in the layout of `alphabet`,
// as the picker writes it (lower case, «е» for «ё»), when `text` is one character
// of the other layout; empty when it is not, or that key bears no letter there
// («х» on an English crossword is «[»).
QString letterOnSameKey(QStringView text, crossword::Alphabet alphabet);

} // namespace gridplay
