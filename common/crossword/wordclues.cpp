/*
 * Parses the clue text once, then gives each word run the first clue of its direction that bears
 * its start cell's number; runs without a match are left out.
 */
#include "wordclues.h"

#include "crossword/cluelist.h"

namespace crossword {

QList<WordClue> findWordClues(const Crossword &crossword)
{
    QList<WordClue> found;
    const std::optional<ClueList> list = parseClueList(crossword.clueText);
    if (!list)
        return found;
    for (const WordRun &run : findWordRuns(crossword.cells)) {
        const QString number = crossword.cells.cell(run.start).number.trimmed();
        for (const Clue &clue : run.direction == Direction::Across ? list->across : list->down) {
            // Compared as text, so a cell showing "07" does not match clue 7.
            if (clue.number != 0 && QString::number(clue.number) == number) {
                found.append({run, number, clue.text});
                break;
            }
        }
    }
    return found;
}

} // namespace crossword
