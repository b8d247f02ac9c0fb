// gridtool make: a crossword laid out from the teacher's word list.

#include "command.h"
#include "crosswordtext.h"
#include "output.h"
#include "samefile.h"

#include "crossword/crosswordfile.h"
#include "layout/layout.h"
#include "layout/listreport.h"
#include "giveaway.h"
#include "spelling.h"
#include "teacherwords.h"
#include "layout/wordlist.h"

#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <optional>

namespace gridtool {

namespace {

using namespace Qt::StringLiterals;

// The upper bound for --seconds; it also keeps the conversion to milliseconds small, at most
// 600000.
constexpr double LONGEST_SEARCH_SECONDS = 600.0;

// Reports a bad option value with the same wording and status as main() uses for a command line
// that does not parse.
int usage(const QString &text)
{
    complain(QStringLiteral("gridtool: %1.\nСправка: gridtool --help").arg(text));
    return Usage;
}

// Starts from the defaults of LayoutSettings and overrides only what was given. On a bad value it
// returns nothing and fills `error` with a phrase that has no final full stop, since usage() adds
// it.
std::optional<crossword::LayoutSettings> settingsOf(const Invocation &invocation, QString &error)
{
    crossword::LayoutSettings settings;
    if (invocation.has(u"--seed"_s)) {
        bool ok = false;
        // toUInt() clears ok for a minus sign, a fraction, other text or an overflow such as
        // 4294967296, so a bad seed is refused and not turned into 0.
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
        // The finiteness test is needed for NaN, which compares false with both bounds and would
        // otherwise pass.
        if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > LONGEST_SEARCH_SECONDS) {
            error = QStringLiteral("после --seconds нужно число секунд больше 0 и не больше %1, а стоит «%2»")
                        .arg(LONGEST_SEARCH_SECONDS)
                        .arg(invocation.value(u"--seconds"_s));
            return std::nullopt;
        }
        // Rounds to whole milliseconds but never to none: 1.5 gives 1500, while 0.0001 rounds to 0
        // and is raised to 1.
        settings.budget = std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
    }
    return settings;
}

// Possible typos among the answers, said before the layout; the words are laid
// out all the same. The teacher's words.txt is the one beside the list.
void warnOfTypos(const crossword::WordList &list, const QString &listPath)
{
    crossword::Speller speller;
    // An unreadable words.txt is reported and the check goes on without the teacher's words.
    if (const auto fault = crossword::addTeacherWords(speller, QFileInfo(listPath).path()))
        print(fault->message());
    // Without a dictionary for the list's alphabet only the note is printed, and both the typo
    // check and the giveaway check are skipped.
    if (!speller.isReady(list.alphabet)) {
        print(crossword::spellingNote(speller, list.alphabet));
        return;
    }
    // Only accepted words are checked; refused lines are kept apart in list.refused.
    for (const crossword::ListedWord &word : list.words) {
        for (const crossword::PossibleTypo &typo : crossword::misspelledListedWord(word, speller))
            print(QStringLiteral("«%1», строка %2: %3.").arg(shown(listPath)).arg(word.line).arg(typo.text()));
        // The comparison uses the normalised answer, but the message quotes the word as the
        // teacher wrote it.
        if (const std::optional<QString> given = crossword::wordGivingAway(word.answer, word.clue, speller))
            print(QStringLiteral("«%1», строка %2: %3.")
                      .arg(shown(listPath))
                      .arg(word.line)
                      .arg(crossword::givenAwayText(word.written, *given)));
    }
}

// Validates the options and paths, reads the list, warns of typos, lays out, writes, then reports.
// The file is written before the grid is printed, so a printed grid means that the crossword was
// saved. Words left out do not stop the write; they only change the status.
int make(const Invocation &invocation)
{
    const QString &listPath = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    QString error;
    // Options are checked before any file is touched, so a wrong value returns Usage even when the
    // list is unreadable.
    const std::optional<crossword::LayoutSettings> settings = settingsOf(invocation, error);
    if (!settings)
        return usage(error);
    // Without this test the finished crossword would overwrite the word list it came from.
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
    if (list.words.isEmpty()) {
        // With no usable word there is nothing to lay out, so the notes are made against an empty
        // layout and go to stderr, giving the reasons before the final message.
        for (const crossword::ListLineNote &note : crossword::listLineNotes(list, {}))
            complain(QStringLiteral("«%1», %2.").arg(shown(listPath), note.text));
        complain(QStringLiteral("Кроссворд не записан: в «%1» нет ни одного слова.").arg(shown(listPath)));
        return Problems;
    }
    // Its findings are printed but not returned, so possible typos and giveaways leave the exit
    // status alone.
    warnOfTypos(list, listPath);
    const crossword::Layout layout = crossword::layOut(list.words, *settings);
    // The layout may lack some words; it is written all the same, and the notes below name what is
    // missing.
    if (auto written = crossword::writeCrossword(out, layout.crossword)) {
        complain(written->message());
        return Problems;
    }
    printText(crosswordText(layout.crossword));
    print(QString());
    bool warned = false;
    for (const crossword::ListLineNote &note : crossword::listLineNotes(list, layout)) {
        const QString line = QStringLiteral("«%1», %2.").arg(shown(listPath), note.text);
        // Warnings go to stderr and plain remarks to stdout, so a script can separate them.
        note.warning ? complain(line) : print(line);
        // Once set, the flag stays set, whatever notes follow.
        warned = warned || note.warning;
    }
    if (const QString pieces = crossword::piecesNote(layout); !pieces.isEmpty())
        print(pieces);
    // A search stopped by the clock depends on the machine's speed, so the seed alone no longer
    // fixes the result. That counts as a warning even when all the words were placed.
    if (layout.cut) {
        print(QStringLiteral("Поиск раскладки прерван через %1 с (--seconds): с тем же --seed раскладка может выйти "
                             "другой.")
                  .arg(std::chrono::duration<double>(settings->budget).count()));
        warned = true;
    }
    // The total includes refused lines: with 12 accepted words, 2 refused and 11 placed, it says
    // 11 of 14.
    print(QStringLiteral("Кроссворд записан в «%1»: слов %2 из %3, пересечений %4.")
              .arg(shown(out))
              .arg(layout.placed.size())
              .arg(list.words.size() + list.refused.size())
              .arg(layout.crossings));
    // Problems here does not mean that the file is missing: at this point the crossword has been
    // written.
    return warned ? Problems : Success;
}

} // namespace

