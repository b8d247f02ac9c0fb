#pragma once
// The letters a student can enter: those of the solver's letter picker, in the
// order of its buttons. Lower-case а to я; ё has no button.

#include <QString>
#include <QStringView>

namespace crossword {

inline constexpr QStringView PICKER_ALPHABET = u"абвгдежзийклмнопрстуфхцчшщъыьэюя";

// True when `letter` is exactly one character of PICKER_ALPHABET.
inline bool isPickerLetter(QStringView letter)
{
    return letter.size() == 1 && PICKER_ALPHABET.contains(letter.front());
}

// What a student means by `letter`: lower case, and «е» for «ё», as Russian
// crosswords write it. A picker letter when the answer can be entered at all.
inline QString pickerFolded(QStringView letter)
{
    QString folded = letter.toString().toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

} // namespace crossword
