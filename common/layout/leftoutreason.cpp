/*
 * Turns the reason a word was left out of a layout into the Russian phrase shown to the teacher,
 * one phrase for each value of the enum.
 */
#include "layout/leftoutreason.h"

namespace crossword {

QString reasonText(LeftOutReason reason)
{
    switch (reason) {
    case LeftOutReason::Unfit:
        return QStringLiteral("не из букв кроссворда, короче двух букв или длиннее сетки");
    case LeftOutReason::NoSharedLetter:
        return QStringLiteral("нет ни одной общей буквы со словами кроссворда");
    case LeftOutReason::OnlyTouching:
        return QStringLiteral("общие буквы есть, но пересечь по ним слова кроссворда, не коснувшись "
                              "другого слова, нельзя");
    case LeftOutReason::NoRoom:
        return QStringLiteral("не поместилось в сетку");
    case LeftOutReason::NotTried:
        // One arg call fills both %1 marks, so the limit reads the same twice.
        return QStringLiteral("в списке больше %1 слов: раскладываются только первые %1").arg(MOST_WORDS_TRIED);
    }
    return {};
}

} // namespace crossword
