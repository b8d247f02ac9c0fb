#pragma once
// The letters a student can enter: those of the solver's letter picker, in the
// order of its buttons. A crossword's alphabet is the one its answers are
// written in: Russian (lower-case а to я; ё has no button) or English (a to z).

#include "crossword/celltable.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace crossword {

enum class Alphabet { Russian, English };

inline constexpr QStringView RUSSIAN_LETTERS = u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
inline constexpr QStringView ENGLISH_LETTERS = u"abcdefghijklmnopqrstuvwxyz";

// The picker's letters of `alphabet`, in the order of its buttons.
constexpr QStringView pickerLetters(Alphabet alphabet)
{
    return alphabet == Alphabet::English ? ENGLISH_LETTERS : RUSSIAN_LETTERS;
}

// True when `letter` is exactly one character of the picker's letters of `alphabet`.
inline bool isPickerLetter(QStringView letter, Alphabet alphabet)
{
    return letter.size() == 1 && pickerLetters(alphabet).contains(letter.front());
}

// What a student means by `letter`: lower case, and «е» for «ё», as Russian
// crosswords write it. A picker letter when the answer can be entered at all.
inline QString pickerFolded(QStringView letter)
{
    QString folded = letter.toString().toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

// The alphabet whose picker has `c` once folded (any case, «ё» too); none for a
// digit, a sign or a letter of neither.
std::optional<Alphabet> alphabetOfLetter(QChar c);

// The alphabet of a crossword: English when more of its answer letters belong to
// the English picker than to the Russian one, Russian otherwise (an empty grid
// too, as every crossword was before English ones).
Alphabet alphabetOf(const CellTable &cells);

} // namespace crossword
