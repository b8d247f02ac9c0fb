/*
 * Checks which letters may be entered from the picker and how a crossword's alphabet is told from
 * its letters. One table asks isPickerLetter about single strings, another walks pickerLetters by
 * code point, and the third fills a CellTable and hands it to alphabetOf. The cases share no
 * state, so each row stands alone.
 */
#include "crossword/pickeralphabet.h"

#include "crossword/grid.h"

#include <QTest>

using namespace crossword;

// Test columns carry their values as meta types; the declaration stands outside the namespace and
// ahead of the first addColumn and QFETCH that name Alphabet.
Q_DECLARE_METATYPE(crossword::Alphabet)

class PickerAlphabetTest : public QObject {
    Q_OBJECT

private slots:
    void enterableLetters_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<bool>("enterable");
        QTest::newRow("first letter") << "а" << Alphabet::Russian << true;
        QTest::newRow("last letter") << "я" << Alphabet::Russian << true;
        QTest::newRow("й and ъ are on the buttons") << "й" << Alphabet::Russian << true;
        QTest::newRow("ъ") << "ъ" << Alphabet::Russian << true;
        QTest::newRow("ё is not") << "ё" << Alphabet::Russian << false;
        QTest::newRow("capital") << "Я" << Alphabet::Russian << false;
        // This is Latin a (U+0061), the first row holds Cyrillic а (U+0430). They look the same in
        // an editor, so retyping one can silently turn the row into another case.
        QTest::newRow("Latin look-alike in a Russian crossword") << "a" << Alphabet::Russian << false;
        QTest::newRow("Ukrainian і") << "і" << Alphabet::Russian << false;
        QTest::newRow("blank") << " " << Alphabet::Russian << false;
        // Both letters are enterable one by one; the string is refused because it is not exactly
        // one letter.
        QTest::newRow("two letters") << "аб" << Alphabet::Russian << false;
        QTest::newRow("empty") << QString() << Alphabet::Russian << false;
        QTest::newRow("English a") << "a" << Alphabet::English << true;
        QTest::newRow("English z") << "z" << Alphabet::English << true;
        QTest::newRow("English capital") << "Q" << Alphabet::English << false;
        QTest::newRow("Cyrillic look-alike in an English crossword") << "а" << Alphabet::English << false;
        QTest::newRow("accented Latin") << "é" << Alphabet::English << false;
    }
    void enterableLetters()
    {
        QFETCH(QString, letter);
        QFETCH(Alphabet, alphabet);
        QFETCH(bool, enterable);
        QCOMPARE(isPickerLetter(letter, alphabet), enterable);
    }

    void alphabetsRunInOrder_data()
    {
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<int>("size");
        QTest::addColumn<QChar>("first");
        QTest::newRow("Russian: а to я without ё") << Alphabet::Russian << 32 << QChar(u'а');
        QTest::newRow("English: a to z") << Alphabet::English << 26 << QChar(u'a');
    }
    void alphabetsRunInOrder()
    {
        QFETCH(Alphabet, alphabet);
        QFETCH(int, size);
        QFETCH(QChar, first);
        // The size is compared first because a failed QCOMPARE leaves the function, so the loop
        // below cannot index past a shorter alphabet.
        QCOMPARE(crossword::pickerLetters(alphabet).size(), size);
        // Works because both ranges are unbroken: а is U+0430 and U+0430 + 31 is я, while ё
        // (U+0451) lies outside; a + 25 is z.
        for (qsizetype at = 0; at < size; ++at)
            QCOMPARE(crossword::pickerLetters(alphabet)[at].unicode(), first.unicode() + at);
    }

    // Letters as the cells hold them, from cell 0 on.
    void alphabetOfCrossword_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<Alphabet>("alphabet");
        // No letters at all is a tie of none against none, and a tie gives Russian.
        QTest::newRow("empty grid") << QStringList{} << Alphabet::Russian;
        QTest::newRow("Russian") << QStringList{"к", "о", "т"} << Alphabet::Russian;
        QTest::newRow("Russian capitals and ё") << QStringList{"Ё", "Ж"} << Alphabet::Russian;
        QTest::newRow("English") << QStringList{"c", "a", "t"} << Alphabet::English;
        QTest::newRow("English capitals") << QStringList{"C", "A", "T"} << Alphabet::English;
        // The majority decides: two Latin letters against one Cyrillic. The next row is the mirror
        // case, two Cyrillic against one Latin.
        QTest::newRow("English with a Cyrillic look-alike") << QStringList{"c", "а", "t"} << Alphabet::English;
        QTest::newRow("Russian with a Latin look-alike") << QStringList{"к", "o", "т"} << Alphabet::Russian;
        QTest::newRow("as many of each: Russian") << QStringList{"a", "б"} << Alphabet::Russian;
        // One Latin letter is enough here, since the digits and the blank add nothing to the
        // Russian side.
        QTest::newRow("digits and blanks count for neither") << QStringList{"1", " ", "2", "x"} << Alphabet::English;
    }
    void alphabetOfCrossword()
    {
        QFETCH(QStringList, letters);
        CellTable cells;
        for (qsizetype i = 0; i < letters.size(); ++i)
            cells(static_cast<CellIndex>(i), CellTable::LETTER) = letters[i];
        QTEST(alphabetOf(cells), "alphabet");
    }
};

QTEST_APPLESS_MAIN(PickerAlphabetTest)
#include "tst_pickeralphabet.moc"
