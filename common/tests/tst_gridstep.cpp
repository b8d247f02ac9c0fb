/*
 * Checks that an arrow moves to the nearest letter in the same row or column, passing over empty
 * cells, and stays where it is when there is none before the edge.
 */
#include "crossword/gridstep.h"

#include "crossword/celltable.h"
#include "gridfixture.h"

#include <QTest>

using namespace crossword;

class GridStepTest : public QObject {
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<Arrow>("arrow");
        QTest::addColumn<int>("to");
        // Letters at (0, 0), (0, 3), (2, 3), (22, 19), (22, 0).
        QTest::newRow("right across a gap") << 0 << Arrow::Right << 3;
        QTest::newRow("left across a gap") << 3 << Arrow::Left << 0;
        QTest::newRow("left at the edge stays") << 0 << Arrow::Left << 0;
        QTest::newRow("up at the edge stays") << 3 << Arrow::Up << 3;
        QTest::newRow("right with nothing further stays") << 3 << Arrow::Right << 3;
        // Index 43 is row 2, column 3: row 1 is empty and is passed over.
        QTest::newRow("down across an empty row") << 3 << Arrow::Down << 43;
        QTest::newRow("down to the last row") << 0 << Arrow::Down << 440;
        QTest::newRow("a row never runs on into the next") << 440 << Arrow::Right << 459;
        QTest::newRow("the last cell's right is the edge") << 459 << Arrow::Right << 459;
        QTest::newRow("the last cell's down is the edge") << 459 << Arrow::Down << 459;
    }
    void steps()
    {
        QFETCH(int, from);
        QFETCH(Arrow, arrow);
        QFETCH(int, to);
        QStringList rows{QStringLiteral("к..т"), QStringLiteral(""), QStringLiteral("...о")};
        // Padding stops at 22 rows, so the row appended next is the last one, and its two letters
        // land on cells 440 and 459.
        while (rows.size() < GRID_ROWS - 1)
            rows << QString();
        rows << QStringLiteral("м..................н");
        const CellTable cells = gridOf(rows);
        // The step learns about the grid through this predicate alone, so what counts as a letter
        // is decided here.
        const auto isLetter = [&](CellIndex i) { return !cells(i, CellTable::LETTER).isEmpty(); };
        QCOMPARE(stepTowards(static_cast<CellIndex>(from), arrow, isLetter), static_cast<CellIndex>(to));
    }
};

QTEST_GUILESS_MAIN(GridStepTest)
#include "tst_gridstep.moc"
