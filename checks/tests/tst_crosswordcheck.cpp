#include "crosswordcheck.h"
#include "gridfixture.h"

#include <QTest>

using crossword::CrosswordProblem;
using Kind = CrosswordProblem::Kind;

namespace {

// "kind row,column", short enough for a table.
QString tag(const CrosswordProblem &problem)
{
    static const QHash<Kind, QString> names{
        {Kind::UnenterableLetter, QStringLiteral("letter")}, {Kind::NumberWithoutLetter, QStringLiteral("number")},
        {Kind::NumberWithoutWord, QStringLiteral("no word")}, {Kind::LoneLetter, QStringLiteral("lone")},
        {Kind::WordWithoutNumber, QStringLiteral("unnumbered")}, {Kind::EmptyClues, QStringLiteral("clues")},
    };
    const QString name = names.value(problem.kind, QStringLiteral("other"));
    return problem.row() == 0 ? name : QStringLiteral("%1 %2,%3").arg(name).arg(problem.row()).arg(problem.column());
}

QString n(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList rowOfTwenty(const char *first, const char *second)
{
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

        const QList<Numbered> one{{1, 1, n("1")}};
        QTest::newRow("a sound crossword has none") << soundCrossword() << QStringList() << QString();
        QTest::newRow("capital letter")
            << picture({n("Кот")}, one) << QStringList{n("letter 1,1")} << n("заглавная буква «К»");
        QTest::newRow("ё") << picture({n("ёж")}, one) << QStringList{n("letter 1,1")} << n("буквы «ё» нет");
        QTest::newRow("Latin letters that look Russian")
            << picture({n("кoт")}, one) << QStringList{n("letter 1,2")} << n("латинская буква «o»");
        QTest::newRow("digit") << picture({n("к1т")}, one) << QStringList{n("letter 1,2")} << n("цифра «1»");
        QTest::newRow("blank as an answer")
            << picture({n("к т")}, one) << QStringList{n("letter 1,2")} << n("пробел");
        QTest::newRow("sign") << picture({n("к-т")}, one) << QStringList{n("letter 1,2")} << n("знак «-»");
        QTest::newRow("number on a cell without a letter")
            << picture({n("кот")}, {{1, 1, n("1")}, {3, 5, n("7")}}) << QStringList{n("number 3,5")} << n("номер «7»");
        QTest::newRow("blanks on an empty cell are no number")
            << picture({n("кот")}, {{1, 1, n("1")}, {3, 5, n("  ")}}) << QStringList() << QString();
        QTest::newRow("number on a letter inside a word")
            << picture({n("кот")}, {{1, 1, n("1")}, {1, 2, n("2")}}) << QStringList{n("no word 1,2")}
            << n("номер «2» стоит там, где не начинается ни одно слово");
        QTest::newRow("number on a lone letter")
            << picture({n("кот"), n("....я")}, {{1, 1, n("1")}, {2, 5, n("2")}})
            << QStringList{n("no word 2,5"), n("lone 2,5")} << QString();
        QTest::newRow("lone letter")
            << picture({n("кот"), n("....я")}, one) << QStringList{n("lone 2,5")} << n("«я» не входит ни в одно слово");
        QTest::newRow("diagonal neighbours make no word")
            << picture({n("к."), n(".о")}) << QStringList{n("lone 1,1"), n("lone 2,2")} << QString();
        QTest::newRow("the end of a row does not touch the next row")
            << picture(rowOfTwenty("к", "о")) << QStringList{n("lone 1,20"), n("lone 2,1")} << QString();
        QTest::newRow("word across without a number")
            << picture({n("кот")}) << QStringList{n("unnumbered 1,1")} << n("по горизонтали «кот»");
        QTest::newRow("word down without a number")
            << picture({n("кот"), n(".с."), n(".а.")}, one) << QStringList{n("unnumbered 1,2")}
            << n("по вертикали «оса»");
        QTest::newRow("words both ways from one cell")
            << picture({n("кот"), n("и.."), n("т..")}) << QStringList{n("unnumbered 1,1"), n("unnumbered 1,1")}
            << n("по горизонтали");
        QTest::newRow("blanks as a number are no number")
            << picture({n("кот")}, {{1, 1, n("  ")}}) << QStringList{n("unnumbered 1,1")} << QString();
        QTest::newRow("word down to the last row")
            << picture(QStringList(21) << n("...................к") << n("...................т"))
            << QStringList{n("unnumbered 22,20")} << n("по вертикали «кт»");
        QTest::newRow("empty clue text")
            << picture({n("кот")}, one, n("\r\n")) << QStringList{n("clues")} << n("текст вопросов пуст");
        QTest::newRow("clue text of blanks and line ends")
            << picture({n("кот")}, one, n("  \r\n\r\n")) << QStringList{n("clues")} << QString();
        QTest::newRow("problems come in cell order, clues last")
            << picture({n("Кот"), n(""), n("7я")}, {{2, 2, n("5")}}, QString())
            << QStringList{n("letter 1,1"), n("unnumbered 1,1"), n("number 2,2"), n("letter 3,1"),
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
        QCOMPARE(tags.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
        if (!phrase.isEmpty())
            QVERIFY2(found.first().text.contains(phrase), qPrintable(found.first().text));
    }
};

QTEST_GUILESS_MAIN(CrosswordCheckTest)
#include "tst_crosswordcheck.moc"
