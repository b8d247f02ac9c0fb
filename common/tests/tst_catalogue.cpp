/*
 * Table-driven checks of how a catalogue list is turned into names, which names may serve as file
 * names, and which folders count as a catalogue. Each _data function fills rows that Qt Test feeds
 * one at a time to the function of the same name without the suffix, which fetches the columns by
 * their titles. Parsing is tested on bytes in memory; reading and folder checks work in a
 * temporary folder that is removed with its object, so no test depends on another.
 */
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
        // Names come back in file order and a repeat is kept, so the second "b" is a third entry.
        QTest::newRow("file order and duplicates") << QByteArray("b\r\na\r\nb\r\n") << QStringList{"b", "a", "b"};
        QTest::newRow("quoted name keeps its comma") << QByteArray("\"a, b\"\r\n") << QStringList{"a, b"};
        QTest::newRow("unquoted comma gives two") << QByteArray("a,b\r\n") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A line of nothing but spaces counts as blank too, and the last name needs no line end.
        QTest::newRow("blank lines give nothing") << QByteArray("\r\na\r\n\r\n   \r\n\nb") << QStringList{"a", "b"};
        // The quotes make the difference: an empty line gives no entry, while a quoted empty name
        // gives one empty string.
        QTest::newRow("quoted empty name is an entry") << QByteArray("\"\"\r\n") << QStringList{""};
        QTest::newRow("Windows-1251") << autumn + "\r\n" << QStringList{"осень"};
        QTest::newRow("UTF-8") << QStringLiteral("осень\nзима\n").toUtf8() << QStringList{"осень", "зима"};
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBFwinter\n") << QStringList{"winter"};
        // 0xD0 opens a two-byte UTF-8 sequence and must be followed by a byte from 0x80 to 0xBF. A
        // second 0xD0 is not, so the bytes are read as Windows-1251, where each is the Cyrillic
        // «Р».
        QTest::newRow("invalid UTF-8 is Windows-1251") << QByteArray("\xD0\xD0\n") << QStringList{"РР"};
        QTest::newRow("CR-only line ends") << QByteArray("a\rb\r\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("CR LF, LF and a lone CR mixed") << QByteArray("a\r\nb\nc\rd\r") << QStringList{"a", "b", "c", "d"};
        // The result is one name, not two: the quotes hold it together, and the CR comes out as a
        // line feed within it.
        QTest::newRow("a lone CR inside quotes ends the line too") << QByteArray("\"a\rb\"") << QStringList{"a\nb"};
        // One incomplete sequence at the very end decides the encoding of the whole list; the last
        // byte is then «Р» and nothing is dropped.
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
        // 40000 is past the largest signed 16-bit number, so an index or count of that width would
        // cut the list short or overflow.
        const QStringList names = parseCatalogue(QByteArray("x\r\n").repeated(40000));
        QCOMPARE(names.size(), 40000);
    }

    void missingFileIsAnError()
    {
        // The fresh folder is empty, so the list is sure to be missing.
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
        // The two functions must agree: a name has no problem text exactly when it is plain.
        QCOMPARE(plainNameProblem(name).isEmpty(), plain);
    }

    // What a folder chosen as a catalogue is told; `made` is created inside a fresh folder.
    void catalogueFolders_data()
    {
        QTest::addColumn<QString>("made"); // "file:NAME", "folder:NAME", "link:NAME>TARGET"
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a folder with list.txt") << "file:5б/list.txt" << "5б" << "";
        // The link's target is relative to the folder holding the link, so ../a.txt leads from 5б
        // back to the root.
        QTest::newRow("list.txt a link to a file") << "file:a.txt,folder:5б,link:5б/list.txt>../a.txt" << "5б" << "";
        QTest::newRow("no such folder") << "" << "5б" << "такой папки нет";
        QTest::newRow("a file") << "file:5б" << "5б" << "это файл, а не папка";
        QTest::newRow("a folder without list.txt") << "folder:5б/Crs" << "5б"
                                                   << "в ней нет файла «list.txt», это не каталог кроссвордов";
        // A link whose target does not exist gets the same answer as a list that is absent.
        QTest::newRow("list.txt a link to nothing") << "folder:5б,link:5б/list.txt>nowhere" << "5б"
                                                    << "в ней нет файла «list.txt», это не каталог кроссвордов";
        QTest::newRow("list.txt a folder") << "folder:5б/list.txt" << "5б" << "«list.txt» в ней — папка, а не файл";
    }
    void catalogueFolders()
    {
        QFETCH(QString, made);
        QFETCH(QString, chosen);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QDir root(dir.path());
        // Items are made from left to right, so a folder must stand before a link placed in it. An
        // empty `made` gives no items and leaves the root empty.
        for (const QString &item : made.split(u',', Qt::SkipEmptyParts)) {
            const QString kind = item.section(u':', 0, 0), what = item.section(u':', 1);
            if (kind == QLatin1String("folder")) {
                QVERIFY(root.mkpath(what));
            } else if (kind == QLatin1String("link")) {
                // The target is passed as written, not joined to the root, so that relative and
                // dangling links can be made.
                QVERIFY(QFile::link(what.section(u'>', 1), root.filePath(what.section(u'>', 0, 0))));
            } else {
                // A file's parent folders are made here, which is why "file:5б/list.txt" needs no
                // folder item before it.
                root.mkpath(QFileInfo(root.filePath(what)).path());
                QFile file(root.filePath(what));
                // Opening for writing creates the file with no content, so a catalogue folder is
                // accepted even when its list is empty.
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        QCOMPARE(catalogueFolderProblem(root.filePath(chosen)), problem);
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
