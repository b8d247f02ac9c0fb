// The report as an Excel workbook, read back as openpyxl reads it: what pupils
// typed stays as typed, and nothing is dropped in silence.

#include "reportworkbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace classresults;

namespace {

// The fields go by position, and the tests find them in the same order in a workbook row: the
// attempt at index 2, the pupil at 5, the seconds at 7. `minute` moves the time on from 10:00, so
// 5 gives 10:05.
ResultRecord check(const QString &pupil, int minute = 0)
{
    return {QDateTime::fromString(QStringLiteral("2024-05-14T10:00:00+03:00"), Qt::ISODate).addSecs(60 * minute),
            QStringLiteral("Река"), 1, 0, true, pupil, QStringLiteral("pc-1"), 42};
}

// The workbook's sheets as xlsxsheets.py tells them; empty when it cannot be read.
QJsonArray sheetsOf(const ResultsReport &report, QStringList &cuts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("класс.xlsx"));
    // A value returned here means that writing failed. The empty array then fails the caller's
    // check of the number of sheets, as does output that is not valid JSON.
    if (writeReportWorkbook(path, report, &cuts))
        return {};
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON3), {QStringLiteral(XLSX_SHEETS), path});
    // Ten minutes instead of QProcess's usual thirty seconds, since one test has over a million
    // records read back.
    python.waitForFinished(600000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

class ReportWorkbookTest : public QObject {
    Q_OBJECT

private slots:
    void typedTextsStayAsTyped_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("cut");
        QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("007") << false;
        QTest::newRow("a plus sign") << QStringLiteral("+1") << QStringLiteral("+1") << false;
        QTest::newRow("a number with a comma") << QStringLiteral("1,5") << QStringLiteral("1,5") << false;
        QTest::newRow("a formula") << QStringLiteral("=1+1") << QStringLiteral("=1+1") << false;
        QTest::newRow("the longest a cell holds") << QString(32767, u'я') << QString(32767, u'я') << false;
        // The mark counts towards the limit: 32766 letters and "…" make 32767.
        QTest::newRow("a name over a cell's limit, cut with a mark")
            << QString(40000, u'я') << QString(32766, u'я') + QStringLiteral("…") << true;
        // Each emoji takes two UTF-16 units, so the text has 32769. Cutting at 32766 would keep
        // half of the first emoji, so the cut falls one unit earlier.
        QTest::newRow("cut before a pair of surrogates, never inside")
            << QString(32765, u'я') + QStringLiteral("😀😀") << QString(32765, u'я') + QStringLiteral("…") << true;
    }
    void typedTextsStayAsTyped()
    {
        QFETCH(QString, pupil);
        QFETCH(QString, read);
        QFETCH(bool, cut);
        ResultsReport report;
        report.records << check(pupil);
        QStringList cuts;
        const QJsonArray sheets = sheetsOf(report, cuts);
        QCOMPARE(sheets.size(), 2);
        // Sheet 0 is the table and sheet 1 the records, where row 0 is the header and row 1 the
        // only record.
        const QJsonArray record = sheets[1].toObject().value(QStringLiteral("rows")).toArray()[1].toArray();
        QCOMPARE(record[5].toString(), read);
        QCOMPARE(record[2].toDouble(), 1.0); // counts stay numbers
        QCOMPARE(record[7].toDouble(), 42.0);
        QCOMPARE(cuts.size(), cut ? 1 : 0);
        if (cut)
            QVERIFY2(cuts[0].startsWith(QStringLiteral("Лист «Записи»: текстов длиннее 32767 знаков")), qPrintable(cuts[0]));
    }

    // A sheet holds 1 048 575 records below its header; the next goes on a sheet of its own.
    void recordsPastASheetGoOnTheNext()
    {
        ResultsReport report;
        // One record more than a sheet holds. The last is given another name, so that the test can
        // tell which record moved on.
        report.records.fill(check(QStringLiteral("Оля")), 1048576);
        report.records.last() = check(QStringLiteral("Коля"), 5);
        QStringList cuts;
        const QJsonArray sheets = sheetsOf(report, cuts);
        QCOMPARE(cuts, QStringList());
        QCOMPARE(sheets.size(), 3);
        QCOMPARE(sheets[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Записи"));
        // The header and 1048575 records fill the sheet to its last row.
        QCOMPARE(sheets[1].toObject().value(QStringLiteral("lastRow")).toInt(), 1048576);
        const QJsonObject further = sheets[2].toObject();
        QCOMPARE(further.value(QStringLiteral("name")).toString(), QStringLiteral("Записи 2"));
        const QJsonArray rows = further.value(QStringLiteral("rows")).toArray();
        // The header is repeated on the further sheet, above the one record left over.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toArray()[0].toString(), QStringLiteral("время"));
        QCOMPARE(rows[1].toArray()[5].toString(), QStringLiteral("Коля"));
    }
};

QTEST_APPLESS_MAIN(ReportWorkbookTest)
#include "tst_reportworkbook.moc"
