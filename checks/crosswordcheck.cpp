/*
 * Gathers what is wrong with a crossword into one list: first the grid's problems in cell order,
 * then the clue text's. A temporary Checker works out the word runs and the alphabet once, and its
 * run() hands each cell to checkCell, which appends to the shared problems_. checkCrossword takes
 * that list and adds an empty clue text and leftover lines under the "not in the crossword"
 * heading.
 */
#include "crosswordcheck.h"

#include "layout/listreport.h"
#include "crossword/pickeralphabet.h"
#include "crossword/wordruns.h"

#include <algorithm>

namespace crossword {

namespace {

using Kind = CrosswordProblem::Kind;

// Why the pupil cannot enter `letter`, which the crossword's picker lacks even
// folded as the solver folds a typed letter (capitals, «ё»).
QString whyUnenterable(const QString &letter, Alphabet alphabet)
{
    // Must come first, since the tests below look at the first character alone.
    if (letter.size() > 1)
        return QStringLiteral("в клетке несколько знаков «%1», а ученик вводит одну букву").arg(letter);
    // front() needs a non-empty string; checkCell returns early for an empty cell.
    const QChar c = letter.front();
    const QString only = alphabet == Alphabet::English ? QStringLiteral("латинские") : QStringLiteral("русские");
    // A cell holding one space is not empty, so it counts as a letter cell and gets here.
    if (c == QLatin1Char(' '))
        return QStringLiteral("ответ — пробел, а ученик может только оставить клетку пустой");
    // A Latin «Q» in a Russian crossword is reported here, before the general isLetter() test,
    // which is true for it too.
    if (const std::optional<Alphabet> other = alphabetOfLetter(c))
        return QStringLiteral("%1 буква «%2», а кроссворд %3: на кнопках только %4 буквы")
            .arg(*other == Alphabet::English ? QStringLiteral("латинская") : QStringLiteral("русская"), letter,
                 alphabet == Alphabet::English ? QStringLiteral("английский") : QStringLiteral("русский"), only);
    if (c.isLetter())
        return QStringLiteral("буквы «%1» нет на кнопках выбора букв").arg(letter);
    if (c.isDigit())
        return QStringLiteral("цифра «%1», а на кнопках только буквы").arg(letter);
    return QStringLiteral("знак «%1», а на кнопках только буквы").arg(letter);
}

class Checker {
public:
    // Keeps a reference to the cells, so the table must outlive the Checker.
    explicit Checker(const CellTable &cells) : cells_(cells), runs_(findWordRuns(cells)), alphabet_(alphabetOf(cells)) {}

    QList<CrosswordProblem> run()
    {
        for (CellIndex cell = 0; cell < CELL_COUNT; ++cell)
            checkCell(cell);
        // Moves the list out, so run() is good for one call per Checker.
        return std::move(problems_);
    }

private:
    void add(Kind kind, CellIndex cell, const QString &text) { problems_.append({kind, cell, 0, text}); }

    bool hasNumber(CellIndex cell) const { return !number(cell).trimmed().isEmpty(); }
    const QString &number(CellIndex cell) const { return cells_(cell, CellTable::NUMBER); }

    bool startsWord(CellIndex cell) const
    {
        // One cell can start two runs, across and down; either is enough.
        return std::any_of(runs_.begin(), runs_.end(), [&](const WordRun &run) { return run.start == cell; });
    }

    void checkCell(CellIndex cell)
    {
        const QString &letter = cells_(cell, CellTable::LETTER);
        if (letter.isEmpty()) {
            if (hasNumber(cell))
                add(Kind::NumberWithoutLetter, cell,
                    QStringLiteral("номер «%1» стоит в клетке без буквы, ученик его не увидит").arg(number(cell)));
            // The checks below are all about a letter.
            return;
        }
        // The test uses the folded letter, but the message quotes the one that stands in the cell.
        if (!isPickerLetter(pickerFolded(letter), alphabet_))
            add(Kind::UnenterableLetter, cell,
                QStringLiteral("этот ответ не ввести: %1").arg(whyUnenterable(letter, alphabet_)));
        // The checks do not exclude one another: a foreign letter with a number where no word
        // starts gets two problems.
        if (hasNumber(cell) && !startsWord(cell))
            add(Kind::NumberWithoutWord, cell,
                QStringLiteral("номер «%1» стоит там, где не начинается ни одно слово").arg(number(cell)));
        if (!isInWordRun(cells_, cell))
            add(Kind::LoneLetter, cell,
                QStringLiteral("буква «%1» не входит ни в одно слово: рядом нет других букв").arg(letter));
        // A cell that starts words both ways and has no number is reported twice, once per word.
        for (const WordRun &run : runs_) {
            if (run.start == cell && !hasNumber(cell))
                add(Kind::WordWithoutNumber, cell,
                    QStringLiteral("слово %1 «%2» начинается здесь, но в клетке нет номера")
                        .arg(directionName(run.direction), run.word));
        }
    }

    const CellTable &cells_;
    const QList<WordRun> runs_;
    const Alphabet alphabet_;
    QList<CrosswordProblem> problems_;
};

} // namespace

QList<CrosswordProblem> checkCrossword(const Crossword &crossword)
{
    QList<CrosswordProblem> problems = Checker(crossword.cells).run();
    if (crossword.clueText.trimmed().isEmpty())
        problems.append({Kind::EmptyClues, std::nullopt, 0, QStringLiteral("текст вопросов пуст")});
    // Works on a copy, because replace() edits in place.
    const QStringList lines = QString(crossword.clueText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (lines[at].trimmed() == notInCrosswordHeading()) {
            problems.append({Kind::LinesNotLaidOut, std::nullopt, static_cast<int>(at + 1),
                             QStringLiteral("в тексте вопросов остались строки под заголовком «%1» — ученик их "
                                            "увидит: исправьте их и составьте кроссворд снова или удалите")
                                 .arg(notInCrosswordHeading())});
            // One report is enough, however often the heading recurs.
            break;
        }
    }
    return problems;
}

} // namespace crossword
