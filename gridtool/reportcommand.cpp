// gridtool report: who solved which crossword, from the catalogue's results folder.

#include "command.h"
#include "output.h"
#include "reportsheet.h"

#include "catalogueresults.h"
#include "text/controlcodes.h"
#include "reportworkbook.h"

#include <QDir>
#include <QFileInfo>

namespace gridtool {

namespace {

// "2024-05-14" or "14.05.2024".
std::optional<QDate> dateOf(const QString &text)
{
    // The first format that gives a real date wins: 14.05.2024 fails as yyyy-MM-dd and is read by
    // the second. An impossible day such as 31.02.2024 is invalid in both, so the caller gets
    // nullopt.
    for (const QString &format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// The catalogue as the sheet names it, and now.
sheets::ReportHeading headingOf(const QString &folder)
{
    // The default folder "." becomes absolute first, then cleanPath drops the dot: run in
    // /srv/class it gives /srv/class/. and then /srv/class, so the printed sheet names a real
    // place.
    return {shown(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())), QDateTime::currentDateTime()};
}

// Options are checked before the results are read, and a single read feeds every output, so the
// PDF, workbook and CSV of one run agree. Usage is returned for a bad option, Problems for a
// refusal, a failed write or anything skipped or cut.
int report(const Invocation &invocation)
{
    // Stays empty without --since, and is passed on that way, so no date limit is set.
    std::optional<QDate> since;
    if (invocation.has(QStringLiteral("--since"))) {
        since = dateOf(invocation.value(QStringLiteral("--since")));
        if (!since) {
            complain(QStringLiteral("gridtool: дата «%1» не понята; пишите 2024-05-14 или 14.05.2024.")
                         .arg(invocation.value(QStringLiteral("--since"))));
            return Usage;
        }
    }
    // Refused rather than ignored, since --excel only selects the CSV dialect further down and
    // would otherwise have no effect.
    if (invocation.has(QStringLiteral("--excel")) && !invocation.has(QStringLiteral("--csv"))) {
        complain(QStringLiteral("gridtool: --excel меняет только вид --csv; добавьте --csv."));
        return Usage;
    }
    // The folder may be omitted (fewest is 0), hence value() with a default where indexing would
    // fail on an empty list.
    const QString folder = invocation.arguments.value(0, QStringLiteral("."));
    const classresults::CatalogueResults read = classresults::readCatalogueResults(folder, since);
    // A refusal ends the command; warnings do not. They are told, the outputs are still made, and
    // the exit code at the end becomes Problems.
    if (!read.refusal.isEmpty()) {
        complain(read.refusal);
        return Problems;
    }
    // A file name in the results folder is anyone's to choose.
    for (const QString &warning : read.warnings)
        complain(crossword::withControlsAsCodes(warning));
    const classresults::ResultsReport &table = read.report;
    QStringList cuts; // what the workbook could not hold as it was
    // The PDF comes first whatever the order on the command line. A failure returns at once, so
    // the later outputs are not attempted, while a PDF already written stays.
    for (const QString &option : {QStringLiteral("--pdf"), QStringLiteral("--xlsx")}) {
        if (!invocation.has(option))
            continue;
        const QString out = invocation.value(option);
        const auto error = option == QLatin1String("--pdf")
                               ? sheets::writeReportSheet(out, classresults::reportCells(table), headingOf(folder))
                               : classresults::writeReportWorkbook(out, table, &cuts);
        if (error) {
            complain(error->message());
            return Problems;
        }
        // Only the workbook writer fills cuts, and it runs in the last pass, so with both options
        // the PDF pass finds the list empty and no cut is told twice.
        for (const QString &cut : cuts)
            complain(cut);
        print((option == QLatin1String("--pdf") ? QStringLiteral("Лист записан в «%1».")
                                                : QStringLiteral("Таблица записана в «%1»."))
                  .arg(shown(out)));
    }
    if (invocation.has(QStringLiteral("--csv"))) {
        const auto reader = invocation.has(QStringLiteral("--excel")) ? classresults::CsvFor::Excel
                                                                       : classresults::CsvFor::Programs;
        // The table is encoded as UTF-8 here, for both dialects.
        write(stdout, classresults::reportCsv(table, reader).toUtf8());
    } else if (!invocation.has(QStringLiteral("--pdf")) && !invocation.has(QStringLiteral("--xlsx"))) {
        // The plain text table is the default, shown only when none of --csv, --pdf and --xlsx was
        // asked for.
        printText(classresults::reportText(table));
    }
    return read.warnings.isEmpty() && cuts.isEmpty() ? Success : Problems;
}

} // namespace

// In options the second string names the value an option takes; it is empty for a bare switch such
// as --csv. needsGui holds for the whole command because drawing the --pdf sheet needs fonts, even
// though the text and CSV forms draw nothing.
extern const CommandSpec reportCommand{
    .name = QStringLiteral("report"),
    .synopsis = QStringLiteral("gridtool report [--csv [--excel]] [--since ДАТА] [--pdf ВЫХОД.pdf] [--xlsx ВЫХОД.xlsx] [ПАПКА]"),
    .description = QStringLiteral("      результаты класса из папки results каталога (по умолчанию текущей папки):\n"
                                  "      строка на ученика, столбец на кроссворд из list.txt; «решён с N-й за T»\n"
                                  "      или «нет, N п., E ош.» (попыток и ошибок в последней), с «K подск.», если\n"
                                  "      были подсказки; внизу — сколько решили, медиана попыток и трудные слова\n"
                                  "      (с ошибкой при первой проверке: номер, ответ, в скобках — у скольких); --csv — то же для программ (UTF-8, запятые);\n"
                                  "      --csv --excel — для Excel (метка UTF-8, точки с запятой, CR LF);\n"
                                  "      --xlsx — файл Excel: таблица и все записи; --since — записи с этой даты\n"
                                  "      (2024-05-14 или 14.05.2024); --pdf — лист A4 для печати с каталогом\n"
                                  "      и датой; столбцы, что не помещаются, — на следующих листах. Файлы и\n"
                                  "      строки, которые не удалось прочитать, названы и пропущены (код выхода 1);\n"
                                  "      так же названо, что в файле Excel обрезано или не вошло.\n"),
    .options = {{QStringLiteral("--csv"), {}}, {QStringLiteral("--excel"), {}}, {QStringLiteral("--since"), QStringLiteral("ДАТА")},
                {QStringLiteral("--pdf"), QStringLiteral("ВЫХОД.pdf")}, {QStringLiteral("--xlsx"), QStringLiteral("ВЫХОД.xlsx")}},
    .fewest = 0,
    .most = 1,
    .needsGui = true,
    .run = report,
};

} // namespace gridtool
