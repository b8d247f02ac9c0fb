/*
 * Pins how the clue font size moves along the sizes 12, 14, 16 and 18. nextClueFontSize() goes
 * round, from 18 back to 12, while steppedClueFontSize() takes a direction and stops at either
 * end. Both match the current size by its rounded value and leave a size that is not on the list
 * alone.
 */
#include "puzzlecluepane.h"

#include <QTest>

using namespace gridplay;

class PuzzleCluePaneTest : public QObject {
    Q_OBJECT

private slots:
    void nextSize_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<float>("next");
        QTest::newRow("12 steps to 14") << 12.0f << 14.0f;
        QTest::newRow("14 steps to 16") << 14.0f << 16.0f;
        QTest::newRow("16 steps to 18") << 16.0f << 18.0f;
        QTest::newRow("18 goes back to 12") << 18.0f << 12.0f;
        QTest::newRow("the result size 22 stays") << 22.0f << 22.0f;
        QTest::newRow("an odd size stays") << 13.0f << 13.0f;
        QTest::newRow("14.25 counts as 14") << 14.25f << 16.0f;
        QTest::newRow("15.75 counts as 16") << 15.75f << 18.0f;
        // Halves round to the even neighbour: 12.5 counts as 12 and steps to 14, while 13.5 counts
        // as 14 and steps to 16. Rounding halves up would make 12.5 an odd 13, which stays.
        QTest::newRow("12.5 ties to the even 12") << 12.5f << 14.0f;
        QTest::newRow("17.5 ties to the even 18") << 17.5f << 12.0f;
        QTest::newRow("13.5 ties to the even 14") << 13.5f << 16.0f;
        // 16.75 rounds to 17, which is no step, and the size comes back unrounded.
        QTest::newRow("an odd size off the whole stays as it was") << 16.75f << 16.75f;
    }
    void nextSize()
    {
        QFETCH(float, current);
        QFETCH(float, next);
        QCOMPARE(nextClueFontSize(current), next);
    }

    void steppedSize_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<int>("steps");
        QTest::addColumn<float>("stepped");
        QTest::newRow("larger from 12 is 14") << 12.0f << 1 << 14.0f;
        QTest::newRow("larger from 16 is 18") << 16.0f << 1 << 18.0f;
        QTest::newRow("larger stops at 18") << 18.0f << 1 << 18.0f;
        QTest::newRow("smaller from 18 is 16") << 18.0f << -1 << 16.0f;
        QTest::newRow("smaller from 14 is 12") << 14.0f << -1 << 12.0f;
        QTest::newRow("smaller stops at 12") << 12.0f << -1 << 12.0f;
        QTest::newRow("14.25 counts as 14") << 14.25f << 1 << 16.0f;
        QTest::newRow("the result size 22 stays") << 22.0f << 1 << 22.0f;
        // Size 22 is above the list, yet a step down does not pull it to 18.
        QTest::newRow("the result size 22 stays smaller too") << 22.0f << -1 << 22.0f;
        QTest::newRow("an odd size stays") << 13.0f << -1 << 13.0f;
    }
    void steppedSize()
    {
        QFETCH(float, current);
        QFETCH(int, steps);
        QFETCH(float, stepped);
        QCOMPARE(steppedClueFontSize(current, steps), stepped);
    }
};

QTEST_APPLESS_MAIN(PuzzleCluePaneTest)
#include "tst_puzzlecluepane.moc"
