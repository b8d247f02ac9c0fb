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

// A path is no word: a word holds no slash.
bool isPath(const QString &argument)
{
    return argument.contains(QLatin1Char('/')) || argument.contains(QDir::separator());
}

// A last argument that names a folder, or looks like a path, is the catalogue;
// the words go into the current folder's words.txt otherwise. Blanks part words,
// as in the file.
int words(const Invocation &invocation)
{
    if (invocation.arguments.front() != QStringLiteral("add"))
        return usage(QStringLiteral("у words есть только действие add, а стоит «%1»").arg(invocation.arguments.front()));
    QStringList given = invocation.arguments.mid(1);
    QString folder = QStringLiteral(".");
    if (given.size() > 1 && (QFileInfo(given.back()).isDir() || isPath(given.back())))
        folder = given.takeLast();
    for (const QString &word : given) {
        if (isPath(word))
            return usage(QStringLiteral("«%1» — не слово: в словах нет косой черты").arg(word));
    }
    if (crossword::teacherWordsIn(given.join(u' ')).isEmpty())
        return usage(QStringLiteral("после «words add» нужно хотя бы одно слово"));
    if (!QFileInfo(folder).isDir()) {
        complain(QStringLiteral("«%1»: такой папки нет; слова не добавлены.").arg(shown(folder)));
        return Problems;
    }
    const QString path = QDir::cleanPath(QDir(folder).filePath(QLatin1String(crossword::TEACHER_WORDS_FILE_NAME)));
    const auto added = crossword::appendTeacherWords(folder, given);
    if (!added) {
        complain(added.error().message());
        return Problems;
    }
    const QStringList &words = added.value().words;
    if (words.isEmpty()) {
        print(QStringLiteral("Все эти слова уже есть в «%1».").arg(shown(path)));
        return Success;
    }
    if (added.value().nowUtf8)
        print(QStringLiteral("«%1» был в кодировке Windows-1251, в которой нет букв новых слов; "
                             "теперь он в UTF-8.").arg(shown(path)));
    print(QStringLiteral("В «%1» добавлено слов: %2 (%3).").arg(shown(path)).arg(words.size()).arg(words.join(QStringLiteral(", "))));
    return Success;
}

} // namespace

extern const CommandSpec wordsCommand{
    .name = QStringLiteral("words"),
    .synopsis = QStringLiteral("gridtool words add СЛОВО... [ПАПКА]"),
    .description = QStringLiteral("      дописать слова в words.txt ПАПКИ с кроссвордами (по умолчанию текущей; ПАПКА —\n"
                                  "      последний аргумент, если такая папка есть или в нём есть «/»; папки, которой\n"
                                  "      нет, — ошибка): имена и термины, которых нет в словаре, проверка орфографии\n"
                                  "      больше не считает опечатками. Слова, которые там уже есть, не повторяются;\n"
                                  "      нового файла words.txt кодировка — UTF-8, а файл в Windows-1251 переписывается\n"
                                  "      в UTF-8, если в ней нет букв новых слов, и команда об этом говорит.\n"),
    .options = {},
    .fewest = 2,
    .most = std::numeric_limits<int>::max(),
    .needsGui = false,
    .run = words,
};

} // namespace gridtool
