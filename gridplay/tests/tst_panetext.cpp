/*
 * Checks that a long clue text put into the pane part by part ends up just as if it had been set
 * at once. partEnd is tested alone for where a part may be cut, then PaneText on a bare pane, then
 * the same filling inside the puzzle window. PaneText::show puts in the first part directly and
 * the rest arrives as the event loop runs, so the tests look at the pane before turning the loop,
 * then wait until filling() is false. Expected texts come from a second pane filled with
 * setPlainText.
 */
#include "chosencrossword.h"
#include "puzzlewindow.h"
#include "panetext.h"
#include "puzzletexts.h"
#include "windowtesting.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace gridplay;
using namespace gridplay::testing;
using gridwidgets::PaneText;
using gridwidgets::partEnd;

namespace {

// ms; generous for the sanitizer build, and a QTRY that fails waits twice as long
// again, all within QtTest's five minutes for a test function.
constexpr int FILL_TIMEOUT = 60000;

// Has no line break of its own, so each case adds the kind it is about.
const QString CLUE_LINE = QStringLiteral("1. Кто спит на печи весь день?");

// Whole copies only, and longer than `size`: a piece of 3 characters and a size of 10 give 4
// copies, 12 characters. The piece must not be empty, as its length is the divisor.
QString repeatedTo(const QString &piece, qsizetype size)
{
    return piece.repeated(size / piece.size() + 1);
}

// What the pane holds after setPlainText(text), the text every fill must end in.
QString setAtOnce(const QString &text)
{
    // Comparing with the source text itself would fail, because the pane gives back CR LF and lone
    // CR as a plain LF.
    QPlainTextEdit pane;
    pane.setPlainText(text);
    return pane.toPlainText();
}

// A fixed number of turns, for checks in the middle of a fill or just after one was cut off;
// waiting for the end of a fill is left to the QTRY macros.
void runEventLoopTurns(int turns)
{
    for (int k = 0; k < turns; ++k)
        QCoreApplication::processEvents();
}

// Several megabytes of clues, written by the editor's rules.
const QString &longClueText()
{
    // Built once and shared by the tests, with at least 4 × 1024 × 1024 characters, so that a fill
    // is still under way after a few turns of the event loop.
    static const QString text = repeatedTo(CLUE_LINE + QStringLiteral("\r\n"), 4 << 20);
    return text;
}

} // namespace

// Lets a crossword be a column of test data below. It has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(crossword::Crossword)

class PaneTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CrosswordFolder> folder_;
    // Guarded, since closing the windows in cleanup may destroy the form.
    QPointer<PuzzleWindow> form_;
    QString paneClues_; // the loaded clue text as the pane shows it

    // The puzzle window loaded with `crossword` but not yet shown, so that no part
    // of a long clue text has arrived yet.
    void load(const crossword::Crossword &crossword)
    {
        folder_ = std::make_unique<CrosswordFolder>();
        folder_->writeCrossword(QStringLiteral("Crs/кроссворд"), crossword);
        chosenCrossword = QStringLiteral("кроссворд");
        // Read back from the file, so that the expected clues are those the window itself gets,
        // whatever writing and reading do to the text.
        const auto read = crossword::readCrossword(crossword::crosswordPath(chosenCrossword));
        QVERIFY(read);
        paneClues_ = setAtOnce(read.value().clueText);
        form_ = new PuzzleWindow;
        // load() gives something that tests as false when it succeeds.
        QVERIFY(!form_->load());
    }
    QPlainTextEdit *pane() const { return form_->findChild<QPlainTextEdit *>(QStringLiteral("cluePane")); }
    PaneText *paneText() const { return pane()->findChild<PaneText *>(); }
    void click(const char *button) const
    {
        QTest::mouseClick(form_->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

private slots:
    void cleanup()
    {
        // The window is closed while its folder still exists.
        closeAllWindows();
        folder_.reset();
    }

    // `end` is an index into the whole text, one past the part, and not a length: with `from` 2
    // and one line allowed, "a\nb\nc\n" is cut at 4.
    void partEndsWhereThePaneCanBeCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("maxCharacters");
        QTest::addColumn<qsizetype>("maxLines");
        QTest::addColumn<qsizetype>("end");
        QTest::newRow("the text ends first") << "ab\ncd" << qsizetype(0) << qsizetype(100) << qsizetype(9) << qsizetype(5);
        // Seven characters reach into "ef", so the cut goes back to just after the second break,
        // at 6.
        QTest::newRow("after the last break within the characters")
            << "ab\ncd\nef" << qsizetype(0) << qsizetype(7) << qsizetype(9) << qsizetype(6);
        QTest::newRow("after as many breaks as lines") << "a\nb\nc\nd" << qsizetype(0) << qsizetype(100) << qsizetype(2)
                                                       << qsizetype(4);
        QTest::newRow("lines counted from where the part begins")
            << "a\nb\nc\n" << qsizetype(2) << qsizetype(100) << qsizetype(1) << qsizetype(4);
        QTest::newRow("characters counted from where the part begins")
            << "ab\ncd\nef" << qsizetype(3) << qsizetype(4) << qsizetype(9) << qsizetype(6);
        // Counted as two breaks, CR LF would end the part at 2, between the two characters.
        QTest::newRow("CR LF is one break") << "a\r\nb\r\nc" << qsizetype(0) << qsizetype(100) << qsizetype(1)
                                            << qsizetype(3);
        QTest::newRow("a lone CR is a break") << "ab\rcd" << qsizetype(0) << qsizetype(3) << qsizetype(9) << qsizetype(3);
        QTest::newRow("a CR at the end of the text is a break")
            << "ab\r" << qsizetype(0) << qsizetype(100) << qsizetype(1) << qsizetype(3);
        QTest::newRow("CR LF whole at the last character") << "ab\r\ncd" << qsizetype(0) << qsizetype(4) << qsizetype(9)
                                                           << qsizetype(4);
        QTest::newRow("a long line cut at the characters")
            << "abcdef\n" << qsizetype(0) << qsizetype(4) << qsizetype(9) << qsizetype(4);
        // Three characters from 1 are "bc" and the CR, with its LF left outside. The part ends
        // before the CR, at 3; parted, the two would show as two line breaks.
        QTest::newRow("a CR never parted from its LF")
            << "abc\r\nd" << qsizetype(1) << qsizetype(3) << qsizetype(9) << qsizetype(3);
        // The emoji takes two UTF-16 units, at 1 and 2. A cut at 2 would fall between them, so the
        // part ends at 1.
        QTest::newRow("a surrogate pair never parted")
            << QStringLiteral("a😀b") << qsizetype(0) << qsizetype(2) << qsizetype(9) << qsizetype(1);
    }
    void partEndsWhereThePaneCanBeCut()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, maxCharacters);
        QFETCH(qsizetype, maxLines);
        QFETCH(qsizetype, end);
        QCOMPARE(partEnd(text, from, maxCharacters, maxLines), end);
    }

    // Whatever the line breaks, the pane ends up as setPlainText would leave it; a
    // short text at once, a long one with its first part at once.
    void paneEndsAsSetAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        // Three times the first part, so that these texts cannot be shown at once and filling has
        // to go on.
        const qsizetype large = 3 * PaneText::FIRST_PART_CHARACTERS;
        QTest::newRow("empty") << QString();
        QTest::newRow("clues of a crossword") << CLUE_LINE + QStringLiteral("\r\n2. Сом.\r\n");
        // The limit itself still counts as short: this text must be whole after show().
        QTest::newRow("as long as the first part") << QString(PaneText::FIRST_PART_CHARACTERS, u'ж');
        QTest::newRow("CR LF lines") << repeatedTo(CLUE_LINE + QStringLiteral("\r\n"), large);
        QTest::newRow("LF lines") << repeatedTo(CLUE_LINE + u'\n', large);
        QTest::newRow("lone CR lines") << repeatedTo(CLUE_LINE + u'\r', large);
        QTest::newRow("lines of every length, the last without a break")
            << repeatedTo(QStringLiteral("\r\n\nа\r\r\nбв\r\nгде\n\r"), large) + QStringLiteral("конец");
        QTest::newRow("blank lines only") << repeatedTo(QStringLiteral("\r\n"), large);
        // The single letter in front makes each pair start at an odd index, so a cut at an even
        // one would split a pair.
        QTest::newRow("one line with pairs at odd places")
            << QStringLiteral("а") + repeatedTo(QStringLiteral("😀"), large);
        // A line is PART_CHARACTERS - 1 letters and CR LF, one character longer than a part.
        // Measured from the start of a line, the CR is the last character that fits and its LF the
        // first that does not.
        QTest::newRow("long lines with a CR LF at every length")
            << repeatedTo(QString(PaneText::PART_CHARACTERS - 1, u'ж') + QStringLiteral("\r\n"), large);
    }
    void paneEndsAsSetAtOnce()
    {
        QFETCH(QString, text);
        const QString expected = setAtOnce(text);
        QPlainTextEdit pane;
        // A child of the pane, which deletes it.
        auto *paneText = new PaneText(&pane);

        paneText->show(text);
        if (text.size() <= PaneText::FIRST_PART_CHARACTERS) {
            QVERIFY(!paneText->filling());
            QCOMPARE(pane.toPlainText(), expected);
            return;
        }
        const QString firstPart = pane.toPlainText();
        QVERIFY(paneText->filling());
        QVERIFY(!firstPart.isEmpty() && firstPart.size() < expected.size());
        // The first part must be a true beginning of the final text, which a cut inside a CR LF
        // would spoil by an extra line.
        QVERIFY(expected.startsWith(firstPart));
        QTRY_VERIFY_WITH_TIMEOUT(!paneText->filling(), FILL_TIMEOUT);
        QCOMPARE(pane.toPlainText(), expected);
    }

    // Whatever the pane is told to show next replaces the rest of a long text.
    void nextTextReplacesTheFill_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("a message") << failureMessage(3);
        QTest::newRow("the empty text") << QString();
        QTest::newRow("another long text") << repeatedTo(QStringLiteral("Вопрос\n"), 2 * PaneText::FIRST_PART_CHARACTERS);
    }
    void nextTextReplacesTheFill()
    {
        QFETCH(QString, next);
        QPlainTextEdit pane;
        auto *paneText = new PaneText(&pane);
        // The first long text is left unfinished on purpose; the check after two turns makes sure
        // there is still a rest to be replaced.
        paneText->show(longClueText());
        runEventLoopTurns(2);
        QVERIFY(paneText->filling());

        paneText->show(next);
        // Gives a part of the old text that is still waiting the chance to arrive, which the final
        // comparison would then show.
        runEventLoopTurns(3);
        QTRY_VERIFY_WITH_TIMEOUT(!paneText->filling(), FILL_TIMEOUT);
        QCOMPARE(pane.toPlainText(), setAtOnce(next));
    }

    // The pane starts at its top and stays where the student scrolls meanwhile.
    void scrollPositionIsTheStudents_data()
    {
        QTest::addColumn<int>("scrolledTo");
        QTest::newRow("left at its top") << 0;
        QTest::newRow("scrolled down") << 1000;
    }
    void scrollPositionIsTheStudents()
    {
        QFETCH(int, scrolledTo);
        QPlainTextEdit pane;
        // Small and shown, so that the text does not fit and the scroll bar has a range to move
        // in.
        pane.resize(300, 300);
        auto *paneText = new PaneText(&pane);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        paneText->show(longClueText());
        // Moved away from the top first, so that the 0 expected after the second show() proves a
        // reset and not a bar that never moved.
        pane.verticalScrollBar()->setValue(500);

        paneText->show(longClueText());
        QCOMPARE(pane.verticalScrollBar()->value(), 0);
        pane.verticalScrollBar()->setValue(scrolledTo);
        QTRY_VERIFY_WITH_TIMEOUT(!paneText->filling(), FILL_TIMEOUT);
        QCOMPARE(pane.verticalScrollBar()->value(), scrolledTo);
        // Proves that the value was not merely held at the end of the range.
        QVERIFY(pane.verticalScrollBar()->maximum() > scrolledTo);
    }

    void longClueTextArrivesWhole()
    {
        load(crosswordOf({QStringLiteral("к")}, {{1, 1, QStringLiteral("1")}}, longClueText()));
        const QString firstPart = pane()->toPlainText();
        QVERIFY(!firstPart.isEmpty() && paneClues_.startsWith(firstPart) && firstPart.size() < paneClues_.size());

        form_->show();
        QTRY_COMPARE_WITH_TIMEOUT(pane()->toPlainText(), paneClues_, FILL_TIMEOUT);
    }

    // A check while the clues arrive: its result stays, the rest of the clues never
    // follow it.
    void checkDuringTheFillShowsItsResult_data()
    {
        QTest::addColumn<crossword::Crossword>("crossword");
        QTest::addColumn<QString>("result");
        // The single cell is left empty, and an empty cell counts as one error.
        QTest::newRow("with an error") << crosswordOf({QStringLiteral("к")}, {{1, 1, QStringLiteral("1")}}, longClueText())
                                       << failureMessage(1);
        // A digit is given, so that the check finds nothing to fault.
        QTest::newRow("without errors") << crosswordOf({QStringLiteral("1")}, {}, longClueText()) << praiseMessage();
    }
    void checkDuringTheFillShowsItsResult()
    {
        QFETCH(crossword::Crossword, crossword);
        QFETCH(QString, result);
        load(crossword);
        form_->show();
        QVERIFY(paneText()->filling());

        click("checkButton");
        QCOMPARE(pane()->toPlainText(), setAtOnce(result));
        // Time for a leftover part of the clues to arrive behind the result, if the check had not
        // stopped the fill.
        runEventLoopTurns(3);
        QVERIFY(!paneText()->filling());
        QCOMPARE(pane()->toPlainText(), setAtOnce(result));
    }

    void backBringsTheWholeClueTextAgain()
    {
        load(crosswordOf({QStringLiteral("к")}, {{1, 1, QStringLiteral("1")}}, longClueText()));
        form_->show();
        click("checkButton");
        click("backButton");
        // The clues are filled in afresh from the top, so right after «назад» only their first
        // part is there and the whole text has to be waited for.
        QVERIFY(paneText()->filling());
        QCOMPARE(pane()->verticalScrollBar()->value(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pane()->toPlainText(), paneClues_, FILL_TIMEOUT);
    }
};

QTEST_MAIN(PaneTextTest)
#include "tst_panetext.moc"
