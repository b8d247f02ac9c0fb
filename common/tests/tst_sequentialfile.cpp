/*
 * Checks the quoted, comma-separated text format in both directions. The writer collects records
 * and plain lines into bytes, by default in Windows-1251; the reader walks a byte array once,
 * field by field or line by line, from one shared position. Expected results are spelled out as
 * bytes or strings, so a writer mistake cannot be hidden by a matching reader mistake.
 */
#include "files/sequentialreader.h"
#include "files/sequentialwriter.h"

#include <QTest>

#include <stdexcept>

using namespace crossword;

class SequentialFileTest : public QObject {
    Q_OBJECT

private slots:
    void writerBytes_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QByteArray>("bytes");
        // In Windows-1251 а is the single byte E0; the rest is quotes (22), a comma (2C), the
        // digits 31 32 and CR LF.
        QTest::newRow("letter а with number 12") << QStringList{QStringLiteral("а"), QStringLiteral("12")}
                                                 << QByteArray("\x22\xE0\x22\x2C\x22\x31\x32\x22\x0D\x0A");
        // A null string still gets its pair of quotes, so the number of fields in a record does
        // not depend on their content.
        QTest::newRow("empty cell") << QStringList{QString(), QString()} << QByteArray("\"\",\"\"\r\n");
        QTest::newRow("comma and blanks are not escaped")
            << QStringList{QStringLiteral(","), QStringLiteral(" 5")} << QByteArray("\",\",\" 5\"\r\n");
    }
    void writerBytes()
    {
        QFETCH(QStringList, record);
        QFETCH(QByteArray, bytes);
        SequentialWriter writer;
        writer.writeRecord(record);
        QCOMPARE(writer.bytes(), bytes);
    }

    void printLineAddsCrLf()
    {
        SequentialWriter writer;
        // Plain lines get no quotes. A CR LF inside the text passes through as it is, and one more
        // is added at the end of each call, so the empty second call leaves a bare CR LF.
        writer.printLine(QStringLiteral("1. Кот\r\n2. Пёс"));
        writer.printLine(QString());
        QCOMPARE(writer.bytes(), QByteArray("1. \xCA\xEE\xF2\r\n2. \xCF\xB8\xF1\r\n\r\n"));
    }

    void writerRefusesUnencodableText()
    {
        SequentialWriter writer;
        // ☺ has no code in Windows-1251, and the writer throws instead of putting a substitute in
        // the file.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, writer.printLine(QStringLiteral("☺")));
    }

    // Reads fields until the end of the file; "|" joins them in the expected column.
    void fieldRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("quoted with comma and blanks inside") << QByteArray("\" a, b \",\"x\"\r\n")
                                                             << QStringList{" a, b ", "x"};
        QTest::newRow("unquoted") << QByteArray("abc,12\r\n") << QStringList{"abc", "12"};
        QTest::newRow("leading blanks skipped") << QByteArray("   \"a\",   b\r\n") << QStringList{"a", "b"};
        QTest::newRow("trailing blanks of unquoted dropped") << QByteArray("ab  ,c \r\n") << QStringList{"ab", "c"};
        QTest::newRow("quoted field spans lines") << QByteArray("\"one\r\ntwo\",x") << QStringList{"one\r\ntwo", "x"};
        QTest::newRow("line end separates like a comma") << QByteArray("\"a\"\r\n\"b\"\r\n") << QStringList{"a", "b"};
        QTest::newRow("several records on one line") << QByteArray("\"a\",\"1\",\"b\",\"2\"\r\n")
                                                     << QStringList{"a", "1", "b", "2"};
        // After the closing quote the reader drops everything up to the next comma or line end, so
        // xyz joins neither field.
        QTest::newRow("bytes after closing quote skipped") << QByteArray("\"a\"xyz,\"b\" \r\n")
                                                           << QStringList{"a", "b"};
        QTest::newRow("lone LF ends a line") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        // CR counts as part of a line end when LF follows it; alone it stays in the field.
        QTest::newRow("lone CR is ordinary") << QByteArray("a\rb,c") << QStringList{"a\rb", "c"};
        QTest::newRow("end of file ends a field") << QByteArray("\"a\",b") << QStringList{"a", "b"};
        QTest::newRow("quote never closes takes the rest") << QByteArray("\"a,\r\nb") << QStringList{"a,\r\nb"};
        // The first comma ends the quoted field, the second ends an empty one, and the line end
        // closes a third: three fields, with no fourth after the line end.
        QTest::newRow("empty fields") << QByteArray("\"\",,\r\n") << QStringList{"", "", ""};
        QTest::newRow("blanks only before the end") << QByteArray("a,   ") << QStringList{"a", ""};
    }
    void fieldRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        SequentialReader reader(bytes);
        QStringList read;
        // The end must be reported right after the last separator is consumed; otherwise a closing
        // CR LF would yield an extra empty field.
        while (!reader.atEndOfFile())
            read.append(reader.readField().value());
        QCOMPARE(read, fields);
        // Past the end the result holds no value, which differs from an empty field.
        QVERIFY(!reader.readField());
    }

    void quotingIsReported()
    {
        SequentialReader reader(QByteArray("\"\",\r\n"));
        // Both fields read as empty text; the flag is what tells \"\" from nothing between the
        // comma and the line end.
        QCOMPARE(reader.readFieldWithQuoting()->quoted, true);
        QCOMPARE(reader.readFieldWithQuoting()->quoted, false);
    }

    void linesAfterFields()
    {
        SequentialReader reader(QByteArray("\"a\",\"1\"\r\nfirst line\r\n\r\nlast\rline\nno end"));
        // Reading the second field also consumes its CR LF, so the first readLine starts at
        // \"first line\" and not at an empty remainder.
        QCOMPARE(*reader.readField(), QStringLiteral("a"));
        QCOMPARE(*reader.readField(), QStringLiteral("1"));
        QStringList lines;
        while (!reader.atEndOfFile())
            lines.append(reader.readLine());
        QCOMPARE(lines, (QStringList{"first line", "", "last\rline", "no end"}));
        // At the end readLine gives an empty string, the same as for a blank line, so a caller has
        // to ask atEndOfFile to tell them apart.
        QCOMPARE(reader.readLine(), QString());
    }

    void utf8Fields()
    {
        SequentialReader reader(QByteArray("\"\xD0\xBA\xD0\xBE\xD1\x82\",\xD1\x91\n"), TextEncoding::Utf8);
        QCOMPARE(*reader.readField(), QStringLiteral("кот"));
        QCOMPARE(*reader.readField(), QStringLiteral("ё"));
    }
};

QTEST_APPLESS_MAIN(SequentialFileTest)
#include "tst_sequentialfile.moc"
