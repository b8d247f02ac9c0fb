/*
 * Checks how the text of the clue pane becomes a crossword. layOutPane() takes the text, the cells
 * of an earlier grid (none for a first layout) and the search settings, and returns an optional
 * crossword together with a report of what was refused, changed or left out. The tests read the
 * clue text of the result back with parseClueList() and count or compare clues, so they don't
 * depend on which of several possible layouts the search picks. Two of them feed a result in
 * again, with its cells, as a second layout would.
 */
#include "panelayout.h"

#include "crossword/cluelist.h"

#include <QTest>

using gridmake::layOutPane;

namespace {

// Joins the letter column of all cells. Empty cells add nothing and a letter shared by two words
// is counted once, so the length is the number of filled cells.
QString lettersOf(const crossword::Crossword &crossword)
{
    QString letters;
    for (int i = 0; i < crossword::CELL_COUNT; ++i)
        letters += crossword.cells(i, crossword::CellTable::LETTER);
    return letters;
}

// The search's own work, uncut: a time budget would make the outcome depend on
// how busy the machine is.
crossword::LayoutSettings uncut()
{
    return {};
}

} // namespace

class PaneLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void wordsAreLaidOutWithTheirClues()
    {
        // Lines end with CRLF here, while the literals of the other tests use a bare LF; both must
        // be split correctly.
        const auto laidOut = layOutPane(QStringLiteral("кот — домашний зверь\r\nтоп — верхушка\r\nокно — в стене"),
                                        {}, uncut());
        QVERIFY(laidOut.crossword);
        QCOMPARE(laidOut.report, QString());
        // A deliberately loose bound: «окно» alone fills four cells, and how often the three words
        // cross is up to the search.
        QVERIFY(lettersOf(*laidOut.crossword).size() >= 4); // the longest word, and more crossing it
        const auto clues = crossword::parseClueList(laidOut.crossword->clueText);
        QVERIFY(clues);
        // How the words divide into across and down is open, but together there must be one clue
        // for each of the three.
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
        // The test relies on twelve long words keeping the search busy for more than a
        // millisecond. With a short list it could finish in time, and the message would rightly be
        // absent.
        settings.budget = std::chrono::milliseconds(1);
        const auto laidOut = layOutPane(pane, {}, settings);
        QVERIFY(laidOut.crossword);
        QVERIFY2(laidOut.report.contains(QStringLiteral("Поиск раскладки прерван по времени")), qPrintable(laidOut.report));
    }

    // Refused lines and words left out in one report; the rest is laid out.
    void reportNamesRefusedLinesAndWordsLeftOut_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("laidOut");
        // Parts of the report in the order they must appear. An empty list means that the report
        // itself must be empty.
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("a line without separator")
            << QStringLiteral("кот — зверь\nтоп — верх\nпросто строка") << true
            << QStringList{"остались в поле вопросов", "строка 3: нет разделителя"};
        QTest::newRow("a word without a common letter")
            << QStringLiteral("кот — зверь\nтоп — верх\nлюди — народ") << true
            << QStringList{"остались в поле вопросов", "строка 3: «люди» не вошло в кроссворд: нет ни одной общей буквы"};
        // «люди» shares no letter with «кот» or «топ», and «а» is a single letter. One is left out
        // by the layout and the other refused when the line is read, yet the report sorts them by
        // line.
        QTest::newRow("both, in line order")
            << QStringLiteral("кот — зверь\nтоп — верх\nлюди — народ\nа — буква") << true
            << QStringList{"остались в поле вопросов", "строка 3: «люди»", "строка 4: ответ «а» короче"};
        QTest::newRow("a hyphen dropped is only noted")
            << QStringLiteral("кот-ток — зверь\nтоп — верх") << true
            << QStringList{"строка 1: «кот-ток» вписан в сетку как «котток»: дефис убран"};
        // «кот» and «ток» share letters, and so do «луна» and «ум», but nothing links the two
        // pairs: that gives two pieces. «щи» has no letter in common with any of the four and is
        // left out.
        QTest::newRow("two pieces, said so, and a word that crosses none")
            << QStringLiteral("кот — зверь\nток — ток\nлуна — спутник\nум — разум\nщи — суп") << true
            << QStringList{"строка 5: «щи» не вошло в кроссворд", "кроссворд из двух частей"};
        QTest::newRow("an English list") << QStringLiteral("cat — A pet\ntop — Up\noat — Grain") << true << QStringList{};
        QTest::newRow("a mixed list: the first answer's alphabet")
            << QStringLiteral("cat — A pet\ntop — Up\nкот — зверь") << true
            << QStringList{"строка 3: ответ «кот» написан русскими буквами, а кроссворд английский"};
        // Numbered clues contain no answers, and with no grid passed along there is nowhere to
        // take them from, so each clue line is refused.
        QTest::newRow("a clue list, no word list")
            << QStringLiteral("По горизонтали:\n1. Зверь\n\nПо вертикали:\n2. Верх") << false
            << QStringList{"В поле вопросов нет ни одного слова", "строка 1:", "строка 2:"};
        QTest::newRow("an empty pane") << QString() << false << QStringList{"В поле вопросов нет ни одного слова"};
    }

    void reportNamesRefusedLinesAndWordsLeftOut()
    {
        QFETCH(QString, pane);
        QFETCH(QStringList, reported);
        const auto laidOut = layOutPane(pane, {}, uncut());
        QTEST(laidOut.crossword.has_value(), "laidOut");
        if (reported.isEmpty())
            QCOMPARE(laidOut.report, QString());
        qsizetype from = 0;
        for (const QString &part : reported) {
            // Searching on from the last match enforces the order. The next search begins at the
            // start of that match and not behind it, so neighbouring parts may overlap.
            const qsizetype at = laidOut.report.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in: ") + laidOut.report));
            from = at;
        }
    }

    // Nothing typed is lost: the lines refused and those left out stand below the
    // clue list, as written, in line order.
    void linesNotInTheCrosswordStayInThePane()
    {
        // Two different reasons to stay behind: «щи» shares no letter with the other words, and
        // «кот1» contains a digit. The remaining three words are laid out.
        const QString pane = QStringLiteral("кот — зверь\nщи — суп\nтоп — верх\nкот1 — опечатка\nток — ток");
        const auto laidOut = layOutPane(pane, {}, uncut());
        QVERIFY(laidOut.crossword);
        const QString text = laidOut.crossword->clueText;
        const qsizetype heading = text.indexOf(QStringLiteral("\r\nНе вошли в кроссворд:\r\n"));
        // Greater than 0 rules out both a missing heading (-1) and one with no clue list above it.
        QVERIFY2(heading > 0, qPrintable(text));
        // Compares everything from the heading to the end, so an additional, missing or reordered
        // line fails.
        QCOMPARE(text.sliced(heading), QStringLiteral("\r\nНе вошли в кроссворд:\r\nщи — суп\r\nкот1 — опечатка\r\n"));
        const auto clues = crossword::parseClueList(text.left(heading));
        QVERIFY(clues);
        QCOMPARE(clues->across.size() + clues->down.size(), 3);
    }

    // A line mended below the heading goes in with the grid's words and their
    // clues, as edited, when the pane is laid out again.
    // An English list gets English headings, and laid out again from them keeps every word.
    void anEnglishPaneIsLaidOutAgainFromItsHeadings()
    {
        const auto first = layOutPane(QStringLiteral("cat — A pet\ntop — Up\noat — Grain"), {}, uncut());
        QVERIFY(first.crossword);
        const QString pane = first.crossword->clueText;
        QVERIFY2(pane.startsWith(QStringLiteral("Across:\r\n")) && pane.contains(QStringLiteral("\r\nDown:\r\n")),
                 qPrintable(pane));
        // The pane now holds clue numbers instead of answers, so the words have to come from the
        // cells of the first grid. Without them this text would be refused like the clue list in
        // the report test.
        const auto again = layOutPane(pane, first.crossword->cells, uncut());
        QVERIFY(again.crossword);
        QVERIFY2(again.report.isEmpty(), qPrintable(again.report));
        const auto clues = crossword::parseClueList(again.crossword->clueText);
        QVERIFY(clues);
        QCOMPARE(clues->across.size() + clues->down.size(), 3);
    }

    void mendedLinesAreLaidOutAgainWithTheGrid()
    {
        // «юг» has no letter in common with the others and «кот1» has a digit, so both end up
        // below the heading, while three words go into the grid.
        const auto first = layOutPane(QStringLiteral("кот — зверь\nюг — сторона\nтоп — верх\nкот1 — рыба\nток — ток"), {},
                                      uncut());
        QVERIFY(first.crossword);
        QString pane = first.crossword->clueText;
        // Makes two edits at once: the refused word below the heading becomes «кит», which can
        // cross the others, and a clue in the list above gets new wording.
        pane.replace(QStringLiteral("кот1 — рыба"), QStringLiteral("кит — рыба")).replace(QStringLiteral("верх"),
                                                                                          QStringLiteral("макушка"));
        const auto again = layOutPane(pane, first.crossword->cells, uncut());
        QVERIFY(again.crossword);
        const QString text = again.crossword->clueText;
        // «юг» still fits nowhere and stays, while the mended line must be gone from below the
        // heading.
        QVERIFY2(text.endsWith(QStringLiteral("\r\nНе вошли в кроссворд:\r\nюг — сторона\r\n")), qPrintable(text));
        const auto clues = crossword::parseClueList(text.left(text.indexOf(QStringLiteral("Не вошли"))));
        QVERIFY(clues);
        QStringList written;
        for (const auto &clue : clues->across + clues->down)
            written << clue.text;
        // The order of the clues depends on the layout found, so they are sorted before being
        // compared.
        written.sort();
        // The additional parentheses keep the macro from taking the commas in the braces as
        // separators of its own arguments.
        QCOMPARE(written, (QStringList{"зверь", "макушка", "рыба", "ток"}));
    }
};

// No QApplication is created, so tests added here can't use widgets.
QTEST_APPLESS_MAIN(PaneLayoutTest)
#include "tst_panelayout.moc"
