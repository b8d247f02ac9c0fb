/*
 * Builds the full sentence shown to the user from the operation, the path and the reason.
 */
#include "files/fileerror.h"

#include <QDir>

namespace crossword {

QString FileError::message() const
{
    const QString pattern = operation == Operation::Read
                                ? QStringLiteral("Не удалось прочитать файл «%1»: %2.")
                                : QStringLiteral("Не удалось записать файл «%1»: %2.");
    // One call fills both places, so a "%2" inside the path is left alone.
    return pattern.arg(QDir::toNativeSeparators(path), reason);
}

} // namespace crossword
