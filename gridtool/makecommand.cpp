// gridtool make: a crossword laid out from the teacher's word list.

#include "command.h"
#include "crosswordtext.h"
#include "output.h"
#include "samefile.h"

#include "crosswordfile.h"
#include "layout.h"
#include "spelling.h"
#include "teacherwords.h"
#include "wordlist.h"

#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <optional>

namespace gridtool {

namespace {

using namespace Qt::StringLiterals;

constexpr double LONGEST_SEARCH_SECONDS = 600.0;

int usage(const QString &text)
{
    complain(QStringLiteral("gridtool: %1.\nСправка: gridtool --help").arg(text));
    return Usage;
}

std::optional<crossword::LayoutSettings> settingsOf(const Invocation &invocation, QString &error)
{
    crossword::LayoutSettings settings;
    if (invocation.has(u"--seed"_s)) {
        bool ok = false;
        settings.seed = invocation.value(u"--seed"_s).toUInt(&ok);
        if (!ok) {
            error = QStringLiteral("после --seed нужно целое число от 0 до 4294967295, а стоит «%1»")
                        .arg(invocation.value(u"--seed"_s));
            return std::nullopt;
        }
    }
    if (invocation.has(u"--seconds"_s)) {
        bool ok = false;
        const double seconds = invocation.value(u"--seconds"_s).toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > LONGEST_SEARCH_SECONDS) {
            error = QStringLiteral("после --seconds нужно число секунд больше 0 и не больше %1, а стоит «%2»")
                        .arg(LONGEST_SEARCH_SECONDS)
                        .arg(invocation.value(u"--seconds"_s));
            return std::nullopt;
        }
        settings.budget = std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
    }
    return settings;
}

QString leftOutLines(const QList<crossword::LeftOutWord> &leftOut)
{
    QStringList lines{QStringLiteral("Не вошли в кроссворд:")};
    for (const crossword::LeftOutWord &left : leftOut)
        lines.append(QStringLiteral("«%1» (строка %2): %3.")
                         .arg(left.word.answer)
                         .arg(left.word.line)
                         .arg(crossword::reasonText(left.reason)));
    return lines.join(u'\n');
}

// Possible typos among the answers, said before the layout; the words are laid
// out all the same. The teacher's words.txt is the one beside the list.
void warnOfTypos(const QList<crossword::ListedWord> &words, const QString &listPath)
{
    crossword::Speller speller;
    if (const auto fault = crossword::addTeacherWords(speller, QFileInfo(listPath).path()))
        print(fault->message());
    if (!speller.isReady()) {
        print(crossword::spellingNote(speller));
        return;
    }
    for (const crossword::ListedWord &word : words) {
        if (const auto typo = crossword::misspelledAnswer(word.answer, speller))
            print(QStringLiteral("«%1», строка %2: %3.").arg(shown(listPath)).arg(word.line).arg(typo->text()));
    }
}

int make(const Invocation &invocation)
{
    const QString &listPath = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    QString error;
    const std::optional<crossword::LayoutSettings> settings = settingsOf(invocation, error);
    if (!settings)
        return usage(error);
    if (isSameFile(listPath, out)) {
        complain(QStringLiteral("Кроссворд не записан: «%1» — это сам список слов.").arg(shown(out)));
        return Problems;
    }
    const auto read = crossword::readWordList(listPath);
    if (!read) {
        complain(read.error().message());
        return Problems;
    }
    const crossword::WordList &list = read.value();
    if (!list.refused.isEmpty()) {
        for (const crossword::RefusedLine &refused : list.refused)
            complain(QStringLiteral("«%1», %2.").arg(shown(listPath), refused.message()));
        complain(QStringLiteral("Кроссворд не записан: исправьте эти строки списка."));
        return Problems;
    }
    if (list.words.isEmpty()) {
        complain(QStringLiteral("Кроссворд не записан: в «%1» нет ни одного слова.").arg(shown(listPath)));
        return Problems;
    }
    warnOfTypos(list.words, listPath);
    const crossword::Layout layout = crossword::layOut(list.words, *settings);
    if (auto written = crossword::writeCrossword(out, layout.crossword)) {
        complain(written->message());
        return Problems;
    }
    write(stdout, crosswordText(layout.crossword).toUtf8());
    print(QString());
    if (!layout.leftOut.isEmpty())
        print(leftOutLines(layout.leftOut));
    if (layout.cut)
        print(QStringLiteral("Поиск раскладки прерван через %1 с (--seconds): с тем же --seed раскладка может выйти "
                             "другой.")
                  .arg(std::chrono::duration<double>(settings->budget).count()));
    print(QStringLiteral("Кроссворд записан в «%1»: слов %2 из %3, пересечений %4.")
              .arg(shown(out))
              .arg(layout.placed.size())
              .arg(list.words.size())
              .arg(layout.crossings));
    return layout.leftOut.isEmpty() && !layout.cut ? Success : Problems;
}

} // namespace

extern const CommandSpec makeCommand{
    .name = QStringLiteral("make"),
    .synopsis = QStringLiteral("gridtool make [--seed N] [--seconds S] СПИСОК ФАЙЛ"),
    .description = QStringLiteral("      составить кроссворд из списка слов и записать его в ФАЙЛ. В списке (UTF-8 или\n"
                                  "      Windows-1251) по строке на слово: ответ, разделитель « — », « – », « - »,\n"
                                  "      табуляция или двоеточие, вопрос; пустые строки и строки с «#» в начале\n"
                                  "      пропускаются.\n"
                                  "      Ответ пишется русскими буквами (заглавные станут строчными, «ё» — «е»), от 2\n"
                                  "      до 23 букв, без пробелов, дефисов и повторов; если хоть одна строка не\n"
                                  "      подходит, кроссворд не записывается. Печатает сетку, как show, и слова,\n"
                                  "      которые не вошли в кроссворд, с причиной (тогда код выхода 1).\n"
                                  "      --seed N — другой вариант раскладки (по умолчанию 1; одно N — одна раскладка);\n"
                                  "      --seconds S — искать не дольше S секунд (по умолчанию 30); если поиск\n"
                                  "      прерван, make так и пишет (код выхода 1).\n"),
    .options = {{QStringLiteral("--seed"), QStringLiteral("N")}, {QStringLiteral("--seconds"), QStringLiteral("S")}},
    .fewest = 2,
    .most = 2,
    .needsGui = false,
    .run = make,
};

} // namespace gridtool
