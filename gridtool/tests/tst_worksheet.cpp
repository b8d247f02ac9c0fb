/*
 * Tests the printed worksheet from the outside: apart from the letterBox cases, each test writes a
 * PDF into a temporary folder and reads it back with poppler's command-line tools. pdftotext gives
 * every word with its box, which wordsOf() turns into a list with page numbers and textsOn()
 * narrows to one page. pdftoppm gives a picture, used to see that something was drawn at all.
 * Where a tool gives no output the test is skipped, not failed. The sheets share one file name, so
 * a test must finish reading its sheet before it writes the next.
 */
#include "worksheet.h"
#include "fixture.h"
#include "utf8text.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace gridtool;
using crossword::Crossword;

namespace {

// One word as pdftotext sees it, which need not be a word of the clue text: a letter in a grid
// cell comes back as a word of its own.
struct Word {
    int page; // from 1
    QRectF box; // in points, from the page's top left
    QString text;
};

constexpr qreal A4_WIDTH = 595, A4_HEIGHT = 842; // points
constexpr qreal MARGIN = 40;                     // a little inside the sheet's 15 mm

// Walks the page tags and word tags in document order, so a word belongs to the page tag last
// seen. The texts stay as they stand in the HTML: entities such as &amp; are not decoded.
QList<Word> wordsOf(const QByteArray &bboxHtml)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    int page = 0;
    for (const auto &match : pattern.globalMatch(QString::fromUtf8(bboxHtml))) {
        // Groups that took no part in a match are null, not merely empty. Both null means that the
        // page alternative matched.
        if (match.captured(5).isNull() && match.captured(1).isNull()) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({page, QRectF(topLeft, bottomRight), match.captured(5)});
    }
    return words;
}

QStringList textsOn(const QList<Word> &words, int page)
{
    QStringList texts;
    for (const Word &word : words) {
        if (word.page == page)
            texts.append(word.text);
    }
    return texts;
}

// The largest crossword there is: 23 rows of 20 letters. Numbers take their row and column from 1,
// so 1 and 99 stand in the first and the last cell and show that both corners are printed.
Crossword fullGrid()
{
    return crosswordOf(QStringList(crossword::GRID_ROWS, QString(crossword::GRID_COLUMNS, QChar(u'ж'))),
                       {{1, 1, n("1")}, {23, 20, n("99")}}, n("Вопрос"));
}