// The values of --seed and --seconds arrive as text and are checked by settingsOf(). Two arguments
// are required because make() indexes both.
extern const CommandSpec makeCommand{
    .name = QStringLiteral("make"),
    .synopsis = QStringLiteral("gridtool make [--seed N] [--seconds S] СПИСОК ФАЙЛ"),
    .description = QStringLiteral("      составить кроссворд из списка слов и записать его в ФАЙЛ. В списке (UTF-8 или\n"
                                  "      Windows-1251) по строке на слово: ответ, разделитель « — », « – », « - »,\n"
                                  "      табуляция или двоеточие, вопрос; пустые строки и строки с «#» в начале\n"
                                  "      пропускаются.\n"
                                  "      Ответ пишется русскими или латинскими буквами, как первый ответ списка\n"
                                  "      (заглавные станут строчными, «ё» — «е», дефисы и пробелы внутри\n"
                                  "      уберутся), от 2 до 23 букв, без повторов. Строки, которые не подходят,\n"
                                  "      и слова, которые не вошли в кроссворд, называются с причиной, остальное\n"
                                  "      раскладывается. Печатает сетку, как show; если что-то не вошло, код выхода 1.\n"
                                  "      Слова, которые в одну группу не сложились, встают отдельными частями,\n"
                                  "      если так войдёт больше слов; make это пишет.\n"
                                  "      --seed N — другой вариант раскладки (по умолчанию 1; одно N — одна раскладка);\n"
                                  "      --seconds S — искать раскладку не дольше S секунд (по умолчанию 30); если поиск\n"
                                  "      прерван, make так и пишет (код выхода 1). Проверка орфографии перед\n"
                                  "      раскладкой в это время не входит.\n"),
    .options = {{QStringLiteral("--seed"), QStringLiteral("N")}, {QStringLiteral("--seconds"), QStringLiteral("S")}},
    .fewest = 2,
    .most = 2,
    .needsGui = false,
    .run = make,
};

} // namespace gridtool
