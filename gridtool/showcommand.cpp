// gridtool show: a crossword as text or JSON.

#include "command.h"
#include "crosswordtext.h"
#include "output.h"

#include "crossword/crosswordfile.h"

namespace gridtool {

namespace {

// Prints to stdout after a successful read, so a file that cannot be read leaves stdout empty and
// puts the reader's own message on stderr. Indexing arguments[0] relies on showCommand's fewest
// and most of 1.
int show(const Invocation &invocation)
{
    const auto read = crossword::readCrossword(invocation.arguments[0]);
    if (!read) {
        complain(read.error().message());
        return Problems;
    }
    // The two forms go out by different ways: JSON through write to stdout, the text through
    // printText. Both are built from the same crossword that was read.
    if (invocation.has(QStringLiteral("--json")))
        write(stdout, crosswordJson(read.value()));
    else
        printText(crosswordText(read.value()));
    return Success;
}

} // namespace

extern const CommandSpec showCommand{
    .name = QStringLiteral("show"),
    .synopsis = QStringLiteral("gridtool show [--json] ФАЙЛ"),
    .description = QStringLiteral("      показать кроссворд: сетку букв (точка — клетка без буквы, «?» — пробел или\n"
                                  "      непечатаемый знак вместо буквы), клетки с номерами, текст вопросов;\n"
                                  "      --json — один объект JSON: \"cells\" (460 пар [буква, номер]) и \"clues\".\n"),
    .options = {{QStringLiteral("--json"), {}}},
    .fewest = 1,
    .most = 1,
    .needsGui = false,
    .run = show,
};

} // namespace gridtool
