/*
 * Pins down, character by character, the texts shown to the pupil: numbers with a place for the
 * sign, the lines that log the checks, and the messages for a failed and a solved crossword. Where
 * a test has a _data slot, its rows hold the arguments and the exact text expected, and the test
 * slot builds the text and compares. The functions get their values as arguments and the tests
 * share no state, so their order does not matter.
 */
#include "puzzletexts.h"

#include <QTest>

using namespace gridplay;

class PuzzleTextsTest : public QObject {
    Q_OBJECT

private slots:
    void signedNumber_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero has a blank sign") << qint64(0) << " 0";
        QTest::newRow("one digit") << qint64(7) << " 7";
        QTest::newRow("no padding to a width") << qint64(10) << " 10";
        QTest::newRow("negative has a hyphen-minus") << qint64(-3) << "-3";
        QTest::newRow("past 16 bits") << qint64(32768) << " 32768";
        QTest::newRow("past 32 bits") << qint64(2147483648) << " 2147483648";
    }
    void signedNumber()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(signedNumberText(n), text);
    }

    void logLines_data()
    {
        QTest::addColumn<qint64>("attempt");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("line");
        QTest::newRow("first check, 3 errors") << qint64(1) << 3 << "      1     -      3";
        QTest::newRow("ninth check, no error") << qint64(9) << 0 << "      9     -      0";
        // The gaps are fixed and the numbers are not padded: for attempt 9 the hyphen is the 13th
        // character, for attempt 10 the 14th.
        QTest::newRow("tenth check moves the hyphen right") << qint64(10) << 0 << "      10     -      0";
        QTest::newRow("ten errors lengthen the line") << qint64(1) << 10 << "      1     -      10";
        QTest::newRow("both of two digits") << qint64(10) << 10 << "      10     -      10";
    }
    void logLines()
    {
        QFETCH(qint64, attempt);
        QFETCH(int, errors);
        QFETCH(QString, line);
        QCOMPARE(logLine(attempt, static_cast<std::int16_t>(errors)), line);
    }

    void failureMessageNamesTheErrors_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("count");
        QTest::newRow("one digit") << 3 << "3";
        QTest::newRow("three digits") << 460 << "460";
    }
    void failureMessageNamesTheErrors()
    {
        QFETCH(int, errors);
        QFETCH(QString, count);
        // Two blanks stand between the hyphen and the count, whatever its length: "-  3" and "-
        // 460".
        QCOMPARE(failureMessage(static_cast<std::int16_t>(errors)),
                 "К сожалению, ты не смог разгадать весь кроссворд.\r\n\r\n"
                 "Допущено ошибок -  " + count + "\r\n\r\n"
                 "Для дальнейшего редактирования нажми кнопку [назад]");
    }

    void praiseHasNoFinalLineBreak()
    {
        QCOMPARE(praiseMessage(), QString("Молодец!\r\nТы разгадал весь кроссворд."));
    }
};

QTEST_APPLESS_MAIN(PuzzleTextsTest)
#include "tst_puzzletexts.moc"
