// gridtool words add: names and terms into the teacher's words.txt, so that the
// spelling check no longer takes them for typos.

#include "command.h"
#include "output.h"

#include "teacherwords.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace gridtool {

namespace {

// The text is set between "gridtool: " and a full stop, so it is passed without either. Returns
// the exit code, so that callers can report and leave in one statement.
int usage(const QString &text)
{
    complain(QStringLiteral("gridtool: %1.\nСправка: gridtool --help").arg(text));
    return Usage;
}

// A last argument that names a folder is the catalogue; the words go into the
// current folder's words.txt otherwise.
int words(const Invocation &invocation)
{
    // front() needs at least one argument; the spec below sets fewest to 2.
    if (invocation.arguments.front() != QStringLiteral("add"))
        return usage(QStringLiteral("у words есть только действие add, а стоит «%1»").arg(invocation.arguments.front()));
    QStringList given = invocation.arguments.mid(1);
    QString folder = QStringLiteral(".");
    // A sole argument stays a word even if a folder has that name. With «Анна Иван», where Иван is
    // a folder, «Анна» goes into that folder's list; where it is not, both are words.
    if (given.size() > 1 && QFileInfo(given.back()).isDir())
        folder = given.takeLast();
    if (given.isEmpty())
        return usage(QStringLiteral("после «words add» нужно хотя бы одно слово"));
    // Used for the messages alone, as appendTeacherWords() takes the folder. Cleaning turns
    // "./words.txt" into "words.txt".
    const QString path = QDir::cleanPath(QDir(folder).filePath(QLatin1String(crossword::TEACHER_WORDS_FILE_NAME)));
    const auto added = crossword::appendTeacherWords(folder, given);
    if (!added) {
        complain(added.error().message());
        return Problems;
    }
    // The result lists just the words that were new. None is still a success, so repeating a
    // command does no harm.
    if (added.value().isEmpty())
        print(QStringLiteral("Все эти слова уже есть в «%1».").arg(shown(path)));
    else
        print(QStringLiteral("В «%1» добавлено слов: %2 (%3).")
                  .arg(shown(path))
                  .arg(added.value().size())
                  .arg(added.value().join(QStringLiteral(", "))));
    return Success;
}

} // namespace

// A const object at namespace scope is local to its source file unless declared extern, and this
// one has to be reachable from outside.
extern const CommandSpec wordsCommand{
    .name = QStringLiteral("words"),
    .synopsis = QStringLiteral("gridtool words add СЛОВО... [ПАПКА]"),
    .description = QStringLiteral("      дописать слова в words.txt ПАПКИ с кроссвордами (по умолчанию текущей; ПАПКА —\n"
                                  "      последний аргумент, если такая папка есть): имена и термины, которых нет в\n"
                                  "      словаре, проверка орфографии больше не считает опечатками. Слова, которые\n"
                                  "      там уже есть, не повторяются; нового файла words.txt кодировка — UTF-8.\n"),
    .options = {},
    .fewest = 2,
    .most = std::numeric_limits<int>::max(),
    .needsGui = false,
    .run = words,
};

} // namespace gridtool
