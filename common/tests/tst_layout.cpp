// Every layout is checked for what makes it a crossword: the answers are exactly
// the runs of the grid (nothing touches, nothing is extended), the groups of
// letters the layout tells (one, unless no one group holds the words),
// the numbers and clue text of the reading-order rule, every word placed or named.

#include "crossword/cluelist.h"
#include "generatedcheck.h"
#include "layout/layout.h"
#include "layout/wordlist.h"

#include <QFile>
#include <QThread>
#include <QTest>

#include <atomic>
#include <random>
#include <thread>

using namespace crossword;
using namespace std::chrono_literals;

namespace {

// Numbers the words from 1 in list order. Each clue contains its answer, so different answers get
// different clues and a clue attached to the wrong word shows up in the comparison of clue texts.
QList<ListedWord> listOf(const QStringList &answers)
{
    QList<ListedWord> words;
    for (const QString &answer : answers)
        words.append({answer, "Вопрос к слову " + answer, static_cast<int>(words.size() + 1), answer, answer});
    return words;
}

// A word of the list, as the grid should hold it.
QString key(Direction direction, CellIndex start, const QString &word)
{
    // Direction, start cell and letters go into one string, so two lists of words can be sorted
    // and compared whatever order they were found in.
    return QString("%1 %2 %3").arg(direction == Direction::Across ? "across" : "down").arg(start).arg(word);
}

// The groups of letters that touch side by side.
int letterGroups(const CellTable &cells)
{
    QList<bool> reached(CELL_COUNT, false);
    int groups = 0;
    for (CellIndex first = 0; first < CELL_COUNT; ++first) {
        if (reached[first] || cells(first, CellTable::LETTER).isEmpty())
            continue;
        ++groups;
        reached[first] = true;
        QList<int> queue{first};
        for (qsizetype next = 0; next < queue.size(); ++next) {
            const int cell = queue[next];
            const int row = rowOf(cell), column = columnOf(cell);
            for (auto [r, c] : {std::pair{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}) {
                if (!onGrid(r, c))
                    continue;
                const int neighbour = cellAt(r, c);
                if (!reached[neighbour] && !cells(neighbour, CellTable::LETTER).isEmpty()) {
                    reached[neighbour] = true;
                    queue.append(neighbour);
                }
            }
        }
    }
    return groups;
}

// The failed property, or an empty string.
QString propertyBroken(const QList<ListedWord> &words, const Layout &layout)
{
    const CellTable &cells = layout.crossword.cells;
    QStringList problems;
    for (const CrosswordProblem &problem : checkGeneratedCrossword(layout.crossword))
        problems.append(problem.line());
    if (!problems.isEmpty())
        return problems.join("; ");

    QStringList runs;
    ClueList clues;
    clues.headings = alphabetOf(cells);
    int crossings = 0;
    const QList<WordRun> found = findWordRuns(cells);
    for (const WordRun &run : found)
        runs.append(key(run.direction, run.start, run.word));
    QStringList placed;
    for (const PlacedWord &word : layout.placed) {
        placed.append(key(word.direction, word.start, word.word.answer));
        (word.direction == Direction::Across ? clues.across : clues.down).append({word.number, word.word.clue});
        if (cells(word.start, CellTable::NUMBER) != QString::number(word.number))
            return "the number of " + word.word.answer + " is not in its cell";
    }
    runs.sort();
    placed.sort();
    if (runs != placed)
        return "the runs of the grid are not the words placed: " + runs.join(", ") + " / " + placed.join(", ");
    if (layout.crossword.clueText != formatClueList(clues))
        return "the clue text is not the clues by number: " + layout.crossword.clueText;
    for (CellIndex cell = 0; cell < CELL_COUNT; ++cell) {
        int in = 0;
        for (const WordRun &run : found) {
            const int length = static_cast<int>(run.word.size());
            const bool covers = run.direction == Direction::Across
                ? rowOf(cell) == rowOf(run.start) && columnOf(cell) >= columnOf(run.start) && columnOf(cell) < columnOf(run.start) + length
                : columnOf(cell) == columnOf(run.start) && rowOf(cell) >= rowOf(run.start) && rowOf(cell) < rowOf(run.start) + length;
            in += covers ? 1 : 0;
        }
        crossings += in == 2 ? 1 : 0;
    }
    if (crossings != layout.crossings)
        return QString("%1 crossings counted, %2 told").arg(crossings).arg(layout.crossings);
    if (letterGroups(cells) != layout.pieces)
        return QString("%1 groups of letters, %2 pieces told").arg(letterGroups(cells)).arg(layout.pieces);
    QStringList given, accounted;
    for (const ListedWord &word : words)
        given.append(word.answer);
    for (const PlacedWord &word : layout.placed)
        accounted.append(word.word.answer);
    for (const LeftOutWord &left : layout.leftOut)
        accounted.append(left.word.answer);
    given.sort();
    accounted.sort();
    if (given != accounted)
        return "placed and left out are not the list: " + accounted.join(", ");
    return {};
}

// Reads the word file as UTF-8, one word to a line, skipping empty lines and lines that start with
// #. The order of the file is kept, and the tests below rely on it when they take slices by
// position. An unreadable file ends the whole run through qFatal.
QStringList schoolWords()
{
    QFile file(RUSSIAN_WORDS);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", RUSSIAN_WORDS);
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            words.append(line);
    }
    return words;
}

const QString LONGEST_DOWN = "абвгдежзийклмнопрстуфхц";   // 23 letters: the grid's height
const QString LONGEST_ACROSS = "шабвгдежзийклмнопрст";    // 20 letters: its width

} // namespace

