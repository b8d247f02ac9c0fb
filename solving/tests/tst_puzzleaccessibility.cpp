/*
 * Checks the Russian names that assistive tools read out for cells, numbers and picker buttons.
 * The functions under test are plain ones that build a string from their arguments, so no puzzle
 * is loaded. Cell names turn an index counted from 0 into a row and column counted from 1, and
 * button names depend on the alphabet.
 */
#include "puzzleaccessibility.h"

#include <QTest>

using namespace gridplay;

// Lets a test table hold Alphabet values in a column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(crossword::Alphabet)

class PuzzleAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cellNames_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("first cell, no number, empty")
            << 0 << "" << "" << "Клетка: строка 1, столбец 1, пусто";
        // 459 is 22 * 20 + 19, which is read out as row 23, column 20.
        QTest::newRow("last cell with number and letter")
            << 459 << "12" << "я" << "Клетка: строка 23, столбец 20, номер 12, буква «я»";
        // 45 is 2 * 20 + 5: row 3, column 6.
        QTest::newRow("row and column from the index") << 45 << "3" << "" << "Клетка: строка 3, столбец 6, номер 3, пусто";
    }
    void cellNames()
    {
        QFETCH(int, cell);
        QFETCH(QString, number);
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QCOMPARE(cellAccessibleName(static_cast<crossword::CellIndex>(cell), number, entry), name);
    }

    void numberName()
    {
        QCOMPARE(numberAccessibleName(45, "3"), QString("Номер 3: строка 3, столбец 6"));
    }

    void buttonNames_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<crossword::Alphabet>("alphabet");
        QTest::addColumn<QString>("name");
        QTest::newRow("a letter") << 1 << crossword::Alphabet::Russian << "Буква «а»";
        QTest::newRow("я") << 32 << crossword::Alphabet::Russian << "Буква «я»";
        QTest::newRow("the blank button") << 33 << crossword::Alphabet::Russian << "Очистить клетку";
        QTest::newRow("закрыть") << 34 << crossword::Alphabet::Russian << "Закрыть";
        QTest::newRow("an English letter") << 26 << crossword::Alphabet::English << "Буква «z»";
        // English letters end at button 26. Buttons 27 and up to the blank one are not shown, so
        // the name is empty.
        QTest::newRow("a hidden button") << 27 << crossword::Alphabet::English << "";
        // The blank button has no caption to read, so its name says what it does, in Russian for
        // either alphabet.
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
