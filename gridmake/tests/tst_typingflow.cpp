/*
 * Runs TypingFlow through a table of key sequences. Each row gives a starting cell, the hidden
 * cells and the keys; the test feeds every key the cell that the one before it returned and
 * compares the whole trail. Cells are numbered row by row, 20 to a row, so a step down adds 20 and
 * 459 is the last cell.
 */
#include "typingflow.h"

#include <QTest>

#include <set>

using crossword::Arrow;
using crossword::CellIndex;
using gridmake::TypingFlow;

// Makes the set known to Qt's meta-type system, so that it can be a column of the test table.
Q_DECLARE_METATYPE(std::set<int>)

class TypingFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Keys: L R U D arrows, t a letter typed, b Backspace in an empty box; the
    // cell stood on after each.
    void keysMoveThroughShownCells_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<std::set<int>>("hidden");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("cells");
        const std::set<int> none;
        QTest::newRow("typing goes across at first") << 0 << none << "t t" << QList<int>{1, 2};
        QTest::newRow("typing passes hidden cells") << 1 << std::set<int>{2, 3} << "t" << QList<int>{4};
        QTest::newRow("typing stops at the right edge") << 18 << none << "t t t" << QList<int>{19, 19, 19};
        QTest::newRow("typing does not wrap to the next row") << 19 << none << "t" << QList<int>{19};
        QTest::newRow("down arrow makes typing go down") << 0 << none << "D t t" << QList<int>{20, 40, 60};
        QTest::newRow("up arrow also types down") << 60 << none << "U t" << QList<int>{40, 60};
        // L cannot move from 20, the left edge, but still turns typing across, and R keeps it so:
        // the letter goes from 21 to 22, not down to 41.
        QTest::newRow("left arrow types across again") << 0 << none << "D L R t" << QList<int>{20, 20, 21, 22};
        QTest::newRow("typing stops at the bottom edge") << 439 << none << "D t" << QList<int>{459, 459};
        // R skips 1 and D goes from 2 to 22. The second L finds only hidden 20 beyond 21, and U
        // only hidden 1, so both stay.
        QTest::newRow("arrows pass hidden cells") << 0 << std::set<int>{1, 20} << "R D L L U"
                                                  << QList<int>{2, 22, 21, 21, 21};
        QTest::newRow("nothing shown that way: stays") << 5 << std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                                             16, 17, 18, 19}
                                                       << "R t" << QList<int>{5, 5};
        QTest::newRow("top edge stays") << 3 << none << "U" << QList<int>{3};
        QTest::newRow("backspace goes back across") << 5 << none << "t b b" << QList<int>{6, 5, 4};
        QTest::newRow("backspace goes back up") << 45 << none << "D b b" << QList<int>{65, 45, 25};
        QTest::newRow("backspace passes hidden cells") << 5 << std::set<int>{4} << "b" << QList<int>{3};
        QTest::newRow("backspace stops at the left edge") << 20 << none << "b" << QList<int>{20};
    }

    void keysMoveThroughShownCells()
    {
        QFETCH(int, from);
        QFETCH(std::set<int>, hidden);
        QFETCH(QString, keys);
        // A new flow for each row, so that typing starts across whatever the row before did.
        TypingFlow flow([&](CellIndex i) { return !hidden.contains(i); });
        auto at = static_cast<CellIndex>(from);
        QList<int> cells;
        // Exactly one space goes between keys: an empty piece would have no first character to
        // read.
        for (const QString &key : keys.split(u' ')) {
            const QChar k = key.at(0);
            if (k == u't')
                at = flow.afterTyping(at);
            else if (k == u'b')
                at = flow.backFrom(at);
            else
                at = flow.arrow(at, k == u'L' ? Arrow::Left : k == u'R' ? Arrow::Right : k == u'U' ? Arrow::Up
                                                                                                     : Arrow::Down);
            // Noted also when the key did not move, so a row lists one cell per key.
            cells << at;
        }
        QTEST(cells, "cells");
    }
};

QTEST_APPLESS_MAIN(TypingFlowTest)
#include "tst_typingflow.moc"
