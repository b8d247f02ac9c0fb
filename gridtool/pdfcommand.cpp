// gridtool pdf: an A4 sheet to print, with the answers on request.

#include "command.h"
#include "output.h"
#include "samefile.h"
#include "worksheet.h"

#include "crosswordfile.h"

#include <QFileInfo>

namespace gridtool {

namespace {

int pdf(const Invocation &invocation)
{
    const QString &file = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    if (isSameFile(file, out)) {
        complain(QStringLiteral("Лист не записан: «%1» — это сам кроссворд.").arg(shown(out)));
        return Problems;
    }
    const auto read = crossword::readCrossword(file);
    if (!read) {
        complain(read.error().message());
        return Problems;
    }
    const QString title = QFileInfo(file).fileName();
    if (auto error = writeWorksheet(out, read.value(), title, invocation.has(QStringLiteral("--answers")))) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Лист записан в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

extern const CommandSpec pdfCommand{
    QStringLiteral("pdf"),
    QStringLiteral("gridtool pdf [--answers] ФАЙЛ ВЫХОД.pdf"),
    QStringLiteral("      лист A4 для печати: пустые клетки с номерами и текст вопросов;\n"
                   "      --answers — с вписанными буквами, ключ для учителя.\n"),
    {{QStringLiteral("--answers"), {}}},
    2, 2, true, pdf};

} // namespace gridtool
