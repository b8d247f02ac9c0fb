/*
 * Builds the report of a catalogue folder by joining its list of crosswords with the records of
 * its results folder. Without a results folder it stops early with a refusal and an otherwise
 * empty report. If there is one, the list and the records are read, buildReport combines them, and
 * addAnswers then fills in the hard words, which exist only once the report is built.
 */
#include "catalogueresults.h"

#include "resultsfolder.h"

#include "catalogue/catalogue.h"
#include "crossword/crosswordfile.h"
#include "crossword/wordruns.h"

#include <QDir>
#include <QFileInfo>

namespace classresults {

namespace {

// The answers of the words the class found hard, from the crosswords as published
// now; a crossword that cannot be read leaves its words with their numbers only.
void addAnswers(ResultsReport &report, const QDir &catalogue)
{
    // The lists crosswords and summaries run in parallel: index c is the same crossword in both.
    for (qsizetype c = 0; c < report.crosswords.size(); ++c) {
        QList<HardWord> &words = report.summaries[c].hardWords;
        if (words.isEmpty() || !crossword::isPlainFileName(report.crosswords[c]))
            continue;
        const auto read = crossword::readCrossword(catalogue.filePath(crossword::crosswordPath(report.crosswords[c])));
        if (!read)
            continue;
        QMap<QString, QString> answers;
        for (const crossword::WordRun &run : crossword::findWordRuns(read.value().cells))
            answers.insert(crossword::runName(run, read.value().cells), run.word);
        // A word name the crossword no longer has is not in the map and gets an empty answer.
        for (HardWord &word : words)
            word.answer = answers.value(word.word);
    }
}

} // namespace

CatalogueResults readCatalogueResults(const QString &folder, std::optional<QDate> since, const ReadingProgress &progress)
{
    const QDir dir(folder);
    CatalogueResults read;
    const QString results = QDir::cleanPath(dir.filePath(QLatin1String(RESULTS_FOLDER_NAME)));
    if (!QFileInfo(results).isDir()) {
        // A folder picked by mistake is named as no catalogue, not offered a results folder.
        const QString problem = crossword::catalogueFolderProblem(folder);
        // An empty problem means a proper catalogue that merely lacks the folder; only then is
        // turning recording on offered.
        read.refusal = problem.isEmpty() ? QStringLiteral("Нет папки «%1»: результаты не записываются. Создайте её, "
                                                          "и gridplay начнёт записывать каждую проверку.")
                                               .arg(QDir::toNativeSeparators(results))
                                         : QStringLiteral("Папка «%1»: %2.").arg(QDir::toNativeSeparators(folder), problem);
        read.canTurnOn = problem.isEmpty();
        return read;
    }
    QStringList catalogue;
    // An unreadable list is no refusal: the report is still built from the records, with an empty
    // list.
    const auto listed = crossword::readCatalogue(dir.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    if (listed)
        catalogue = listed.value();
    else
        read.warnings << listed.error().message();
    FolderRecords records = readResultsFolder(results, progress);
    read.warnings << records.warnings;
    read.report = buildReport(catalogue, std::move(records.records), since);
    addAnswers(read.report, dir);
    return read;
}

} // namespace classresults
