#include "puzzleaccessibility.h"

#include <QTest>

using namespace gridplay;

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
        QTest::newRow("last cell with number and letter")
            << 459 << "12" << "я" << "Клетка: строка 23, столбец 20, номер 12, буква «я»";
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
        QTest::addColumn<QString>("name");
        QTest::newRow("a letter") << 1 << "Буква «а»";
        QTest::newRow("я") << 32 << "Буква «я»";
        QTest::newRow("the blank button") << 33 << "Очистить клетку";
        QTest::newRow("закрыть") << 34 << "Закрыть";
    }
    void buttonNames()
    {
        QFETCH(int, k);
        QFETCH(QString, name);
        QCOMPARE(pickerButtonAccessibleName(k), name);
    }
};

QTEST_APPLESS_MAIN(PuzzleAccessibilityTest)
#include "tst_puzzleaccessibility.moc"
