/*
 * Compares a finished crossword with what its own letters imply. The word runs are derived from
 * the letters once, and both the numbers in the cells and the numbers listed in the clue text are
 * held against them. The checks are independent and append to one list, so a single mistake can
 * show up in more than one of them. The size of the clue text is tested last.
 */
#include "samplecheck.h"

#include "cellplace.h"
#include "cluesheet.h"
#include "pickeralphabet.h"
#include "wordruns.h"

#include <algorithm>
#include <array>

namespace crossword::examples {

namespace {

// Empty cells are skipped; only cells that hold something must match the picker.
void checkLetters(const CellTable &cells, QStringList &problems)
{
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        const QString &letter = cells(cell, CellTable::LETTER);
        if (!letter.isEmpty() && !isPickerLetter(letter))
            problems.append(QStringLiteral("клетка (%1): буква «%2», а в выборе букв есть только строчные а–я без ё")
                                .arg(cellPlace(cell), letter));
    }
}

// Called only when the two texts differ, so they are never both empty: one is missing, or both are
// present and unequal.
QString numberProblem(CellIndex cell, const QString &found, const QString &expected)
{
    if (expected.isEmpty())
        return QStringLiteral("клетка (%1): стоит номер «%2», а слово здесь не начинается").arg(cellPlace(cell), found);
    if (found.isEmpty())
        return QStringLiteral("клетка (%1): здесь начинается слово, а номера нет (по порядку %2)").arg(cellPlace(cell), expected);
    return QStringLiteral("клетка (%1): стоит номер «%2», а по порядку должен быть %3").arg(cellPlace(cell), found, expected);
}

void checkNumbers(const CellTable &cells, const QList<WordRun> &runs, QStringList &problems)
{
    std::array<QString, CELL_COUNT> expected;
    // A cell that starts both an across and a down run is assigned twice, with the same number.
    // Cells that start none keep an empty string, which stands for "no number here".
    for (const WordRun &run : runs)
        expected[run.start] = QString::number(run.number);
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        const QString &found = cells(cell, CellTable::NUMBER);
        // Compared as text, not as a value: " 1" does not equal "1".
        if (found != expected[cell])
            problems.append(numberProblem(cell, found, expected[cell]));
    }
}

// Checks one direction both ways, runs without a clue and clues without a run, then the order.
// With runs 1 and 3 and the list 1, 2, the result is a missing clue for 3 and a surplus clue 2.
void checkClueList(Direction direction, const QList<WordRun> &runs, const QList<int> &listed, QStringList &problems)
{
    QList<int> wanted;
    for (const WordRun &run : runs) {
        if (run.direction != direction)
            continue;
        wanted.append(run.number);
        if (!listed.contains(run.number))
            problems.append(QStringLiteral("слово %1 %2 («%3», %4): нет вопроса под заголовком «%5»")
                                .arg(QString::number(run.number), directionName(direction), run.word,
                                     cellPlace(run.start), headingOf(direction)));
    }
    for (int number : listed) {
        if (!wanted.contains(number))
            problems.append(QStringLiteral("под заголовком «%1» стоит вопрос %2, а слова %2 %3 в сетке нет")
                                .arg(headingOf(direction), QString::number(number), directionName(direction)));
    }
    // Sorting brings equal numbers together, so 1, 2, 1 is seen as a repeat. Both conditions below
    // are needed: 1, 1 is already sorted and only the repeat test finds it, while 2, 1 has no
    // repeat and only the comparison finds it.
    QList<int> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    const bool repeated = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    if (repeated || sorted != listed)
        problems.append(QStringLiteral("под заголовком «%1» вопросы должны идти по одному на номер, по возрастанию")
                            .arg(headingOf(direction)));
}

void checkPaneFit(const QString &clueText, QStringList &problems)
{
    const int filled = paneLinesFilled(clueText);
    // A text that takes exactly 35 lines passes; 36 is reported.
    if (filled > CLUE_PANE_LINES)
        problems.append(QStringLiteral("текст вопросов займёт около %1 строк, а окно вопросов показывает %2")
                            .arg(filled)
                            .arg(CLUE_PANE_LINES));
}

} // namespace

QStringList checkSample(const Crossword &crossword)
{
    QStringList problems;
    const QList<WordRun> runs = findWordRuns(crossword.cells);
    checkLetters(crossword.cells, problems);
    checkNumbers(crossword.cells, runs, problems);
    // Lines that cannot be read are reported here and give no number, so checkClueList may then
    // also report the word whose clue was on such a line.
    const ClueNumbers listed = readClueSheet(crossword.clueText, problems);
    checkClueList(Direction::Across, runs, listed.across, problems);
    checkClueList(Direction::Down, runs, listed.down, problems);
    checkPaneFit(crossword.clueText, problems);
    return problems;
}

} // namespace crossword::examples
