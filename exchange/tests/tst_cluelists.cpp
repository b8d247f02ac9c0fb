// The clue text as two numbered lists, and back.

#include "cluelists.h"

#include <QTest>

using namespace crossword;

using Clues = QList<NumberedClue>;
// Lets QTest keep a list of clues in a data column, which stores its values by meta type.
Q_DECLARE_METATYPE(Clues)

class ClueListsTest : public QObject {
    Q_OBJECT

private slots:
    // A row gives a text, the lists expected from it, and whether it has the plain shape. The two
    // answers are independent: lists can be found in a text that is not plain.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Clues>("across");
        QTest::addColumn<Clues>("down");
        QTest::addColumn<bool>("plain");
        const QString sample = QStringLiteral("По горизонтали:\r\n1. Мурлычет.\r\n3. Жалит.\r\n\r\n"
                                              "По вертикали:\r\n2. Лает.\r\n");
        const Clues across{{QStringLiteral("1"), QStringLiteral("Мурлычет.")}, {QStringLiteral("3"), QStringLiteral("Жалит.")}};
        const Clues down{{QStringLiteral("2"), QStringLiteral("Лает.")}};
        QTest::newRow("as the editor's samples") << sample << across << down << true;
        // Chopping two characters removes the last CR LF.
        QTest::newRow("no final line end") << sample.chopped(2) << across << down << true;
        QTest::newRow("several final line ends") << sample + QStringLiteral("\r\n\r\n") << across << down << true;
        QTest::newRow("LF line ends") << QString(sample).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                      << across << down << true;
        // Headings match in either case and without a colon, and a number may end in a bracket or
        // just a blank. The clues come out the same, but such a text is not plain.
        QTest::newRow("headings without colons, in capitals, numbers with brackets")
            << QStringLiteral("ПО ГОРИЗОНТАЛИ\r\n1) Мурлычет.\r\n3)Жалит.\r\nпо вертикали\r\n2 Лает.\r\n")
            << across << down << false;
        QTest::newRow("down only")
            << QStringLiteral("По вертикали:\r\n2. Лает.\r\n") << Clues{} << down << true;
        QTest::newRow("a line before the headings")
            << QStringLiteral("Тема: животные\r\n\r\n") + sample << across << down << false;
        // The second line is missing from the expected clue, so the lists alone would lose text;
        // `plain` being false tells of that.
        QTest::newRow("a clue carried onto a second line")
            << QStringLiteral("По горизонтали:\r\n1. Мурлычет\r\nи ловит мышей.\r\n")
            << Clues{{QStringLiteral("1"), QStringLiteral("Мурлычет")}} << Clues{} << false;
        // Without a heading there is no direction to file the clues under, so both lists stay
        // empty.
        QTest::newRow("numbered lines without a heading")
            << QStringLiteral("1. Мурлычет.\r\n2. Лает.\r\n") << Clues{} << Clues{} << false;
        QTest::newRow("an empty clue text") << QString() << Clues{} << Clues{} << true;
        // The one difference from the sample's shape is the absent blank line, and it is enough to
        // make the text not plain.
        QTest::newRow("no blank line between the lists")
            << QStringLiteral("По горизонтали:\r\n1. Мурлычет.\r\nПо вертикали:\r\n2. Лает.\r\n")
            << Clues{{QStringLiteral("1"), QStringLiteral("Мурлычет.")}} << down << false;
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(Clues, across);
        QFETCH(Clues, down);
        QFETCH(bool, plain);
        const ClueLists lists = splitClueText(text);
        QCOMPARE(lists.across, across);
        QCOMPARE(lists.down, down);
        QCOMPARE(isPlainClueText(text), plain);
    }

    // The way back: a clue without a number gets no ". " prefix, a blank line parts the lists, and
    // the joined text has no final line end.
    void linesOfTheLists()
    {
        const ClueLists lists{{{QStringLiteral("1"), QStringLiteral("Мурлычет.")}, {QString(), QStringLiteral("Без номера.")}},
                              {{QStringLiteral("2а"), QStringLiteral("Лает.")}}};
        QCOMPARE(joinedClueText(clueLines(lists)),
                 QStringLiteral("По горизонтали:\r\n1. Мурлычет.\r\nБез номера.\r\n\r\nПо вертикали:\r\n2а. Лает."));
        // Empty lists yield no headings either.
        QCOMPARE(clueLines(ClueLists{}), QStringList{});
    }
};

QTEST_APPLESS_MAIN(ClueListsTest)
#include "tst_cluelists.moc"
