// gridtool check: a catalogue and its crosswords, as the solver will read them.

#include "cataloguecheck.h"
#include "command.h"
#include "output.h"

namespace gridtool {

namespace {

// Prints a CatalogueReport in a fixed order: problems first without a heading, then warnings,
// hints, the spelling note and the summary. It only formats; the findings come from
// checkCatalogue().
int check(const Invocation &invocation)
{
    // The spec lets the folder be left out, so value() supplies "." where arguments[0] would be
    // out of range.
    const CatalogueReport report =
        checkCatalogue(invocation.arguments.value(0, QStringLiteral(".")), invocation.has(QStringLiteral("--spelling")));
    for (const Problem &problem : report.problems)
        print(problem.line());
    // The heading carries the count and is skipped along with an empty list, so a catalogue
    // without warnings prints no line about them.
    if (!report.warnings.isEmpty()) {
        print(QStringLiteral("Вопросы, которые выдают ответ (%1), — предупреждения, не проблемы:").arg(report.warnings.size()));
        for (const Problem &warning : report.warnings)
            print(warning.line());
    }
    if (!report.hints.isEmpty()) {
        print(QStringLiteral("Слова текста вопросов, которых нет в словаре (%1), — подсказки, не проблемы:")
                  .arg(report.hints.size()));
        for (const Problem &hint : report.hints)
            print(hint.line());
        // Nested under the hints because the note explains why some of the hints just printed
        // carry no corrections.
        if (!report.unsoughtNote.isEmpty())
            print(report.unsoughtNote);
    }
    if (!report.spellingNote.isEmpty())
        print(report.spellingNote);
    print(report.summary());
    // Only problems decide the status: a report with three warnings, ten hints and no problem
    // still returns Success.
    return report.problems.isEmpty() ? Success : Problems;
}

} // namespace

// A const at namespace scope has internal linkage by default; without extern the declaration in
// commands.cpp would not link to this definition.
extern const CommandSpec checkCommand{
    .name = QStringLiteral("check"),
    .synopsis = QStringLiteral("gridtool check [--spelling] [ПАПКА]"),
    .description = QStringLiteral("      проверить каталог (по умолчанию текущую папку): list.txt, кроссворды в Crs\n"
                                  "      и то, что помешает ученику: буквы, которых нет на кнопках, номера без букв,\n"
                                  "      буквы вне слов, слова без номера, пустой текст вопросов, возможные опечатки\n"
                                  "      в ответах (по русскому словарю hunspell-ru и списку слов учителя words.txt\n"
                                  "      рядом с list.txt, по одному слову в строке; «е» вместо «ё» и заглавные —\n"
                                  "      не опечатка), имена, похожие на настройки класса, но не действующие\n"
                                  "      (no-hints.txt, No-Hints, ссылка в никуда). Без словаря один раз говорит,\n"
                                  "      что правописание не проверено.\n"
                                  "      Предупреждает о вопросах, которые выдают ответ: в них есть сам ответ или его\n"
                                  "      форма. --spelling — ещё и слова текста вопросов, которых нет в словаре, как\n"
                                  "      подсказки.\n"),
    .options = {OptionSpec{QStringLiteral("--spelling"), {}}},
    .fewest = 0,
    .most = 1,
    .needsGui = false,
    .run = check,
};

} // namespace gridtool
