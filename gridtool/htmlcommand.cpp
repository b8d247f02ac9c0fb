// gridtool html: one crossword as a web page to solve in any browser.

#include "command.h"
#include "conversion.h"
#include "output.h"
#include "webpage.h"

#include "files/textfile.h"

namespace gridtool {

namespace {

// Reads the crossword, builds the page in memory and saves it in one step. A failure at either
// stage returns Problems, and the closing line on stdout appears only after the save succeeded.
int html(const Invocation &invocation)
{
    const QString &out = invocation.arguments[1];
    const auto read = crosswordToConvert(invocation, QStringLiteral("Страница не записана"));
    // crosswordToConvert() has already told the reason on stderr, so a second message here would
    // repeat it.
    if (!read)
        return Problems;
    // With no --title, a crossword at Crs/animals gets the title "animals".
    const QString title = titleOf(invocation);
    const PageHints hints = invocation.has(QStringLiteral("--no-hints")) ? PageHints::Off : PageHints::On;
    // The returned value is an error, so a true condition means that the page was not saved.
    if (auto error = crossword::saveFileAtomically(out, puzzlePage(*read, title, PageReport::None, hints))) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Страница записана в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

// An option's second field decides how it is given: --title names a value and takes one, while the
// empty field of --no-hints makes it a plain flag. Equal fewest and most demand exactly two
// arguments, which html() and its helpers index without checking.
extern const CommandSpec htmlCommand{
    .name = QStringLiteral("html"),
    .synopsis = QStringLiteral("gridtool html [--title ЗАГОЛОВОК] [--no-hints] ФАЙЛ ВЫХОД.html"),
    .description = QStringLiteral("      веб-страница, чтобы разгадывать кроссворд в любом браузере, в том числе\n"
                                  "      на телефоне: один файл, без сети, открывается и с диска; --title — её\n"
                                  "      заголовок (иначе имя файла). Буквы ученика хранятся в браузере, пока он\n"
                                  "      не нажмёт «начать заново». Слов-ответов в странице нет: у каждой клетки\n"
                                  "      только код, с которым сверяется проверка. Это защищает от подглядывания\n"
                                  "      в текст страницы, но не от ученика, который умеет программировать:\n"
                                  "      проверка работает в самой странице, и подобрать букву клетки из 32 ему\n"
                                  "      несложно. Как и в программе, проверка показывает, какие клетки неверны.\n"
                                  "      Подсказки (F3 — проверить слово, F4 — открыть букву) есть, если не\n"
                                  "      указан --no-hints (для контрольной).\n"),
    .options = {{QStringLiteral("--title"), QStringLiteral("ЗАГОЛОВОК")}, {QStringLiteral("--no-hints"), {}}},
    .fewest = 2,
    .most = 2,
    .needsGui = false,
    .run = html,
};

} // namespace gridtool
