// gridtool add: a saved crossword copied into the catalogue and listed.

#include "command.h"
#include "output.h"
#include "publish.h"

#include "cataloguecheck.h"
#include "crosswordfile.h"

namespace gridtool {

namespace {

int add(const Invocation &invocation)
{
    const PublishRequest request{invocation.arguments[0], invocation.arguments[1],
                                 invocation.arguments.value(2, QStringLiteral(".")),
                                 invocation.has(QStringLiteral("--replace"))};
    const PublishOutcome outcome = publishCrossword(request);
    if (!outcome.published()) {
        complain(outcome.refusal);
        return Problems;
    }
    for (const Problem &warning : outcome.warnings)
        print(warning.line());
    if (!outcome.spellingNote.isEmpty())
        print(outcome.spellingNote);
    const QString target = shown(pathInFolder(request.folder, crossword::crosswordPath(request.name)));
    print(outcome.listed ? QStringLiteral("Кроссворд записан в «%1», имя «%2» добавлено в список.").arg(target, request.name)
                         : QStringLiteral("Кроссворд «%1» заменён; имя уже было в списке.").arg(target));
    if (outcome.warnings.isEmpty())
        return Success;
    // Published all the same, but what check would find is found here too.
    print(QStringLiteral("Предупреждений: %1; их стоит исправить до урока.").arg(outcome.warnings.size()));
    return Problems;
}

} // namespace

extern const CommandSpec addCommand{
    .name = QStringLiteral("add"),
    .synopsis = QStringLiteral("gridtool add [--replace] ФАЙЛ ИМЯ [ПАПКА]"),
    .description = QStringLiteral("      опубликовать сохранённый кроссворд: скопировать его в ПАПКА/Crs/ИМЯ и дописать\n"
                                  "      ИМЯ в ПАПКА/list.txt (по умолчанию ПАПКА — текущая; в пустой папке создаёт\n"
                                  "      и то, и другое). list.txt меняется под замком list.txt.lock: add другого\n"
                                  "      учителя он ждёт до 5 секунд. Предупреждает о том же, что находит check,\n"
                                  "      возможные опечатки тоже, и тогда выходит с кодом 1, хотя кроссворд\n"
                                  "      опубликован. Имя, которое уже есть в списке, не принимает;\n"
                                  "      --replace — заменить уже опубликованный кроссворд с этим именем.\n"),
    .options = {{QStringLiteral("--replace"), {}}},
    .fewest = 2,
    .most = 3,
    .needsGui = false,
    .run = add,
};

} // namespace gridtool
