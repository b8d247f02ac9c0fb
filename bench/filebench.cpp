// Writing and reading the crossword file. Reading must take time linear in the
// file's size: the clue-text family grows tenfold at each step, and Google
// Benchmark fits its complexity (reported as the "BigO" and "RMS" rows).

#include "benchdata.h"

#include "crossword/crosswordfile.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

const QString FILE_NAME = QStringLiteral("crossword");

// Writes the crossword into the folder; false (and the benchmark skipped) on a fault.
bool prepare(benchmark::State &state, const bench::BenchFolder &folder, const crossword::Crossword &crossword)
{
    if (auto error = crossword::writeCrossword(folder.filePath(FILE_NAME), crossword)) {
        state.SkipWithError(qUtf8Printable(error->message()));
        return false;
    }
    return true;
}

void readAll(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        crossword::Result<crossword::Crossword> read = crossword::readCrossword(path);
        if (!read) {
            state.SkipWithError(qUtf8Printable(read.error().message()));
            break;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * QFileInfo(path).size());
}

void writeFullCrossword(benchmark::State &state)
{
    const bench::BenchFolder folder;
    const crossword::Crossword crossword = bench::fullCrossword(bench::PANE_CLUE_LINES);
    for (auto _ : state) {
        if (!prepare(state, folder, crossword))
            break;
    }
}
BENCHMARK(writeFullCrossword)->Unit(benchmark::kMicrosecond);

void readFullCrossword(benchmark::State &state)
{
    const bench::BenchFolder folder;
    if (prepare(state, folder, bench::fullCrossword(bench::PANE_CLUE_LINES)))
        readAll(state, folder.filePath(FILE_NAME));
}
BENCHMARK(readFullCrossword)->Unit(benchmark::kMicrosecond);

void readLongClueText(benchmark::State &state)
{
    const bench::BenchFolder folder;
    const auto lines = static_cast<int>(state.range(0));
    if (prepare(state, folder, bench::fullCrossword(lines)))
        readAll(state, folder.filePath(FILE_NAME));
    state.SetComplexityN(lines);
}
BENCHMARK(readLongClueText)
    ->ArgName("lines")
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
