/*
 * Tests that numbered() gives the words of a small Russian grid their numbers and rewrites the
 * clue text to match. The tests build a crossword from GRID, a clue text and, in some cases,
 * former numbers, pass it through numbered() and compare the numbers or the text that come back.
 */
#include "numbering.h"

#include "gridfixture.h"

#include <QTest>

using crossword::CellTable;
using crossword::Crossword;
using gridmake::numbered;

namespace {

QString crlf(const char *text)
{
    // The literals must hold bare \n, since a \r\n in one of them would come out as \r\r\n.
    return QString::fromUtf8(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// across: кот (1), ель (3); down: то (2), ended by a box of one blank; a lone н
const QStringList GRID{QStringLiteral(".кот"), QStringLiteral("...о"), QStringLiteral("ель н")};

// "cell:number" pairs of every number box that is not empty, in index order.
QStringList numbersOf(const Crossword &crossword)
{
    QStringList numbers;
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        if (!crossword.cells(i, CellTable::NUMBER).isEmpty())
            numbers << QStringLiteral("%1:%2").arg(i).arg(crossword.cells(i, CellTable::NUMBER));
    }
    return numbers;
}

// Each pair is split at its first colon, so "40:7" writes 7 into cell 40. Cells run row by row, 20
// to a row, which makes 40 the first cell of GRID's third row.
Crossword crosswordOf(const QStringList &rows, const QString &clues, const QStringList &numbers = {})
{
    Crossword crossword{gridOf(rows), clues};
    for (const QString &pair : numbers)
        crossword.cells(pair.section(u':', 0, 0).toInt(), CellTable::NUMBER) = pair.section(u':', 1);
    return crossword;
}

} // namespace

class NumberingTest : public QObject {
    Q_OBJECT

private slots:
    void numbersStandWhereWordsStart()
    {
        // A blank box is no letter, a stray number goes, a lone letter gets none.
        const Crossword result = numbered(crosswordOf(GRID, {}, {"0:9", "40:7", "44:5"}));
        // The 9 in cell 0 and the 5 beside the lone н in cell 44 must vanish, and the 7 where ель
        // starts must become 3. The word то gets 2 because its cell 3 comes before cell 40.
        QCOMPARE(numbersOf(result), QStringList({"1:1", "3:2", "40:3"}));
    }

    void clueTexts_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("formerNumbers");
        QTest::addColumn<QString>("after");
        QTest::newRow("an empty pane gets the frame")
            << " \r\n" << QStringList()
            << crlf("По горизонтали:\n1. \n3. \n\nПо вертикали:\n2. \n");
        QTest::newRow("clues already under the right numbers stay")
            << crlf("По горизонтали:\n1. Зверь.\n3. Дерево.\n\nПо вертикали:\n2. Звук.\n") << QStringList{"1:1", "3:2", "40:3"}
            << crlf("По горизонтали:\n1. Зверь.\n3. Дерево.\n\nПо вертикали:\n2. Звук.\n");
        // The former numbers tie each clue to a cell: 5 stood in cell 1, which is now 1, so clue 5
        // becomes clue 1. The line above the first heading has to survive.
        QTest::newRow("clues move with their words to the new numbers")
            << crlf("Звери\nПо горизонтали:\n5. Зверь.\n7. Дерево.\nПо вертикали:\n6. Звук.\n") << QStringList{"1:5", "3:6", "40:7"}
            << crlf("Звери\n\nПо горизонтали:\n1. Зверь.\n3. Дерево.\n\nПо вертикали:\n2. Звук.\n");
        QTest::newRow("without former numbers the new ones find the clues")
            << crlf("По горизонтали:\n1. Зверь.\nПо вертикали:\n2. Звук.\n") << QStringList()
            << crlf("По горизонтали:\n1. Зверь.\n3. \n\nПо вертикали:\n2. Звук.\n");
        // No cell held 4, so that clue belongs to no word and moves below its own heading, while
        // the unnumbered line keeps its place after clue 2.
        QTest::newRow("a clue whose word is gone stays at the end")
            << crlf("По горизонтали:\n1. Зверь.\n4. Река.\n3. Дерево.\nПо вертикали:\n2. Звук.\nбез номера\n") << QStringList{"1:1", "3:2", "40:3"}
            << crlf("По горизонтали:\n1. Зверь.\n3. Дерево.\n\nПо вертикали:\n2. Звук.\nбез номера\n\n"
                    "Вопросы к словам, которых больше нет:\n4. Река.\n");
        QTest::newRow("a text of another shape is kept")
            << crlf("Угадай зверей!\n") << QStringList()
            << crlf("Угадай зверей!\n");
    }
    void clueTexts()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, formerNumbers);
        QFETCH(QString, after);
        QCOMPARE(numbered(crosswordOf(GRID, before, formerNumbers)).clueText, after);
    }

    void numberingTwiceChangesNothing()
    {
        const Crossword once = numbered(crosswordOf(GRID, crlf("По горизонтали:\n1. Зверь.\n")));
        // The first pass adds numbers and empty clue lines. The second starts from those, and the
        // whole crossword is compared, not just its text.
        QCOMPARE(numbered(once), once);
    }
};

QTEST_GUILESS_MAIN(NumberingTest)
#include "tst_numbering.moc"
