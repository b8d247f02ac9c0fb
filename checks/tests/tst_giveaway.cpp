// Clues that give their answers away, with Debian's dictionaries for the forms.

#include "gridfixture.h"
#include "utf8text.h"

#include "giveaway.h"

#include <QTest>

using crossword::Speller;

// Tries wordGivingAway on single clues and cluesGivingAnswersAway on a whole crossword. Needs the
// Russian dictionary installed in /usr/share/hunspell, as the rows rest on real word forms.
class GiveawayTest : public QObject {
    Q_OBJECT

private:
    // One speller serves all rows, so a dictionary is opened once and its remembered answers carry
    // over from row to row.
    Speller speller_{QStringList{QStringLiteral("/usr/share/hunspell")}};

private slots:
    void clueWords_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QString>("word"); // empty: the clue gives nothing away
        QTest::newRow("the answer itself") << n("лиса") << n("Рыжая лиса живёт в лесу.") << n("лиса");
        QTest::newRow("a form by the stemmer") << n("кошка") << n("Кошки ловят мышей.") << n("Кошки");
        QTest::newRow("a form of a three-letter answer") << n("лес") << n("Живёт в лесу.") << n("лесу");
        QTest::newRow("«ё» written as «е» in the answer") << n("береза") << n("Белая берёза.") << n("берёза");
        QTest::newRow("the answer inside a compound") << n("снег") << n("Идёт снегопад.") << n("снегопад");
        QTest::newRow("an English form") << n("cat") << n("Cats chase mice.") << n("Cats");
        QTest::newRow("shared letters: «кот» in «который»") << n("кот") << n("Который час?") << QString();
        QTest::newRow("shared letters: «сок» in «сокол»") << n("сок") << n("Сокол в небе.") << QString();
        QTest::newRow("shared letters: «сом» in «омуте»") << n("сом") << n("Рыба с усами, живёт в омуте.") << QString();
        QTest::newRow("shared letters: «рак» in «ракета»") << n("рак") << n("Ракета летит к звёздам.") << QString();
        // Two letters, against the three of «лес», whose form is found above: the clue even holds
        // the answer itself, and still nothing is expected.
        QTest::newRow("a short answer is passed by") << n("ёж") << n("Ёж колючий.") << QString();
        QTest::newRow("a clue without the answer") << n("кошка") << n("Домашний зверь, ловит мышей.") << QString();
    }

    void clueWords()
    {
        QFETCH(QString, answer);
        QFETCH(QString, clue);
        QFETCH(QString, word);
        QVERIFY(speller_.isReady(crossword::Alphabet::Russian));
        // An empty optional becomes an empty string, which is what the rows without a giveaway
        // hold in `word`.
        QCOMPARE(crossword::wordGivingAway(answer, clue, speller_).value_or(QString()), word);
    }

    void aCrosswordsCluesByNumberAndDirection()
    {
        // «кот» across is 1, «кит» down is 1 too; «кит»'s clue gives it away.
        const crossword::Crossword crossword{
            gridOf({n("кот"), n("и"), n("т")}),
            n("По горизонтали:\r\n1. Мурлычет, а кит нет.\r\n\r\nПо вертикали:\r\n1. Кит плывёт.\r\n")};
        // The across clue names «кит», but its own answer is «кот», so it must not count. Both
        // words are number 1, and only the direction tells which clue belongs to which answer.
        const QList<crossword::GivenAway> found = crossword::cluesGivingAnswersAway(crossword, speller_);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].run.direction, crossword::Direction::Down);
        QCOMPARE(found[0].text(), n("вопрос 1 по вертикали выдаёт ответ «кит»: в нём «Кит»"));
    }
};

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(GiveawayTest)
#include "tst_giveaway.moc"
