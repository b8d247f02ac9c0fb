// The layout of each benchmark word list (examples/words, bench/lists): words
// placed of the list, crossings, the block's width and height, and the time, with
// the settings `gridtool make` uses (seed 1, a budget of one second); then the
// fewest, mean and most crossings over seeds 1 to 10 (layOutSeeds/..., the time
// being that of the ten layouts).
// bench/layout-anchor.sh runs the anchor generator on the same lists.

#include "layout.h"
#include "wordlist.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace crossword;

struct Box {
    int width = 0;
    int height = 0;
};

Box boxOf(const CellTable &cells)
{
    int top = GRID_ROWS, left = GRID_COLUMNS, bottom = -1, right = -1;
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        if (cells(cell, CellTable::LETTER).isEmpty())
            continue;
        top = std::min(top, rowOf(cell));
        bottom = std::max(bottom, rowOf(cell));
        left = std::min(left, columnOf(cell));
        right = std::max(right, columnOf(cell));
    }
    return bottom < 0 ? Box{} : Box{right - left + 1, bottom - top + 1};
}

void layOutList(benchmark::State &state, const QList<ListedWord> &words)
{
    Layout layout;
    for (auto _ : state) {
        layout = layOut(words);
        benchmark::DoNotOptimize(layout);
    }
    const Box box = boxOf(layout.crossword.cells);
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["placed"] = static_cast<double>(layout.placed.size());
    state.counters["crossings"] = layout.crossings;
    state.counters["width"] = box.width;
    state.counters["height"] = box.height;
}

// The crossings over seeds 1 to SEEDS: a figure that one lucky seed does not make.
constexpr std::uint32_t SEEDS = 10;

void layOutSeeds(benchmark::State &state, const QList<ListedWord> &words)
{
    int fewest = 0;
    int most = 0;
    int total = 0;
    int placedEverywhere = 1;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= SEEDS; ++seed) {
            const Layout layout = layOut(words, {seed});
            fewest = seed == 1 ? layout.crossings : std::min(fewest, layout.crossings);
            most = std::max(most, layout.crossings);
            total += layout.crossings;
            placedEverywhere &= layout.leftOut.isEmpty() ? 1 : 0;
        }
    }
    state.counters["crossings_min"] = fewest;
    state.counters["crossings_mean"] = static_cast<double>(total) / SEEDS;
    state.counters["crossings_max"] = most;
    state.counters["all_placed"] = placedEverywhere;
}

} // namespace

int main(int argc, char **argv)
{
    for (const char *folder : {LAYOUT_SAMPLE_LISTS, LAYOUT_BENCH_LISTS}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            const Result<WordList> read = readWordList(dir.filePath(name));
            if (!read || !read.value().refused.isEmpty()) {
                std::fprintf(stderr, "%s: not a sound word list\n", qPrintable(dir.filePath(name)));
                return 1;
            }
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("layOut/") + name), layOutList, read.value().words)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("layOutSeeds/") + name), layOutSeeds, read.value().words)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
