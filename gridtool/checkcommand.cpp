// gridtool check: a catalogue and its crosswords, as the solver will read them.

#include "cataloguecheck.h"
#include "command.h"
#include "output.h"

namespace gridtool {

namespace {

int check(const Invocation &invocation)
{
    const CatalogueReport report = checkCatalogue(invocation.arguments.value(0, QStringLiteral(".")));
    for (const Problem &problem : report.problems)
        print(problem.line());
    print(report.summary());
    return report.problems.isEmpty() ? Success : Problems;
}

} // namespace

extern const CommandSpec checkCommand{
    QStringLiteral("check"),
    QStringLiteral("gridtool check [ПАПКА]"),
    QStringLiteral("      проверить каталог (по умолчанию текущую папку): list.txt, кроссворды в Crs\n"
                   "      и то, что помешает ученику: буквы, которых нет на кнопках, номера без букв,\n"
                   "      буквы вне слов, слова без номера, пустой текст вопросов.\n"),
    {},
    0, 1, false, check};

} // namespace gridtool
