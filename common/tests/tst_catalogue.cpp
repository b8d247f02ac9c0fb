#include "catalogue/catalogue.h"
#include "text/windows1251.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace crossword;

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        const QByteArray autumn = windows1251::encode(QStringLiteral("осень"));
        QTest::newRow("file order and duplicates") << QByteArray("b\r\na\r\nb\r\n") << QStringList{"b", "a", "b"};
        QTest::newRow("quoted name keeps its comma") << QByteArray("\"a, b\"\r\n") << QStringList{"a, b"};
        QTest::newRow("unquoted comma gives two") << QByteArray("a,b\r\n") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("blank lines give nothing") << QByteArray("\r\na\r\n\r\n   \r\n\nb") << QStringList{"a", "b"};
        QTest::newRow("quoted empty name is an entry") << QByteArray("\"\"\r\n") << QStringList{""};
        QTest::newRow("Windows-1251") << autumn + "\r\n" << QStringList{"осень"};
        QTest::newRow("UTF-8") << QStringLiteral("осень\nзима\n").toUtf8() << QStringList{"осень", "зима"};
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBFwinter\n") << QStringList{"winter"};
        QTest::newRow("invalid UTF-8 is Windows-1251") << QByteArray("\xD0\xD0\n") << QStringList{"РР"};
        QTest::newRow("CR-only line ends") << QByteArray("a\rb\r\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("CR LF, LF and a lone CR mixed") << QByteArray("a\r\nb\nc\rd\r") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("a lone CR inside quotes ends the line too") << QByteArray("\"a\rb\"") << QStringList{"a\nb"};
        QTest::newRow("UTF-8 cut off at the end is Windows-1251") << QByteArray("spring\r\nsumm\xD0") << QStringList{"spring", "summР"};
    }
    void entries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(parseCatalogue(bytes), names);
    }

    void moreThan32767EntriesAreListedWhole()
    {
        const QStringList names = parseCatalogue(QByteArray("x\r\n").repeated(40000));
        QCOMPARE(names.size(), 40000);
    }

    void missingFileIsAnError()
    {
        QTemporaryDir dir;
        const Result<QStringList> read = readCatalogue(dir.filePath(QStringLiteral("list.txt")));
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, FileError::Kind::NotFound);
        QVERIFY(read.error().message().contains(QStringLiteral("list.txt")));
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("ordinary") << "осень 1" << true;
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "../list.txt" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
    }
    void plainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
        QCOMPARE(plainNameProblem(name).isEmpty(), plain);
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
