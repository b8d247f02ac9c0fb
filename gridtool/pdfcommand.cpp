// gridtool pdf: an A4 sheet to print, with the answers on request.

#include "command.h"
#include "conversion.h"
#include "output.h"
#include "worksheet.h"


namespace gridtool {

namespace {

int pdf(const Invocation &invocation)
{
    const QString &out = invocation.arguments[1];
    const auto read = crosswordToConvert(invocation, QStringLiteral("Лист не записан"));
    if (!read)
        return Problems;
    const QString title = titleOf(invocation);
    if (auto error = writeWorksheet(out, *read, title, invocation.has(QStringLiteral("--answers")))) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Лист записан в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

extern const CommandSpec pdfCommand{
    .name = QStringLiteral("pdf"),
    .synopsis = QStringLiteral("gridtool pdf [--answers] ФАЙЛ ВЫХОД.pdf"),
    .description = QStringLiteral("      лист A4 для печати: пустые клетки с номерами и текст вопросов;\n"
                                  "      --answers — с вписанными буквами, ключ для учителя.\n"),
    .options = {{QStringLiteral("--answers"), {}}},
    .fewest = 2,
    .most = 2,
    .needsGui = true,
    .run = pdf,
};

} // namespace gridtool
