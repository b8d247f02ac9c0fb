// gridtool html: one crossword as a web page to solve in any browser.

#include "command.h"
#include "output.h"
#include "samefile.h"
#include "webpage.h"

#include "crosswordfile.h"
#include "textfile.h"

#include <QFileInfo>

namespace gridtool {

namespace {

int html(const Invocation &invocation)
{
    const QString &file = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    if (isSameFile(file, out)) {
        complain(QStringLiteral("Страница не записана: «%1» — это сам кроссворд.").arg(shown(out)));
        return Problems;
    }
    const auto read = crossword::readCrossword(file);
    if (!read) {
        complain(read.error().message());
        return Problems;
    }
    const QString title = invocation.has(QStringLiteral("--title")) ? invocation.value(QStringLiteral("--title"))
                                                                     : QFileInfo(file).fileName();
    if (auto error = crossword::saveFileAtomically(out, puzzlePage(read.value(), title))) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Страница записана в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

extern const CommandSpec htmlCommand{
    QStringLiteral("html"),
    QStringLiteral("gridtool html [--title ЗАГОЛОВОК] ФАЙЛ ВЫХОД.html"),
    QStringLiteral("      веб-страница, чтобы разгадывать кроссворд в любом браузере, в том числе\n"
                   "      на телефоне: один файл, без сети, открывается и с диска; --title — её\n"
                   "      заголовок (иначе имя файла). Буквы ученика хранятся в браузере, пока он\n"
                   "      не нажмёт «начать заново». Слов-ответов в странице нет: у каждой клетки\n"
                   "      только код, с которым сверяется проверка. Это защищает от подглядывания\n"
                   "      в текст страницы, но не от ученика, который умеет программировать:\n"
                   "      проверка работает в самой странице, и подобрать букву клетки из 32 ему\n"
                   "      несложно. Как и в программе, проверка показывает, какие клетки неверны.\n"),
    {{QStringLiteral("--title"), QStringLiteral("ЗАГОЛОВОК")}},
    2, 2, false, html};

} // namespace gridtool
