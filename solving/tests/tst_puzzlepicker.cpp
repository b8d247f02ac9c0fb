/*
 * Pins where the letter picker opens for a cell, what its 34 buttons show and which button a key
 * press stands for. Button numbers tie the parts together: 1 to 32 are for letters, 33 empties the
 * cell and 34 closes the picker, whatever the alphabet. Position depends on the cell index alone,
 * and captions and keys on the alphabet as well. The functions are called directly with plain
 * values, without a window.
 */
#include "puzzlepicker.h"

#include <QTest>

using namespace gridplay;
using crossword::Alphabet;

// Needed for the Alphabet columns below. Each test file has its own main and is a program of its
// own, so the same declaration elsewhere does not clash.
Q_DECLARE_METATYPE(crossword::Alphabet)

class PuzzlePickerTest : public QObject {
    Q_OBJECT

private slots:
    void topByBand_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("top");
        QTest::newRow("cell 0 at its own top") << 0 << 80.0f;
        // Cells run along rows of 20, so 379 is row 18, column 19, and its top is 80 + 480 * 18 =
        // 8720.
        QTest::newRow("379, last of row 18, at its own top") << 379 << 80.0f + 480 * 18;
        // Row 19 is the first where the picker is raised: 80 + 480 * 19 - 1125 = 8075, higher up
        // than for the row before.
        QTest::newRow("380 half the picker above") << 380 << 80.0f + 480 * 19 - 1125;
        QTest::newRow("419 half the picker above") << 419 << 80.0f + 480 * 20 - 1125;
        // The raise grows by row: row 21 takes off 1125 + 450 and gives 8585, row 22 takes off
        // 1125 + 630 and gives 8885. Both ends of each band are tested, since an error would show
        // at the boundaries.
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
        // The raise in the lowest rows touches only the top; the left edge stays 60 + 19 * 450 =
        // 8610.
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
        // Valid indices are 0 to 459, that is 23 rows of 20, so 460 is the first one past the end.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, pickerPosition(460));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, pickerPosition(-1));
    }

    void captions_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first") << 1 << Alphabet::Russian << "а" << true;
        QTest::newRow("end of the first row") << 6 << Alphabet::Russian << "е" << true;
        QTest::newRow("no ё: 7 is ж") << 7 << Alphabet::Russian << "ж" << true;
        QTest::newRow("31") << 31 << Alphabet::Russian << "ю" << true;
        QTest::newRow("32 is я after loading") << 32 << Alphabet::Russian << "я" << true;
        // An empty caption does not mean a hidden button: 33 is blank but shown, while English 27
        // is blank and hidden. That is why captions() checks both functions.
        QTest::newRow("33 is blank") << 33 << Alphabet::Russian << "" << true;
        QTest::newRow("34 closes") << 34 << Alphabet::Russian << "закрыть" << true;
        QTest::newRow("below the buttons") << 0 << Alphabet::Russian << "" << false;
        QTest::newRow("above the buttons") << 35 << Alphabet::Russian << "" << false;
        QTest::newRow("English first") << 1 << Alphabet::English << "a" << true;
        QTest::newRow("English z on 26") << 26 << Alphabet::English << "z" << true;
        QTest::newRow("English 27 to 32 hidden") << 27 << Alphabet::English << "" << false;
        QTest::newRow("English 32 hidden") << 32 << Alphabet::English << "" << false;
        QTest::newRow("English blank where it is") << 33 << Alphabet::English << "" << true;
        QTest::newRow("English закрыть where it is") << 34 << Alphabet::English << "закрыть" << true;
    }
    void captions()
    {
        QFETCH(int, k);
        QFETCH(Alphabet, alphabet);
        QFETCH(QString, caption);
        QFETCH(bool, shown);
        QCOMPARE(pickerButtonCaption(k, alphabet), caption);
        QCOMPARE(isPickerButtonShown(k, alphabet), shown);
    }

    void lettersAreTheAlphabet_data()
    {
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<QString>("letters");
        QTest::newRow("Russian without ё") << Alphabet::Russian << "абвгдежзийклмнопрстуфхцчшщъыьэюя";
        QTest::newRow("English") << Alphabet::English << "abcdefghijklmnopqrstuvwxyz";
    }
    void lettersAreTheAlphabet()
    {
        QFETCH(Alphabet, alphabet);
        QString letters;
        // Hidden buttons add an empty string, so the English result ends at z although the loop
        // goes on over the remaining letter buttons.
        for (int k = 1; k <= PICKER_LETTER_BUTTONS; ++k)
            letters += pickerButtonCaption(k, alphabet);
        // QTEST compares with the column of that name itself, so no QFETCH is needed for it.
        QTEST(letters, "letters");
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<int>("button"); // 0: no button
        const Alphabet ru = Alphabet::Russian;
        const Alphabet en = Alphabet::English;
        // Key code 0 in the letter rows shows that a letter is found from its text alone.
        QTest::newRow("lower-case letter") << 0 << "к" << ru << 11;
        QTest::newRow("upper-case letter") << 0 << "К" << ru << 11;
        QTest::newRow("first letter") << 0 << "а" << ru << 1;
        QTest::newRow("last letter upper-case") << 0 << "Я" << ru << 32;
        QTest::newRow("ё has no button") << 0 << "ё" << ru << 0;
        QTest::newRow("Ё has no button") << 0 << "Ё" << ru << 0;
        // Latin a shares its key with ф, which is letter 21 when ё is left out; in the same way [
        // shares its key with х, letter 22.
        QTest::newRow("a Latin key: the letter on it in ЙЦУКЕН") << 0 << "a" << ru << 21;
        QTest::newRow("a sign of the Latin layout: the letter on its key") << 0 << "[" << ru << 22;
        QTest::newRow("the key of ё in the Latin layout: no button") << 0 << "`" << ru << 0;
        QTest::newRow("English lower-case") << 0 << "c" << en << 3;
        QTest::newRow("English upper-case") << 0 << "Z" << en << 26;
        // The way back: Cyrillic а is on the F key, and f is letter 6. The key of х carries [ in
        // the Latin layout, which is no letter, so the next row has no button.
        QTest::newRow("a Cyrillic key in English: the Latin letter on it") << 0 << "а" << en << 6;
        QTest::newRow("a Cyrillic key whose Latin sign is no letter") << 0 << "х" << en << 0;
        QTest::newRow("digit") << int(Qt::Key_1) << "1" << ru << 0;
        QTest::newRow("two letters at once") << 0 << "аб" << ru << 0;
        QTest::newRow("Delete empties") << int(Qt::Key_Delete) << "" << ru << 33;
        // Backspace and Escape arrive with a control character as text, and Delete with none, so
        // these are told by key code.
        QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << "\b" << ru << 33;
        QTest::newRow("Escape closes") << int(Qt::Key_Escape) << "\x1b" << ru << 34;
        QTest::newRow("Escape closes in English") << int(Qt::Key_Escape) << "\x1b" << en << 34;
        QTest::newRow("Return does nothing") << int(Qt::Key_Return) << "\r" << ru << 0;
        QTest::newRow("space does nothing") << int(Qt::Key_Space) << " " << ru << 0;
        QTest::newRow("a bare modifier does nothing") << int(Qt::Key_Shift) << "" << ru << 0;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Alphabet, alphabet);
        QFETCH(int, button);
        // An empty optional becomes 0, which cannot be mistaken for a button because they are
        // numbered from 1.
        QCOMPARE(pickerButtonForKey(key, text, alphabet).value_or(0), button);
    }
};

QTEST_APPLESS_MAIN(PuzzlePickerTest)
#include "tst_puzzlepicker.moc"
