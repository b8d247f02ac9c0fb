/*
 * Translates between cells, picker buttons, captions and key presses, and keeps no state. Buttons
 * count from 1 and the alphabet's letters from 0, so each crossing between the two adds or takes
 * away one.
 */
#include "puzzlepicker.h"

#include "keyboardlayout.h"
#include "puzzlegrid.h"

#include <Qt>

namespace gridplay {

crossword::CellPosition pickerPosition(crossword::CellIndex i)
{
    crossword::CellPosition at = cellPosition(i);
    const float half = PICKER_SIZE / 2;
    // Twenty cells make a row, so 380 begins row 19. Cell 445, in row 22, gets a top 1125 + 630 =
    // 1755 twips above its own.
    if (i >= 380 && i <= 419)
        at.top = at.top - half;
    else if (i >= 420 && i <= 439)
        at.top = at.top - half - 450.0f;
    else if (i >= 440 && i <= 459)
        at.top = at.top - half - 630.0f;
    return at;
}

int pickerLetterCount(crossword::Alphabet alphabet)
{
    return static_cast<int>(crossword::pickerLetters(alphabet).size());
}

bool isPickerButtonShown(int k, crossword::Alphabet alphabet)
{
    return (k >= 1 && k <= pickerLetterCount(alphabet)) || k == EMPTY_BUTTON || k == CLOSE_BUTTON;
}

QString pickerButtonCaption(int k, crossword::Alphabet alphabet)
{
    if (k >= 1 && k <= pickerLetterCount(alphabet))
        return crossword::pickerLetters(alphabet).at(k - 1);
    if (k == CLOSE_BUTTON)
        return QStringLiteral("закрыть");
    return {};
}

std::optional<int> pickerButtonForKey(int key, const QString &text, crossword::Alphabet alphabet)
{
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        return EMPTY_BUTTON;
    if (key == Qt::Key_Escape)
        return CLOSE_BUTTON;
    if (text.size() != 1)
        return std::nullopt;
    // A character with no counterpart on its key is looked up as typed, and lower-casing lets a
    // capital find its button.
    const QChar typed = characterOnSameKey(text, alphabet).value_or(text.at(0));
    const qsizetype at = crossword::pickerLetters(alphabet).indexOf(typed.toLower());
    if (at < 0)
        return std::nullopt;
    return static_cast<int>(at) + 1;
}

} // namespace gridplay
