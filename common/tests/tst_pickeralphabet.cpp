#include "pickeralphabet.h"

#include <QTest>

using namespace crossword;

class PickerAlphabetTest : public QObject {
    Q_OBJECT

private slots:
    void pickerLetters_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("enterable");
        QTest::newRow("first letter") << "а" << true;
        QTest::newRow("last letter") << "я" << true;
        QTest::newRow("й and ъ are on the buttons") << "й" << true;
        QTest::newRow("ъ") << "ъ" << true;
        QTest::newRow("ё is not") << "ё" << false;
        QTest::newRow("capital") << "Я" << false;
        QTest::newRow("Latin look-alike") << "a" << false;
        QTest::newRow("Ukrainian і") << "і" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("two letters") << "аб" << false;
        QTest::newRow("empty") << QString() << false;
    }
    void pickerLetters()
    {
        QFETCH(QString, letter);
        QFETCH(bool, enterable);
        QCOMPARE(isPickerLetter(letter), enterable);
    }

    void alphabetIsAToYaWithoutYo()
    {
        QCOMPARE(PICKER_ALPHABET.size(), 32);
        for (qsizetype at = 0; at < PICKER_ALPHABET.size(); ++at)
            QCOMPARE(PICKER_ALPHABET[at].unicode(), u'а' + at);
    }
};

QTEST_APPLESS_MAIN(PickerAlphabetTest)
#include "tst_pickeralphabet.moc"
