/*
 * Checks how runs of letters in a grid become numbered words, and whether a given cell belongs to
 * one. Grids are drawn as rows of text where a dot is an empty cell, and gridOf turns them into
 * the grid under test. Cells are counted row by row, 20 to a row, so a cell's number is row * 20 +
 * column.
 */
#include "gridfixture.h"
#include "crossword/wordruns.h"

#include <QTest>

using namespace crossword;

class WordRunsTest : public QObject {
    Q_OBJECT

private:
    static QStringList described(const QList<WordRun> &runs)
    {
        // The order of the runs is kept, so comparing the lists also checks their sorting: by
        // start cell, and across before down when both begin there.
        QStringList lines;
        for (const WordRun &run : runs)
            lines.append(QStringLiteral("%1 %2 %3 @%4")
                             .arg(run.number)
                             .arg(run.direction == Direction::Across ? "across" : "down", run.word)
                             .arg(run.start));
        return lines;
    }

    static QStringList lastRows()
    {
        QStringList rows(GRID_ROWS, QString());
        // «л» stands in cell 21 * 20 = 420 and «е» right below it in 440.
        rows[21] = "л";
        rows[22] = "ес";
        return rows;
    }

private slots:
    void runsAndNumbers_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("a single letter is no word") << QStringList{"к"} << QStringList{};
        QTest::newRow("a word across") << QStringList{".кот"} << QStringList{"1 across кот @1"};
        QTest::newRow("a word down") << QStringList{"к", "о", "т"} << QStringList{"1 down кот @0"};
        QTest::newRow("across and down from one cell share a number")
            << QStringList{"кот", "и", "т"} << QStringList{"1 across кот @0", "1 down кит @0"};
        // «д» in cell 2 comes before «к» in cell 2 * 20 = 40, so the word down gets number 1.
        QTest::newRow("numbers follow the cells, not the direction")
            << QStringList{"..д", "..о", "кот"} << QStringList{"1 down дот @2", "2 across кот @40"};
        // «к» is in cell 19, the last of its row, and «о» in cell 20, the first of the next:
        // consecutive numbers, but not neighbours.
        QTest::newRow("a row does not run on into the next")
            << QStringList{"...................к", "от"} << QStringList{"1 across от @20"};
        QTest::newRow("a column ends at the bottom row")
            << lastRows() << QStringList{"1 down ле @420", "2 across ес @440"};
        // «у» in cell 20 starts only the word across, as the run down through it began at «к». It
        // gets number 3, after the starts in cells 0 and 1.
        QTest::newRow("touching parallel words make runs of their own")
            << QStringList{"кот", "ум"}
            << QStringList{"1 across кот @0", "1 down ку @0", "2 down ом @1", "3 across ум @20"};
        QTest::newRow("a blank is a letter of its word") << QStringList{"к т"} << QStringList{"1 across к т @0"};
    }
    void runsAndNumbers()
    {
        QFETCH(QStringList, grid);
        QFETCH(QStringList, runs);
        QCOMPARE(described(findWordRuns(gridOf(grid))), runs);
    }

    void inWordRun_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("inRun");
        QTest::newRow("an empty cell") << QStringList{"к.т"} << 1 << false;
        QTest::newRow("a letter alone") << QStringList{"к"} << 0 << false;
        QTest::newRow("the end of a word across") << QStringList{"кот"} << 2 << true;
        QTest::newRow("the end of a word down") << QStringList{"к", "о", "т"} << 40 << true;
        // Cell 21 is row 1, column 1, and touches «к» in cell 0 only at a corner.
        QTest::newRow("diagonal neighbours make no word") << QStringList{"к.", ".о"} << 21 << false;
        QTest::newRow("the end of a row does not touch the next row")
            << QStringList{"...................к", "о"} << 19 << false;
    }
    void inWordRun()
    {
        QFETCH(QStringList, grid);
        QFETCH(int, cell);
        QFETCH(bool, inRun);
        QCOMPARE(isInWordRun(gridOf(grid), static_cast<CellIndex>(cell)), inRun);
    }
};

QTEST_APPLESS_MAIN(WordRunsTest)
#include "tst_wordruns.moc"
