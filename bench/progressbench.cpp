// What a letter typed costs in gridplay beyond the letter itself: the pupil's
// progress saved whole through the safe save (written, synced, renamed), for a
// grid of 460 letter cells all filled and a long log.

#include "benchdata.h"

#include "progressfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

gridplay::PuzzleProgress fullProgress()
{
    gridplay::PuzzleProgress progress;
    progress.entries.fill(QStringLiteral("а"));
    progress.colours.fill(gridplay::CellColour::Yellow);
    for (int attempt = 1; attempt <= 50; ++attempt)
        progress.log << QStringLiteral("      %1     -      460").arg(attempt);
    progress.attempts = 50;
    return progress;
}

void progressSave(benchmark::State &state)
{
    const crossword::Crossword crossword = bench::fullCrossword(bench::PANE_CLUE_LINES);
    const gridplay::PuzzleProgress progress = fullProgress();
    QTemporaryDir data;
    const gridplay::ProgressFile file(data.path(), data.path(), QStringLiteral("кроссворд 1"), {}, crossword.cells);
    for (auto _ : state) {
        if (auto error = file.save(progress)) {
            state.SkipWithError(qPrintable(error->message()));
            return;
        }
    }
}

void progressLoad(benchmark::State &state)
{
    const crossword::Crossword crossword = bench::fullCrossword(bench::PANE_CLUE_LINES);
    QTemporaryDir data;
    const gridplay::ProgressFile file(data.path(), data.path(), QStringLiteral("кроссворд 1"), {}, crossword.cells);
    if (file.save(fullProgress()))
        qFatal("cannot save");
    for (auto _ : state)
        benchmark::DoNotOptimize(file.load());
}

} // namespace

BENCHMARK(progressSave)->Unit(benchmark::kMillisecond);
BENCHMARK(progressLoad)->Unit(benchmark::kMillisecond);
