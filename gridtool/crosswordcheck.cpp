/*
 * Finds what would hinder a pupil in a crossword's grid and clue text. Checker finds the word runs
 * once, then visits the cells in index order and collects problems with positions counted from 1;
 * checkCrossword() adds the one about the clues, which has no position.
 */
#include "crosswordcheck.h"

#include "grid.h"
#include "pickeralphabet.h"
#include "wordruns.h"

namespace gridtool {

namespace {

using crossword::CellIndex;
using crossword::CellTable;
using crossword::WordRun;
using Kind = Problem::Kind;

// Expects a letter that is not empty and that isPickerLetter() has turned down. The order matters:
// the length is settled before the single character is examined, and the general letter message
// comes after the capital Cyrillic and Latin ones, which would otherwise never be given.
QString whyUnenterable(const QString &letter)
{
    if (letter.size() > 1)
        return QStringLiteral("в клетке несколько знаков «%1», а ученик вводит одну букву").arg(letter);
    const QChar c = letter.front();
    if (c == QLatin1Char(' '))
        return QStringLiteral("ответ — пробел, а ученик может только оставить клетку пустой");
    if (c.isLetter() && c.script() == QChar::Script_Cyrillic && c.isUpper())
        return QStringLiteral("заглавная буква «%1», а на кнопках только строчные").arg(letter);
    if (c.isLetter() && c.script() == QChar::Script_Latin)
        return QStringLiteral("латинская буква «%1», а на кнопках только русские").arg(letter);
    if (c.isLetter())
        return QStringLiteral("буквы «%1» нет на кнопках выбора букв").arg(letter);
    if (c.isDigit())
        return QStringLiteral("цифра «%1», а на кнопках только буквы").arg(letter);
    return QStringLiteral("знак «%1», а на кнопках только буквы").arg(letter);
}

// Holds a reference to the cells, so it must not outlive them, and is meant for one run(), which
// moves the collected problems out.
class Checker {
public:
    explicit Checker(const CellTable &cells) : cells_(cells), runs_(crossword::findWordRuns(cells)) {}

    QList<Problem> run()
    {
        for (CellIndex cell = 0; cell < crossword::CELL_COUNT; ++cell)
            checkCell(cell);
        return std::move(problems_);
    }

private:
    void add(Kind kind, CellIndex cell, const QString &text)
    {
        problems_.append(Problem{kind, text, crossword::rowOf(cell) + 1, crossword::columnOf(cell) + 1, {}});
    }

    // A number made only of blanks counts as no number.
    bool hasNumber(CellIndex cell) const { return !number(cell).trimmed().isEmpty(); }
    const QString &number(CellIndex cell) const { return cells_(cell, CellTable::NUMBER); }

    void checkCell(CellIndex cell)
    {
        const QString &letter = cells_(cell, CellTable::LETTER);
        // A cell without a letter can only have a stray number; the remaining checks all need a
        // letter, so they are skipped.
        if (letter.isEmpty()) {
            if (hasNumber(cell))
                add(Kind::NumberWithoutLetter, cell,
                    QStringLiteral("номер «%1» стоит в клетке без буквы, ученик его не увидит").arg(number(cell)));
            return;
        }
        // The checks from here on are independent: a capital letter standing alone gives two
        // problems, one for the letter and one for its place.
        if (!crossword::isPickerLetter(letter))
            add(Kind::UnenterableLetter, cell, QStringLiteral("этот ответ не ввести: %1").arg(whyUnenterable(letter)));
        if (!crossword::isInWordRun(cells_, cell))
            add(Kind::LoneLetter, cell,
                QStringLiteral("буква «%1» не входит ни в одно слово: рядом нет других букв").arg(letter));
        // No early exit, because a cell may start a word in both directions; without a number it
        // is then reported once for each word.
        for (const WordRun &run : runs_) {
            if (run.start == cell && !hasNumber(cell))
                add(Kind::WordWithoutNumber, cell,
                    QStringLiteral("слово %1 «%2» начинается здесь, но в клетке нет номера")
                        .arg(crossword::directionName(run.direction), run.word));
        }
    }

    const CellTable &cells_;
    const QList<WordRun> runs_;
    QList<Problem> problems_;
};

} // namespace

QList<Problem> checkCrossword(const crossword::Crossword &crossword)
{
    QList<Problem> problems = Checker(crossword.cells).run();
    // Clue text of nothing but blanks and line ends counts as empty.
    if (crossword.clueText.trimmed().isEmpty())
        problems.append(Problem{Kind::EmptyClues, QStringLiteral("текст вопросов пуст"), 0, 0, {}});
    return problems;
}

} // namespace gridtool
