#include "puzzlepicker.h"

#include <QTest>

using namespace gridplay;

class PuzzlePickerTest : public QObject {
    Q_OBJECT

private slots:
    void topByBand_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("top");
        QTest::newRow("cell 0 at its own top") << 0 << 80.0f;
        QTest::newRow("379, last of row 18, at its own top") << 379 << 80.0f + 480 * 18;
        QTest::newRow("380 half the picker above") << 380 << 80.0f + 480 * 19 - 1125;
        QTest::newRow("419 half the picker above") << 419 << 80.0f + 480 * 20 - 1125;
        QTest::newRow("420 a further 450 above") << 420 << 80.0f + 480 * 21 - 1125 - 450;
        QTest::newRow("439 a further 450 above") << 439 << 80.0f + 480 * 21 - 1125 - 450;
        QTest::newRow("440 a further 630 above") << 440 << 80.0f + 480 * 22 - 1125 - 630;
        QTest::newRow("459 a further 630 above") << 459 << 80.0f + 480 * 22 - 1125 - 630;
    }
    void topByBand()
    {
        QFETCH(int, cell);
        QFETCH(float, top);
        QCOMPARE(pickerPosition(static_cast<crossword::CellIndex>(cell)).top, top);
    }

    void leftIsTheCellsLeft_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("left");
        QTest::newRow("column 0") << 40 << 60.0f;
        QTest::newRow("column 19") << 59 << 60.0f + 19 * 450;
        QTest::newRow("column 19 in the lowest band") << 459 << 60.0f + 19 * 450;
    }
    void leftIsTheCellsLeft()
    {
        QFETCH(int, cell);
        QFETCH(float, left);
        QCOMPARE(pickerPosition(static_cast<crossword::CellIndex>(cell)).left, left);
    }

    void indexOutsideTheGridThrows()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, pickerPosition(460));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, pickerPosition(-1));
    }

    void captions_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first") << 1 << "а";
        QTest::newRow("end of the first row") << 6 << "е";
        QTest::newRow("no ё: 7 is ж") << 7 << "ж";
        QTest::newRow("31") << 31 << "ю";
        QTest::newRow("32 is я after loading") << 32 << "я";
        QTest::newRow("33 is blank") << 33 << "";
        QTest::newRow("34 closes") << 34 << "закрыть";
        QTest::newRow("below the buttons") << 0 << "";
        QTest::newRow("above the buttons") << 35 << "";
    }
    void captions()
    {
        QFETCH(int, k);
        QFETCH(QString, caption);
        QCOMPARE(pickerButtonCaption(k), caption);
    }

    void lettersAreTheAlphabetWithoutYo()
    {
        QString letters;
        for (int k = 1; k <= PICKER_LETTER_COUNT; ++k)
            letters += pickerButtonCaption(k);
        QCOMPARE(letters, QString("абвгдежзийклмнопрстуфхцчшщъыьэюя"));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("button"); // 0: no button
        QTest::newRow("lower-case letter") << 0 << "к" << 11;
        QTest::newRow("upper-case letter") << 0 << "К" << 11;
        QTest::newRow("first letter") << 0 << "а" << 1;
        QTest::newRow("last letter upper-case") << 0 << "Я" << 32;
        QTest::newRow("ё has no button") << 0 << "ё" << 0;
        QTest::newRow("Ё has no button") << 0 << "Ё" << 0;
        QTest::newRow("Latin look-alike") << 0 << "a" << 0;
        QTest::newRow("digit") << int(Qt::Key_1) << "1" << 0;
        QTest::newRow("two letters at once") << 0 << "аб" << 0;
        QTest::newRow("Delete empties") << int(Qt::Key_Delete) << "" << 33;
        QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << "\b" << 33;
        QTest::newRow("Escape closes") << int(Qt::Key_Escape) << "\x1b" << 34;
        QTest::newRow("Return does nothing") << int(Qt::Key_Return) << "\r" << 0;
        QTest::newRow("space does nothing") << int(Qt::Key_Space) << " " << 0;
        QTest::newRow("a bare modifier does nothing") << int(Qt::Key_Shift) << "" << 0;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, button);
        QCOMPARE(pickerButtonForKey(key, text).value_or(0), button);
    }
};

QTEST_APPLESS_MAIN(PuzzlePickerTest)
#include "tst_puzzlepicker.moc"
