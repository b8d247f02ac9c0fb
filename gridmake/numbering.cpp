/*
 * Gives the words of a grid fresh numbers and carries the written clues over to them. numbered()
 * finds the words on a cleaned copy of the letters, writes their numbers into a copy of the
 * content, then builds, rewrites or leaves the clue text. The rewriting in renumbered() looks
 * clues up by the numbers in the input cells, so it must be given those and not the cells just
 * numbered.
 */
#include "numbering.h"

#include "crossword/cluelist.h"
#include "crossword/wordruns.h"

#include <QHash>

#include <utility>

namespace gridmake {

using crossword::CellTable;
using crossword::Clue;
using crossword::ClueList;
using crossword::Direction;
using crossword::WordRun;

namespace {

// A clue's word: its direction, as a number, and the clue number it was written under.
using ClueKey = std::pair<int, int>;

// The enum is turned into an int so that the pair can be a key of the QHash.
ClueKey keyOf(Direction direction, int number)
{
    return {static_cast<int>(direction), number};
}

CellTable lettersAsSaved(const CellTable &cells)
{
    // Only letters are copied; the number boxes play no part in finding words.
    CellTable letters;
    for (int i = 0; i < crossword::CELL_COUNT; ++i)
        letters(i, CellTable::LETTER) = crossword::cleanedLetter(cells(i, CellTable::LETTER));
    return letters;
}

// The number a start cell had before, or 0.
int formerNumber(const CellTable &cells, crossword::CellIndex start)
{
    // " 12 " gives 12, while an empty box, "a" and "-3" give 0.
    bool ok = false;
    const int number = cells(start, CellTable::NUMBER).trimmed().toInt(&ok);
    return ok && number > 0 ? number : 0;
}

ClueList renumbered(const ClueList &old, const QList<WordRun> &runs, const CellTable &before)
{
    QHash<ClueKey, QString> written;
    QList<Clue> unplaced; // clues without a number, or written twice
    const auto collect = [&](Direction direction, const QList<Clue> &clues) {
        for (const Clue &clue : clues) {
            // The first clue under a key keeps it. A second "5." across goes to unplaced with its
            // number, so its text is not overwritten.
            const ClueKey key = keyOf(direction, clue.number);
            if (clue.number == 0 || written.contains(key))
                unplaced.append(clue);
            else
                written.insert(key, clue.text);
        }
    };
    collect(Direction::Across, old.across);
    collect(Direction::Down, old.down);

    ClueList list{old.preamble, {}, {}, {}};
    for (const WordRun &run : runs) {
        // A word whose start cell held 5 and which is now 3 takes the clue written under 5 and is
        // listed as 3. Had the cell been empty, the clue under 3 would be taken.
        const int former = formerNumber(before, run.start);
        const ClueKey key = keyOf(run.direction, former > 0 ? former : run.number);
        // take() empties the entry, so what is left in written afterwards has no word. A missing
        // key gives an empty text, and the word is listed with a blank clue.
        const Clue clue{run.number, written.take(key)};
        (run.direction == Direction::Across ? list.across : list.down).append(clue);
    }
    // The old lists are walked again because the hash keeps no order. Taking the text here also
    // stops a duplicate number from being added twice.
    for (const QList<Clue> *section : {&old.across, &old.down}) {
        const Direction direction = section == &old.across ? Direction::Across : Direction::Down;
        for (const Clue &clue : *section) {
            const ClueKey key = keyOf(direction, clue.number);
            if (written.contains(key))
                list.orphans.append({clue.number, written.take(key)});
        }
    }
    list.orphans += unplaced;
    list.orphans += old.orphans;
    return list;
}

} // namespace

crossword::Crossword numbered(const crossword::Crossword &content)
{
    const QList<WordRun> runs = crossword::findWordRuns(lettersAsSaved(content.cells));
    crossword::Crossword result = content;
    // Cleared before numbering, or a cell where no word starts now would keep its old number.
    for (int i = 0; i < crossword::CELL_COUNT; ++i)
        result.cells(i, CellTable::NUMBER).clear();
    for (const WordRun &run : runs)
        result.cells(run.start, CellTable::NUMBER) = QString::number(run.number);

    if (content.clueText.trimmed().isEmpty()) {
        ClueList frame;
        frame.headings = crossword::alphabetOf(content.cells);
        for (const WordRun &run : runs)
            (run.direction == Direction::Across ? frame.across : frame.down).append(Clue{run.number, {}});
        result.clueText = crossword::formatClueList(frame);
    } else if (const auto old = crossword::parseClueList(content.clueText)) {
        // When the text cannot be parsed neither branch runs, and the copy made above still holds
        // it unchanged.
        result.clueText = crossword::formatClueList(renumbered(*old, runs, content.cells));
    }
    return result;
}

} // namespace gridmake
