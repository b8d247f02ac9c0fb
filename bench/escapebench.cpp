// Escaping a long clue text for ipuz and for the web page: linear, and a text of
// "<" (each escaped into a longer piece) within 3 x the time of plain letters of
// the same length. The family grows fourfold; Google Benchmark fits the complexity.

#include "benchdata.h"

#include "ipuzexport.h"
#include "ipuzmarkup.h"
#include "webpage.h"

#include <benchmark/benchmark.h>

namespace {

// `characters` of `letter`, every 33rd a line end: a text of short lines.
crossword::Crossword crosswordOf(QChar letter, qsizetype characters)
{
    crossword::Crossword crossword = bench::fullCrossword(0);
    QString line(31, letter);
    line += QStringLiteral("\r\n");
    crossword.clueText = line.repeated(characters / line.size());
    return crossword;
}

template <typename Work>
void escape(benchmark::State &state, QChar letter, Work work)
{
    const crossword::Crossword crossword = crosswordOf(letter, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(work(crossword));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}

void markupOfPlainLetters(benchmark::State &state)
{
    escape(state, QChar(u'а'), [](const crossword::Crossword &c) { return crossword::toIpuzMarkup(c.clueText); });
}
void markupOfLessThans(benchmark::State &state)
{
    escape(state, QChar(u'<'), [](const crossword::Crossword &c) { return crossword::toIpuzMarkup(c.clueText); });
}
void exportOfPlainLetters(benchmark::State &state)
{
    escape(state, QChar(u'а'), [](const crossword::Crossword &c) { return crossword::ipuzBytes(c, QStringLiteral("т")); });
}
void exportOfLessThans(benchmark::State &state)
{
    escape(state, QChar(u'<'), [](const crossword::Crossword &c) { return crossword::ipuzBytes(c, QStringLiteral("т")); });
}
void pageOfPlainLetters(benchmark::State &state)
{
    escape(state, QChar(u'а'), [](const crossword::Crossword &c) { return gridtool::puzzlePage(c, QStringLiteral("т")); });
}
void pageOfLessThans(benchmark::State &state)
{
    escape(state, QChar(u'<'), [](const crossword::Crossword &c) { return gridtool::puzzlePage(c, QStringLiteral("т")); });
}

#define ESCAPE_FAMILY(name)                                                                                            \
    BENCHMARK(name)->ArgName("characters")->RangeMultiplier(4)->Range(1 << 20, 16 << 20)->Unit(benchmark::kMillisecond) \
        ->Complexity(benchmark::oN)
ESCAPE_FAMILY(markupOfPlainLetters);
ESCAPE_FAMILY(markupOfLessThans);
ESCAPE_FAMILY(exportOfPlainLetters);
ESCAPE_FAMILY(exportOfLessThans);
ESCAPE_FAMILY(pageOfPlainLetters);
ESCAPE_FAMILY(pageOfLessThans);

} // namespace
