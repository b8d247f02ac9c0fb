// gridtool report's reading of a results folder: records a second, from the
// files' bytes to the table's text, over a class of 30 pupils with 20 crosswords.

#include "benchdata.h"

#include "resultsfolder.h"
#include "resultsreport.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int PUPILS = 30;
constexpr int CROSSWORDS = 20;

// `records` checks spread over the pupils' files, as gridplay appends them.
bool writeResults(benchmark::State &state, const QString &folder, int records)
{
    const QStringList crosswords = bench::catalogueNames(CROSSWORDS);
    const QDateTime start = QDateTime::fromString(QStringLiteral("2024-09-02T08:30:00+03:00"), Qt::ISODate);
    // Each run of 30 consecutive records is one round, a record for every pupil, and the round
    // number picks the crossword and the errors. Record 95 is pupil 5 in round 3: the fourth
    // crossword, 3 errors, 95 seconds after the start. Round 20 returns to the first crossword.
    for (int i = 0; i < records; ++i) {
        const int pupil = i % PUPILS;
        const int errors = i / PUPILS % 4;
        const classresults::ResultRecord record{start.addSecs(i), crosswords.at(i / PUPILS % CROSSWORDS),
                                                i / PUPILS + 1,   errors,
                                                errors == 0,      QStringLiteral("Ученик %1").arg(pupil),
                                                QStringLiteral("pc-%1").arg(pupil % 15)};
        if (auto error = classresults::appendRecord(folder, record)) {
            state.SkipWithError(qUtf8Printable(error->message()));
            return false;
        }
    }
    return true;
}

void reportOfAFolder(benchmark::State &state)
{
    // A new folder for each call, so records don't pile up when the library calls the function
    // again with more iterations.
    const bench::BenchFolder bench;
    const QString folder = bench.filePath(QStringLiteral("results"));
    const auto records = static_cast<int>(state.range(0));
    // Written before the timed loop, so that only reading and reporting are measured.
    if (!QDir().mkdir(folder) || !writeResults(state, folder, records))
        return;
    // The same names writeResults used, so the records' crosswords are all in the catalogue.
    const QStringList catalogue = bench::catalogueNames(CROSSWORDS);
    for (auto _ : state) {
        const classresults::FolderRecords read = classresults::readResultsFolder(folder);
        benchmark::DoNotOptimize(classresults::reportText(classresults::buildReport(catalogue, read.records)));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * records);
}
BENCHMARK(reportOfAFolder)->ArgName("records")->Arg(6'000)->Arg(60'000)->Unit(benchmark::kMillisecond);

} // namespace
