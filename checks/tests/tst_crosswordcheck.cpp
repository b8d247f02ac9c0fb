/*
 * Runs checkCrossword over small crosswords and compares the problems it finds, order included,
 * with short tags such as "letter 1,2". Each row of problems_data gives a crossword, the tags
 * expected and, where the wording matters, a phrase. The phrase is sought in the first problem's
 * text, so in a row with several problems it also shows which one leads.
 */
#include "crosswordcheck.h"
#include "gridfixture.h"
#include "utf8text.h"

#include <QTest>

using crossword::CrosswordProblem;
using Kind = CrosswordProblem::Kind;

namespace {

// "kind row,column", short enough for a table.
QString tag(const CrosswordProblem &problem)
{
    // A kind that is not in this table comes out as "other", which no row expects, so a new kind
    // of problem makes its row fail until it is named here.
    static const QHash<Kind, QString> names{
        {Kind::UnenterableLetter, QStringLiteral("letter")}, {Kind::NumberWithoutLetter, QStringLiteral("number")},
        {Kind::NumberWithoutWord, QStringLiteral("no word")}, {Kind::LoneLetter, QStringLiteral("lone")},
        {Kind::WordWithoutNumber, QStringLiteral("unnumbered")}, {Kind::EmptyClues, QStringLiteral("clues")},
        {Kind::LinesNotLaidOut, QStringLiteral("left out")},
    };
    const QString name = names.value(problem.kind, QStringLiteral("other"));
    // Rows count from 1; a row of 0 stands for a problem without a cell, as with the clue text,
    // and leaves the bare name.
    return problem.row() == 0 ? name : QStringLiteral("%1 %2,%3").arg(name).arg(problem.row()).arg(problem.column());
}

QStringList rowOfTwenty(const char *first, const char *second)
{
    // Nineteen empty cells put `first` in column 20, and `second` opens the next row.
    return {QString(19, QLatin1Char('.')) + n(first), n(second)};
}

} // namespace

