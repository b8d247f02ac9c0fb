/*
 * Turns a word list into a finished crossword: answers become letter codes, the search places
 * them, and the placements are written into the grid as letters. Numbers and clues are then taken
 * from the runs found in that grid, not from the search. The search knows a word only by its place
 * among the answers handed to it, so its results are mapped back to the list before use. Reasons
 * for leaving words out are gathered both before and after the search.
 */
#include "layout/layout.h"

#include "crossword/cluelist.h"
#include "layout/layoutsearch.h"
#include "crossword/pickeralphabet.h"
#include "crossword/wordruns.h"

#include <algorithm>
#include <optional>

namespace crossword {

namespace {

// The alphabet of the first answer's first letter: a crossword has one.
Alphabet alphabetOfWords(const QList<ListedWord> &words)
{
    // Guards the calls of front() below, which need a non-empty list and a non-empty answer.
    if (words.isEmpty() || words.front().answer.isEmpty())
        return Alphabet::Russian;
    return alphabetOfLetter(words.front().answer.front()).value_or(Alphabet::Russian);
}

// The answer as the search's letter codes (its letters' places in `alphabet`), or
// nothing when it cannot be laid out.
std::optional<LetterCodes> codesOf(const QString &answer, Alphabet alphabet)
{
    if (answer.size() < 2 || answer.size() > std::max(GRID_ROWS, GRID_COLUMNS))
        return std::nullopt;
    LetterCodes codes;
    for (QChar c : answer) {
        const qsizetype at = pickerLetters(alphabet).indexOf(c);
        if (at < 0)
            return std::nullopt;
        // Codes start at 1: the alphabet's first letter is 1, and 0 stands for no letter.
        codes.push_back(static_cast<std::uint8_t>(at + 1));
    }
    return codes;
}

} // namespace

Layout layOut(const QList<ListedWord> &words, const LayoutSettings &settings)
{
    Layout layout;
    std::vector<LetterCodes> answers;
    QList<qsizetype> listIndex; // of each answer searched
    QList<std::optional<LeftOutReason>> reasons(words.size()); // of each word left out
    const Alphabet alphabet = alphabetOfWords(words);
    for (qsizetype i = 0; i < words.size(); ++i) {
        std::optional<LetterCodes> codes = codesOf(words[i].answer, alphabet);
        if (!codes) {
            reasons[i] = LeftOutReason::Unfit;
        } else if (answers.size() == MOST_WORDS_TRIED) {
            reasons[i] = LeftOutReason::NotTried;
        } else {
            answers.push_back(std::move(*codes));
            // Grows in step with `answers`: if the second of three words is unfit, this holds 0
            // and 2, and the search's word 1 is list word 2.
            listIndex.append(i);
        }
    }
    // The deadline is a fixed moment, so a second search gets only what the first left of the
    // budget.
    SearchSettings search{settings.seed, std::chrono::steady_clock::now() + settings.budget, settings.effort,
                          settings.threads, settings.sketch};
    SearchResult found = searchLayout(answers, search);
    // One piece whenever one holds them all; else the rest in further pieces, when
    // that places more words.
    if (!found.leftOut.empty()) {
        search.pieces = true;
        SearchResult inPieces = searchLayout(answers, search);
        // On a tie the single group stays.
        if (inPieces.placed.size() > found.placed.size())
            found = std::move(inPieces);
    }

    QList<bool> placed(words.size(), false);
    QList<std::pair<Direction, CellIndex>> starts(words.size());
    for (const SearchPlacement &placement : found.placed) {
        const qsizetype index = listIndex[placement.word];
        const QString &answer = words[index].answer;
        const Step step = stepOf(placement.direction);
        for (int i = 0; i < static_cast<int>(answer.size()); ++i) {
            // A cell where two words cross is written once by each, with the same letter.
            layout.crossword.cells(cellAt(placement.row + step.rows * i, placement.column + step.columns * i),
                                   CellTable::LETTER) = answer[i];
        }
        placed[index] = true;
        starts[index] = {placement.direction, cellAt(placement.row, placement.column)};
    }

    // The numbers and the order of the clues come from the grid, as for any crossword.
    ClueList clues;
    for (const WordRun &run : findWordRuns(layout.crossword.cells)) {
        layout.crossword.cells(run.start, CellTable::NUMBER) = QString::number(run.number);
        for (qsizetype index = 0; index < words.size(); ++index) {
            // `placed` must be asked first: the start of a word left out is only a default value,
            // which could equal that of a real run.
            if (placed[index] && starts[index] == std::pair{run.direction, run.start}) {
                layout.placed.append({words[index], run.direction, run.start, run.number});
                (run.direction == Direction::Across ? clues.across : clues.down).append({run.number, words[index].clue});
            }
        }
    }
    // Stable, so that within across and within down the words keep the order in which their runs
    // were found.
    std::stable_partition(layout.placed.begin(), layout.placed.end(),
                          [](const PlacedWord &word) { return word.direction == Direction::Across; });
    clues.headings = alphabetOf(layout.crossword.cells);
    layout.crossword.clueText = formatClueList(clues);
    // `found` is whichever search was kept, so these reasons belong to the layout returned; they
    // join those set before the search.
    for (const auto &[word, reason] : found.leftOut)
        reasons[listIndex[word]] = reason;
    // Going by list index puts words refused before the search and words it left out into one list
    // order.
    for (qsizetype index = 0; index < words.size(); ++index) {
        if (reasons[index])
            layout.leftOut.append({words[index], *reasons[index]});
    }
    layout.crossings = found.crossings;
    layout.pieces = found.pieces;
    layout.cut = found.cut;
    return layout;
}

} // namespace crossword