// At 12 points, 70 lines need 840 points or more, while A4 has about 842 - 2 * 42.5 = 757 between
// the margins, so a second page is certain even without the grid. Each line holds «вписать» once,
// which lets a test count the lines.
Crossword longClues()
{
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines.append(QStringLiteral("Строка%1 вопроса о слове, которое надо вписать в клетки.").arg(i));
    return crosswordOf({n("кот")}, {{1, 1, n("1")}}, lines.join(n("\r\n")) + n("\r\n"));
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Returns the path of the written PDF, or an empty string when writing failed.
    QString sheet(const Crossword &crossword, bool answers)
    {
        const QString path = dir_.filePath(QStringLiteral("sheet.pdf"));
        const auto error = writeWorksheet(path, crossword, n("Лист"), answers);
        return error ? QString() : path;
    }

private slots:
    void letterBox_data()
    {
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<QList<int>>("box"); // first row, first column, rows, columns; empty for none
        QTest::newRow("no letter cell") << Crossword{} << QList<int>();
        QTest::newRow("the first cell") << crosswordOf({n("к")}, {}, ONE_CLUE) << QList<int>{0, 0, 1, 1};
        // 22 empty rows put the text in row 22, and 19 dots put the letter in column 19, both
        // counted from 0.
        QTest::newRow("the last cell") << crosswordOf(QStringList(22) << n("...................к"), {}, ONE_CLUE) << QList<int>{22, 19, 1, 1};
        // The letters are at the top right and the bottom left, so the first row and the first
        // column come from different cells.
        QTest::newRow("two opposite corners")
            << crosswordOf(QStringList{n("...................к")} + QStringList(21) + QStringList{n("к")}, {}, ONE_CLUE) << QList<int>{0, 0, 23, 20};
        QTest::newRow("a column in the middle") << crosswordOf({n(""), n("...к"), n("...о"), n("...т")}, {}, ONE_CLUE) << QList<int>{1, 3, 3, 1};
        QTest::newRow("a number alone is not a letter cell")
            << crosswordOf({n(""), n(".к")}, {{1, 1, n("1")}}, ONE_CLUE) << QList<int>{1, 1, 1, 1};
    }
    void letterBox()
    {
        QFETCH(Crossword, crossword);
        QFETCH(QList<int>, box);
        // Qualified because the test slot of the same name hides the function inside this class.
        const auto found = gridtool::letterBox(crossword.cells);
        // No box becomes an empty list, the form in which the data rows state it.
        const QList<int> got = found ? QList<int>{found->firstRow, found->firstColumn, found->rows, found->columns} : QList<int>();
        QCOMPARE(got, box);
    }

    void firstPageIsNotBlank()
    {
        // Without answers, so the marks counted below come from the title, the boxes, the numbers
        // and the clues.
        const QString path = sheet(soundCrossword(), false);
        QVERIFY(!path.isEmpty());
        QVERIFY(readBytes(path).startsWith("%PDF-"));
        // With -singlefile pdftoppm adds just the extension to this prefix and no page number,
        // hence page.png below.
        const QString prefix = dir_.filePath(QStringLiteral("page"));
        if (!popplerOutput("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                        QStringLiteral("-singlefile"), path, prefix}))
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // At 30 dots per inch the page is 595 * 30 / 72 = 247.9, so 248 pixels wide; another paper
        // size or orientation would show here.
        QCOMPARE(page.width(), qRound(A4_WIDTH * 30 / 72));
        int marked = 0;
        for (int y = 0; y < page.height(); ++y) {
            // Grey below 200 counts as a mark, as thin lines are blurred to light grey at so low a
            // resolution.
            for (int x = 0; x < page.width(); ++x)
                marked += qGray(page.pixel(x, y)) < 200;
        }
        QVERIFY(marked > 0);
    }

    // What stands on the sheet, read back from the PDF: nothing outside the
    // margins, answers only on the key, long clues continued on a second page.
    void sheetText_data()
    {
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QStringList>("onFirstPage");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("pages");
        // The letters щ, ю and я occur neither in the title nor in the clue, so finding one on the
        // blank sheet can only mean that an answer was printed.
        const Crossword unusual = crosswordOf({n("щюя")}, {{1, 1, n("1")}}, n("1. Вопрос\r\n"));
        QTest::newRow("the blank sheet") << unusual << false << QStringList{n("Лист"), n("1"), n("Вопрос")}
                                         << QStringList{n("щ"), n("ю"), n("я"), n("ответы")} << 1;
        QTest::newRow("the answer key") << unusual << true << QStringList{n("ответы"), n("1"), n("щ"), n("ю"), n("я"), n("Вопрос")}
                                        << QStringList() << 1;
        // The key of the full grid must leave room for the clue on the same page: one page is
        // expected, with «Вопрос» on it.
        QTest::newRow("the whole grid fits") << fullGrid() << true << QStringList{n("1"), n("99"), n("Вопрос")}
                                             << QStringList() << 1;
        QTest::newRow("long clues go on") << longClues() << false << QStringList{n("Строка1")}
                                          << QStringList() << 2;
        // Without letters there is no grid, and the clues follow the title directly. The line
        // break must separate the two words.
        QTest::newRow("no letter cells at all") << crosswordOf({}, {}, n("Только\r\nвопросы")) << false
                                                << QStringList{n("Лист"), n("Только"), n("вопросы")} << QStringList() << 1;
    }
    void sheetText()
    {
        QFETCH(Crossword, crossword);
        QFETCH(bool, answers);
        QFETCH(QStringList, onFirstPage);
        QFETCH(QStringList, absent);
        QFETCH(int, pages);
        const QString path = sheet(crossword, answers);
        QVERIFY(!path.isEmpty());
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QList<Word> words = wordsOf(*html);
        QCOMPARE(html->count("<page "), pages);
        // Wanted texts must equal a whole word: "1" is the number in the cell, as the clue's own
        // number reads "1.". Unwanted ones are looked for inside the joined text, so that they are
        // found within longer words too.
        const QStringList first = textsOn(words, 1);
        for (const QString &text : onFirstPage)
            QVERIFY2(first.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!first.join(QLatin1Char(' ')).contains(text), qPrintable(text));
        // The sheet's margin of 15 mm is 42.5 points. Testing against 40 leaves 2.5 points for
        // glyph boxes that reach slightly past the text area.
        const QRectF inside(MARGIN, MARGIN, A4_WIDTH - 2 * MARGIN, A4_HEIGHT - 2 * MARGIN);
        for (const Word &word : words)
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
    }

    void everyAnswerOfAFullGridIsOnTheKey()
    {
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), sheet(fullGrid(), true), QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        // 23 rows of 20 cells make 460 letters, and «ж» is in neither the title nor the clue.
        QCOMPARE(textsOn(wordsOf(*html), 1).count(n("ж")), 460);
    }

    void theLastOfLongCluesIsOnTheSecondPage()
    {
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), sheet(longClues(), false), QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QList<Word> words = wordsOf(*html);
        QVERIFY(textsOn(words, 2).contains(n("Строка70")));
        // The sum over both pages shows that the page break neither drops a line nor prints one
        // twice.
        QCOMPARE(textsOn(words, 1).count(n("вписать")) + textsOn(words, 2).count(n("вписать")), 70);
    }

    void aWordLongerThanTheLineIsBrokenNotCut()
    {
        // 400 letters without a space are wider than the line, so there is no word boundary to
        // wrap at.
        const QString word = QString(400, QChar(u'ы'));
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), sheet(crosswordOf({}, {}, word), false),
                                                      QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QString text;
        for (const Word &piece : wordsOf(*html)) {
            // Leaves out the title. The pieces come in reading order, so joined they must give
            // back the word with no letter lost at a break.
            if (piece.text.startsWith(QChar(u'ы')))
                text += piece.text;
        }
        QCOMPARE(text, word);
    }
};

// Not the guiless variant: writing a sheet needs fonts, and those need a QGuiApplication.
QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
