/*
 * Composes the Russian names that assistive technology reads for cells, number labels and picker
 * buttons. Cell and number names share placeText, so both describe a place in the same words.
 */
#include "puzzleaccessibility.h"

#include "puzzlepicker.h"

namespace gridplay {

namespace {

QString placeText(crossword::CellIndex i)
{
    // Indexes count from 0 but people count from 1: cell 19 is read as row 1, column 20.
    return QStringLiteral("строка %1, столбец %2").arg(crossword::rowOf(i) + 1).arg(crossword::columnOf(i) + 1);
}

} // namespace

QString cellAccessibleName(crossword::CellIndex i, const QString &number, const QString &entry)
{
    QString name = QStringLiteral("Клетка: ") + placeText(i);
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
    return QStringLiteral("Номер %1: ").arg(number) + placeText(i);
}

QString pickerButtonAccessibleName(int k)
{
    if (k >= 1 && k <= PICKER_LETTER_COUNT)
        return QStringLiteral("Буква «%1»").arg(pickerButtonCaption(k));
    if (k == EMPTY_BUTTON)
        return QStringLiteral("Очистить клетку");
    if (k == CLOSE_BUTTON)
        return QStringLiteral("Закрыть");
    // A number that belongs to no button gets an empty name.
    return {};
}

} // namespace gridplay
