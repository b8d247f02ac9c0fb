#include "savecheck.h"

#include "gridfixture.h"

#include <QTest>

using crossword::Crossword;
using gridmake::problemsBeforeSave;
using gridmake::saveDespiteProblemsQuestion;

class SaveCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Each problem with its row and column, in cell order, the clue text last.
    void problemsAreListedByRowAndColumn_data()
    {
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<QStringList>("starts");
        const QList<NumberAt> one{{1, 1, QStringLiteral("1")}};
        QTest::newRow("fit for the pupil") << crosswordOf({"кот"}, one, ONE_CLUE) << QStringList{};
        QTest::newRow("a capital letter") << crosswordOf({"кОт"}, one, ONE_CLUE) << QStringList{"строка 1, столбец 2: этот ответ"};
        QTest::newRow("«ё»") << crosswordOf({"ёж"}, one, ONE_CLUE) << QStringList{"строка 1, столбец 1: этот ответ"};
        QTest::newRow("a Latin letter and a digit")
            << crosswordOf({"кo7"}, one, ONE_CLUE)
            << QStringList{"строка 1, столбец 2: этот ответ", "строка 1, столбец 3: этот ответ"};
        QTest::newRow("a number without a letter")
            << crosswordOf({"кот"}, {{1, 1, QStringLiteral("1")}, {3, 4, QStringLiteral("2")}}, ONE_CLUE)
            << QStringList{"строка 3, столбец 4: номер «2»"};
        QTest::newRow("a word without a number") << crosswordOf({"кот"}, {}, ONE_CLUE) << QStringList{"строка 1, столбец 1: слово"};
        QTest::newRow("an empty clue text") << crosswordOf({"кот"}, one, QString()) << QStringList{""};
    }

    void problemsAreListedByRowAndColumn()
    {
        QFETCH(Crossword, crossword);
        QFETCH(QStringList, starts);
        const QStringList problems = problemsBeforeSave(crossword);
        QCOMPARE(problems.size(), starts.size());
        for (qsizetype k = 0; k < starts.size(); ++k)
            QVERIFY2(problems[k].startsWith(starts[k]), qPrintable(problems[k]));
    }

    // The first ten and how many more.
    void questionListsTenAndCountsTheRest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("more");
        QTest::newRow("one") << 1 << 1 << QString();
        QTest::newRow("ten") << 10 << 10 << QString();
        QTest::newRow("eleven") << 11 << 10 << QStringLiteral("…и ещё 1.");
        QTest::newRow("thirty") << 30 << 10 << QStringLiteral("…и ещё 20.");
    }

    void questionListsTenAndCountsTheRest()
    {
        QFETCH(int, count);
        QStringList problems;
        for (int k = 1; k <= count; ++k)
            problems << QStringLiteral("строка %1, столбец 1: проблема").arg(k);
        const QString question = saveDespiteProblemsQuestion(problems);
        QTEST(int(question.count(QStringLiteral(": проблема"))), "shown");
        QFETCH(QString, more);
        QCOMPARE(question.contains(QStringLiteral("ещё")), !more.isEmpty());
        if (!more.isEmpty())
            QVERIFY2(question.contains(more), qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("строка 1, столбец 1: проблема")));
    }
};

QTEST_APPLESS_MAIN(SaveCheckTest)
#include "tst_savecheck.moc"
