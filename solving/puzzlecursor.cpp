/*
 * Keeps one current cell and one axis over a map of letter cells, and works out the current word
 * from them whenever it is needed. reset must run first, since it fills the letter map and the
 * word list that the moves read. Arrows set the axis, jumps between words set cell and axis
 * together, and typing steps along whichever word direction() picks.
 */
#include "puzzlecursor.h"

namespace gridplay {

using crossword::CELL_COUNT;
using crossword::CellIndex;
using crossword::Direction;
using crossword::cellAt;
using crossword::stepOf;

void PuzzleCursor::reset(const crossword::CellTable &cells)
{
    for (int i = 0; i < CELL_COUNT; ++i)
        letters_[i] = !cells(i, crossword::CellTable::LETTER).isEmpty();
    words_ = crossword::findWordRuns(cells);
    axis_ = Direction::Across;
    cell_ = -1;
    // The cell_ < 0 test ends the loop at the first letter found; with no letter cell_ stays -1,
    // which the other methods test for.
    for (int i = 0; i < CELL_COUNT && cell_ < 0; ++i) {
        if (letters_[i])
            cell_ = static_cast<CellIndex>(i);
    }
}

bool PuzzleCursor::isLetter(int row, int column) const
{
    // The grid test comes first so that letters_ is not indexed from a position off the grid.
    return crossword::onGrid(row, column) && letters_[cellAt(row, column)];
}

bool PuzzleCursor::inRun(CellIndex i, Direction direction) const
{
    const auto [dr, dc] = stepOf(direction);
    const int row = crossword::rowOf(i);
    const int column = crossword::columnOf(i);
    // One neighbour on either side is enough, so a run has at least two letters and a lone letter
    // is in none.
    return isLetter(row, column)
        && (isLetter(row - dr, column - dc) || isLetter(row + dr, column + dc));
}

Direction PuzzleCursor::direction() const
{
    if (cell_ < 0)
        return axis_;
    const bool across = inRun(cell_, Direction::Across);
    const bool down = inRun(cell_, Direction::Down);
    // Exactly one run decides by itself; at a crossing, or on a lone letter, the last axis does.
    if (across != down)
        return across ? Direction::Across : Direction::Down;
    return axis_;
}

void PuzzleCursor::moveTo(CellIndex i)
{
    if (i >= 0 && i < CELL_COUNT && letters_[i])
        cell_ = i;
}

void PuzzleCursor::move(Arrow arrow)
{
    if (cell_ < 0)
        return;
    // The axis turns even when the cursor finds no cell to go to, which can change the word
    // followed at a crossing.
    axis_ = crossword::axisOf(arrow);
    cell_ = crossword::stepTowards(cell_, arrow, [this](CellIndex i) { return letters_[i]; });
}

QList<CellIndex> PuzzleCursor::wordCells() const
{
    if (cell_ < 0)
        return {};
    const int current = currentWord();
    if (current < 0)
        return {cell_};
    return crossword::runCells(words_[current]);
}

int PuzzleCursor::currentWord() const
{
    const Direction way = direction();
    const auto [dr, dc] = stepOf(way);
    if (cell_ < 0 || !inRun(cell_, way))
        return -1;
    int row = crossword::rowOf(cell_);
    int column = crossword::columnOf(cell_);
    // Walks back to the run's first letter, because words_ is matched by start cell and direction
    // together.
    while (isLetter(row - dr, column - dc)) {
        row -= dr;
        column -= dc;
    }
    const CellIndex start = cellAt(row, column);
    for (qsizetype k = 0; k < words_.size(); ++k) {
        if (words_[k].start == start && words_[k].direction == way)
            return static_cast<int>(k);
    }
    return -1;
}

void PuzzleCursor::goToWord(qsizetype index)
{
    cell_ = words_[index].start;
    axis_ = words_[index].direction;
}

void PuzzleCursor::nextWord()
{
    if (words_.isEmpty())
        return;
    const int current = currentWord();
    if (current >= 0) {
        goToWord((current + 1) % words_.size());
        return;
    }
    // Off any word: the first word that starts after the cursor.
    for (qsizetype k = 0; k < words_.size(); ++k) {
        if (words_[k].start > cell_) {
            goToWord(k);
            return;
        }
    }
    goToWord(0);
}

void PuzzleCursor::previousWord()
{
    if (words_.isEmpty())
        return;
    const int current = currentWord();
    if (current >= 0) {
        // Adding the size first keeps the sum from going negative: with 5 words, from word 0, (0 +
        // 5 - 1) % 5 = 4.
        goToWord((current + words_.size() - 1) % words_.size());
        return;
    }
    for (qsizetype k = words_.size() - 1; k >= 0; --k) {
        if (words_[k].start < cell_) {
            goToWord(k);
            return;
        }
    }
    goToWord(words_.size() - 1);
}

bool PuzzleCursor::step(int delta)
{
    if (cell_ < 0)
        return false;
    // The word being typed stays the one followed, also across a crossing cell.
    axis_ = direction();
    // With axis_ Down in a word that only runs across, direction() gives Across; storing it keeps
    // the next crossing from turning the typing down. It is stored even if the step then fails.
    const auto [dr, dc] = stepOf(axis_);
    const int row = crossword::rowOf(cell_) + delta * dr;
    const int column = crossword::columnOf(cell_) + delta * dc;
    if (!isLetter(row, column))
        return false;
    cell_ = cellAt(row, column);
    return true;
}

bool PuzzleCursor::stepForward()
{
    return step(1);
}

bool PuzzleCursor::stepBack()
{
    return step(-1);
}

} // namespace gridplay
