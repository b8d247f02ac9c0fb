/*
 * Takes a text puzzle source (a grid, a blank line, then clues keyed by their answer word) through
 * to a finished crossword and checks what comes out. Parsing and building report into one list of
 * strings, expected to stay empty for a sound source. One sound source is checked cell by cell and
 * again with Windows line ends; a table of faulty ones is checked for the problems each must give.
 */
#include "puzzlesource.h"
#include "examplesgenerator.h"
#include "samplecrossword.h"

#include <QTest>

using namespace crossword;
using namespace crossword::examples;

namespace {

// The down clues stand here as «ток», «кот», the reverse of their numbers, so the expected clue
// text also shows them put in number order.
const QString SOUND = "кит\n"
                      "о.о\n"
                      "т.к\n"
                      "\n"
                      "По горизонтали:\n"
                      "кит: Морской великан.\n"
                      "По вертикали:\n"
                      "ток: Бежит по проводам.\n"
                      "кот: Домашний зверь.\n";

Crossword built(const QString &text, QStringList &problems)
{
    // The parse is the argument, so its problems are in the list before the build adds its own;
    // the build runs even when the parse has reported some.
    return buildCrossword(parsePuzzleSource(text, problems), problems);
}

} // namespace

// A Q_OBJECT class declared in a .cpp file needs the .moc include at the end of the file.
class SampleCrosswordTest : public QObject {
    Q_OBJECT

private slots:
    void soundSourceGivesNumbersAndClueText()
    {
        QStringList problems;
        const Crossword crossword = built(SOUND, problems);
        QCOMPARE(problems, QStringList{});
        QCOMPARE(crossword.cells(0, CellTable::NUMBER), "1");
        QCOMPARE(crossword.cells(2, CellTable::NUMBER), "2");
        // Cells run row by row, 20 to a row: 22 is 1 × 20 + 2, the last letter of «о.о», and 21 is
        // the dot before it, whose letter is empty.
        QCOMPARE(crossword.cells(22, CellTable::LETTER), "о");
        QCOMPARE(crossword.cells(21, CellTable::LETTER), "");
        QCOMPARE(crossword.clueText, "По горизонтали:\r\n1. Морской великан.\r\n\r\n"
                                     "По вертикали:\r\n1. Домашний зверь.\r\n2. Бежит по проводам.");
        QCOMPARE(checkSample(crossword), QStringList{});
    }

    void windowsLineEndsReadAlike()
    {
        QStringList unix;
        QStringList windows;
        QString crlf = SOUND;
        crlf.replace("\n", "\r\n");
        QCOMPARE(built(crlf, windows), built(SOUND, unix));
        QCOMPARE(windows, QStringList{});
    }

    // Qt Test calls this first, then runs faultySources() once for each row added here.
    void faultySources_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // a fragment of each problem

        // Follows a grid whose last row ends with its line break.
        const QString clues = "\nПо горизонтали:\nкот: Зверь.\n";
        QTest::newRow("a grid row of 21 cells") << QString(20, '.') + "к\nкот\n" + clues
                                                << QStringList{"строка 1: в строке сетки больше 20 клеток"};
        // One row of letters and 23 of dots make 24.
        QTest::newRow("a grid of 24 rows") << "кот\n" + QString(".\n").repeated(23) + clues
                                           << QStringList{"строка 24: в сетке больше 23 строк"};
        QTest::newRow("no grid") << clues << QStringList{"строка 1: нет сетки", "строка 3: вопрос к слову «кот»"};
        QTest::newRow("a clue before the headings") << "кот\n\nкот: Зверь.\n"
                                                    << QStringList{"строка 3: вопрос стоит до заголовка",
                                                                   "слово «кот» по горизонтали"};
        QTest::newRow("a clue line without a colon") << "кот\n" + clues + "кит Великан.\n"
                                                     << QStringList{"строка 5: нужна строка вида «слово: вопрос»"};
        QTest::newRow("a clue without its text") << "кот\n\nПо горизонтали:\nкот:\n"
                                                 << QStringList{"строка 4: нужна строка", "слово «кот» по горизонтали"};
        // Read downwards, columns 1 and 2 give «ку» and «ом»; column 3 has a single letter and
        // gives no word.
        QTest::newRow("touching parallel words make nonsense words")
            << "кот\nум\n" + clues + "ум: Разум.\n"
            << QStringList{"слово «ку» по вертикали (строка 1, столбец 1): нет вопроса",
                           "слово «ом» по вертикали (строка 1, столбец 2): нет вопроса"};
        QTest::newRow("a clue whose word is not in the grid") << "кот\n" + clues + "кит: Великан.\n"
                                                               << QStringList{"строка 5: вопрос к слову «кит» по горизонтали"};
        QTest::newRow("a clue under the other heading") << "кот\n\nПо вертикали:\nкот: Зверь.\n"
                                                        << QStringList{"слово «кот» по горизонтали",
                                                                       "вопрос к слову «кот» по вертикали"};
        // The one clue serves the first «кот»; the second starts at column 5, after three letters
        // and a dot.
        QTest::newRow("the same word twice needs two clues") << "кот.кот\n" + clues
                                                             << QStringList{"слово «кот» по горизонтали (строка 1, столбец 5)"};
    }
    void faultySources()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList found;
        built(text, found);
        for (const QString &fragment : expected) {
            const bool named = std::any_of(found.begin(), found.end(),
                                           [&](const QString &problem) { return problem.contains(fragment); });
            QVERIFY2(named, qPrintable(fragment + " is not among: " + found.join(" | ")));
        }
        // The loop passes over order and surplus problems; the equal count is what makes an
        // unexpected one fail.
        QCOMPARE(found.size(), expected.size());
    }
};

QTEST_APPLESS_MAIN(SampleCrosswordTest)
#include "tst_samplecrossword.moc"
