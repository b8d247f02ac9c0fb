/*
 * Checks the Windows-1251 encoder, decoder and search for unencodable characters against each
 * other, against Qt's own converter and against bytes written out by hand. The round trip alone
 * would pass if decode and encode shared the same wrong table, so the other two checks pin the
 * mapping itself. The tests share only the list of all byte values and can run in any order.
 */
#include "text/windows1251.h"

#include <QStringDecoder>
#include <QTest>

using namespace crossword;

class Windows1251Test : public QObject {
    Q_OBJECT

private:
    static QByteArray allBytes()
    {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            bytes[b] = static_cast<char>(b);
        return bytes;
    }

private slots:
    void everyByteRoundTrips()
    {
        const QString text = windows1251::decode(allBytes());
        // One byte must give exactly one UTF-16 unit, the zero byte included.
        QCOMPARE(text.size(), 256);
        QVERIFY(!windows1251::firstUnencodable(text));
        QCOMPARE(windows1251::encode(text), allBytes());
    }

    void agreesWithIcuOnEveryByte()
    {
        QStringDecoder icu("windows-1251");
        // Which code pages QStringDecoder knows depends on how Qt was built, so a missing one
        // skips the comparison instead of failing it.
        if (!icu.isValid())
            QSKIP("this Qt has no ICU converter for windows-1251");
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, static_cast<char>(b));
            const QString expected = QStringDecoder("windows-1251")(byte);
            const QString ours = windows1251::decode(byte);
            // 0x98 is unassigned in the code page; ICU and we keep it as U+0098.
            QVERIFY2(ours == expected,
                     qPrintable(QStringLiteral("byte %1: ours U+%2, ICU U+%3")
                                    .arg(b, 2, 16)
                                    .arg(ours.at(0).unicode(), 4, 16)
                                    .arg(expected.isEmpty() ? 0 : expected.at(0).unicode(), 4, 16)));
        }
    }

    void knownLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("а") << QStringLiteral("а") << QByteArray("\xE0");
        QTest::newRow("я") << QStringLiteral("я") << QByteArray("\xFF");
        QTest::newRow("А") << QStringLiteral("А") << QByteArray("\xC0");
        QTest::newRow("ё and Ё") << QStringLiteral("ёЁ") << QByteArray("\xB8\xA8");
        QTest::newRow("№ and «»") << QStringLiteral("№«»") << QByteArray("\xB9\xAB\xBB");
        QTest::newRow("ASCII") << QStringLiteral("a1,\" ") << QByteArray("a1,\" ");
    }
    void knownLetters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(windows1251::encode(text), bytes);
        QCOMPARE(windows1251::decode(bytes), text);
    }

    void unencodableIsFoundWhereItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::newRow("Latin with ogonek") << QStringLiteral("abą") << 2;
        // The position counts UTF-16 units from 0: the emoji's first surrogate stands at 1, right
        // after «я».
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("я😀") << 1;
        QTest::newRow("Greek") << QStringLiteral("λ") << 0;
        QTest::newRow("none") << QStringLiteral("кроссворд") << -1;
    }
    void unencodableIsFoundWhereItStands()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        const auto found = windows1251::firstUnencodable(text);
        // No position is negative, so -1 can stand for an empty result in the table.
        QCOMPARE(found.value_or(-1), at);
    }
};

QTEST_APPLESS_MAIN(Windows1251Test)
#include "tst_windows1251.moc"
