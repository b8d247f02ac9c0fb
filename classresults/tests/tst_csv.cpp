// Fields a spreadsheet would take for a formula stay text, and read back as typed.

#include "csv.h"

#include <QTest>

using namespace classresults;

class CsvTest : public QObject {
    Q_OBJECT

private slots:
    void formulaStartsStayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("equals sign") << QStringLiteral("=1+1") << QStringLiteral("'=1+1");
        QTest::newRow("plus") << QStringLiteral("+7 900") << QStringLiteral("'+7 900");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
        QTest::newRow("at sign") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
        QTest::newRow("tab") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
        // The carriage return forces quotes around the field, and the apostrophe goes inside them,
        // so that it is still the first character of the cell's text.
        QTest::newRow("carriage return, quoted too") << QStringLiteral("\r=1") << QStringLiteral("\"'\r=1\"");
        // Reading takes one leading apostrophe away, so a typed one is doubled; otherwise "'x"
        // would come back as "x".
        QTest::newRow("apostrophe, so that it reads back") << QStringLiteral("'x") << QStringLiteral("''x");
        QTest::newRow("a sign inside is left alone") << QStringLiteral("Ася=Яся") << QStringLiteral("Ася=Яся");
    }
    void formulaStartsStayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
        // chopped(1) drops the line end that closes the row. The second field shows that the
        // separator is still found: "=1+1" goes out as "'=1+1,x" and comes back as "=1+1" and "x".
        QCOMPARE(splitCsvRow(csvRow({text, QStringLiteral("x")}).chopped(1)), (QStringList{text, QStringLiteral("x")}));
    }
};

QTEST_APPLESS_MAIN(CsvTest)
#include "tst_csv.moc"
