// gridtool pdf: an A4 sheet to print, with the answers on request.

#include "command.h"
#include "conversion.h"
#include "output.h"
#include "worksheet.h"


namespace gridtool {

namespace {

// The crossword is read before anything is written: if that gives nothing, Problems comes back
// without writeWorksheet being called. The confirmation is printed only after a write that
// returned no error.
int pdf(const Invocation &invocation)
{
    // Indexing without a size check relies on the two arguments pdfCommand asks for: the input is
    // argument 0, the output argument 1.
    const QString &out = invocation.arguments[1];
    const auto read = crosswordToConvert(invocation, QStringLiteral("Лист не записан"));
    if (!read)
        return Problems;
    // The fields are filled by position. The last two are both yes-or-no values, so swapping them
    // would still build and print answers where the word list was wanted.
    const sheets::WorksheetOptions options{titleOf(invocation), invocation.has(QStringLiteral("--answers")),
                                           invocation.has(QStringLiteral("--words"))};
    if (auto error = sheets::writeWorksheet(out, *read, options)) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Лист записан в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

// A const at namespace scope is private to its source file unless declared extern; pdf itself
// stays private and is reached through run.
extern const CommandSpec pdfCommand{
    .name = QStringLiteral("pdf"),
    .synopsis = QStringLiteral("gridtool pdf [--answers] [--words] ФАЙЛ ВЫХОД.pdf"),
    .description = QStringLiteral("      лист A4 для печати: строка «Фамилия, имя, класс, дата» (в английском\n"
                                  "      кроссворде «Name, Form, Date»), заголовок, пустые\n"
                                  "      клетки с номерами (только занятые строки и столбцы) и текст вопросов,\n"
                                  "      в две колонки, когда в одну не помещается; --answers — с вписанными\n"
                                  "      буквами, ключ для учителя; --words — с перечнем слов-ответов по алфавиту.\n"
                                  "      Кроссворд до 30 слов с вопросами до 60 букв обычного текста (из широких\n"
                                  "      букв, как «ш» и «ж», — до 50) помещается на одну страницу: вопросы тогда\n"
                                  "      мельче, но не мельче 9 пт; более длинный текст продолжается на следующей.\n"),
    .options = {{QStringLiteral("--answers"), {}}, {QStringLiteral("--words"), {}}},
    .fewest = 2,
    .most = 2,
    .needsGui = true,
    .run = pdf,
};

} // namespace gridtool
