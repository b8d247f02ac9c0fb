#include "panelayout.h"

#include "cluelist.h"

#include <QTest>

using gridmake::layOutPane;

namespace {

QString lettersOf(const crossword::Crossword &crossword)
{
    QString letters;
    for (int i = 0; i < crossword::CELL_COUNT; ++i)
        letters += crossword.cells(i, crossword::CellTable::LETTER);
    return letters;
}

crossword::LayoutSettings quick()
{
    crossword::LayoutSettings settings;
    settings.budget = std::chrono::milliseconds(200);
    return settings;
}

} // namespace

class PaneLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void wordsAreLaidOutWithTheirClues()
    {
        const auto laidOut = layOutPane(QStringLiteral("кот — домашний зверь\r\nтоп — верхушка\r\nокно — в стене"),
                                        quick());
        QVERIFY(laidOut.crossword);
        QCOMPARE(laidOut.report, QString());
        QVERIFY(lettersOf(*laidOut.crossword).size() >= 4); // the longest word, and more crossing it
        const auto clues = crossword::parseClueList(laidOut.crossword->clueText);
        QVERIFY(clues);
        QCOMPARE(clues->across.size() + clues->down.size(), 3);
    }

    // A search the budget cuts short still lays out, and the message says it was cut.
    void aSearchCutShortSaysSo()
    {
        QString pane;
        for (const char *word : {"береза", "осина", "рябина", "подсолнух", "одуванчик", "ромашка", "колокольчик",
                                 "василек", "крапива", "папоротник", "подберезовик", "лисичка"})
            pane += QString::fromUtf8(word) + QStringLiteral(" — вопрос\n");
        crossword::LayoutSettings settings;
        settings.budget = std::chrono::milliseconds(1);
        const auto laidOut = layOutPane(pane, settings);
        QVERIFY(laidOut.crossword);
        QVERIFY2(laidOut.report.contains(QStringLiteral("Поиск раскладки прерван по времени")), qPrintable(laidOut.report));
    }

    // Refused lines and words left out in one report; the rest is laid out.
    void reportNamesRefusedLinesAndWordsLeftOut_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("laidOut");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("a line without separator")
            << QStringLiteral("кот — зверь\nтоп — верх\nпросто строка") << true
            << QStringList{"Не взяты строки списка:", "строка 3: нет разделителя"};
        QTest::newRow("a word without a common letter")
            << QStringLiteral("кот — зверь\nтоп — верх\nлюди — народ") << true
            << QStringList{"Не вошли в кроссворд:", "«люди» (строка 3): нет ни одной общей буквы"};
        QTest::newRow("both")
            << QStringLiteral("кот — зверь\nтоп — верх\nлюди — народ\nа — буква") << true
            << QStringList{"Не взяты строки списка:", "строка 4:", "Не вошли в кроссворд:", "«люди»"};
        QTest::newRow("a clue list, no word list")
            << QStringLiteral("По горизонтали:\n1. Зверь\n\nПо вертикали:\n2. Верх") << false
            << QStringList{"В поле вопросов нет ни одного слова", "строка 1:", "строка 2:"};
        QTest::newRow("an empty pane") << QString() << false << QStringList{"В поле вопросов нет ни одного слова"};
    }

    void reportNamesRefusedLinesAndWordsLeftOut()
    {
        QFETCH(QString, pane);
        QFETCH(QStringList, reported);
        const auto laidOut = layOutPane(pane, quick());
        QTEST(laidOut.crossword.has_value(), "laidOut");
        qsizetype from = 0;
        for (const QString &part : reported) {
            const qsizetype at = laidOut.report.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in: ") + laidOut.report));
            from = at;
        }
    }
};

QTEST_APPLESS_MAIN(PaneLayoutTest)
#include "tst_panelayout.moc"
