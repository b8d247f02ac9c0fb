#pragma once
// How many characters a letter or number box holds, counted as the user sees them:
// a surrogate pair, or a letter with its combining marks, is one character.

#include <QString>

namespace gridmake {

inline constexpr int LETTER_BOX_CHARACTERS = 1;
inline constexpr int NUMBER_BOX_CHARACTERS = 2;

int characterCount(const QString &text);

// What a box that held `before` holds once an edit would make it `after`, when
// it holds at most `limit` characters: the inserted text is cut to the whole
// characters that fit, as a line edit's maximum length cuts it; `cursor` ends
// after what was kept of the insertion.
struct FittedText {
    QString text;
    int cursor;
    friend bool operator==(const FittedText &, const FittedText &) = default;
};
FittedText fitToBox(const QString &before, const QString &after, int limit);

} // namespace gridmake
