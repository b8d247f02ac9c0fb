// gridtool report: who solved which crossword, from the catalogue's results folder.

#include "command.h"
#include "output.h"
#include "reportsheet.h"

#include "catalogue.h"
#include "controlcodes.h"
#include "resultsfolder.h"
#include "resultsreport.h"

#include <QDir>
#include <QFileInfo>

namespace gridtool {

namespace {

// "2024-05-14" or "14.05.2024".
std::optional<QDate> dateOf(const QString &text)
{
    for (const QString &format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

int report(const Invocation &invocation)
{
    const QDir folder(invocation.arguments.value(0, QStringLiteral(".")));
    std::optional<QDate> since;
    if (invocation.has(QStringLiteral("--since"))) {
        since = dateOf(invocation.value(QStringLiteral("--since")));
        if (!since) {
            complain(QStringLiteral("gridtool: дата «%1» не понята; пишите 2024-05-14 или 14.05.2024.")
                         .arg(invocation.value(QStringLiteral("--since"))));
            return Usage;
        }
    }
    const QString results = QDir::cleanPath(folder.filePath(QLatin1String(classresults::RESULTS_FOLDER_NAME)));
    if (!QFileInfo(results).isDir()) {
        complain(QStringLiteral("Нет папки «%1»: результаты не записываются. Создайте её, и gridplay начнёт "
                                "записывать каждую проверку.")
                     .arg(shown(results)));
        return Problems;
    }
    QStringList warnings;
    QStringList catalogue;
    const auto listed = crossword::readCatalogue(folder.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    if (listed)
        catalogue = listed.value();
    else
        warnings << listed.error().message();
    const classresults::FolderRecords read = classresults::readResultsFolder(results);
    warnings << read.warnings;
    const classresults::ResultsReport table = classresults::buildReport(catalogue, read.records, since);

    // A file name in the results folder is anyone's to choose.
    for (const QString &warning : warnings)
        complain(crossword::withControlsAsCodes(warning));
    if (invocation.has(QStringLiteral("--pdf"))) {
        const QString out = invocation.value(QStringLiteral("--pdf"));
        const QString title = QStringLiteral("Результаты: %1").arg(QFileInfo(folder.absolutePath()).fileName());
        if (auto error = writeReportSheet(out, classresults::reportCells(table), title)) {
            complain(error->message());
            return Problems;
        }
        print(QStringLiteral("Лист записан в «%1».").arg(shown(out)));
    } else if (invocation.has(QStringLiteral("--csv"))) {
        write(stdout, classresults::reportCsv(table).toUtf8());
    } else {
        write(stdout, classresults::reportText(table).toUtf8());
    }
    return warnings.isEmpty() ? Success : Problems;
}

} // namespace

extern const CommandSpec reportCommand{
    .name = QStringLiteral("report"),
    .synopsis = QStringLiteral("gridtool report [--csv] [--since ДАТА] [--pdf ВЫХОД.pdf] [ПАПКА]"),
    .description = QStringLiteral("      результаты класса из папки results каталога (по умолчанию текущей папки):\n"
                                  "      строка на ученика, столбец на кроссворд из list.txt; «решён с N-й за T»\n"
                                  "      или «нет, N п., E ош.» (попыток и ошибок в последней); внизу — сколько решили\n"
                                  "      и медиана попыток; --csv — то же для таблицы; --since — записи с этой даты\n"
                                  "      (2024-05-14 или 14.05.2024); --pdf — лист A4 для печати. Файлы и строки,\n"
                                  "      которые не удалось прочитать, названы и пропущены (код выхода 1).\n"),
    .options = {{QStringLiteral("--csv"), {}}, {QStringLiteral("--since"), QStringLiteral("ДАТА")},
                {QStringLiteral("--pdf"), QStringLiteral("ВЫХОД.pdf")}},
    .fewest = 0,
    .most = 1,
    .needsGui = true,
    .run = report,
};

} // namespace gridtool
