#include "catalogueresults.h"

#include "resultsfolder.h"

#include "catalogue/catalogue.h"

#include <QDir>
#include <QFileInfo>

namespace classresults {

CatalogueResults readCatalogueResults(const QString &folder, std::optional<QDate> since)
{
    const QDir dir(folder);
    CatalogueResults read;
    const QString results = QDir::cleanPath(dir.filePath(QLatin1String(RESULTS_FOLDER_NAME)));
    if (!QFileInfo(results).isDir()) {
        read.refusal = QStringLiteral("Нет папки «%1»: результаты не записываются. Создайте её, и gridplay начнёт "
                                      "записывать каждую проверку.")
                           .arg(QDir::toNativeSeparators(results));
        return read;
    }
    QStringList catalogue;
    const auto listed = crossword::readCatalogue(dir.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    if (listed)
        catalogue = listed.value();
    else
        read.warnings << listed.error().message();
    FolderRecords records = readResultsFolder(results);
    read.warnings << records.warnings;
    read.report = buildReport(catalogue, std::move(records.records), since);
    return read;
}

} // namespace classresults
