/*
 * Checks that adding a name to a catalogue list gives exactly the expected bytes, or a refusal and
 * no bytes. Both tests call appendCatalogueName on bytes in memory, so no file is touched. The
 * rows pin down that the bytes already there stay as they are, while the encoding and line ends of
 * the addition follow the list.
 */
#include "catalogue/catalogueentry.h"
#include "catalogue/catalogue.h"
#include "text/windows1251.h"

#include "utf8text.h"

#include <QTest>

using namespace crossword;

namespace {

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// Expected and given bytes in Windows-1251, made from a literal that is first turned into a
// QString by n().
QByteArray w(const char *text)
{
    return windows1251::encode(n(text));
}

const QByteArray mark("\xEF\xBB\xBF");

} // namespace

class CatalogueEntryTest : public QObject {
    Q_OBJECT

private slots:
    void appended_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a new list is Windows-1251 with CR LF") << QByteArray() << n("осень") << w("осень\r\n");
        QTest::newRow("earlier lines kept") << w("лес\r\nполе\r\n") << n("ёж") << w("лес\r\nполе\r\nёж\r\n");
        // Two line ends are added, one to close «поле» and one after the new name; without the
        // first they would merge into «полеёж».
        QTest::newRow("a missing final line end is added first") << w("лес\r\nполе") << n("ёж") << w("лес\r\nполе\r\nёж\r\n");
        QTest::newRow("an LF-only list stays LF-only") << w("лес\nполе") << n("ёж") << w("лес\nполе\nёж\n");
        QTest::newRow("a CR-only list stays CR-only") << w("лес\rполе") << n("ёж") << w("лес\rполе\rёж\r");
        QTest::newRow("a UTF-8 list gets UTF-8") << utf8("лес\n") << n("поле") << utf8("лес\nполе\n");
        QTest::newRow("a UTF-8 list with a byte-order mark")
            << mark + utf8("лес\r\n") << n("поле") << mark + utf8("лес\r\nполе\r\n");
        // ASCII bytes are the same in both encodings, so this list does not show which it uses,
        // and Windows-1251 is taken as for a new list.
        QTest::newRow("an ASCII list takes a Russian name in Windows-1251") << utf8("a\r\n") << n("поле") << w("a\r\nполе\r\n");
        // The old bytes must come back unchanged, blanks, stray quotes and empty line included, so
        // a list cannot be parsed and written out anew.
        QTest::newRow("odd earlier bytes are left alone") << utf8("  a ,b,\"c\"x\r\n\r\n") << n("d") << utf8("  a ,b,\"c\"x\r\n\r\nd\r\n");
        QTest::newRow("a comma is quoted") << QByteArray() << n("лес, поле") << w("\"лес, поле\"\r\n");
        QTest::newRow("a leading blank is quoted") << QByteArray() << n(" лес") << w("\" лес\"\r\n");
        QTest::newRow("a trailing blank is quoted") << QByteArray() << n("лес ") << w("\"лес \"\r\n");
        QTest::newRow("an inner blank is not") << QByteArray() << n("лес 2") << w("лес 2\r\n");
        // The same name is refused below for a Windows-1251 list: whether a character fits depends
        // on the list's encoding.
        QTest::newRow("a character outside Windows-1251 fits a UTF-8 list")
            << utf8("лес\n") << n("ąžuolas") << utf8("лес\nąžuolas\n");
    }
    void appended()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(QByteArray, after);
        const CatalogueEntry entry = appendCatalogueName(before, name);
        // Compared before the bytes, so an unexpected refusal shows its reason in the failure
        // output.
        QCOMPARE(entry.refusal, QString());
        QCOMPARE(entry.bytes, after);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("a double quote") << QByteArray() << n("\"лес\"") << n("двойная кавычка");
        QTest::newRow("a character outside Windows-1251") << w("лес\r\n") << n("ąžuolas") << n("знак «ą»");
        // The open quote would take in the line break and the new name as part of «поле», so
        // nothing can be appended after it.
        QTest::newRow("a quote left open at the end") << w("лес\r\n\"поле") << n("ёж") << n("кавычки");
        QTest::newRow("a CR in the name") << QByteArray() << n("лес\rполе") << n("CR (U+000D)");
    }
    void refused()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(QString, reasonPart);
        const CatalogueEntry entry = appendCatalogueName(before, name);
        // Only part of the reason is compared, which leaves the rest of the wording free; the full
        // text is printed on failure.
        QVERIFY2(entry.refusal.contains(reasonPart), qPrintable(entry.refusal));
        // A refusal carries no bytes, not even the old list.
        QVERIFY(entry.bytes.isEmpty());
    }
};

QTEST_APPLESS_MAIN(CatalogueEntryTest)
#include "tst_catalogueentry.moc"
