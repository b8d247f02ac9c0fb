#include "puzzleaccessibility.h"

#include "puzzlepicker.h"

#include "crossword/cellplace.h"

namespace gridplay {

QString cellAccessibleName(crossword::CellIndex i, const QString &number, const QString &entry)
{
    QString name = QStringLiteral("Клетка: ") + crossword::cellPlace(i);
    if (!number.isEmpty())
        name += QStringLiteral(", номер ") + number;
    if (entry.isEmpty())
        name += QStringLiteral(", пусто");
    else
        name += QStringLiteral(", буква «%1»").arg(entry);
    return name;
}

QString numberAccessibleName(crossword::CellIndex i, const QString &number)
{
    return QStringLiteral("Номер %1: ").arg(number) + crossword::cellPlace(i);
}

QString pickerButtonAccessibleName(int k, crossword::Alphabet alphabet)
{
    if (k >= 1 && k <= pickerLetterCount(alphabet))
        return QStringLiteral("Буква «%1»").arg(pickerButtonCaption(k, alphabet));
    if (k == EMPTY_BUTTON)
        return QStringLiteral("Очистить клетку");
    if (k == CLOSE_BUTTON)
        return QStringLiteral("Закрыть");
    return {};
}

} // namespace gridplay
