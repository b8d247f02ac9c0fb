/*
 * Checks the crossword file format both ways: a Crossword turned into bytes, bytes and files read
 * back, and the errors returned when either fails. A file is 460 records of a quoted letter and a
 * quoted number, each ended by CR LF, then the clue text in Windows-1251 with a CR LF after it.
 * Small helpers build such bytes by hand, so reader and writer are tested against fixed bytes as
 * well as against each other. The tests share one temporary folder and reuse names in it, so each
 * writes the files it depends on first.
 */
#include "crossword/crosswordfile.h"
#include "text/windows1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace crossword;
using Kind = FileError::Kind;

namespace {

// Seven bytes a record: four quotes, a comma, CR and LF.
QByteArray emptyRecords(int count)
{
    return QByteArray("\"\",\"\"\r\n").repeated(count);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A marker and not an empty array, so that a file that cannot be opened does not compare equal
    // to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Windows-1251 bytes of a fixture written as a UTF-8 literal.
QByteArray cp1251(const char *utf8)
{
    return windows1251::encode(QString::fromUtf8(utf8));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The file is closed when the helper returns, so the bytes are there before the code under
    // test opens the path. The folder must already exist, since QFile creates no folders.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class CrosswordFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void emptyCrosswordIsRecordsAndLoneCrLf()
    {
        const QByteArray bytes = crosswordBytes(Crossword{});
        // 3222 bytes: the last two are the line end that even an empty clue gets.
        QCOMPARE(bytes.size(), 460 * 7 + 2);
        QCOMPARE(bytes, emptyRecords(460) + "\r\n");
    }

    void cellsAndTwoLineClueAreWrittenByteForByte()
    {
        Crossword crossword;
        crossword.cells(0, 0) = QStringLiteral("а");
        crossword.cells(0, 1) = QStringLiteral("12");
        crossword.clueText = QStringLiteral("1. Кот\r\n2. Дом");
        const QByteArray bytes = crosswordBytes(crossword);
        QVERIFY(bytes.startsWith("\x22\xE0\x22\x2C\x22\x31\x32\x22\x0D\x0A\"\",\"\"\r\n"));
        QVERIFY(bytes.endsWith(emptyRecords(1) + "1. \xCA\xEE\xF2\r\n2. \xC4\xEE\xEC\r\n"));
        // The first record takes 10 bytes (3 for the quoted letter, 1 for the comma, 4 for the
        // quoted 12, 2 for CR LF), the other 459 take 3213, the clue 14 and its closing line end
        // 2: 3239 in all.
        QCOMPARE(bytes.size(), 10 + 459 * 7 + 14 + 2);
    }

    // In each row the clue comes back as it was given plus one CR LF: the writer adds that pair
    // even to a clue that already ends in one, and the reader leaves it in.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QString>("clueReadBack");
        QTest::newRow("empty clue reads back as lone CR LF") << "" << "" << "" << "\r\n";
        QTest::newRow("two lines gain one CR LF") << "к" << "1" << "а\r\nб" << "а\r\nб\r\n";
        QTest::newRow("clue ending in CR LF gains a second") << "к" << "1" << "а\r\n" << "а\r\n\r\n";
        // Inside quotes a comma or a blank is plain content, so both fields come back unchanged.
        QTest::newRow("comma as a letter, blank beside digit") << "," << " 5" << "x" << "x\r\n";
        QTest::newRow("leading zero and upper case kept") << "Ж" << "05" << "" << "\r\n";
        QTest::newRow("quotes in the clue are fine") << "а" << "" << "\"кот\", \"дом\"" << "\"кот\", \"дом\"\r\n";
        QTest::newRow("a blank letter stays a blank") << " " << "" << "" << "\r\n";
    }
    void roundTrip()
    {
        QFETCH(QString, letter);
        QFETCH(QString, number);
        QFETCH(QString, clue);
        QFETCH(QString, clueReadBack);
        Crossword written;
        written.cells(230, 0) = letter;
        written.cells(230, 1) = number;
        // A letter in the last record shows whether the reader gets as far as cell 459 without
        // slipping by a record.
        written.cells(459, 0) = QStringLiteral("я");
        written.clueText = clue;
        QVERIFY(!writeCrossword(path(QStringLiteral("crossword")), written));
        const Result<Crossword> read = readCrossword(path(QStringLiteral("crossword")));
        QVERIFY(read.ok());
        QCOMPARE(read.value().cells, written.cells);
        QCOMPARE(read.value().clueText, clueReadBack);
    }

    void handMadeLayouts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("clue");
        // Two records in front, these 457 and the last one make 460, so the rows differ in layout
        // and not in the number of cells.
        const QByteArray middle = emptyRecords(457);
        const QByteArray last = cp1251("\"я\",\"\"\r\n");
        QTest::newRow("several records on one line")
            << cp1251("\"к\",\"1\",\"о\",\"\"\r\n") + middle + last << QString();
        // Records ended by a bare LF may stand beside others ended by CR LF, and the bare LFs of
        // the clue become CR LF.
        QTest::newRow("LF only")
            << cp1251("\"к\",\"1\"\n\"о\",\"\"\n") + middle + cp1251("\"я\",\"\"\nA\nB\n") << "A\r\nB\r\n";
        // Without quotes the blanks around a field are dropped, and nothing after the comma counts
        // as an empty field.
        QTest::newRow("unquoted fields with blanks")
            << cp1251("  к , 1 \r\nо,\r\n") + middle + last << QString();
        // Once 460 records are read, commas and quotes lose their meaning. The last line, z, has
        // no line end and is given a CR LF.
        QTest::newRow("bytes after the last record become clue")
            << cp1251("\"к\",\"1\"\r\n\"о\",\"\"\r\n") + middle + last + "x,\"y\"\r\n\r\nz" << "x,\"y\"\r\n\r\nz\r\n";
    }
    void handMadeLayouts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, clue);
        const Result<Crossword> read = parseCrossword(bytes, QStringLiteral("x"));
        QVERIFY(read.ok());
        const CellTable &cells = read.value().cells;
        QCOMPARE(cells.cell(0), (Cell{QStringLiteral("к"), QStringLiteral("1")}));
        QCOMPARE(cells.cell(1), (Cell{QStringLiteral("о"), QString()}));
        QCOMPARE(cells.cell(459), (Cell{QStringLiteral("я"), QString()}));
        QCOMPARE(read.value().clueText, clue);
    }

    void readFaultsAreErrorValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("missing file") << "Crs/nothing" << int(Kind::NotFound) << "такого файла нет";
        QTest::newRow("missing folder") << "Nowhere/x" << int(Kind::NotFound) << "нет папки";
        QTest::newRow("a folder") << "Crs/folder" << int(Kind::IsDirectory) << "папка";
        // The folder Crs exists, but a path that ends in a slash is reported as lacking a name,
        // not as being a folder.
        QTest::newRow("the empty name") << "Crs/" << int(Kind::EmptyName) << "не указано имя";
        QTest::newRow("empty file") << "Crs/empty" << int(Kind::TooShort) << "0 полей из 920";
        QTest::newRow("100 records") << "Crs/short" << int(Kind::TooShort) << "100 полных записей клеток из 460";
        // 459 whole records give 918 fields and the lone pair of quotes one more, which is one
        // short of 920.
        QTest::newRow("half a record") << "Crs/half" << int(Kind::TooShort) << "919 полей";
        // Messages count rows and columns from 1: index 1 is row 1, column 2, and index 459 = 22 *
        // 20 + 19 is row 23, column 20.
        QTest::newRow("two letters in a cell") << "Crs/letters" << int(Kind::NotACrossword)
                                               << "это не файл кроссворда: в клетке (строка 1, столбец 2), в поле буквы больше одного знака";
        QTest::newRow("three-digit number") << "Crs/number" << int(Kind::NotACrossword)
                                            << "в клетке (строка 23, столбец 20), в поле номера больше двух знаков";
    }
    void readFaultsAreErrorValues()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, reasonPart);
        QDir(dir_.path()).mkpath(QStringLiteral("Crs/folder"));
        writeBytes(path(QStringLiteral("Crs/empty")), {});
        writeBytes(path(QStringLiteral("Crs/short")), emptyRecords(100));
        writeBytes(path(QStringLiteral("Crs/half")), emptyRecords(459) + "\"\"");
        // 1 + 1 + 458 records make a complete count, so the error has to come from the long field
        // and not from the length of the file.
        writeBytes(path(QStringLiteral("Crs/letters")), emptyRecords(1) + "\"ab\",\"\"\r\n" + emptyRecords(458));
        writeBytes(path(QStringLiteral("Crs/number")), emptyRecords(459) + "\"\",\"100\"\r\n");
        const Result<Crossword> read = readCrossword(path(name));
        QVERIFY(!read.ok());
        QCOMPARE(int(read.error().kind), kind);
        QVERIFY2(read.error().reason.contains(reasonPart), qPrintable(read.error().reason));
        QVERIFY(read.error().message().startsWith(QStringLiteral("Не удалось прочитать файл «")));
        QVERIFY(read.error().message().contains(QDir::toNativeSeparators(path(name))));
    }

    void crosswordPathUsesThePlatformSeparator()
    {
        QCOMPARE(crosswordPath(QStringLiteral("осень")), QStringLiteral("Crs") + QDir::separator() + QStringLiteral("осень"));
    }

    // For a letter, one lone blank counts as empty but two are kept. A number made of blanks alone
    // is emptied, while a blank beside a digit stays. Writing and reading a file do not apply this
    // clean-up: the round trip above keeps a blank letter.
    void blankCleanUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("number");
        QTest::newRow("one blank") << " " << "" << "";
        QTest::newRow("two blanks") << "  " << "  " << "";
        QTest::newRow("blank and digit") << " 1" << " 1" << " 1";
        QTest::newRow("letter") << "ж" << "ж" << "ж";
        QTest::newRow("empty") << "" << "" << "";
    }
    void blankCleanUp()
    {
        QFETCH(QString, typed);
        QFETCH(QString, letter);
        QFETCH(QString, number);
        QCOMPARE(cleanedLetter(typed), letter);
        QCOMPARE(cleanedNumber(typed), number);
    }

    // Each refused save names the place and leaves the earlier file untouched.
    void refusedSaveKeepsEarlierFile_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clue");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("letter outside the code page")
            << 21 << 0 << "ą" << "" << int(Kind::Unencodable) << "в клетке (строка 2, столбец 2), в поле буквы стоит знак «ą» (U+0105)";
        // The emoji takes two UTF-16 units, so the pair has to be joined before the message can
        // name one character and U+1F600.
        QTest::newRow("emoji as a number")
            << 459 << 1 << "😀" << "" << int(Kind::Unencodable) << "(строка 23, столбец 20), в поле номера стоит знак «😀» (U+1F600)";
        QTest::newRow("quote in a letter")
            << 0 << 0 << "\"" << "" << int(Kind::QuoteInField) << "(строка 1, столбец 1), в поле буквы стоит двойная кавычка";
        QTest::newRow("quote in a number")
            << 3 << 1 << "1\"" << "" << int(Kind::QuoteInField) << "в поле номера стоит двойная кавычка";
        QTest::newRow("clue line outside the code page")
            << 0 << 0 << "а" << "1. Кот\r\n2. Łódź" << int(Kind::Unencodable) << "в строке 2 текста вопросов стоит знак «Ł»";
    }
    void refusedSaveKeepsEarlierFile()
    {
        QFETCH(int, cell);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, clue);
        QFETCH(int, kind);
        QFETCH(QString, reasonPart);
        const QString file = path(QStringLiteral("crossword"));
        writeBytes(file, "earlier");
        Crossword crossword;
        crossword.cells(cell, column) = text;
        crossword.clueText = clue;
        const auto error = writeCrossword(file, crossword);
        QVERIFY(error);
        QCOMPARE(int(error->kind), kind);
        QVERIFY2(error->reason.contains(reasonPart), qPrintable(error->reason));
        QVERIFY(error->message().startsWith(QStringLiteral("Не удалось записать файл «")));
        // The refusal has to come before the target is truncated or replaced, or these bytes would
        // no longer be there.
        QCOMPARE(fileBytes(file), QByteArray("earlier"));
    }

    void failedSaveNamesFileAndReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("a folder named crossword") << "folder/crossword" << int(Kind::IsDirectory);
        QTest::newRow("a folder that does not exist") << "missing/crossword" << int(Kind::NotFound);
    }
    void failedSaveNamesFileAndReason()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        // This makes the target a folder with something in it, and the last check shows that the
        // failed save left that content in place.
        QDir(dir_.path()).mkpath(QStringLiteral("folder/crossword/inside"));
        const auto error = writeCrossword(path(name), Crossword{});
        QVERIFY(error);
        QCOMPARE(int(error->kind), kind);
        QVERIFY(error->message().contains(QDir::toNativeSeparators(path(name))));
        QVERIFY(QFileInfo(path(QStringLiteral("folder/crossword/inside"))).isDir());
    }

    void secondSaveReplacesTheFirst()
    {
        const QString file = path(QStringLiteral("crossword"));
        Crossword crossword;
        crossword.cells(0, 0) = QStringLiteral("а");
        QVERIFY(!writeCrossword(file, crossword));
        crossword.cells(0, 0).clear();
        QVERIFY(!writeCrossword(file, crossword));
        // The first save is one byte longer than the second, 3223 against 3222, so writing over
        // the old file without cutting it would leave a stray byte at the end.
        QCOMPARE(fileBytes(file), crosswordBytes(Crossword{}));
    }

    void longClueReadsLinearly()
    {
        // A clue of a million lines comes back whole, line ends included.
        const QByteArray bytes = emptyRecords(460) + QByteArray("строка\r\n").repeated(1'000'000);
        const Result<Crossword> read = parseCrossword(bytes, QStringLiteral("x"));
        QVERIFY(read.ok());
        // The text already ends in CR LF, so the exact count also shows that the reader adds no
        // further line end here.
        QCOMPARE(read.value().clueText.count(QLatin1Char('\n')), 1'000'000);
    }
};

QTEST_APPLESS_MAIN(CrosswordFileTest)
#include "tst_crosswordfile.moc"
