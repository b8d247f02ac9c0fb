#include "crosswordcheck.h"

#include "grid.h"

namespace gridtool {

namespace {

using crossword::CellTable;
using crossword::GRID_COLUMNS;
using crossword::GRID_ROWS;
using Kind = Problem::Kind;

const QString pickerLetters = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");

class Grid {
public:
    explicit Grid(const CellTable &cells) : cells_(cells) {}

    // Letter cells off the grid count as empty, so words stop at its edges.
    bool hasLetter(int row, int column) const
    {
        if (row < 0 || row >= GRID_ROWS || column < 0 || column >= GRID_COLUMNS)
            return false;
        return !letter(row, column).isEmpty();
    }
    const QString &letter(int row, int column) const { return cells_(index(row, column), CellTable::LETTER); }
    const QString &number(int row, int column) const { return cells_(index(row, column), CellTable::NUMBER); }
    bool hasNumber(int row, int column) const { return !number(row, column).trimmed().isEmpty(); }

private:
    static int index(int row, int column) { return row * GRID_COLUMNS + column; }
    const CellTable &cells_;
};

struct Direction {
    int rowStep;
    int columnStep;
    QStringView name;
};

const Direction across{0, 1, u"по горизонтали"};
const Direction down{1, 0, u"по вертикали"};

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

class Checker {
public:
    explicit Checker(const CellTable &cells) : grid_(cells) {}

    QList<Problem> run()
    {
        for (int row = 0; row < GRID_ROWS; ++row) {
            for (int column = 0; column < GRID_COLUMNS; ++column)
                checkCell(row, column);
        }
        return std::move(problems_);
    }

private:
    void add(Kind kind, int row, int column, const QString &text)
    {
        problems_.append(Problem{kind, text, row + 1, column + 1, {}});
    }

    void checkCell(int row, int column)
    {
        if (!grid_.hasLetter(row, column)) {
            if (grid_.hasNumber(row, column))
                add(Kind::NumberWithoutLetter, row, column,
                    QStringLiteral("номер «%1» стоит в клетке без буквы, ученик его не увидит")
                        .arg(grid_.number(row, column)));
            return;
        }
        const QString &letter = grid_.letter(row, column);
        if (!isPickerLetter(letter))
            add(Kind::UnenterableLetter, row, column,
                QStringLiteral("этот ответ не ввести: %1").arg(whyUnenterable(letter)));
        if (!inWord(row, column, across) && !inWord(row, column, down))
            add(Kind::LoneLetter, row, column,
                QStringLiteral("буква «%1» не входит ни в одно слово: рядом нет других букв").arg(letter));
        for (const Direction &direction : {across, down}) {
            if (startsWord(row, column, direction) && !grid_.hasNumber(row, column))
                add(Kind::WordWithoutNumber, row, column,
                    QStringLiteral("слово %1 «%2» начинается здесь, но в клетке нет номера")
                        .arg(direction.name, word(row, column, direction)));
        }
    }

    bool inWord(int row, int column, const Direction &d) const
    {
        return grid_.hasLetter(row - d.rowStep, column - d.columnStep)
            || grid_.hasLetter(row + d.rowStep, column + d.columnStep);
    }

    bool startsWord(int row, int column, const Direction &d) const
    {
        return !grid_.hasLetter(row - d.rowStep, column - d.columnStep)
            && grid_.hasLetter(row + d.rowStep, column + d.columnStep);
    }

    QString word(int row, int column, const Direction &d) const
    {
        QString text;
        for (; grid_.hasLetter(row, column); row += d.rowStep, column += d.columnStep)
            text += grid_.letter(row, column);
        return text;
    }

    Grid grid_;
    QList<Problem> problems_;
};

} // namespace

bool isPickerLetter(QStringView letter)
{
    return letter.size() == 1 && pickerLetters.contains(letter.front());
}

QList<Problem> checkCrossword(const crossword::Crossword &crossword)
{
    QList<Problem> problems = Checker(crossword.cells).run();
    if (crossword.clueText.trimmed().isEmpty())
        problems.append(Problem{Kind::EmptyClues, QStringLiteral("текст вопросов пуст"), 0, 0, {}});
    return problems;
}

} // namespace gridtool
