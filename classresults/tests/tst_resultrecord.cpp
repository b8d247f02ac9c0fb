// A check as a line of a results file, and back.

#include "resultrecord.h"

#include <QTest>

#include <limits>

using classresults::ResultRecord;
using classresults::parseRecordLine;
using classresults::recordLine;

// Pins down the line format of a results file in both directions. Table rows give a record and the
// exact bytes recordLine must write, and the same bytes, without their line end, must parse back
// to an equal record. Further tests cover the header in its several lengths, lines with fewer
// columns, and lines that parseRecordLine must refuse.
Q_DECLARE_METATYPE(ResultRecord)

namespace {

// Keeps the offset written in the text, which the expected lines repeat.
QDateTime at(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Derives solved from the errors, as a line where the two disagree is refused on reading. Hints
// and missed words are left unset.
ResultRecord record(const char *time, const QString &crossword, std::int64_t attempt, int errors, const QString &pupil,
                    const QString &computer = QStringLiteral("pc-1"), std::optional<std::int64_t> seconds = 42)
{
    return {at(time), crossword, attempt, errors, errors == 0, pupil, computer, seconds};
}

} // namespace

class ResultRecordTest : public QObject {
    Q_OBJECT

private slots:
    void recordIsOneLine_data()
    {
        QTest::addColumn<ResultRecord>("record");
        QTest::addColumn<QByteArray>("line");
        // Ten fields are expected; hints and words are empty here, hence the two commas after 42.
        QTest::newRow("a failed check, offset east of UTC")
            << record("2024-05-14T10:32:05+03:00", QStringLiteral("Река"), 1, 4, QStringLiteral("ivanov"))
            << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc-1,42,,\n");
        QTest::newRow("a solved check, offset west of UTC")
            << record("2024-12-01T08:00:00-05:00", QStringLiteral("зима"), 2, 0, QStringLiteral("Петя"))
            << QByteArray("2024-12-01T08:00:00-05:00,зима,2,0,да,Петя,pc-1,42,,\n");
        // An offset of zero is written as "Z", even when it was given as "+00:00".
        QTest::newRow("UTC itself keeps its offset")
            << record("2024-05-14T07:00:00+00:00", QStringLiteral("x"), 1, 0, QStringLiteral("p"))
            << QByteArray("2024-05-14T07:00:00Z,x,1,0,да,p,pc-1,42,,\n");
        // The comma or the quotes make the whole field quoted, and each quote inside is doubled.
        QTest::newRow("a comma and quotes are quoted")
            << record("2024-05-14T10:00:00+03:00", QStringLiteral("Лес, поле"), 3, 1, QStringLiteral("Маша \"М\""))
            << QByteArray("2024-05-14T10:00:00+03:00,\"Лес, поле\",3,1,нет,\"Маша \"\"М\"\"\",pc-1,42,,\n");
        // An apostrophe goes before the "=", and the quotes in the name then have the field quoted
        // as well.
        QTest::newRow("a name a spreadsheet would run as a formula stays text")
            << record("2024-05-14T10:00:00+03:00", QStringLiteral("x"), 1, 0, QStringLiteral("=HYPERLINK(\"http://a\")"))
            << QByteArray("2024-05-14T10:00:00+03:00,x,1,0,да,\"'=HYPERLINK(\"\"http://a\"\")\",pc-1,42,,\n");
        // The apostrophe already in the name gets a second one. Reading takes one away, so 'n
        // comes back as 'n and not as n.
        QTest::newRow("a leading apostrophe reads back as itself")
            << record("2024-05-14T10:00:00+03:00", QStringLiteral("@x"), 1, 0, QStringLiteral("'n"))
            << QByteArray("2024-05-14T10:00:00+03:00,'@x,1,0,да,''n,pc-1,42,,\n");
        // These are the upper limits of the 64-bit and int types, so a narrower type or a detour
        // through double would show up here.
        QTest::newRow("the largest attempt, errors and seconds read back")
            << record("2024-05-14T10:00:00+03:00", QStringLiteral("x"), std::numeric_limits<std::int64_t>::max(),
                      std::numeric_limits<int>::max(), QStringLiteral("p"), QStringLiteral("pc-1"),
                      std::numeric_limits<std::int64_t>::max())
            << QByteArray("2024-05-14T10:00:00+03:00,x,9223372036854775807,2147483647,нет,p,pc-1,9223372036854775807,,\n");
        // The carriage return and the line feed each become a blank, hence the two blanks before
        // «К».
        QTest::newRow("a line break in a name becomes a blank")
            << record("2024-05-14T10:00:00+03:00", QStringLiteral("x"), 1, 0, QStringLiteral("Оля\r\nК"))
            << QByteArray("2024-05-14T10:00:00+03:00,x,1,0,да,Оля  К,pc-1,42,,\n");
        // Hints and words are set by hand because the helper does not take them. The words share
        // one field, separated by a blank.
        ResultRecord hinted = record("2024-05-14T10:00:00+03:00", QStringLiteral("x"), 2, 3, QStringLiteral("p"));
        hinted.hints = 2;
        hinted.missedWords = QStringList{QStringLiteral("3↓"), QStringLiteral("5→")};
        QTest::newRow("hints used and the words missed")
            << hinted << QByteArray("2024-05-14T10:00:00+03:00,x,2,3,нет,p,pc-1,42,2,3↓ 5→\n");
        // Seconds, hints and words are all empty, which leaves three commas at the end.
        QTest::newRow("a time not known is an empty field")
            << record("2024-05-14T10:00:00+03:00", QStringLiteral("x"), 1, 0, QStringLiteral("p"), QStringLiteral("pc-1"),
                      std::nullopt)
            << QByteArray("2024-05-14T10:00:00+03:00,x,1,0,да,p,pc-1,,,\n");
    }
    void recordIsOneLine()
    {
        QFETCH(ResultRecord, record);
        QFETCH(QByteArray, line);
        QCOMPARE(recordLine(record), line);
        // A line break was replaced by a blank on writing, so such a name cannot read back equal.
        if (!record.pupil.contains(QLatin1Char('\n'))) {
            // parseRecordLine takes a line without its line end.
            const auto back = parseRecordLine(line.chopped(1));
            QVERIFY(back);
            QCOMPARE(back->time, record.time);
            // Compared separately because two QDateTime values are equal when they are the same
            // instant: 10:32+03:00 equals 07:32Z.
            QCOMPARE(back->time.offsetFromUtc(), record.time.offsetFromUtc());
            QCOMPARE(*back, record);
        }
    }

