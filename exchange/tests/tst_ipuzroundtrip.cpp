// Our file, written as ipuz and taken back, is the file we started from.

#include "crossword/crosswordfile.h"
#include "ipuzexport.h"
#include "ipuzimport.h"
#include "files/textfile.h"

#include "gridfixture.h"

#include <QDir>
#include <QTest>

using namespace crossword;

namespace {

const QDir EXAMPLES(QStringLiteral(EXAMPLES_FOLDER));

// A crossword as the editor saves and the solver reads it back.
Crossword saved(const Crossword &crossword)
{
    // Reading a saved crossword back leaves its clue text with one CR LF more at the end, while
    // the ipuz import gives none there. Passing both sides of a comparison through here evens that
    // out.
    const Result<Crossword> read = parseCrossword(crosswordBytes(crossword), QStringLiteral("saved"));
    return read ? read.value() : Crossword{};
}

} // namespace

// The samples are compared byte for byte with the file on disk; the crosswords built here are
// mostly compared after `saved`, so that both sides have the form a saved file gives.
class IpuzRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void samplesComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = QDir(EXAMPLES.filePath(QLatin1String(CROSSWORD_FOLDER))).entryList(QDir::Files, QDir::Name);
        // Guards against a wrong or emptied folder, with which the test would have nothing to
        // check.
        QVERIFY(names.size() >= 3);
        for (const QString &name : names)
            QTest::newRow(name.toUtf8().constData()) << name;
    }

    void samplesComeBackUnchanged()
    {
        QFETCH(QString, name);
        const QString path = EXAMPLES.filePath(crosswordPath(name));
        const Result<QByteArray> original = loadFile(path, CROSSWORD_MAX_BYTES);
        QVERIFY(original.ok());
        const Result<Crossword> read = parseCrossword(original.value(), path);
        QVERIFY(read.ok());
        // The same `name` serves as title on writing and as file name on reading; otherwise the
        // title would be added above the clue text and the bytes would differ.
        const Result<Crossword> back = parseIpuz(ipuzBytes(read.value(), name), name + QStringLiteral(".ipuz"), name);
        QVERIFY2(back.ok(), back.ok() ? "" : qPrintable(back.error().message()));
        QCOMPARE(crosswordBytes(back.value()), original.value());
    }

    // Blank lines at the very end are not kept: ipuz has no place for them.
    void clueTextsComeBack_data()
    {
        QTest::addColumn<QString>("clueText");
        QTest::newRow("lists") << QStringLiteral("По горизонтали:\r\n1. Кот.\r\n\r\nПо вертикали:\r\n2. Оса.");
        // "<дом>" looks like a tag and "&" like the start of a reference, so this text comes back
        // whole only if it was escaped on writing.
        QTest::newRow("a theme above the lists")
            << QStringLiteral("Тема: <дом> & сад\r\n\r\nПо горизонтали:\r\n1. Кот.\r\n\r\nПо вертикали:\r\n2. Оса.");
        // Capitals, no colons, "1)" for "1." and no blank line between the lists: the author's
        // spelling must not be replaced by the usual one.
        QTest::newRow("headings of another spelling")
            << QStringLiteral("ПО ГОРИЗОНТАЛИ\r\n1) Кот.\r\nПО ВЕРТИКАЛИ\r\n2) Оса.");
        QTest::newRow("a clue carried onto a second line")
            << QStringLiteral("По горизонтали:\r\n1. Кот,\r\nмурлычет.\r\n\r\nПо вертикали:\r\n2. Оса.");
        // The third heading is neither across nor down, and no cell has its number 5; the section
        // must still survive.
        QTest::newRow("clues kept for words that are gone")
            << QStringLiteral("По горизонтали:\r\n1. Кот.\r\n\r\nПо вертикали:\r\n2. Оса.\r\n\r\n"
                              "Вопросы к словам, которых больше нет:\r\n5. Пёс.");
        QTest::newRow("no lists at all") << QStringLiteral("Кот и оса.\r\nОтветы вписывайте строчными.");
        QTest::newRow("empty") << QString();
    }

    void clueTextsComeBack()
    {
        QFETCH(QString, clueText);
        const Crossword crossword = saved(crosswordOf({QStringLiteral("кот"), QStringLiteral(".с."), QStringLiteral(".а.")},
                                                      {{1, 1, QStringLiteral("1")}, {1, 2, QStringLiteral("2")}}, clueText));
        const Result<Crossword> back = parseIpuz(ipuzBytes(crossword, QStringLiteral("кот")), QStringLiteral("кот.ipuz"),
                                                 QStringLiteral("кот"));
        QVERIFY(back.ok());
        QCOMPARE(saved(back.value()), crossword);
    }

    // The letters are English, so the import must choose English headings for the lists again.
    void englishHeadingsComeBack()
    {
        const Crossword crossword = saved(crosswordOf({QStringLiteral("cat"), QStringLiteral(".w."), QStringLiteral(".e.")},
                                                      {{1, 1, QStringLiteral("1")}, {1, 2, QStringLiteral("2")}},
                                                      QStringLiteral("Across:\r\n1. A pet.\r\n\r\nDown:\r\n2. Wonder.")));
        const QByteArray bytes = ipuzBytes(crossword, QStringLiteral("cat"));
        QVERIFY2(!bytes.contains("intro"), bytes.constData()); // written as lists, not as a whole text
        const Result<Crossword> back = parseIpuz(bytes, QStringLiteral("cat.ipuz"), QStringLiteral("cat"));
        QVERIFY(back.ok());
        QCOMPARE(saved(back.value()), crossword);
    }

    // Letters that ipuz, or a reader of it, could take for something else.
    void markerLettersComeBack_data()
    {
        QTest::addColumn<QString>("letter");
        // Here "к#т" is a word of three letters. Its middle must not come back as a block, nor "0"
        // in the next row as an empty cell.
        QTest::newRow("the block marker") << QStringLiteral("#");
        QTest::newRow("the empty marker") << QStringLiteral("0");
        QTest::newRow("a markup character") << QStringLiteral("<");
    }
    void markerLettersComeBack()
    {
        QFETCH(QString, letter);
        // The heading for down words has no clues under it and must come back all the same.
        const Crossword crossword = saved(crosswordOf({QStringLiteral("к") + letter + QStringLiteral("т")}, {{1, 1, QStringLiteral("1")}},
                                                      QStringLiteral("По горизонтали:\r\n1. Кот.\r\n\r\nПо вертикали:")));
        const Result<Crossword> back = parseIpuz(ipuzBytes(crossword, QStringLiteral("кот")), QStringLiteral("кот.ipuz"),
                                                 QStringLiteral("кот"));
        QVERIFY(back.ok());
        QCOMPARE(saved(back.value()), crossword);
    }

    // The title "Согласие" differs from the file name "да", so it must appear above the lists,
    // with a blank line after it.
    void anotherTitleIsKeptAtTheTop()
    {
        const Crossword crossword = saved({gridOf({QStringLiteral("да")}),
                                           QStringLiteral("По горизонтали:\r\n1. Не нет.\r\n\r\nПо вертикали:")});
        const Result<Crossword> back = parseIpuz(ipuzBytes(crossword, QStringLiteral("Согласие")), QStringLiteral("да.ipuz"),
                                                 QStringLiteral("да"));
        QVERIFY(back.ok());
        // Compared without `saved`, so the expected text has no final CR LF.
        QCOMPARE(back.value().clueText, QStringLiteral("Согласие\r\n\r\nПо горизонтали:\r\n1. Не нет.\r\n\r\nПо вертикали:"));
    }
};

QTEST_APPLESS_MAIN(IpuzRoundTripTest)
#include "tst_ipuzroundtrip.moc"
