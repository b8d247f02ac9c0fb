/*
 * Builds the Russian texts shown around the puzzle, each from its arguments alone, with no state
 * kept between calls. The numbers in the log line and the failure message go through
 * signedNumberText, so both carry the same leading sign character.
 */
#include "puzzletexts.h"

#include "crossword/pickeralphabet.h"

namespace gridplay {

QString signedNumberText(std::int64_t n)
{
    // The minus is taken on the unsigned value, where it wraps: -5 becomes 2^64 - 5, and negating
    // that gives 5. Negating the lowest std::int64_t as a signed number would overflow.
    const QString digits = QString::number(n < 0 ? -static_cast<quint64>(n) : static_cast<quint64>(n));
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString logLine(std::int64_t attempt, std::int16_t errors)
{
    // The sign character adds to the five blanks, so attempt 1 stands behind six.
    return QStringLiteral("     ") + signedNumberText(attempt) + QStringLiteral("     -     ")
        + signedNumberText(errors);
}

QString failureMessage(std::int16_t errors)
{
    return QStringLiteral("К сожалению, ты не смог разгадать весь кроссворд.\r\n\r\n")
        + QStringLiteral("Допущено ошибок - ") + signedNumberText(errors) + QStringLiteral("\r\n\r\n")
        + editingHint();
}

QString praiseMessage()
{
    return QStringLiteral("Молодец!\r\nТы разгадал весь кроссворд.");
}

QString resultNotRecordedLine()
{
    return QStringLiteral("не записано");
}

QString progressNotSavedLine()
{
    return QStringLiteral("не сохранено");
}

QString keysText(bool hintsAllowed)
{
    QString text = QStringLiteral(
        "Стрелки — к соседней клетке с буквой\n"
        "Tab, Shift+Tab — к следующему, предыдущему слову\n"
        "Буква — в клетку, и дальше по слову\n"
        "Backspace, Delete — стереть букву\n"
        "Пробел, Enter — выбор буквы; Escape — закрыть его\n"
        "Ctrl+Tab — из сетки к кнопкам и обратно\n"
        "Ctrl+Enter — закончить\n");
    text += hintsAllowed ? QStringLiteral("F3 — проверить слово\nF4 — открыть букву\n")
                         : QStringLiteral("Подсказки в этом кроссворде выключены учителем.\n");
    text += QStringLiteral("Ctrl+=, Ctrl+− — вопросы крупнее, мельче\n"
                           "F6 — крупно и контрастно\n"
                           "Ctrl+O — другой кроссворд\nF1 — эта справка");
    return text;
}

QString editingHint()
{
    return QStringLiteral("Для дальнейшего редактирования нажми кнопку [назад]");
}

QString givenCellsNote()
{
    return QStringLiteral("Внимание: клетки, которые нельзя заполнить, уже заполнены.");
}

QString otherLayoutNote(const QString &typed, const QString &letter)
{
    // The layout is told from the letter entered, not from the key typed: "м" is in the Russian
    // picker, so the note names ЙЦУКЕН.
    const bool russian = crossword::isPickerLetter(letter, crossword::Alphabet::Russian);
    return QStringLiteral("%1: %2→%3").arg(russian ? QStringLiteral("ЙЦУКЕН") : QStringLiteral("QWERTY"), typed, letter);
}

} // namespace gridplay
