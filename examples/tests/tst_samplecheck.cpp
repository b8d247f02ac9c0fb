/*
 * Feeds checkSample small crosswords that each depart from a sound one in a single respect, and
 * compares the problems it reports with expected fragments. The rows share one grid and one clue
 * text, and vary the letters, the cell numbers or the text. Numbers are supplied by hand rather
 * than derived from the grid, which is what lets a row contain wrong ones.
 */
#include "cluesheet.h"
#include "gridfixture.h"
#include "samplecheck.h"

#include <QTest>

using namespace crossword;
using namespace crossword::examples;

namespace {

// кот across and кит down, both from cell 0.
const QStringList GRID{"кот", "и", "т"};
const QString ACROSS = "По горизонтали:\r\n1. Домашний зверь.\r\n\r\n";
const QString DOWN = "По вертикали:\r\n1. Морской великан.";

using Numbers = QMap<int, QString>; // clue numbers by cell

// The numbers are laid over the letters as given, with no check that a word starts at the cell.
Crossword crosswordOf(const QStringList &grid, const Numbers &numbers, const QString &clueText)
{
    Crossword crossword{gridOf(grid), clueText};
    for (auto at = numbers.begin(); at != numbers.end(); ++at)
        crossword.cells(at.key(), CellTable::NUMBER) = at.value();
    return crossword;
}

} // namespace

// One data-driven test: a row is a grid, its numbers, a clue text and the fragments expected.
class SampleCheckTest : public QObject {
    Q_OBJECT

private slots:
    void problems_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QString>("clueText");
        QTest::addColumn<QStringList>("expected"); // a fragment of each problem

        const Numbers one{{0, "1"}};
        const QString clues = ACROSS + DOWN;
        QTest::newRow("a sound crossword passes") << GRID << one << clues << QStringList{};
        // The final CR LF gives an empty sixth line after the split; it is skipped as a clue and
        // only adds one line to the pane count.
        QTest::newRow("as read back, with its final CR LF") << GRID << one << clues + "\r\n" << QStringList{};
        QTest::newRow("an upper-case letter") << QStringList{"Кот", "и", "т"} << one << clues
                                              << QStringList{"буква «К»"};
        // The cell still holds a letter, so the run down remains and keeps its number; only the
        // letter itself is reported.
        QTest::newRow("ё is not in the picker") << QStringList{"кот", "ё", "т"} << one << clues
                                                << QStringList{"буква «ё»"};
        QTest::newRow("a word without its number") << GRID << Numbers{} << clues
                                                   << QStringList{"строка 1, столбец 1): здесь начинается слово"};
        // Cell 1 is the "о" of "кот": it lies inside the across word and has nothing below it, so
        // no run starts there.
        QTest::newRow("a number where no word starts") << GRID << Numbers{{0, "1"}, {1, "2"}} << clues
                                                       << QStringList{"строка 1, столбец 2): стоит номер «2»"};
        QTest::newRow("a number out of order") << GRID << Numbers{{0, "2"}} << clues
                                               << QStringList{"номер «2», а по порядку должен быть 1"};
        QTest::newRow("a number is text: a blank beside it counts") << GRID << Numbers{{0, " 1"}} << clues
                                                                     << QStringList{"номер « 1»"};
        // The heading alone lists no numbers, so the down word is missed, while the across clue
        // still matches.
        QTest::newRow("a clue missing")
            << GRID << one << ACROSS + "По вертикали:" << QStringList{"слово 1 по вертикали («кит», строка 1, столбец 1)"};
        QTest::newRow("a clue without a word") << GRID << one << ACROSS + DOWN + "\r\n2. Лишний."
                                               << QStringList{"вопрос 2, а слова 2 по вертикали в сетке нет"};
        // Both clues are listed as down 1. The across word then has no clue, and the down list 1,
        // 1 contains a repeat, hence two problems.
        QTest::newRow("a clue under the wrong heading")
            << GRID << one << "По горизонтали:\r\n\r\nПо вертикали:\r\n1. Зверь.\r\n1. Великан."
            << QStringList{"слово 1 по горизонтали", "«По вертикали:» вопросы должны идти по одному на номер"};
        // Only the stray first line is reported: the clues after it stand under their headings and
        // are read as usual.
        QTest::newRow("a clue before the headings") << GRID << one << "1. Зверь.\r\n" + clues
                                                    << QStringList{"строка 1 текста вопросов — не заголовок"};
        QTest::newRow("a line that is no clue") << GRID << one << clues + "\r\nОтветы: кот, кит"
                                                << QStringList{"строка 6 текста вопросов — не заголовок"};
        QTest::newRow("a line feed without its CR")
            << GRID << one << ACROSS + "По вертикали:\r\n1. Морской\nвеликан."
            << QStringList{"строка 5 текста вопросов: строки разделены не парой CR LF", "нет вопроса под заголовком «По вертикали:»"};

        // Four short lines, then a clue that wraps to fill the rest of the pane.
        const int rest = CLUE_PANE_LINES - 4;
        // The 3 accounts for the "1. " before the letters: with 31 lines left, 48 * 31 - 3 letters
        // make a line of exactly 1488 characters, which counts as 31 lines and brings the total to
        // 35.
        const QString wrapping = ACROSS + "По вертикали:\r\n1. " + QString(CLUE_PANE_LINE_LENGTH * rest - 3, QChar(u'в'));
        const QString tooLong = QString("займёт около %1 строк, а окно вопросов показывает %2").arg(CLUE_PANE_LINES + 1).arg(CLUE_PANE_LINES);
        QTest::newRow("clues that fill the pane exactly") << GRID << one << wrapping << QStringList{};
        // One more letter makes 1489 characters, which counts as 32 lines and gives 36 in total.
        QTest::newRow("one character more than the pane shows")
            << GRID << one << wrapping + "в" << QStringList{tooLong};
    }
    void problems()
    {
        QFETCH(QStringList, grid);
        QFETCH(Numbers, numbers);
        QFETCH(QString, clueText);
        QFETCH(QStringList, expected);
        const QStringList found = checkSample(crosswordOf(grid, numbers, clueText));
        // The order of the problems does not matter: each fragment has to occur in at least one of
        // them.
        for (const QString &fragment : expected) {
            const bool named = std::any_of(found.begin(), found.end(),
                                           [&](const QString &problem) { return problem.contains(fragment); });
            QVERIFY2(named, qPrintable(fragment + " is not among: " + found.join(" | ")));
        }
        // Finding the fragments is not enough, since extra problems would go unnoticed; for a
        // sound crossword this is the only check that anything was reported.
        QCOMPARE(found.size(), expected.size());
    }
};

// No application object is created; the check works on values in memory.
QTEST_APPLESS_MAIN(SampleCheckTest)
#include "tst_samplecheck.moc"
