/*
 * Shares the opening steps of commands that turn one file into another: refuse an output that is
 * the input, read the crossword, choose a title. Both functions index the arguments unchecked, so
 * a command using them must require two.
 */
#include "conversion.h"

#include "output.h"
#include "samefile.h"

#include "crossword/crosswordfile.h"

#include <QFileInfo>

namespace gridtool {

std::optional<crossword::Crossword> crosswordToConvert(const Invocation &invocation, const QString &notWritten)
{
    const QString &file = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    // Compared before reading, so that a later write by the caller cannot replace the source
    // crossword.
    if (isSameFile(file, out)) {
        complain(QStringLiteral("%1: «%2» — это сам кроссворд.").arg(notWritten, shown(out)));
        return std::nullopt;
    }
    auto read = crossword::readCrossword(file);
    if (!read) {
        complain(read.error().message());
        return std::nullopt;
    }
    return std::move(read.value());
}

QString titleOf(const Invocation &invocation)
{
    const QString title = QStringLiteral("--title");
    return invocation.has(title) ? invocation.value(title) : QFileInfo(invocation.arguments[0]).fileName();
}

} // namespace gridtool
