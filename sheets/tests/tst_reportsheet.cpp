/*
 * Writes results tables to PDF files in a temporary folder and reads the words back with their
 * boxes, so that the layout is judged by what is on paper. solvedByAll makes the cells,
 * writeReportSheet the file and pdfWords the list of words that the tests search and count. Where
 * pdftotext is not found the tests are skipped, but only after the writing itself has succeeded.
 */
#include "reportsheet.h"
#include "pdftext.h"
#include "utf8text.h"

#include "resultsreport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sheets;
using classresults::ResultRecord;

namespace {

constexpr qreal A4_LONG = 842, A4_SHORT = 595; // points

// `crosswords` headed «Пушкин (make) к01» …, every pupil solving each at the first check.
QList<QStringList> solvedByAll(int crosswords, const QStringList &pupils)
{
    QStringList names;
    QList<ResultRecord> records;
    const QDateTime time(QDate(2024, 5, 14), QTime(10, 0), Qt::OffsetFromUTC, 3 * 3600);
    for (int c = 1; c <= crosswords; ++c) {
        // Padded to two digits, so 3 gives «к03». The blanks make pdftotext return the parts of a
        // heading as separate words, which the test looks up one by one.
        names << n("Пушкин (make) к%1").arg(c, 2, 10, QLatin1Char('0'));
        for (const QString &pupil : pupils)
            records << ResultRecord{time, names.last(), 1, 0, true, pupil, n("класс-1")};
    }
    return classresults::reportCells(classresults::buildReport(names, records));
}

} // namespace

class ReportSheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

private slots:
    // Every heading whole and every result on a page, however many crosswords
    // and however long a name.
    void nothingIsCutOrLeftOut_data()
    {
        QTest::addColumn<int>("crosswords");
        QTest::addColumn<QStringList>("pupils");
        QTest::newRow("three crosswords") << 3 << QStringList{n("Оля"), n("Петя")};
        QTest::newRow("twenty crosswords") << 20 << QStringList{n("Оля"), n("Петя")};
        QTest::newRow("a name of 300 letters") << 5 << QStringList{QString(300, QChar(u'ы')), n("Петя")};
        QTest::newRow("forty crosswords and a long name") << 40 << QStringList{QString(300, QChar(u'ы')), n("Оля")};
    }
    void nothingIsCutOrLeftOut()
    {
        QFETCH(int, crosswords);
        QFETCH(QStringList, pupils);
        const QString path = dir_.filePath(QStringLiteral("results.pdf"));
        const ReportHeading heading{n("/школа/5А"), QDateTime(QDate(2024, 5, 20), QTime(9, 30))};
        QVERIFY(!writeReportSheet(path, solvedByAll(crosswords, pupils), heading));
        const auto read = pdfWords(path);
        if (!read)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QStringList all;
        for (const PdfWord &word : *read) {
            QVERIFY2(QRectF(0, 0, A4_LONG, A4_SHORT).contains(word.box), qPrintable(word.text));
            all << word.text;
        }
        for (int c = 1; c <= crosswords; ++c)
            QVERIFY2(all.contains(n("к%1").arg(c, 2, 10, QLatin1Char('0'))), qPrintable(QString::number(c)));
        // At least, not exactly: the header row is repeated on further pages, and its words are
        // then counted again.
        QVERIFY(all.count(n("(make)")) >= crosswords);
        // Exact, as a result stands on one page only: 20 crosswords and 2 pupils give 40.
        QCOMPARE(all.count(n("решён")), crosswords * pupils.size());
        // A long name comes back in pieces, one for each line it was wrapped over, so the words
        // are joined before its letters are counted. The count may pass 300 where the name is
        // repeated on further pages. Data rows without such a name pass by the second condition.
        const QString letters = all.join(QString()).remove(QRegularExpression(QStringLiteral("[^ы]")));
        QVERIFY(letters.size() >= 300 || !pupils.first().startsWith(QChar(u'ы')));
    }

    void theCatalogueAndTheDateHeadTheSheet()
    {
        const QString path = dir_.filePath(QStringLiteral("heading.pdf"));
        const ReportHeading heading{n("/школа/5А"), QDateTime(QDate(2024, 5, 20), QTime(9, 30))};
        QVERIFY(!writeReportSheet(path, solvedByAll(2, {n("Оля")}), heading));
        const auto read = pdfWords(path);
        if (!read)
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The heading is eight words long; its full stops stay on the words before them, since
        // pdftotext divides at blanks.
        const QStringList first = textsOn(*read, 1).mid(0, 8);
        QCOMPARE(first, (QStringList{n("Результаты"), n("класса:"), n("5А"), n("Каталог:"), n("/школа/5А."),
                                     n("Напечатано"), n("20.05.2024"), n("09:30.")}));
    }
};

QTEST_MAIN(ReportSheetTest)
#include "tst_reportsheet.moc"
