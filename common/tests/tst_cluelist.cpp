/*
 * Checks how one clue line is read, how a whole clue text is split into a list, and how a list is
 * written back as text. Each table pairs an input with the value expected from it, and the slot
 * that goes with the table runs once per row. A text that parses is also formatted and parsed
 * again, so a change to the written shape has to be matched in the reader. Both Russian and
 * English headings are covered, as is text with no heading.
 */
#include "crossword/cluelist.h"

#include <QTest>

using namespace crossword;

// Both declarations have to stand at global scope; they let the two types travel through QVariant,
// which is how addColumn and QFETCH pass a row's values.
Q_DECLARE_METATYPE(crossword::ClueList)
Q_DECLARE_METATYPE(std::optional<crossword::ClueLine>)

namespace {

// Each LF gains a CR, so the literal must hold bare LFs: a CR LF in it would come out as CR CR LF.
QString crlf(const char *text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace

class ClueListTest : public QObject {
    Q_OBJECT

private slots:
    void clueLineRead_data()
    {
        using Line = std::optional<ClueLine>;
        QTest::addColumn<QString>("line");
        QTest::addColumn<Line>("expected");
        QTest::newRow("the strict shape") << QString("12. Домашний зверь.") << Line{{12, "Домашний зверь.", true}};
        QTest::newRow("blanks after the text dropped") << QString("1. Кот.  ") << Line{{1, "Кот.", true}};
        QTest::newRow("a bracket for the point") << QString("1) Кот.") << Line{{1, "Кот.", false}};
        QTest::newRow("no mark at all") << QString("1 Кот.") << Line{{1, "Кот.", false}};
        QTest::newRow("a blank before the number") << QString(" 1. Кот.") << Line{{1, "Кот.", false}};
        QTest::newRow("a blank before the point") << QString("1 . Кот.") << Line{{1, "Кот.", false}};
        QTest::newRow("no blank after the point") << QString("1.Кот.") << Line{{1, "Кот.", false}};
        QTest::newRow("two blanks after the point") << QString("1.  Кот.") << Line{{1, "Кот.", false}};
        QTest::newRow("a number without its text") << QString("1. ") << Line{{1, "", false}};
        // The number stops after four digits and the rest becomes text: 12345 splits into 1234 and
        // "5. Кот.", and the line is not strict.
        QTest::newRow("four digits at most") << QString("12345. Кот.") << Line{{1234, "5. Кот.", false}};
        // A line that starts with no number gives an empty optional, not a ClueLine numbered 0.
        QTest::newRow("no number") << QString("Кот.") << Line{};
    }
    void clueLineRead()
    {
        QFETCH(QString, line);
        QFETCH(std::optional<ClueLine>, expected);
        const std::optional<ClueLine> read = readClueLine(line);
        QCOMPARE(read.has_value(), expected.has_value());
        if (read) {
            QCOMPARE(read->number, expected->number);
            QCOMPARE(read->text, expected->text);
            QCOMPARE(read->strict, expected->strict);
        }
    }

    void parsed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ClueList>("expected");
        QTest::newRow("the usual shape")
            << crlf("По горизонтали:\n1. Кот.\n3. Дом.\n\nПо вертикали:\n2. Тон.\n")
            << ClueList{{}, {{1, "Кот."}, {3, "Дом."}}, {{2, "Тон."}}, {}};
        QTest::newRow("LF only, headings in capitals without colons")
            << QString("ПО ГОРИЗОНТАЛИ\n1) Кот\nпо вертикали\n2 Тон")
            << ClueList{{}, {{1, "Кот"}}, {{2, "Тон"}}, {}};
        // The blank line before the heading is dropped and the preamble keeps one line end. The
        // blanks that indent the second clue line go too, while the CR LF between the two lines
        // stays inside the clue.
        QTest::newRow("a preamble kept, a clue on two lines joined")
            << crlf("Кроссворд «Звери»\n\nПо горизонтали:\n1. Живёт\n   в лесу.\nПо вертикали:\n")
            << ClueList{crlf("Кроссворд «Звери»\n"), {{1, crlf("Живёт\nв лесу.")}}, {}, {}};
        QTest::newRow("empty clues after their numbers")
            << crlf("По горизонтали:\n1. \n2.\n")
            << ClueList{{}, {{1, ""}, {2, ""}}, {}, {}};
        // Here 0 stands for a missing number, so the text is kept as a clue and not lost.
        QTest::newRow("a line without a number under a heading")
            << crlf("По вертикали:\nпросто текст\n")
            << ClueList{{}, {}, {{0, "просто текст"}}, {}};
        QTest::newRow("clues of words that are gone")
            << crlf("По горизонтали:\n1. А.\n\nПо вертикали:\n\nВопросы к словам, которых больше нет:\n7. Б.\n")
            << ClueList{{}, {{1, "А."}}, {}, {{7, "Б."}}};
        QTest::newRow("an English crossword's headings")
            << crlf("Across:\n1. A pet.\n\nDown:\n2. A drink.\n")
            << ClueList{{}, {{1, "A pet."}}, {{2, "A drink."}}, {}, crossword::Alphabet::English};
        QTest::newRow("English headings in capitals without colons")
            << QString("ACROSS\n1. Cat\nDOWN\n2. Tea")
            << ClueList{{}, {{1, "Cat"}}, {{2, "Tea"}}, {}, crossword::Alphabet::English};
        // The Russian heading still opens the down list, though the list as a whole stays English.
        QTest::newRow("the first heading's language is the list's")
            << crlf("Across:\n1. A pet.\nПо вертикали:\n2. Чай.\n")
            << ClueList{{}, {{1, "A pet."}}, {{2, "Чай."}}, {}, crossword::Alphabet::English};
    }
    void parsed()
    {
        QFETCH(QString, text);
        QFETCH(ClueList, expected);
        const auto list = parseClueList(text);
        QVERIFY(list);
        QCOMPARE(*list, expected);
        // What is written reads back as the same list.
        QCOMPARE(parseClueList(formatClueList(*list)), list);
    }

    void textWithoutHeadingsIsNoList()
    {
        QVERIFY(!parseClueList(QString()));
        // The second clue begins with a word close to a heading, yet it does not count as one.
        QVERIFY(!parseClueList(QStringLiteral("1. Кот.\r\n2. Горизонтально лежит.\r\n")));
    }

    void formattedAsTheUsualShape()
    {
        const ClueList list{{}, {{1, ""}, {4, "Дом."}}, {{2, "Тон."}}, {}};
        // An empty clue keeps the blank after its point, one empty line parts the two blocks, and
        // none follows the last.
        QCOMPARE(formatClueList(list), crlf("По горизонтали:\n1. \n4. Дом.\n\nПо вертикали:\n2. Тон.\n"));
        const ClueList english{{}, {{1, "A pet."}}, {{2, "A drink."}}, {}, crossword::Alphabet::English};
        QCOMPARE(formatClueList(english), crlf("Across:\n1. A pet.\n\nDown:\n2. A drink.\n"));
    }
};

QTEST_GUILESS_MAIN(ClueListTest)
#include "tst_cluelist.moc"
