// The layout of each benchmark word list (examples/words, bench/lists): words
// placed of the list, crossings, the block's width and height, and the time, with
// the settings `gridtool make` uses (seed 1, the default work, every core); then
// the fewest, median and most crossings over seeds 1 to 10 (layOutSeeds/..., the
// time being that of the ten layouts); then the best known (layOutBestKnown/...:
// the same search with BEST_KNOWN_EFFORT times the work, seeds 1 to 3, or a seed
// of the ten when one did better) and the median's share of it.
// bench/layout-anchor.sh runs the anchor generator on the same lists.

#include "layout/layout.h"
#include "layout/wordlist.h"

#include <QDir>
#include <QHash>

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
    state.counters["cut"] = layout.cut ? 1 : 0;
}

// The crossings over seeds 1 to SEEDS: a figure that one lucky seed does not make.
constexpr std::uint32_t SEEDS = 10;
constexpr std::uint32_t BEST_KNOWN_SEEDS = 3;
constexpr int BEST_KNOWN_EFFORT = 20;

struct SeedFigures {
    double median = 0;
    int most = 0;
};
QHash<QString, SeedFigures> seedFigures; // by list, from layOutSeeds for layOutBestKnown

void layOutSeeds(benchmark::State &state, const QString &name, const QList<ListedWord> &words)
{
    std::vector<int> crossings;
    int placedEverywhere = 1;
    int cutAnywhere = 0;
    for (auto _ : state) {
        crossings.clear();
        for (std::uint32_t seed = 1; seed <= SEEDS; ++seed) {
            const Layout layout = layOut(words, {seed});
            crossings.push_back(layout.crossings);
            placedEverywhere &= layout.leftOut.isEmpty() ? 1 : 0;
            cutAnywhere |= layout.cut ? 1 : 0;
        }
    }
    std::sort(crossings.begin(), crossings.end());
    const double median = (crossings[SEEDS / 2 - 1] + crossings[SEEDS / 2]) / 2.0;
    seedFigures[name] = {median, crossings.back()};
    state.counters["crossings_min"] = crossings.front();
    state.counters["crossings_median"] = median;
    state.counters["crossings_max"] = crossings.back();
    state.counters["all_placed"] = placedEverywhere;
    state.counters["cut"] = cutAnywhere;
}

void layOutBestKnown(benchmark::State &state, const QString &name, const QList<ListedWord> &words)
{
    int most = 0;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= BEST_KNOWN_SEEDS; ++seed) {
            LayoutSettings settings;
            settings.seed = seed;
            settings.budget = std::chrono::minutes(10);
            settings.effort = BEST_KNOWN_EFFORT;
            most = std::max(most, layOut(words, settings).crossings);
        }
    }
    const SeedFigures seeds = seedFigures.value(name);
    const int best = std::max(most, seeds.most);
    state.counters["crossings_20x"] = most;
    state.counters["best_known"] = best;
    state.counters["median_of_best"] = best > 0 ? seeds.median / best : 0;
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
            const QList<ListedWord> &words = read.value().words;
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("layOut/") + name), layOutList, words)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("layOutSeeds/") + name), layOutSeeds, name, words)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    // After every list's seeds, so that the quick figures come first.
    for (const char *folder : {LAYOUT_SAMPLE_LISTS, LAYOUT_BENCH_LISTS}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("layOutBestKnown/") + name), layOutBestKnown, name,
                                         readWordList(dir.filePath(name)).value().words)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