class CrosswordCheckTest : public QObject {
    Q_OBJECT

private slots:
    void problems_data()
    {
        QTest::addColumn<crossword::Crossword>("crossword");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("phrase"); // in the first problem's text

        const QList<NumberAt> one{{1, 1, n("1")}};
        QTest::newRow("a sound crossword has none") << soundCrossword() << QStringList() << QString();
        QTest::newRow("a capital the solver folds") << crosswordOf({n("Кот")}, one, ONE_CLUE) << QStringList() << QString();
        QTest::newRow("ё the solver folds") << crosswordOf({n("ёж")}, one, ONE_CLUE) << QStringList() << QString();
        // The middle letter is Latin between two Russian ones, so the problem sits in column 2 and
        // the text calls the crossword Russian.
        QTest::newRow("Latin letters that look Russian")
            << crosswordOf({n("кoт")}, one, ONE_CLUE) << QStringList{n("letter 1,2")}
            << n("латинская буква «o», а кроссворд русский: на кнопках только русские буквы");
        QTest::newRow("an English crossword") << crosswordOf({n("Cat")}, one, ONE_CLUE) << QStringList() << QString();
        QTest::newRow("Cyrillic letters that look Latin in an English crossword")
            << crosswordOf({n("cаt")}, one, ONE_CLUE) << QStringList{n("letter 1,2")}
            << n("русская буква «а», а кроссворд английский: на кнопках только латинские буквы");
        QTest::newRow("a letter of neither") << crosswordOf({n("кіт")}, one, ONE_CLUE) << QStringList{n("letter 1,2")}
                                             << n("буквы «і» нет на кнопках");
        // A digit, a blank and a sign all give the tag "letter 1,2"; the phrase is what tells
        // these three rows apart.
        QTest::newRow("digit") << crosswordOf({n("к1т")}, one, ONE_CLUE) << QStringList{n("letter 1,2")} << n("цифра «1»");
        QTest::newRow("blank as an answer")
            << crosswordOf({n("к т")}, one, ONE_CLUE) << QStringList{n("letter 1,2")} << n("пробел");
        QTest::newRow("sign") << crosswordOf({n("к-т")}, one, ONE_CLUE) << QStringList{n("letter 1,2")} << n("знак «-»");
        QTest::newRow("number on a cell without a letter")
            << crosswordOf({n("кот")}, {{1, 1, n("1")}, {3, 5, n("7")}}, ONE_CLUE) << QStringList{n("number 3,5")} << n("номер «7»");
        // The same cell as in the row above, but its number is made of blanks and counts as none.
        QTest::newRow("blanks on an empty cell are no number")
            << crosswordOf({n("кот")}, {{1, 1, n("1")}, {3, 5, n("  ")}}, ONE_CLUE) << QStringList() << QString();
        QTest::newRow("number on a letter inside a word")
            << crosswordOf({n("кот")}, {{1, 1, n("1")}, {1, 2, n("2")}}, ONE_CLUE) << QStringList{n("no word 1,2")}
            << n("номер «2» стоит там, где не начинается ни одно слово");
        // One cell can have two problems: its number starts no word, and its letter belongs to
        // none. The number's comes first.
        QTest::newRow("number on a lone letter")
            << crosswordOf({n("кот"), n("....я")}, {{1, 1, n("1")}, {2, 5, n("2")}}, ONE_CLUE)
            << QStringList{n("no word 2,5"), n("lone 2,5")} << QString();
        QTest::newRow("lone letter")
            << crosswordOf({n("кот"), n("....я")}, one, ONE_CLUE) << QStringList{n("lone 2,5")} << n("«я» не входит ни в одно слово");
        QTest::newRow("diagonal neighbours make no word")
            << crosswordOf({n("к."), n(".о")}, {}, ONE_CLUE) << QStringList{n("lone 1,1"), n("lone 2,2")} << QString();
        // Counted cell by cell, column 20 and the next row's column 1 are neighbours; a search
        // that ignored the row's end would find «ко» here.
        QTest::newRow("the end of a row does not touch the next row")
            << crosswordOf(rowOfTwenty("к", "о"), {}, ONE_CLUE) << QStringList{n("lone 1,20"), n("lone 2,1")} << QString();
        QTest::newRow("word across without a number")
            << crosswordOf({n("кот")}, {}, ONE_CLUE) << QStringList{n("unnumbered 1,1")} << n("по горизонтали «кот»");
        // «кот» has its number, while «оса» runs down from its second letter, so the problem is at
        // 1,2.
        QTest::newRow("word down without a number")
            << crosswordOf({n("кот"), n(".с."), n(".а.")}, one, ONE_CLUE) << QStringList{n("unnumbered 1,2")}
            << n("по вертикали «оса»");
        // «кот» and «кит» start in one cell and give two equal tags; the phrase shows that the
        // word across is reported first.
        QTest::newRow("words both ways from one cell")
            << crosswordOf({n("кот"), n("и.."), n("т..")}, {}, ONE_CLUE) << QStringList{n("unnumbered 1,1"), n("unnumbered 1,1")}
            << n("по горизонтали");
        QTest::newRow("blanks as a number are no number")
            << crosswordOf({n("кот")}, {{1, 1, n("  ")}}, ONE_CLUE) << QStringList{n("unnumbered 1,1")} << QString();
        // Twenty-one empty rows put «к» in row 22 and «т» in row 23, so the word runs down into
        // the last row at its last column.
        QTest::newRow("word down to the last row")
            << crosswordOf(QStringList(21) << n("...................к") << n("...................т"), {}, ONE_CLUE)
            << QStringList{n("unnumbered 22,20")} << n("по вертикали «кт»");
        QTest::newRow("empty clue text")
            << crosswordOf({n("кот")}, one, n("\r\n")) << QStringList{n("clues")} << n("текст вопросов пуст");
        QTest::newRow("clue text of blanks and line ends")
            << crosswordOf({n("кот")}, one, n("  \r\n\r\n")) << QStringList{n("clues")} << QString();
        QTest::newRow("lines a layout left out, still in the clue text")
            << crosswordOf({n("кот")}, one, n("По горизонтали:\r\n1. Зверь.\r\n\r\nНе вошли в кроссворд:\r\nщи — суп\r\n"))
            << QStringList{n("left out")} << n("остались строки под заголовком «Не вошли в кроссворд:»");
        // «К!т» still counts as a word, so it lacks a number as well as having a bad letter. At
        // 3,1 the digit is reported before the missing number, and the empty clue text comes after
        // the cells.
        QTest::newRow("problems come in cell order, clues last")
            << crosswordOf({n("К!т"), n(""), n("7я")}, {{2, 2, n("5")}}, QString())
            << QStringList{n("unnumbered 1,1"), n("letter 1,2"), n("number 2,2"), n("letter 3,1"),
                           n("unnumbered 3,1"), n("clues")}
            << QString();
    }
    void problems()
    {
        QFETCH(crossword::Crossword, crossword);
        QFETCH(QStringList, expected);
        QFETCH(QString, phrase);
        const QList<CrosswordProblem> found = crossword::checkCrossword(crossword);
        QStringList tags;
        for (const CrosswordProblem &problem : found)
            tags.append(tag(problem));
        // Joined into one string, so that a failure prints both lists whole.
        QCOMPARE(tags.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
        // A failed comparison above has already left the function, and the rows with a phrase
        // expect at least one problem, so first() has something to return.
        if (!phrase.isEmpty())
            QVERIFY2(found.first().text.contains(phrase), qPrintable(found.first().text));
    }
};

QTEST_GUILESS_MAIN(CrosswordCheckTest)
#include "tst_crosswordcheck.moc"