// Lets the enum travel through a test table column. The macro stands outside any namespace, so the
// type is written with its full name.
Q_DECLARE_METATYPE(crossword::LeftOutReason)

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void lists_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<int>("pieces");

        QTest::newRow("nothing") << QStringList{} << 0 << 0;
        QTest::newRow("one word") << QStringList{"кот"} << 0 << 1;
        QTest::newRow("two that share a letter") << QStringList{"кот", "оса"} << 0 << 1;
        QTest::newRow("one that shares no letter is named, not laid alone") << QStringList{"кот", "оса", "луг"} << 1 << 1;
        QTest::newRow("the longest words, one each way") << QStringList{LONGEST_DOWN, LONGEST_ACROSS} << 0 << 1;
        QTest::newRow("two words of the grid's height, only one fits")
            << QStringList{LONGEST_DOWN, "хцабвгдежзийклмнопрсту"} << 1 << 1;
        QTest::newRow("longer than the grid, or too short") << QStringList{"кот", LONGEST_DOWN + "ч", "к"} << 2 << 1;
        // Three animals share no letter with the other three: two pieces, no word left out.
        QTest::newRow("six animals in two groups of three")
            << QStringList{"кот", "заяц", "кит", "змея", "тигр", "пума"} << 0 << 2;
        QTest::newRow("two pairs apart, and a word that crosses none")
            << QStringList{"кот", "ток", "луна", "ум", "щи"} << 1 << 2;
        // A word that crosses both pairs: one group holds them all, and two pieces are not made.
        QTest::newRow("one piece where one holds them") << QStringList{"кот", "ток", "луна", "ум", "тулуп"} << 0 << 1;
        QTest::newRow("a school list of twenty")
            << QStringList{"береза", "осина", "рябина", "подсолнух", "одуванчик", "ромашка", "колокольчик",
                           "василек", "крапива", "папоротник", "подберезовик", "лисичка", "мухомор", "шишка",
                           "желудь", "ландыш", "тюльпан", "сирень", "клубника", "смородина"}
            << 0 << 1;
    }
    void lists()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, leftOut);
        const QList<ListedWord> words = listOf(answers);
        const Layout layout = layOut(words);
        const QString broken = propertyBroken(words, layout);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QCOMPARE(layout.leftOut.size(), leftOut);
        QTEST(layout.pieces, "pieces");
    }

    // The clue text's headings are in the language of the words.
    void headingsInTheWordsLanguage_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("across");
        QTest::addColumn<QString>("down");
        QTest::newRow("Russian") << QStringList{"кот", "оса"} << "По горизонтали:" << "По вертикали:";
        QTest::newRow("English") << QStringList{"cat", "act", "tea"} << "Across:" << "Down:";
    }
    void headingsInTheWordsLanguage()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, across);
        QFETCH(QString, down);
        const QList<ListedWord> words = listOf(answers);
        const Layout layout = layOut(words);
        const QString broken = propertyBroken(words, layout);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        const QStringList lines = layout.crossword.clueText.split("\r\n");
        QCOMPARE(lines.first(), across);
        QVERIFY2(lines.contains(down), qPrintable(lines.join('|')));
    }

    // Thirty words of fifteen letters cannot share a 20 x 23 grid: some are named,
    // and what is placed is still a crossword.
    void moreThanTheGridHolds()
    {
        QStringList answers;
        const QString letters = "оеаинтсрвлкмдпу";
        // Each answer is the 15 letters rotated by i places: i = 0 gives the string itself, and i
        // = 1 moves its first letter to the end. Since i runs to 29, each rotation occurs twice,
        // and propertyBroken has to find both copies accounted for.
        for (int i = 0; i < 30; ++i)
            answers.append(letters.sliced(i % 15) + letters.left(i % 15));
        const QList<ListedWord> words = listOf(answers);
        // Seed 1 and a budget of 300 ms.
        const Layout layout = layOut(words, {1, 300ms});
        QVERIFY(!layout.leftOut.isEmpty());
        const QString broken = propertyBroken(words, layout);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    // Lists longer than a word's number once held (128), and a list whose long
    // word meets a letter near the edge of the board.
    void listsThatOnceBrokeTheBoard_data()
    {
        QTest::addColumn<QStringList>("answers");
        const QStringList all = schoolWords();
        // 129 is the first size past the old bound of 128.
        QTest::newRow("129 words") << all.mid(0, 129);
        QTest::newRow("300 words") << all.mid(100, 300);
        QTest::newRow("a long word beside two that cross it near the end")
            << QStringList{"черепаха", "млекопитающее", "медвддь"};
    }
    void listsThatOnceBrokeTheBoard()
    {
        QFETCH(QStringList, answers);
        const QList<ListedWord> words = listOf(answers);
        // Different seeds can lead the search along different paths, so each list is laid out
        // under three of them.
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const Layout layout = layOut(words, {seed, 60s});
            const QString broken = propertyBroken(words, layout);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
    }

    // Every word left out says why: the reason the teacher reads.
    void wordsLeftOutSayWhy_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<LeftOutReason>("reason");
        // кот and ток share letters and can cross, while щи has no letter in common with either.
        QTest::newRow("no letter in common") << QStringList{"кот", "ток", "щи"} << 1 << LeftOutReason::NoSharedLetter;
        // Both short words have only о in common with кот and with each other. That one cell can
        // belong to one across word and one down word, so the third word has nowhere left to
        // cross.
        QTest::newRow("the one shared letter is crossed already")
            << QStringList{"кот", "об", "ор"} << 1 << LeftOutReason::OnlyTouching;
        // Neither word can stand across, as 23 letters do not fit in 20 columns, so the second
        // cannot cross the first although they share letters.
        QTest::newRow("the block would outgrow the grid")
            << QStringList{LONGEST_DOWN, "хцабвгдежзийклмнопрсту"} << 1 << LeftOutReason::NoRoom;
        QTest::newRow("too short or too long") << QStringList{"кот", "к", LONGEST_DOWN + "ч"} << 2
                                               << LeftOutReason::Unfit;
    }
    void wordsLeftOutSayWhy()
    {
        QFETCH(QStringList, answers);
        QFETCH(LeftOutReason, reason);
        const Layout layout = layOut(listOf(answers));
        // QTEST compares with the named table column directly, so leftOut needs no QFETCH. No row
        // expects 0, so once this check passes the loop below compares at least one reason.
        QTEST(static_cast<int>(layout.leftOut.size()), "leftOut");
        for (const LeftOutWord &left : layout.leftOut)
            QCOMPARE(left.reason, reason);
    }

    // Past the words a layout tries, the rest are named as not tried, in list order.
    void aListLongerThanTheWordsTried()
    {
        const QStringList all = schoolWords();
        // Ten words more than the limit, so exactly the last ten of the list must come back as not
        // tried.
        const QList<ListedWord> words = listOf(all.mid(0, MOST_WORDS_TRIED + 10));
        const Layout layout = layOut(words, {1, 60s});
        QVERIFY(propertyBroken(words, layout).isEmpty());
        QList<LeftOutWord> notTried;
        // Words left out for other reasons are skipped, since a word that was tried may still find
        // no place.
        for (const LeftOutWord &left : layout.leftOut) {
            if (left.reason == LeftOutReason::NotTried)
                notTried.append(left);
        }
        // The count is checked first, because a failed QCOMPARE leaves the test and front() and
        // back() need a list that is not empty.
        QCOMPARE(notTried.size(), 10);
        // Indexes start at 0, so the first MOST_WORDS_TRIED words end just before this one.
        QCOMPARE(notTried.front().word, words[MOST_WORDS_TRIED]);
        QCOMPARE(notTried.back().word, words.back());
    }

    // Goes from the teacher's text to the grid. Of the four lines, кот1 contains a digit and the
    // last repeats кот in another case. Those two are refused, and the two clues looked for at the
    // end belong to the words that remain.
    void refusedLinesAreNotLaidOut()
    {
        const WordList list = parseWordList("Кот — Мурлычет\nкот1 — Тоже кот\nОса — Жалит\nкот — Ещё раз\n");
        QCOMPARE(list.refused.size(), 2);
        const Layout layout = layOut(list.words);
        const QString broken = propertyBroken(list.words, layout);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QCOMPARE(layout.placed.size(), 2);
        QVERIFY(layout.crossword.clueText.contains("Мурлычет") && layout.crossword.clueText.contains("Жалит"));
    }

    // The same seed, the same grid, with the settings gridtool make and gridmake
    // use: on one worker thread or two, and with the machine loaded.
    void sameSeedSameLayout_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("twenty words") << schoolWords().mid(40, 20);
        QTest::newRow("a hundred words") << schoolWords().mid(0, 100);
        QTest::newRow("six animals in two pieces") << QStringList{"кот", "заяц", "кит", "змея", "тигр", "пума"};
    }
    void sameSeedSameLayout()
    {
        QFETCH(QStringList, answers);
        const QList<ListedWord> words = listOf(answers);
        LayoutSettings settings;
        settings.seed = 7;
        settings.threads = 1;
        const Layout first = layOut(words, settings);
        QVERIFY(!first.cut);
        settings.threads = 2;
        QCOMPARE(layOut(words, settings).crossword, first.crossword);
        // Every core kept busy, so that a search that ran by the clock would do
        // less work than on an idle machine.
        std::atomic<bool> stop{false};
        std::vector<std::thread> busy;
        for (int core = 0; core < QThread::idealThreadCount(); ++core) {
            busy.emplace_back([&stop] {
                while (!stop) {
                }
            });
        }
        settings.threads = 0;
        for (int run = 0; run < 3; ++run)
            QCOMPARE(layOut(words, settings).crossword, first.crossword);
        stop = true;
        for (std::thread &thread : busy)
            thread.join();
    }

    // A budget too short for the work cuts the search, and the layout says so.
    void aBudgetThatCutsSaysSo()
    {
        const QList<ListedWord> words = listOf(schoolWords().mid(40, 20));
        const Layout layout = layOut(words, {1, 1ms});
        QVERIFY(layout.cut);
        // Cutting the search short may cost words but not correctness: the grid must still pass
        // each property check.
        QVERIFY(propertyBroken(words, layout).isEmpty());
        // The counterpart: a list of two words under the default settings must finish without
        // being cut.
        QVERIFY(!layOut(listOf({"кот", "ток"})).cut);
    }

    // Random lists of 2 to 30 school words under many seeds, on a short budget.
    void anyListAnySeed()
    {
        const QStringList all = schoolWords();
        // A fixed seed makes the generator produce the same numbers on each run, so the lists stay
        // the same and a failure can be repeated.
        std::mt19937 random(2024);
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            // The remainder is 0 to 28, so the size is 2 to 30.
            const int size = 2 + static_cast<int>(random() % 29);
            QStringList answers;
            // A word drawn twice is drawn again, so the loop ends only if the file has at least as
            // many different words as the size asked for.
            while (answers.size() < size) {
                const QString &word = all[random() % all.size()];
                if (!answers.contains(word))
                    answers.append(word);
            }
            const QList<ListedWord> words = listOf(answers);
            const QString broken = propertyBroken(words, layOut(words, {seed, 20ms}));
            QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1, %2: %3").arg(seed).arg(answers.join(' '), broken)));
        }
    }

    // The sketch the fuzzer runs, whose few steps leave a word taken out more often
    // than the whole search: the list that showed a word taken out from between
    // two it crossed, then random lists under many seeds.
    void aSketchOfTheSearchKeepsTheRules()
    {
        QList<QStringList> lists{{"дом", "лес", "спм", "кит", "рак", "лиса", "заяц", "мышь", "утка", "рыба", "кошка"}};
        const QStringList all = schoolWords();
        std::mt19937 random(35);
        while (lists.size() < 300) {
            QStringList answers;
            const int size = 2 + static_cast<int>(random() % 29);
            while (answers.size() < size) {
                const QString &word = all[random() % all.size()];
                if (!answers.contains(word))
                    answers.append(word);
            }
            lists.append(answers);
        }
        for (std::uint32_t seed = 1; seed <= lists.size(); ++seed) {
            const QList<ListedWord> words = listOf(lists[seed - 1]);
            const QString broken = propertyBroken(words, layOut(words, {seed, 1h, 1, 1, true}));
            QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1, %2: %3").arg(seed).arg(lists[seed - 1].join(' '), broken)));
        }
    }
};

QTEST_APPLESS_MAIN(LayoutTest)
#include "tst_layout.moc"
