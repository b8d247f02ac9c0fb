/*
 * Pins the Russian sentences a screen reader is given for words, cells, finished word checks and
 * picker buttons, character by character. Each check is a pair of slots: the one ending in _data
 * fills a table, and Qt Test then runs its partner once per row, where QFETCH reads the columns by
 * name and type. The functions under test take plain values and return a string, so no puzzle or
 * window is built and the rows share no state.
 */
#include "puzzleaccessibility.h"

#include <QTest>

using namespace gridplay;

// Makes the enum known to Qt's meta-type system, so that it can be a column type in
// buttonNames_data() and come back through QFETCH.
Q_DECLARE_METATYPE(crossword::Alphabet)

class PuzzleAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The noun follows the last digit, except that the teens take the form for many: 1 and 21 give
    // буква, 3 and 22 give буквы, 7 and 20 give букв, and so do 11 and 12.
    void letterCounts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("said");
        QTest::newRow("one") << 1 << "1 буква";
        QTest::newRow("two to four") << 3 << "3 буквы";
        QTest::newRow("five and more") << 7 << "7 букв";
        QTest::newRow("eleven is no one") << 11 << "11 букв";
        QTest::newRow("twelve is no two") << 12 << "12 букв";
        QTest::newRow("twenty-one is one") << 21 << "21 буква";
        QTest::newRow("twenty-two is two") << 22 << "22 буквы";
        QTest::newRow("twenty") << 20 << "20 букв";
    }
    void letterCounts()
    {
        QFETCH(int, n);
        QFETCH(QString, said);
        QCOMPARE(letterCount(n), said);
    }

    void wordSentences_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QString>("said");
        QTest::newRow("across with its clue") << "3" << true << 7 << "Большой зверь." << "3 по горизонтали, 7 букв: Большой зверь.";
        QTest::newRow("down") << "12" << false << 2 << "Нота." << "12 по вертикали, 2 буквы: Нота.";
        // Without a clue the colon goes too, so the sentence ends at the count.
        QTest::newRow("no clue, no colon") << "5" << true << 5 << "" << "5 по горизонтали, 5 букв";
        // Without a number the sentence starts at the direction, with no leading space.
        QTest::newRow("no number") << "" << false << 3 << "Кот." << "по вертикали, 3 буквы: Кот.";
        // The clue is trimmed and its line break becomes a single space, so CR and LF do not turn
        // into two.
        QTest::newRow("a clue of two lines in one") << "1" << true << 4 << " Две\r\nстроки " << "1 по горизонтали, 4 буквы: Две строки";
    }
    void wordSentences()
    {
        QFETCH(QString, number);
        QFETCH(bool, across);
        QFETCH(int, length);
        QFETCH(QString, clue);
        QFETCH(QString, said);
        QCOMPARE(wordSentence(number, across ? crossword::Direction::Across : crossword::Direction::Down, length, clue),
                 said);
    }

    void cellSentences_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<QString>("said");
        QTest::newRow("empty") << "" << 1 << 7 << false << "пусто, буква 1 из 7";
        QTest::newRow("a letter") << "м" << 2 << 7 << false << "м, буква 2 из 7";
        // The error comes before the letter, and the place counts from 1, so 7 of 7 is the last
        // cell.
        QTest::newRow("wrong, said first") << "м" << 7 << 7 << true << "ошибка, м, буква 7 из 7";
        QTest::newRow("wrong and emptied") << "" << 3 << 3 << true << "ошибка, пусто, буква 3 из 3";
        // Place 0 of length 0 stands for a cell outside any word; the part about the position is
        // then left out.
        QTest::newRow("in no word") << "ж" << 0 << 0 << false << "ж";
    }
    void cellSentences()
    {
        QFETCH(QString, entry);
        QFETCH(int, place);
        QFETCH(int, length);
        QFETCH(bool, wrong);
        QFETCH(QString, said);
        QCOMPARE(cellSentence(entry, place, length, wrong), said);
    }

    void wordChecks_data()
    {
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QString>("said");
        QTest::newRow("none wrong") << QList<int>{} << "Проверено: неверных букв нет";
        QTest::newRow("one") << QList<int>{2} << "Проверено: неверная буква 2";
        QTest::newRow("several") << QList<int>{1, 3, 5} << "Проверено: неверные буквы 1, 3, 5";
    }
    void wordChecks()
    {
        QFETCH(QList<int>, places);
        QFETCH(QString, said);
        QCOMPARE(wordCheckSentence(places), said);
    }

    void buttonNames_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<crossword::Alphabet>("alphabet");
        QTest::addColumn<QString>("name");
        QTest::newRow("a letter") << 1 << crossword::Alphabet::Russian << "Буква «а»";
        // The alphabet here has no ё, which makes я number 32 and leaves 33 for the blank button.
        QTest::newRow("я") << 32 << crossword::Alphabet::Russian << "Буква «я»";
        QTest::newRow("the blank button") << 33 << crossword::Alphabet::Russian << "Очистить клетку";
        QTest::newRow("закрыть") << 34 << crossword::Alphabet::Russian << "Закрыть";
        QTest::newRow("an English letter") << 26 << crossword::Alphabet::English << "Буква «z»";
        // English letters end at 26, so button 27 has an empty name, while 33 and 34 keep their
        // meaning in both alphabets.
        QTest::newRow("a hidden button") << 27 << crossword::Alphabet::English << "";
        QTest::newRow("the blank button of an English crossword") << 33 << crossword::Alphabet::English << "Очистить клетку";
    }
    void buttonNames()
    {
        QFETCH(int, k);
        QFETCH(crossword::Alphabet, alphabet);
        QFETCH(QString, name);
        QCOMPARE(pickerButtonAccessibleName(k, alphabet), name);
    }
};

QTEST_APPLESS_MAIN(PuzzleAccessibilityTest)
#include "tst_puzzleaccessibility.moc"
