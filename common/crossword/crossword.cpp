#include "crossword/crossword.h"

namespace crossword {

QString cleanedLetter(const QString &letter)
{
    return letter == QLatin1String(" ") ? QString() : letter;
}

QString cleanedNumber(const QString &number)
{
    return number == QLatin1String(" ") || number == QLatin1String("  ") ? QString() : number;
}

} // namespace crossword
