/*
 * Checks that checkGeneratedCrossword accepts a sound crossword and reports faults in its numbers,
 * headings and clues, and that checkCluePaneFit measures the length of the clue text. Most rows
 * start from one sound crossword, GRID with ONE and the clues ACROSS + DOWN, and spoil one thing
 * in it. The problems are reduced to tags that may hold a cell, a clue line or both, and are
 * compared in order.
 */
#include "generatedcheck.h"
#include "gridfixture.h"

#include <QTest>

using namespace crossword;
using Kind = CrosswordProblem::Kind;

namespace {

// кот across and кит down, both from cell 0.
const QStringList GRID{"кот", "и", "т"};
const QString ACROSS = "По горизонтали:\r\n1. Домашний зверь.\r\n\r\n";
const QString DOWN = "По вертикали:\r\n1. Морской великан.";
// One number serves both words, since «кот» and «кит» start in the same cell.
const QList<NumberAt> ONE{{1, 1, "1"}};

QString tag(const CrosswordProblem &problem)
{
    static const QHash<Kind, QString> names{
        {Kind::UnenterableLetter, "letter"},   {Kind::NumberWithoutWord, "no word"},
        {Kind::WordWithoutNumber, "unnumbered"}, {Kind::EmptyClues, "clues"},
        {Kind::NumberOutOfOrder, "order"},     {Kind::ClueLineMalformed, "line"},
        {Kind::ClueMissing, "missing"},        {Kind::ClueWithoutWord, "no such word"},
        {Kind::CluesOutOfOrder, "clue order"}, {Kind::CluesOverflowPane, "pane"},
    };
    QString text = names.value(problem.kind, "other");
    if (problem.cell)
        text += QString(" %1,%2").arg(problem.row()).arg(problem.column());
    if (problem.clueLine > 0)
        text += QString(" line %1").arg(problem.clueLine);
    return text;
}

} // namespace

class GeneratedCheckTest : public QObject {
    Q_OBJECT

private slots:
    void problems_data()
    {
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("phrase"); // in the last problem's text

        const QString clues = ACROSS + DOWN;
        QTest::newRow("a sound crossword passes") << crosswordOf(GRID, ONE, clues) << QStringList{} << QString();
        QTest::newRow("as read back, with its final CR LF") << crosswordOf(GRID, ONE, clues + "\r\n") << QStringList{} << QString();
        QTest::newRow("the teacher's checks come first")
            << crosswordOf({"кот", "o", "т"}, ONE, clues) << QStringList{"letter 2,1"} << "латинская буква «o»";
        // The two equal tags are the word across and the word down, both starting at 1,1.
        QTest::newRow("a word without its number")
            << crosswordOf(GRID, {}, clues) << QStringList{"unnumbered 1,1", "unnumbered 1,1"} << QString();
        QTest::newRow("a number where no word starts")
            << crosswordOf(GRID, {{1, 1, "1"}, {1, 2, "2"}}, clues) << QStringList{"no word 1,2"} << QString();
        // The clues are still numbered 1, yet the number in the grid is the one problem expected.
        QTest::newRow("a number out of order")
            << crosswordOf(GRID, {{1, 1, "2"}}, clues) << QStringList{"order 1,1"} << "номер «2», а по порядку должен быть 1";
        QTest::newRow("a number is text: a blank beside it counts")
            << crosswordOf(GRID, {{1, 1, " 1"}}, clues) << QStringList{"order 1,1"} << "номер « 1»";
        QTest::newRow("a clue missing")
            << crosswordOf(GRID, ONE, ACROSS + "По вертикали:") << QStringList{"missing 1,1"}
            << "слово 1 по вертикали («кит»): нет вопроса под заголовком «По вертикали:»";
        QTest::newRow("a clue without a word")
            << crosswordOf(GRID, ONE, clues + "\r\n2. Лишний.") << QStringList{"no such word"}
            << "вопрос 2, а слова 2 по вертикали в сетке нет";
        // Both clues stand under the heading for words down: the word across has none, and number
        // 1 comes twice in a row.
        QTest::newRow("a clue under the wrong heading")
            << crosswordOf(GRID, ONE, "По горизонтали:\r\n\r\nПо вертикали:\r\n1. Зверь.\r\n1. Великан.")
            << QStringList{"missing 1,1", "clue order"} << "«По вертикали:» вопросы должны идти по одному на номер";
        // «ток» runs down from the third letter of «кот», so it is number 2 and there is no word 1
        // down to miss a clue.
        QTest::newRow("a word down numbered after the word across")
            << crosswordOf({"кот", "..о", "..к"}, {{1, 1, "1"}, {1, 3, "2"}},
                       "По горизонтали:\r\n1. Зверь.\r\n\r\nПо вертикали:\r\n2. Ток.\r\n")
            << QStringList{} << QString();
        // The stray line is reported alone: the headings and clues after it are still read, so no
        // word lacks its clue.
        QTest::newRow("a clue before the headings")
            << crosswordOf(GRID, ONE, "1. Зверь.\r\n" + clues) << QStringList{"line line 1"}
            << "строка 1 текста вопросов — не заголовок";
        QTest::newRow("a line that is no clue")
            << crosswordOf(GRID, ONE, clues + "\r\nОтветы: кот, кит") << QStringList{"line line 6"} << QString();
        QTest::newRow("a line feed without its CR")
            << crosswordOf(GRID, ONE, ACROSS + "По вертикали:\r\n1. Морской\nвеликан.")
            << QStringList{"line line 5", "missing 1,1"} << QString();
        QTest::newRow("an empty clue text")
            << crosswordOf(GRID, ONE, "") << QStringList{"clues", "missing 1,1", "missing 1,1"} << QString();
    }
    void problems()
    {
        QFETCH(Crossword, crossword);
        QFETCH(QStringList, expected);
        QFETCH(QString, phrase);
        const QList<CrosswordProblem> found = checkGeneratedCrossword(crossword);
        QStringList tags;
        for (const CrosswordProblem &problem : found)
            tags.append(tag(problem));
        QCOMPARE(tags.join("; "), expected.join("; "));
        // The last problem, unlike in the teacher's checks: where a row has both, the phrase
        // belongs to the clue problem that comes after the missing clue.
        if (!phrase.isEmpty())
            QVERIFY2(found.last().text.contains(phrase), qPrintable(found.last().text));
    }

    void paneFit_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("clues that fill the pane exactly") << 0 << QStringList{};
        QTest::newRow("one character more than the pane shows")
            << 1 << QStringList{QString("текст вопросов займёт около %1 строк, а окно вопросов показывает %2")
                                    .arg(CLUE_PANE_LINES + 1)
                                    .arg(CLUE_PANE_LINES)};
    }
    void paneFit()
    {
        QFETCH(int, extra);
        QFETCH(QStringList, expected);
        // Four short lines, then a clue that wraps to fill the rest of the pane.
        const int rest = CLUE_PANE_LINES - 4;
        // ACROSS gives three lines and the second heading a fourth. The 3 taken off is the length
        // of "1. ", so with `extra` 0 the clue fills `rest` whole lines, and one more letter wraps
        // onto line CLUE_PANE_LINES + 1.
        const QString clues = ACROSS + "По вертикали:\r\n1. " + QString(CLUE_PANE_LINE_LENGTH * rest - 3 + extra, QChar(u'в'));
        QStringList found;
        for (const CrosswordProblem &problem : checkCluePaneFit(clues))
            found.append(problem.text);
        QCOMPARE(found, expected);
    }
};

QTEST_APPLESS_MAIN(GeneratedCheckTest)
#include "tst_generatedcheck.moc"
