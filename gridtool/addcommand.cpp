// gridtool add: a saved crossword copied into the catalogue and listed.

#include "command.h"
#include "output.h"
#include "publish.h"

#include <QFileInfo>

namespace gridtool {

namespace {

// Reads the first two arguments unchecked and so relies on the minimum of two in the specification
// below; only the folder has a default. The request is filled by position. Its last field is the
// folder of the saved file: for "уроки/зима" the absolute path of "уроки".
int add(const Invocation &invocation)
{
    // The words the teacher accepted beside the file go with it.
    const PublishRequest request{invocation.arguments[0], invocation.arguments[1],
                                 invocation.arguments.value(2, QStringLiteral(".")),
                                 invocation.has(QStringLiteral("--replace")), std::nullopt,
                                 QFileInfo(invocation.arguments[0]).absolutePath()};
    const PublishOutcome outcome = publishCrossword(request);
    // A refusal is the only text given in this case, and no lines about publishing follow it.
    if (!outcome.published()) {
        complain(outcome.refusal);
        return Problems;
    }
    for (const QString &line : publishedLines(request, outcome))
        print(line);
    // The lines above are printed first, so a teacher sees what was published even when warnings
    // turn the exit code into Problems.
    return outcome.warnings.isEmpty() ? Success : Problems;
}

} // namespace

// A const object at namespace scope is visible only in its own source file unless it is declared
// extern, and then other files could not link to this command.
extern const CommandSpec addCommand{
    .name = QStringLiteral("add"),
    .synopsis = QStringLiteral("gridtool add [--replace] ФАЙЛ ИМЯ [ПАПКА]"),
    .description = QStringLiteral("      опубликовать сохранённый кроссворд: скопировать его в ПАПКА/Crs/ИМЯ и дописать\n"
                                  "      ИМЯ в ПАПКА/list.txt (по умолчанию ПАПКА — текущая; в пустой папке создаёт\n"
                                  "      и то, и другое). list.txt меняется под замком list.txt.lock: add другого\n"
                                  "      учителя он ждёт до 5 секунд. Предупреждает о том же, что находит check,\n"
                                  "      возможные опечатки тоже, и тогда выходит с кодом 1, хотя кроссворд\n"
                                  "      опубликован. Слова ответов из words.txt рядом с ФАЙЛОМ дописывает в\n"
                                  "      ПАПКА/words.txt. Кроссворд без единой буквы не публикует.\n"
                                  "      Имя, которое уже есть в списке, не принимает;\n"
                                  "      --replace — заменить уже опубликованный кроссворд с этим именем.\n"),
    .options = {{QStringLiteral("--replace"), {}}},
    .fewest = 2,
    .most = 3,
    .needsGui = false,
    .run = add,
};

} // namespace gridtool
