/*
 * Joins a grid and its clues into one crossword. The letters go into a cell table, findWordRuns
 * finds the numbered words in it, and one ClueMatcher per direction hands each word the clue with
 * its answer. The source clues carry no numbers: each takes that of the word it is matched to.
 * Whatever stays unmatched on either side becomes a problem.
 */
#include "samplecrossword.h"

#include "crossword/cellplace.h"
#include "crossword/cluelist.h"
#include "crossword/wordruns.h"

#include <optional>

namespace crossword::examples {

namespace {

const QChar EMPTY_CELL = QLatin1Char('.');

CellTable lettersOf(const QStringList &grid)
{
    CellTable cells;
    for (qsizetype row = 0; row < grid.size(); ++row) {
        // Rows may be shorter than the grid; cells past the end of a row are left as the table
        // created them, as are those marked empty.
        for (qsizetype column = 0; column < grid[row].size(); ++column) {
            if (grid[row][column] != EMPTY_CELL)
                cells(crossword::cellAt(static_cast<int>(row), static_cast<int>(column)), CellTable::LETTER) = grid[row][column];
        }
    }
    return cells;
}

// The clues of one direction, each taken by the first word with its answer.
class ClueMatcher {
public:
    ClueMatcher(Direction direction, const QList<SourceClue> &clues)
        : direction_(direction), clues_(clues), used_(clues.size(), false)
    {
    }

    // Each clue is given out once. If a word stands twice in one direction, it needs two clues,
    // and they are taken in source order.
    std::optional<QString> take(const QString &answer)
    {
        for (qsizetype at = 0; at < clues_.size(); ++at) {
            // The comparison is exact: a clue for «Кот» does not serve the word «кот».
            if (!used_[at] && clues_[at].answer == answer) {
                used_[at] = true;
                return clues_[at].text;
            }
        }
        return std::nullopt;
    }

    void reportUnused(QStringList &problems) const
    {
        for (qsizetype at = 0; at < clues_.size(); ++at) {
            if (!used_[at])
                problems.append(QStringLiteral("строка %1: вопрос к слову «%2» %3, а такого слова %3 в сетке нет")
                                    .arg(QString::number(clues_[at].line), clues_[at].answer, directionName(direction_)));
        }
    }

private:
    Direction direction_;
    // A reference, not a copy: the list must outlive the matcher, as `source` does in
    // buildCrossword.
    const QList<SourceClue> &clues_;
    // One flag per clue, under the same index as in `clues_`.
    QList<bool> used_;
};

} // namespace

Crossword buildCrossword(const PuzzleSource &source, QStringList &problems)
{
    Crossword crossword;
    crossword.cells = lettersOf(source.grid);
    ClueMatcher acrossClues(Direction::Across, source.across);
    ClueMatcher downClues(Direction::Down, source.down);
    ClueList clues;
    for (const WordRun &run : findWordRuns(crossword.cells)) {
        const bool isAcross = run.direction == Direction::Across;
        // A cell that starts a word both across and down comes up twice, with the same number, so
        // the second write changes nothing.
        crossword.cells(run.start, CellTable::NUMBER) = QString::number(run.number);
        if (const std::optional<QString> text = (isAcross ? acrossClues : downClues).take(run.word))
            (isAcross ? clues.across : clues.down).append({run.number, *text});
        else
            problems.append(QStringLiteral("слово «%1» %2 (%3): нет вопроса с таким ответом")
                                .arg(run.word, directionName(run.direction), cellPlace(run.start)));
    }
    // Only after the loop has every word had its turn; earlier, clues still waiting for their word
    // would be reported.
    acrossClues.reportUnused(problems);
    downClues.reportUnused(problems);
    // The last line end is the crossword writer's own.
    crossword.clueText = formatClueList(clues);
    crossword.clueText.chop(2);
    return crossword;
}

} // namespace crossword::examples
