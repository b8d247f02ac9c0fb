// gridtool import: a crossword from an ipuz file of another crossword program.

#include "command.h"
#include "output.h"
#include "samefile.h"
#include "problem.h"

#include "crossword/crosswordfile.h"
#include "ipuzimport.h"

#include <QFileInfo>

namespace gridtool {

namespace {

// Converts in the order compare, read, write, check. Anything that fails before or during the
// write ends the command with a message on stderr; what the check finds afterwards only changes
// the status.
int importIpuz(const Invocation &invocation)
{
    const QString &file = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    // Must come before the write, which would otherwise put the crossword in place of the ipuz
    // source.
    if (isSameFile(file, out)) {
        complain(QStringLiteral("Кроссворд не записан: «%1» — это сам файл ipuz.").arg(shown(out)));
        return Problems;
    }
    // The second argument is the output's bare file name, without folders: "Crs/animals" is passed
    // as "animals".
    const auto read = crossword::readIpuz(file, QFileInfo(out).fileName());
    if (!read) {
        complain(read.error().message());
        return Problems;
    }
    if (auto error = crossword::writeCrossword(out, read.value())) {
        complain(error->message());
        return Problems;
    }
    // The file is written all the same: the warnings are for the teacher to fix in the editor.
    const QList<Problem> warnings = crosswordProblems(read.value(), QString());
    // Warnings go to stdout as results, not to stderr, because the conversion itself succeeded.
    for (const Problem &warning : warnings)
        print(warning.line());
    print(QStringLiteral("Кроссворд записан в «%1».").arg(shown(out)));
    if (!warnings.isEmpty())
        print(QStringLiteral("Предупреждений: %1; их стоит исправить до урока.").arg(warnings.size()));
    // Status 1 therefore has two meanings here: no crossword was written, or one was written with
    // warnings. The closing line on stdout tells them apart.
    return warnings.isEmpty() ? Success : Problems; // as add and check on the same crossword
}

} // namespace

// Both arguments are mandatory, since importIpuz() indexes them directly.
extern const CommandSpec importCommand{
    .name = QStringLiteral("import"),
    .synopsis = QStringLiteral("gridtool import ФАЙЛ.ipuz ВЫХОД"),
    .description = QStringLiteral("      взять кроссворд из файла ipuz другой программы (версии 1 и 2, до 20 × 23 клеток,\n"
                                  "      по одной букве в клетке): сетку, номера, вопросы, а заголовок, автора и\n"
                                  "      пояснения — в начало текста вопросов — и записать в ВЫХОД; затем проверить,\n"
                                  "      как gridtool check: с предупреждениями файл записан, а код выхода 1. Файл\n"
                                  "      с ошибкой (сетка больше, несколько букв в клетке, не JSON) не записывается.\n"),
    .options = {},
    .fewest = 2,
    .most = 2,
    .needsGui = false,
    .run = importIpuz,
};

} // namespace gridtool
