#include "puzzlepicker.h"

#include "puzzlegrid.h"

#include <Qt>

namespace gridplay {

crossword::CellPosition pickerPosition(crossword::CellIndex i)
{
    crossword::CellPosition at = cellPosition(i);
    const float half = PICKER_SIZE / 2;
    if (i >= 380 && i <= 419)
        at.top = at.top - half;
    else if (i >= 420 && i <= 439)
        at.top = at.top - half - 450.0f;
    else if (i >= 440 && i <= 459)
        at.top = at.top - half - 630.0f;
    return at;
}

QString pickerButtonCaption(int k)
{
    if (k >= 1 && k <= PICKER_LETTER_COUNT)
        return crossword::PICKER_ALPHABET.at(k - 1);
    if (k == CLOSE_BUTTON)
        return QStringLiteral("закрыть");
    return {};
}

std::optional<int> pickerButtonForKey(int key, const QString &text)
{
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        return EMPTY_BUTTON;
    if (key == Qt::Key_Escape)
        return CLOSE_BUTTON;
    if (text.size() != 1)
        return std::nullopt;
    const qsizetype at = crossword::PICKER_ALPHABET.indexOf(text.at(0).toLower());
    if (at < 0)
        return std::nullopt;
    return static_cast<int>(at) + 1;
}

} // namespace gridplay
