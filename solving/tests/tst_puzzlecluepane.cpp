/*
 * Checks how the clue font size steps from one value to the next: 12, 14, 16, 18 and back to 12,
 * with other sizes left alone.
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
        // The size is rounded to a whole number before it is looked up, and a half goes to the
        // even neighbour: 12.5 counts as 12 and gives 14, 13.5 counts as 14 and gives 16.
        QTest::newRow("14.25 counts as 14") << 14.25f << 16.0f;
        QTest::newRow("15.75 counts as 16") << 15.75f << 18.0f;
        QTest::newRow("12.5 ties to the even 12") << 12.5f << 14.0f;
        QTest::newRow("17.5 ties to the even 18") << 17.5f << 12.0f;
        QTest::newRow("13.5 ties to the even 14") << 13.5f << 16.0f;
        // Rounds to 17, which is not in the cycle, so the size comes back as it was and not as 17.
        QTest::newRow("an odd size off the whole stays as it was") << 16.75f << 16.75f;
    }
    void nextSize()
    {
        QFETCH(float, current);
        QFETCH(float, next);
        QCOMPARE(nextClueFontSize(current), next);
    }
};

QTEST_APPLESS_MAIN(PuzzleCluePaneTest)
#include "tst_puzzlecluepane.moc"