    void recordNowKeepsTheLocalOffset()
    {
        const ResultRecord now = classresults::recordNow(QStringLiteral("x"), 2, 0, QStringLiteral("p"), QStringLiteral("c"));
        QCOMPARE(now.time.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
        // Leaves a few seconds for the time that passes between the two readings of the clock.
        QVERIFY(qAbs(now.time.secsTo(QDateTime::currentDateTime())) < 5);
        QVERIFY(now.solved);
        // The record's time must appear with its offset at the very start of the line.
        QVERIFY(recordLine(now).startsWith(now.time.toString(Qt::ISODate).toUtf8()));
        QVERIFY(parseRecordLine(recordLine(now).chopped(1)));
    }

    void headerIsRecognised()
    {
        QCOMPARE(classresults::recordHeader(), QByteArray("время,кроссворд,попытка,ошибок,решён,ученик,компьютер,секунд,подсказок,слова\n"));
        // Headers of seven, eight and ten columns are all known, while six columns are not a
        // header.
        QVERIFY(classresults::isHeaderLine("время,кроссворд,попытка,ошибок,решён,ученик,компьютер,секунд"));
        QVERIFY(classresults::isHeaderLine(classresults::recordHeader().chopped(1)));
        QVERIFY(classresults::isHeaderLine("время,кроссворд,попытка,ошибок,решён,ученик,компьютер"));
        QVERIFY(!classresults::isHeaderLine("время,кроссворд,попытка,ошибок,решён,ученик"));
        // A byte-order mark at the start of a file must not hide its header.
        QVERIFY(classresults::isHeaderLine("\xEF\xBB\xBF" + classresults::recordHeader().chopped(1)));
        // The header must not pass for a record either.
        QVERIFY(!parseRecordLine(classresults::recordHeader().chopped(1)));
    }

    // Files written before the seconds column stay readable, also when a newer
    // program appended to them.
    void olderLinesAreRead()
    {
        // Eight fields: the helper's default of 42 seconds matches, and the hints and words stay
        // unset.
        const auto timed = parseRecordLine("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc-1,42");
        QVERIFY(timed);
        QCOMPARE(*timed, record("2024-05-14T10:32:05+03:00", QStringLiteral("Река"), 1, 4, QStringLiteral("ivanov")));
        // Seven fields: the seconds must come back as nothing, not as 0.
        const auto old = parseRecordLine("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc-1");
        QVERIFY(old);
        QCOMPARE(*old, record("2024-05-14T10:32:05+03:00", QStringLiteral("Река"), 1, 4, QStringLiteral("ivanov"),
                              QStringLiteral("pc-1"), std::nullopt));
    }

    void brokenLinesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        // Six fields, one fewer than the shortest line accepted.
        QTest::newRow("a field missing") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov");
        QTest::newRow("seconds not a number") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc,x");
        QTest::newRow("hints not a number") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc,5,x,");
        QTest::newRow("negative seconds") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc,-5");
        // Eleven fields, one more than the longest line written.
        QTest::newRow("a field too many") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,нет,ivanov,pc,5,x,y,z");
        // Without an offset the text does not tell which instant is meant.
        QTest::newRow("a time without offset") << QByteArray("2024-05-14T10:32:05,Река,1,4,нет,ivanov,pc");
        QTest::newRow("no time") << QByteArray("вчера,Река,1,4,нет,ivanov,pc");
        // Attempts count from 1, which outcomeOf relies on when it looks for a restart.
        QTest::newRow("attempt 0") << QByteArray("2024-05-14T10:32:05+03:00,Река,0,4,нет,ivanov,pc");
        QTest::newRow("negative errors") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,-4,нет,ivanov,pc");
        // One more than the largest 64-bit value; it must be refused, not wrapped or cut down.
        QTest::newRow("an attempt beyond any count") << QByteArray("2024-05-14T10:32:05+03:00,Река,9223372036854775808,4,нет,ivanov,pc");
        QTest::newRow("errors not a number") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,четыре,нет,ivanov,pc");
        // Solved means exactly zero errors; this row and the next break that from either side.
        QTest::newRow("solved with errors") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,4,да,ivanov,pc");
        QTest::newRow("not solved without errors") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,0,нет,ivanov,pc");
        // Only «да» and «нет» are accepted in this field.
        QTest::newRow("solved neither yes nor no") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,0,yes,ivanov,pc");
        QTest::newRow("no pupil") << QByteArray("2024-05-14T10:32:05+03:00,Река,1,0,да,,pc");
        QTest::newRow("no crossword") << QByteArray("2024-05-14T10:32:05+03:00,,1,0,да,p,pc");
        // The open quote takes the rest of the line into one field.
        QTest::newRow("a quote left open") << QByteArray("2024-05-14T10:32:05+03:00,\"Река,1,0,да,p,pc");
        QTest::newRow("text after a closing quote") << QByteArray("2024-05-14T10:32:05+03:00,\"Река\"x,1,0,да,p,pc");
        QTest::newRow("an empty line") << QByteArray();
    }
    void brokenLinesAreRefused()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!parseRecordLine(line));
    }
};

QTEST_APPLESS_MAIN(ResultRecordTest)
#include "tst_resultrecord.moc"
