// The editor's check before a save: the first one opens the Russian dictionary,
// the later ones keep it. A sample crossword has no typo; a full grid's 43 words
// are all typos, each asking the dictionary for suggestions.

#include "benchdata.h"

#include "crossword/crosswordfile.h"
#include "savecheck.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>

namespace {

crossword::Crossword sample()
{
    const auto read = crossword::readCrossword(QStringLiteral(SAMPLE_CROSSWORD));
    if (!read)
        qFatal("%s", qPrintable(read.error().message()));
    return read.value();
}

void saveCheck(benchmark::State &state, const crossword::Crossword &crossword, bool firstOfRun)
{
    auto speller = std::make_unique<crossword::Speller>();
    if (!speller->isReady(crossword::Alphabet::Russian)) {
        state.SkipWithError("no Russian dictionary");
        return;
    }
    for (auto _ : state) {
        if (firstOfRun)
            speller = std::make_unique<crossword::Speller>();
        benchmark::DoNotOptimize(gridmake::problemsBeforeSave(crossword, *speller, QDir::tempPath()));
    }
}

void firstSaveCheck(benchmark::State &state)
{
    saveCheck(state, sample(), true);
}
BENCHMARK(firstSaveCheck)->Unit(benchmark::kMillisecond);

void laterSaveCheck(benchmark::State &state)
{
    saveCheck(state, sample(), false);
}
BENCHMARK(laterSaveCheck)->Unit(benchmark::kMillisecond);

void laterSaveCheckAllTypos(benchmark::State &state)
{
    saveCheck(state, bench::fullCrossword(bench::PANE_CLUE_LINES), false);
}
BENCHMARK(laterSaveCheckAllTypos)->Unit(benchmark::kMillisecond);

} // namespace
