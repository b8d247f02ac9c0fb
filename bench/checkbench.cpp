// The check of a full grid: all 460 cells hold an answer and an entry. With every
// entry right the check ends in the praise; with every entry wrong it marks every
// cell yellow.

#include "benchdata.h"

#include "puzzle.h"
#include "puzzlepicker.h"

#include <benchmark/benchmark.h>

namespace {

using crossword::CELL_COUNT;
using crossword::CellIndex;

// The picker button that writes `letter`, or the first one when none does.
int buttonFor(const QString &letter)
{
    for (int k = 1; k <= gridplay::PICKER_LETTER_BUTTONS; ++k) {
        if (gridplay::pickerButtonCaption(k, crossword::Alphabet::Russian) == letter)
            return k;
    }
    return 1;
}

// Every cell gets its answer, or the picker's next letter when it is to be wrong.
void fillEntries(gridplay::Puzzle &puzzle, bool wrong)
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        const int right = buttonFor(puzzle.cellTable()(i, crossword::CellTable::LETTER));
        puzzle.showPicker(i);
        puzzle.pickLetter(wrong ? right % gridplay::PICKER_LETTER_BUTTONS + 1 : right);
    }
}

void checkFullGrid(benchmark::State &state)
{
    const bool wrong = state.range(0) != 0;
    const gridplay::PuzzleState expected = wrong ? gridplay::PuzzleState::Marked : gridplay::PuzzleState::Solved;
    const crossword::Crossword crossword = bench::fullCrossword(bench::PANE_CLUE_LINES);
    gridplay::Puzzle puzzle;
    for (auto _ : state) {
        state.PauseTiming();
        puzzle.load(crossword);
        fillEntries(puzzle, wrong);
        state.ResumeTiming();
        puzzle.checkAnswers();
        if (puzzle.state() != expected) {
            state.SkipWithError("the check did not end in the state its entries call for");
            break;
        }
    }
}
BENCHMARK(checkFullGrid)->ArgName("all_wrong")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
