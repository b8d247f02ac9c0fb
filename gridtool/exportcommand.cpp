// gridtool export: a crossword as an ipuz file for the other crossword programs.

#include "command.h"
#include "conversion.h"
#include "output.h"

#include "ipuzexport.h"

namespace gridtool {

namespace {

// The early returns keep the closing line honest: it is printed only after writeIpuz has reported
// no error.
int exportIpuz(const Invocation &invocation)
{
    const QString &out = invocation.arguments[1];
    const auto read = crosswordToConvert(invocation, QStringLiteral("Файл ipuz не записан"));
    // No message is printed here, because the refusal text was handed to crosswordToConvert in the
    // call above.
    if (!read)
        return Problems;
    const QString title = titleOf(invocation);
    if (auto error = crossword::writeIpuz(out, *read, title)) {
        complain(error->message());
        return Problems;
    }
    // The note is printed after the file is saved and does not change the exit code, so a
    // crossword whose clue text draws a note still ends in Success.
    if (const auto note = crossword::clueTextNote(read->clueText))
        print(*note);
    print(QStringLiteral("Кроссворд записан в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

// A const object at namespace scope is private to its file unless declared extern, so the keyword
// lets other files refer to this one.
extern const CommandSpec exportCommand{
    .name = QStringLiteral("export"),
    .synopsis = QStringLiteral("gridtool export [--title T] ФАЙЛ ВЫХОД.ipuz"),
    .description = QStringLiteral("      записать кроссворд в формате ipuz для других программ: сетку, ответы, номера,\n"
                                  "      строки «N. вопрос» под заголовками «По горизонтали» и «По вертикали» — как\n"
                                  "      списки вопросов, текст над ними — как вступление (текст иного вида —\n"
                                  "      целиком во вступление, а списки пусты);\n"
                                  "      --title T — заголовок, по умолчанию имя файла.\n"),
    .options = {{QStringLiteral("--title"), QStringLiteral("T")}},
    .fewest = 2,
    .most = 2,
    .needsGui = false,
    .run = exportIpuz,
};

} // namespace gridtool
