/*
 * Checks printed crosswords by writing them to a PDF in a temporary folder and reading the words
 * and their boxes back with poppler's tools; the letter box and the word list are checked by
 * direct calls instead. Crosswords come from small grids typed in the rows or from saved fixture
 * files. Every sheet goes to the same file name, so a test has to read one back before it writes
 * the next. Where a poppler tool is not installed, the tests that need it are skipped, not failed.
 */
#include "worksheet.h"
#include "fixture.h"
#include "pdftext.h"
#include "utf8text.h"

#include "crossword/crosswordfile.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sheets;
using crossword::Crossword;

namespace {

constexpr qreal A4_WIDTH = 595, A4_HEIGHT = 842; // points
// The sheet's 12 mm are 12 * 72 / 25.4 = 34 points, so a word's box may reach 2 points into the
// margin before a test fails.
constexpr qreal MARGIN = 32;                     // a little inside the sheet's 12 mm

using Word = PdfWord;

// Laid out once from the example word lists (the forest's twenty, then ten of
// the town's) and kept, so that a search cut short on a busy machine does not
// change the sheet.
Crossword laidOut(int words)
{
    const auto read = crossword::readCrossword(QStringLiteral(SHEET_DATA "/%1 слов").arg(words));
    // The checks of Qt Test return from a void function and cannot stand in a helper with a
    // result, so a missing fixture ends the whole run.
    if (!read)
        qFatal("no fixture of %d words", words);
    return read.value();
}

// A letter in every cell, with numbers in the first and the last one. Number positions count from
// 1, while the boxes found by letterBox count from 0.
Crossword fullGrid()
{
    return crosswordOf(QStringList(crossword::GRID_ROWS, QString(crossword::GRID_COLUMNS, QChar(u'ж'))),
                       {{1, 1, n("1")}, {23, 20, n("99")}}, n("Вопрос"));
}

// More than one page holds even in two columns of small print.
constexpr int LONG_CLUES = 150;

// Each line carries its own number and holds the word «вписать» once, so a test can look for the
// last line and count them all.
Crossword longClues()
{
    QStringList lines;
    for (int i = 1; i <= LONG_CLUES; ++i)
        lines.append(QStringLiteral("Строка%1 вопроса о слове, которое надо вписать в клетки.").arg(i));
    return crosswordOf({n("кот")}, {{1, 1, n("1")}}, lines.join(n("\r\n")) + n("\r\n"));
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Returns the path of the written PDF, or an empty one when writing failed. A later call
    // overwrites the file of an earlier one; words already read from it are not touched.
    QString sheet(const Crossword &crossword, bool answers, bool words = false)
    {
        const QString path = dir_.filePath(QStringLiteral("sheet.pdf"));
        const auto error = writeWorksheet(path, crossword, {n("Лист"), answers, words});
        return error ? QString() : path;
    }

private slots:
    void letterBox_data()
    {
        // In the grids a dot is an empty cell, and rows may be shorter than the grid or missing at
        // the end.
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<QList<int>>("box"); // first row, first column, rows, columns; empty for none
        QTest::newRow("no letter cell") << Crossword{} << QList<int>();
        QTest::newRow("the first cell") << crosswordOf({n("к")}, {}, ONE_CLUE) << QList<int>{0, 0, 1, 1};
        QTest::newRow("the last cell") << crosswordOf(QStringList(22) << n("...................к"), {}, ONE_CLUE) << QList<int>{22, 19, 1, 1};
        // The letters stand top right and bottom left, so the box spans all 23 rows and 20 columns
        // though only two cells are filled.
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
        const auto found = sheets::letterBox(crossword.cells);
        // No box becomes an empty list, so one comparison covers both outcomes.
        const QList<int> got = found ? QList<int>{found->firstRow, found->firstColumn, found->rows, found->columns} : QList<int>();
        QCOMPARE(got, box);
    }

    void firstPageIsNotBlank()
    {
        const QString path = sheet(soundCrossword(), false);
        QVERIFY(!path.isEmpty());
        QVERIFY(readBytes(path).startsWith("%PDF-"));
        const QString prefix = dir_.filePath(QStringLiteral("page"));
        // Draws page 1 alone at 30 dots per inch. With -singlefile the picture is named by the
        // prefix and ".png", without a page number, which is the name opened below.
        if (!popplerOutput("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                        QStringLiteral("-singlefile"), path, prefix}))
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // 595 * 30 / 72 = 247.9, so an A4 page has to come out 248 dots wide.
        QCOMPARE(page.width(), qRound(A4_WIDTH * 30 / 72));
        int marked = 0;
        for (int y = 0; y < page.height(); ++y) {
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
        // The answer's letters must not occur in any other text of the blank sheet's first page:
        // the absent texts are looked for inside words as well, so a label with «щ» would fail
        // that row.
        const Crossword unusual = crosswordOf({n("щюэ")}, {{1, 1, n("1")}}, n("1. Вопрос\r\n"));
        QTest::newRow("the blank sheet") << unusual << false
                                         << QStringList{n("Фамилия,"), n("имя"), n("Класс"), n("Дата"), n("Лист"), n("1"), n("Вопрос")}
                                         << QStringList{n("щ"), n("ю"), n("э"), n("ответы")} << 1;
        QTest::newRow("the answer key") << unusual << true << QStringList{n("ответы"), n("1"), n("щ"), n("ю"), n("э"), n("Вопрос")}
                                        << QStringList() << 1;
        QTest::newRow("the whole grid fits") << fullGrid() << true << QStringList{n("1"), n("99"), n("Вопрос")}
                                             << QStringList() << 1;
        QTest::newRow("long clues go on") << longClues() << false << QStringList{n("Строка1")}
                                          << QStringList() << 3;
        // The header's labels follow the language of the crossword, so the Russian ones have to be
        // gone here.
        QTest::newRow("an English crossword's header")
            << crosswordOf({n("cat")}, {{1, 1, n("1")}}, n("1. Purrs\r\n")) << false
            << QStringList{n("Name"), n("Form"), n("Date"), n("Purrs")} << QStringList{n("Фамилия"), n("Класс")} << 1;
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
        // Counted from the page tags and not with pageCount, which knows only pages that bear a
        // word and would miss a blank one at the end.
        QCOMPARE(html->count("<page "), pages);
        const QStringList first = textsOn(words, 1);
        for (const QString &text : onFirstPage)
            QVERIFY2(first.contains(text), qPrintable(text));
        // Looked for in the joined page text, so a part of a word counts too; the expected texts
        // above have to match a whole word, its comma included.
        for (const QString &text : absent)
            QVERIFY2(!first.join(QLatin1Char(' ')).contains(text), qPrintable(text));
        const QRectF inside(MARGIN, MARGIN, A4_WIDTH - 2 * MARGIN, A4_HEIGHT - 2 * MARGIN);
        for (const Word &word : words)
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
    }

    void everyAnswerOfAFullGridIsOnTheKey()
    {
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), sheet(fullGrid(), true), QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        // 23 rows of 20 letters are 460. Only words that are exactly «ж» count, so the letters of
        // neighbouring cells must also stand far enough apart to be read as separate words.
        QCOMPARE(textsOn(wordsOf(*html), 1).count(n("ж")), 460);
    }

    void theLastOfLongCluesIsOnTheLastPage()
    {
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), sheet(longClues(), false), QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QList<Word> words = wordsOf(*html);
        const int pages = pageCount(words);
        QVERIFY(pages > 1);
        QVERIFY(textsOn(words, pages).contains(n("Строка%1").arg(LONG_CLUES)));
        int lines = 0;
        // One «вписать» to a clue: a lower sum means a line lost at a page break, a higher one a
        // line printed twice.
        for (int page = 1; page <= pages; ++page)
            lines += textsOn(words, page).count(n("вписать"));
        QCOMPARE(lines, LONG_CLUES);
    }

    // Laid out from the example lists, whose clues are of the usual length.
    void aCrosswordOfUpToThirtyWordsFitsOnePage_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("wordBank");
        QTest::newRow("20 words") << 20 << false;
        QTest::newRow("20 words with the word bank") << 20 << true;
        QTest::newRow("30 words") << 30 << false;
        QTest::newRow("30 words with the word bank") << 30 << true;
    }
    void aCrosswordOfUpToThirtyWordsFitsOnePage()
    {
        QFETCH(int, words);
        QFETCH(bool, wordBank);
        const Crossword crossword = laidOut(words);
        const QStringList clueLines = crossword.clueText.split(n("\r\n"), Qt::SkipEmptyParts);
        // Guards the fixture: with too few clues the sheet would fit one page without proving
        // anything.
        QVERIFY2(clueLines.size() >= words, qPrintable(crossword.clueText)); // two headings, most words placed
        const QString path = sheet(crossword, false, wordBank);
        const auto info = popplerOutput("pdfinfo", {path});
        const auto read = pdfWords(path);
        if (!info || !read)
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        // The line break after the 1 keeps 10 or more pages from matching. The blanks are those
        // pdfinfo puts between the label and its value, so they have to stay as they are.
        QVERIFY2(info->contains("\nPages:           1\n"), info->constData());
        const QStringList text = textsOn(*read, 1);
        for (const QString &line : clueLines) {
            // The last word of each clue is the one that would be missing if the clue's end were
            // cut off.
            const QString last = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
            QVERIFY2(text.contains(last), qPrintable(line));
        }
        for (const QString &label : {n("Фамилия,"), n("Класс"), n("Дата")})
            QVERIFY(text.contains(label));
        // Checked both ways: the label has to be there with the word bank and must not be there
        // without it.
        QCOMPARE(text.contains(n("Слова:")), wordBank);
        const QRectF inside(MARGIN, MARGIN, A4_WIDTH - 2 * MARGIN, A4_HEIGHT - 2 * MARGIN);
        for (const Word &word : *read)
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
    }

    // The thirty words again, every clue as long as the row says: still one page,
    // the clues in smaller type and closer columns, never below 9 pt.
    void thirtyWordsWithLongerCluesFitOnePage_data()
    {
        QTest::addColumn<int>("letters");
        QTest::newRow("55 letters") << 55;
        QTest::newRow("60 letters") << 60;
    }
    void thirtyWordsWithLongerCluesFitOnePage()
    {
        QFETCH(int, letters);
        Crossword crossword = laidOut(30);
        const QString text = n("Это слово обозначает то, что знает каждый ученик в классе и дома у себя");
        static const QRegularExpression number(n("^\\d+\\. "));
        QStringList lines = crossword.clueText.split(n("\r\n"));
        for (QString &line : lines) {
            // Only numbered lines get the new text, after their own number; the headings have no
            // number and stay. Both lengths keep «обозначает», letters 11 to 20 of the text, which
            // is counted below.
            if (const QRegularExpressionMatch match = number.match(line); match.hasMatch())
                line = match.captured() + text.left(letters);
        }
        crossword.clueText = lines.join(n("\r\n"));
        const auto read = pdfWords(sheet(crossword, false));
        if (!read)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(pageCount(*read), 1);
        int clueWords = 0;
        for (const Word &word : *read) {
            if (word.text != n("обозначает"))
                continue;
            ++clueWords;
            // At 9 pt a box is about 9.9 high and passes the limit of 9.45; at 8.5 pt it would be
            // about 9.35 and fail.
            QVERIFY2(word.box.height() > 9 * 1.05, qPrintable(QString::number(word.box.height()))); // a box is 1.1 of the size
        }
        // Also shows that all thirty clues were found and replaced, and that none was dropped to
        // keep to one page.
        QCOMPARE(clueWords, 30);
    }

    // Where the clues go on in a second column: a heading over its first clue, not
    // left alone at the foot of the first; each column's first line level with the
    // other's, not one blank line lower. The school's list, laid out with seed 1,
    // split at the heading of the words down.
    void aHeadingStaysWithItsFirstClue_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("wordBank");
        for (const QString &fixture : {n("20 слов"), n("20 слов школы"), n("30 слов")}) {
            QTest::addRow("%s", qPrintable(fixture)) << fixture << false;
            QTest::addRow("%s with the word bank", qPrintable(fixture)) << fixture << true;
        }
    }
    void aHeadingStaysWithItsFirstClue()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, wordBank);
        const auto read = crossword::readCrossword(n(SHEET_DATA "/") + fixture);
        QVERIFY(read);
        const auto words = pdfWords(sheet(read.value(), false, wordBank));
        if (!words)
            QSKIP("pdftotext (poppler-utils) is not installed");
        std::optional<Word> firstHeading;
        // A heading is known by two words in a row, so the loop stops one short of the end. The
        // second is matched by its beginning, as punctuation may stick to it.
        for (qsizetype i = 0; i + 1 < words->size(); ++i) {
            const Word &word = words->at(i);
            if (word.text != n("По") || !words->at(i + 1).text.startsWith(n("горизонтали")) && !words->at(i + 1).text.startsWith(n("вертикали")))
                continue;
            if (!firstHeading)
                firstHeading = word;
            // Looks for a word that starts at the heading's left edge, within 2 points, and at
            // most one heading's height below it. For a heading from 100 to 112 the clue's top has
            // to lie between 112 and 124; a heading alone at the foot of a column finds nothing.
            const auto under = std::find_if(words->begin(), words->end(), [&](const Word &other) {
                return other.page == word.page && qAbs(other.box.left() - word.box.left()) < 2
                       && other.box.top() > word.box.bottom() && other.box.top() < word.box.bottom() + word.box.height();
            });
            QVERIFY2(under != words->end(), qPrintable(words->at(i + 1).text));
        }
        QVERIFY(firstHeading);
        // A line of the second column starts further from the word before it than a blank.
        const auto startsALine = [&](const Word &word) {
            // A word at 300 with a neighbour ending at 297 on the same line is inside that line;
            // if the nearest one ends at 280, it belongs to the first column and the word starts a
            // line of its own.
            return std::none_of(words->begin(), words->end(), [&](const Word &other) {
                return other.page == word.page && qAbs(other.box.top() - word.box.top()) < 1 && other.box.right() < word.box.left()
                       && other.box.right() > word.box.left() - 10;
            });
        };
        std::optional<qreal> secondColumnTop;
        for (const Word &word : *words) {
            // The second column is taken to begin right of 595 / 2 - 20 = 277.5 points. Words
            // above the first heading are left out, or the sheet's header would pass for the
            // column's top.
            if (word.page == 1 && word.box.left() > A4_WIDTH / 2 - 20 && word.box.top() > firstHeading->box.top() - 1
                && startsALine(word))
                secondColumnTop = std::min(secondColumnTop.value_or(A4_HEIGHT), word.box.top());
        }
        // When the clues all fit in one column there is no second top to compare, and the row
        // passes on the headings alone.
        if (secondColumnTop)
            QVERIFY2(qAbs(*secondColumnTop - firstHeading->box.top()) < 1,
                     qPrintable(QStringLiteral("%1 %2").arg(*secondColumnTop).arg(firstHeading->box.top())));
    }

    void wordBank_data()
    {
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<QStringList>("bank");
        QTest::newRow("no words") << Crossword{} << QStringList();
        QTest::newRow("across and down, alphabetically") << soundCrossword() << QStringList{n("кот"), n("оса")};
        // By character code «ё» comes after «я», which would put «ёж» last; sorted as «е» it
        // stands before «ель», since «ж» comes before «л». The blank middle row keeps the letters
        // from forming words downwards.
        QTest::newRow("«ё» sorted as «е», as dictionaries do; a word twice, once")
            << crosswordOf({n("ёж.ель"), n("......"), n("ёж.бор")}) << QStringList{n("бор"), n("ёж"), n("ель")};
    }
    void wordBank()
    {
        QFETCH(Crossword, crossword);
        QFETCH(QStringList, bank);
        QCOMPARE(sheets::wordBank(crossword.cells), bank);
    }

    void theWordBankStandsBelowTheGridInItsOrder()
    {
        const auto read = pdfWords(sheet(soundCrossword(), false, true));
        if (!read)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList text = textsOn(*read, 1);
        const qsizetype bank = text.indexOf(n("Слова:"));
        QVERIFY(bank >= 0);
        // The commas belong to the words as read back: one after each word of the bank but the
        // last.
        QCOMPARE(text.mid(bank, 3), (QStringList{n("Слова:"), n("кот,"), n("оса")}));
        const auto english = pdfWords(sheet(crosswordOf({n("dog"), n("..."), n("cat")}), false, true));
        // The tool was found for the first sheet, so no result here is a failure and not a reason
        // to skip.
        QVERIFY(english);
        const QStringList englishText = textsOn(*english, 1);
        const qsizetype words = englishText.indexOf(n("Words:"));
        QVERIFY(words >= 0);
        QCOMPARE(englishText.mid(words, 3), (QStringList{n("Words:"), n("cat,"), n("dog")}));
    }

    void aWordLongerThanTheLineIsBrokenNotCut()
    {
        // Without a blank there is no place to wrap, so the line has to be broken inside the word.
        // The pieces, joined in the order they are read, must give all 400 letters again; nothing
        // else on the sheet starts with «ы».
        const QString word = QString(400, QChar(u'ы'));
        const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), sheet(crosswordOf({}, {}, word), false),
                                                      QStringLiteral("-")});
        if (!html)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QString text;
        for (const Word &piece : wordsOf(*html)) {
            if (piece.text.startsWith(QChar(u'ы')))
                text += piece.text;
        }
        QCOMPARE(text, word);
    }
};

// Starts the application object that drawing text needs for its fonts. The include after it brings
// in the code moc makes for the class, which is declared here and not in a header.
QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
