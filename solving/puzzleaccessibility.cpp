/*
 * Builds the Russian sentences for a screen reader in two layers: functions over plain values put
 * the words together, and those taking a Puzzle read its cells, colours and cursor and hand the
 * values down. A cell's sentence and WordAnnouncer both choose the word through spokenWordOf, so
 * the place is counted in the word that was announced.
 */
#include "puzzleaccessibility.h"

#include "puzzle.h"
#include "puzzlepicker.h"

#include <QStringList>

namespace gridplay {

QString letterCount(int n)
{
    // The last two digits are tested first, as 11 to 14 take «букв» whatever they end in: 12 gives
    // «12 букв», 22 gives «22 буквы».
    const int last = n % 10;
    const bool teens = n % 100 >= 11 && n % 100 <= 14;
    const QString word = teens || last == 0 || last >= 5 ? QStringLiteral("букв")
        : last == 1                                       ? QStringLiteral("буква")
                                                          : QStringLiteral("буквы");
    return QString::number(n) + QLatin1Char(' ') + word;
}

QString wordSentence(const QString &number, crossword::Direction direction, int length, const QString &clue)
{
    QString sentence = number.isEmpty() ? QString() : number + QLatin1Char(' ');
    sentence += crossword::directionName(direction) + QStringLiteral(", ") + letterCount(length);
    // simplified() also trims, so a clue of nothing but blanks adds no colon.
    const QString said = clue.simplified();
    if (!said.isEmpty())
        sentence += QStringLiteral(": ") + said;
    return sentence;
}

QString cellSentence(const QString &entry, int place, int length, bool wrong)
{
    QString sentence = wrong ? QStringLiteral("ошибка, ") : QString();
    sentence += entry.isEmpty() ? QStringLiteral("пусто") : entry;
    if (place > 0)
        sentence += QStringLiteral(", буква %1 из %2").arg(place).arg(length);
    return sentence;
}

QString wordCheckSentence(const QList<int> &wrongPlaces)
{
    if (wrongPlaces.isEmpty())
        return QStringLiteral("Проверено: неверных букв нет");
    QStringList places;
    for (int place : wrongPlaces)
        places << QString::number(place);
    return (wrongPlaces.size() == 1 ? QStringLiteral("Проверено: неверная буква ")
                                    : QStringLiteral("Проверено: неверные буквы "))
        + places.join(QStringLiteral(", "));
}

std::optional<crossword::WordRun> spokenWordOf(const Puzzle &puzzle, crossword::CellIndex i)
{
    const QList<crossword::WordRun> words = puzzle.wordsThrough(i);
    if (words.size() == 1)
        return words.front();
    for (const crossword::WordRun &word : words) {
        if (word.direction == puzzle.cursorDirection())
            return word;
    }
    return std::nullopt;
}

QString spokenCell(const Puzzle &puzzle, crossword::CellIndex i)
{
    const bool wrong = saysWrong(puzzle.colour(i));
    const std::optional<crossword::WordRun> word = spokenWordOf(puzzle, i);
    if (!word)
        return cellSentence(puzzle.entry(i), 0, 0, wrong);
    // indexOf counts from 0, so the run's first cell becomes place 1.
    const QList<crossword::CellIndex> cells = crossword::runCells(*word);
    return cellSentence(puzzle.entry(i), static_cast<int>(cells.indexOf(i)) + 1, static_cast<int>(cells.size()),
                        wrong);
}

QString spokenWord(const Puzzle &puzzle, const crossword::WordRun &run)
{
    // Trimmed because wordSentence leaves the number out only when the text is empty.
    return wordSentence(puzzle.cellTable()(run.start, crossword::CellTable::NUMBER).trimmed(), run.direction,
                        static_cast<int>(crossword::runCells(run).size()), puzzle.clueOf(run));
}

QString spokenWordCheck(const Puzzle &puzzle)
{
    QList<int> wrong;
    const QList<crossword::CellIndex> cells = puzzle.cursorWordCells();
    for (qsizetype k = 0; k < cells.size(); ++k) {
        // Yellow is not counted: it comes from checkAnswers and stays on cells that resumeEditing
        // has emptied.
        if (puzzle.colour(cells[k]) == CellColour::WordChecked)
            wrong << static_cast<int>(k + 1);
    }
    return wordCheckSentence(wrong);
}

QString WordAnnouncer::follow(const Puzzle &puzzle)
{
    const crossword::CellIndex cell = puzzle.cursorCell();
    // The cell is -1 without a cursor, so it is tested before it serves as an index.
    const std::optional<crossword::WordRun> word = cell < 0 ? std::nullopt : spokenWordOf(puzzle, cell);
    if (!word) {
        // Leaving all words forgets the last one, so coming back to it says it again.
        said_.reset();
        return {};
    }
    // The start alone would not do, as an across and a down word can begin in the same cell.
    const std::pair key{word->start, word->direction};
    if (said_ == key)
        return {};
    said_ = key;
    return spokenWord(puzzle, *word);
}

QString pickerButtonAccessibleName(int k, crossword::Alphabet alphabet)
{
    // A button between the alphabet's last letter and EMPTY_BUTTON falls through to the empty
    // name.
    if (k >= 1 && k <= pickerLetterCount(alphabet))
        return QStringLiteral("Буква «%1»").arg(pickerButtonCaption(k, alphabet));
    if (k == EMPTY_BUTTON)
        return QStringLiteral("Очистить клетку");
    if (k == CLOSE_BUTTON)
        return QStringLiteral("Закрыть");
    return {};
}

} // namespace gridplay
