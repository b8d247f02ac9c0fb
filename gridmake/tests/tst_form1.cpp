/*
 * Drives the editor's form the way a user does, with key presses, button clicks and closing the
 * window, then checks the widgets, the bytes of the file "crossword" and the errors and questions
 * the recording dialogs collected. Each test and each data row runs between init() and cleanup(),
 * so it starts from an empty editor of its own. The file is named without a path, so the tests
 * depend on the fixture having made its folder the current one. Controls are found by object name,
 * where the number in parentheses is the cell, counted from 0 along the rows of 20.
 */
#include "editortesting.h"
#include "form1.h"

#include "twips.h"
#include "windows1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace gridmake;
using Answer = EditorDialogs::CloseAnswer;

namespace {

// The file holds one record per cell: the letter in quotes, a comma, the number in quotes, CRLF.
// An empty cell therefore takes 7 bytes, and the records of a whole file must add up to 460.
QByteArray emptyRecords(int count)
{
    return QByteArray("\"\",\"\"\r\n").repeated(count);
}

// Returns a marker instead of an empty array when the file can't be opened, so that a missing file
// is not mistaken for one that was written empty.
QByteArray savedBytes()
{
    QFile file(QStringLiteral("crossword"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// QTest::keyClicks sends one byte a key; a Cyrillic key press must carry its text.
void type(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        // ASCII goes through keyClick(), which derives the key from the character. Anything above
        // has no such mapping, so the event gets an unknown key and brings the character as its
        // text, which is what the widgets insert.
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Lets QTest carry the enum as a data column, which closeAsksOnlyAboutUnsavedChanges() does. The
// macro specialises a Qt template and so must stand outside any namespace.
Q_DECLARE_METATYPE(Answer)

class Form1Test : public QObject {
    Q_OBJECT

private:
    // Owns the editor for one test. form_ and dialogs_ are plain pointers obtained from it in
    // init() and must not be used once cleanup() has reset it.
    std::unique_ptr<testing::EditorInTemporaryFolder> editor_;
    Form1 *form_ = nullptr;
    testing::RecordingDialogs *dialogs_ = nullptr;

    // Finds a descendant of the form by object name and type. A wrong name or type ends the whole
    // run through qFatal(), because QVERIFY returns without a value and can't be used in a
    // function that returns one. Pass QWidget as T when the kind of control varies from row to
    // row.
    template <typename T = QLineEdit>
    T *control(const QString &name) const
    {
        T *found = form_->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *letterBox(int i) const { return control(QStringLiteral("Text1(%1)").arg(i)); }
    QLineEdit *numberBox(int i) const { return control(QStringLiteral("Text2(%1)").arg(i)); }
    QPlainTextEdit *cluePane() const { return control<QPlainTextEdit>(QStringLiteral("Text3")); }
    void press(const char *button) const
    {
        QTest::mouseClick(control<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }
    // Not the opposite of cellHidden(): a cell with just one of its two boxes showing satisfies
    // neither, so a half-hidden cell fails whichever check is made.
    bool cellVisible(int i) const { return letterBox(i)->isVisible() && numberBox(i)->isVisible(); }
    bool cellHidden(int i) const { return !letterBox(i)->isVisible() && !numberBox(i)->isVisible(); }

private slots:
    // QTest calls this before every test function and every data row; if a check in here fails,
    // that test is not run.
    void init()
    {
        editor_ = std::make_unique<testing::EditorInTemporaryFolder>();
        // Checked before anything else, since the saves use a relative name and would otherwise
        // write into whatever folder the test was started from.
        QVERIFY(editor_->inFolder());
        form_ = editor_->form();
        dialogs_ = editor_->dialogs();
        // Visibility checks, childAt() and simulated input need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    // Runs after a failed test too. Resetting here also destroys the old editor before the next is
    // built; the assignment in init() alone would construct the new one while the old still
    // existed.
    void cleanup() { editor_.reset(); }

    void windowIsAsDesigned()
    {
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->windowTitle(), QString());
        QCOMPARE(form_->size(), QSize(1016, 741));
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(128, 128, 128));
        QVERIFY(form_->autoFillBackground());
        // Measured against the available area of the screen, which leaves out task bars and docks,
        // and not against the full screen.
        const QPoint offCentre = form_->geometry().center() - form_->screen()->availableGeometry().center();
        // Within a pixel or two: halving an odd width or height rounds.
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        // A twip is 1/1440 inch. The expected rectangle goes through the same twipsToPixelRect()
        // helper, so these rows check the positions and not the conversion itself.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("clue pane") << QStringLiteral("Text3") << QRect(9480, 80, 5775, 10455);
        QTest::newRow("back") << QStringLiteral("Command1") << QRect(9480, 10650, 1215, 435);
        QTest::newRow("show") << QStringLiteral("Command2") << QRect(10800, 10650, 1215, 435);
        QTest::newRow("save") << QStringLiteral("Command3") << QRect(14010, 10650, 1215, 435);
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QCOMPARE(control<QWidget>(name)->geometry(),
                 crossword::twipsToPixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void buttonsCarryTheirCaptions()
    {
        QCOMPARE(control<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("назад"));
        QCOMPARE(control<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("показать"));
        QCOMPARE(control<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("записать"));
    }

    // Cell i stands in column i % 20 and row i / 20, with 465 twips from column to column and 480
    // from row to row. Cell 459 is 22 * 20 + 19, hence left 60 + 19 * 465 = 8895 and top 80 + 22 *
    // 480 = 10640. The rows take both sides of the first line break and both ends of the grid.
    void cellStandsOnTheGrid_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("cell 0, from the layout") << 0 << 60.0f << 80.0f;
        QTest::newRow("cell 19, end of row 0") << 19 << 60.0f + 19 * 465 << 80.0f;
        QTest::newRow("cell 20, start of row 1") << 20 << 60.0f << 560.0f;
        QTest::newRow("cell 459, the last") << 459 << 60.0f + 19 * 465 << 80.0f + 22 * 480;
    }

    void cellStandsOnTheGrid()
    {
        QFETCH(int, cell);
        QFETCH(float, left);
        QFETCH(float, top);
        QLineEdit *letter = letterBox(cell);
        QLineEdit *number = numberBox(cell);
        QCOMPARE(letter->geometry(), crossword::twipsToPixelRect(left, top, 430, 460));
        // Both boxes share their top left corner, and the smaller number box covers just that
        // corner of the letter box.
        QCOMPARE(number->geometry(), crossword::twipsToPixelRect(left, top, 175, 210));
        QVERIFY(letter->isVisible());
        QVERIFY(number->isVisible());
        // The number box lies in front of its letter box, which shows around it.
        QCOMPARE(form_->childAt(number->geometry().center()), number);
        // childAt() returns the topmost visible child at a point. Two pixels in from the bottom
        // right corner is clear of the number box, so the letter box must answer here.
        QCOMPARE(form_->childAt(letter->geometry().bottomRight() - QPoint(2, 2)), letter);
    }

    // Taking the first and the last cell of each kind catches a property that was set on cell 0
    // but not passed on to the others.
    void boxesLookAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("right");
        QTest::newRow("first number box") << QStringLiteral("Text2(0)") << QStringLiteral("Times New Roman") << 8.25
                                          << false << 2 << false;
        QTest::newRow("last number box") << QStringLiteral("Text2(459)") << QStringLiteral("Times New Roman") << 8.25
                                         << false << 2 << false;
        QTest::newRow("first letter box") << QStringLiteral("Text1(0)") << QStringLiteral("Courier New") << 20.25
                                          << true << 1 << true;
        QTest::newRow("last letter box") << QStringLiteral("Text1(459)") << QStringLiteral("Courier New") << 20.25
                                         << true << 1 << true;
    }

    void boxesLookAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(bool, right);
        QLineEdit *box = control(name);
        // QTEST looks up the expected value in the named column by itself, which is why just the
        // columns used in other ways are fetched above.
        QTEST(box->font().family(), "family");
        QTEST(box->font().pointSizeF(), "points");
        QTEST(box->font().bold(), "bold");
        QTEST(box->maxLength(), "maxLength");
        QCOMPARE(bool(box->alignment() & Qt::AlignRight), right);
        QVERIFY(!box->hasFrame());
        QVERIFY(box->text().isEmpty());
    }

    void lettersAreBlue()
    {
        QCOMPARE(letterBox(0)->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(letterBox(459)->palette().color(QPalette::Text), QColor(0, 0, 255));
    }

    void cluePaneIsTimesWithAVerticalScrollBar()
    {
        QPlainTextEdit *pane = cluePane();
        QCOMPARE(pane->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(pane->font().pointSizeF(), 12.0);
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(pane->toPlainText().isEmpty());
    }

    void tabFollowsTheDesignedOrder()
    {
        const QStringList order{QStringLiteral("Text2(0)"), QStringLiteral("Text1(0)"), QStringLiteral("Command1"),
                                QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Text3")};
        // nextInFocusChain() gives the immediate neighbour, so any widget slipped in between two
        // of these fails the test, the boxes of other cells included. Six names make five
        // comparisons; what follows Text3 is left open.
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(control<QWidget>(order[i])->nextInFocusChain()->objectName(), order[i + 1]);
    }

    void boxRefusesCharactersBeyondItsLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("second letter") << QStringLiteral("Text1(0)") << QStringLiteral("аб") << QStringLiteral("а");
        QTest::newRow("second letter in a run-time box") << QStringLiteral("Text1(300)") << QStringLiteral("Яб")
                                                         << QStringLiteral("Я");
        QTest::newRow("third digit") << QStringLiteral("Text2(0)") << QStringLiteral("123") << QStringLiteral("12");
        // The leading space counts towards the two characters, so " 5" fills the box and the "x"
        // is refused.
        QTest::newRow("third character in a run-time box") << QStringLiteral("Text2(459)") << QStringLiteral(" 5x")
                                                           << QStringLiteral(" 5");
    }

    void boxRefusesCharactersBeyondItsLength()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QLineEdit *box = control(name);
        type(box, typed);
        QTEST(box->text(), "kept");
    }

    void previewHidesCellsWithoutALetterAndBackShowsAll()
    {
        // The four cells cover the cases: a letter alone, a blank in place of a letter, a number
        // without a letter, and both. Cells 0 and 3 must stay in the preview; a blank does not
        // count as a letter and a number alone does not keep a cell visible.
        type(letterBox(0), QStringLiteral("а"));
        type(letterBox(1), QStringLiteral(" "));
        type(numberBox(2), QStringLiteral("5"));
        type(letterBox(3), QStringLiteral("Б"));
        type(numberBox(3), QStringLiteral(" 1"));

        press("Command1"); // before any preview: nothing to show
        for (int i : {0, 1, 2, 3, 459})
            QVERIFY(cellVisible(i));

        press("Command2");
        QVERIFY(cellVisible(0));
        QVERIFY(cellHidden(1));
        QVERIFY(cellHidden(2));
        QVERIFY(cellVisible(3));
        QVERIFY(cellHidden(459));
        // Hiding a cell must not clear it, or coming back from the preview would lose what was
        // typed.
        QCOMPARE(numberBox(2)->text(), QStringLiteral("5"));

        // Emptied during the preview: stays until the next press of "показать".
        letterBox(0)->clear();
        QVERIFY(cellVisible(0));
        press("Command2");
        QVERIFY(cellHidden(0));

        press("Command1");
        // Goes through all 460 cells, since a sample could miss one that was left hidden.
        for (int i = 0; i < crossword::CELL_COUNT; ++i)
            QVERIFY2(cellVisible(i), qPrintable(QString::number(i)));
        QCOMPARE(letterBox(3)->text(), QStringLiteral("Б"));
    }

    void savedFileHoldsWhatWasTyped()
    {
        type(letterBox(0), QStringLiteral("а"));
        type(numberBox(0), QStringLiteral("12"));
        type(letterBox(459), QStringLiteral("Я"));
        type(numberBox(459), QStringLiteral("05"));
        type(cluePane(), QStringLiteral("1. Река"));
        QTest::keyClick(cluePane(), Qt::Key_Return);
        type(cluePane(), QStringLiteral("2. Море"));
        // Shift+Return puts a line separator into the text instead of starting a new paragraph.
        // The file must show CRLF for it all the same.
        QTest::keyClick(cluePane(), Qt::Key_Return, Qt::ShiftModifier);
        // QPlainTextEdit::toPlainText() turns a no-break space into an ordinary one. Expecting it
        // in the file makes sure the clue text is read in a way that keeps it.
        type(cluePane(), QStringLiteral("3.\u00A0Нил"));
        press("Command3");

        QVERIFY(dialogs_->errors.isEmpty());
        // The first record is the typed letter and 12, in Windows-1251 bytes; 458 empty records
        // and the one for cell 459 bring the total to 460. The clue text follows directly and ends
        // with CRLF although no line break was typed after its last line.
        const QByteArray expected = QByteArray("\x22\xE0\x22\x2C\x22\x31\x32\x22\x0D\x0A") + emptyRecords(458)
                                    + QByteArray("\"\xDF\",\"05\"\r\n")
                                    + crossword::windows1251::encode(QStringLiteral("1. Река\r\n2. Море\r\n3.\u00A0Нил\r\n"));
        QCOMPARE(savedBytes(), expected);
    }

    void saveDuringAPreviewWritesHiddenCells()
    {
        type(letterBox(0), QStringLiteral("а"));
        type(numberBox(1), QStringLiteral("7"));
        press("Command2");
        press("Command3");

        // Cell 1 is hidden because it has a number but no letter, and its 7 is still written. An
        // empty clue text leaves a single CRLF after the 460 records.
        QCOMPARE(savedBytes(), QByteArray("\"\xE0\",\"\"\r\n\"\",\"7\"\r\n") + emptyRecords(458) + "\r\n");
        // Saving must not end the preview: the hidden cell stays hidden.
        QVERIFY(cellHidden(1));
        QVERIFY(cellVisible(0));
    }

    void saveEmptiesBlankOnlyBoxes()
    {
        type(letterBox(3), QStringLiteral(" "));
        type(numberBox(3), QStringLiteral("  "));
        type(numberBox(4), QStringLiteral(" "));
        type(numberBox(5), QStringLiteral(" 5"));
        press("Command3");

        // The blanks must go from the boxes on screen as well as from the file. A blank in front
        // of a digit is kept, as cell 5 shows.
        QCOMPARE(letterBox(3)->text(), QString());
        QCOMPARE(numberBox(3)->text(), QString());
        QCOMPARE(numberBox(4)->text(), QString());
        QCOMPARE(numberBox(5)->text(), QStringLiteral(" 5"));
        QCOMPARE(savedBytes(), emptyRecords(5) + "\"\",\" 5\"\r\n" + emptyRecords(454) + "\r\n");
    }

    void secondSaveReplacesTheFirst()
    {
        type(letterBox(0), QStringLiteral("а"));
        // Makes the first file longer than the second, so that leftover bytes would show up if
        // saving did not replace the whole content.
        type(cluePane(), QStringLiteral("длинный первый вопрос"));
        press("Command3");
        letterBox(0)->clear();
        cluePane()->clear();
        press("Command3");

        QCOMPARE(savedBytes(), emptyRecords(460) + "\r\n");
    }

    void failedSaveKeepsEverything()
    {
        // A folder that bears the file's name makes the save fail, since it can't be opened as a
        // file.
        QVERIFY(QDir().mkdir(QStringLiteral("crossword")));
        type(letterBox(0), QStringLiteral("а"));
        type(letterBox(1), QStringLiteral(" "));
        press("Command3");

        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY2(dialogs_->errors[0].startsWith(QStringLiteral("Не удалось записать файл «crossword»: ")),
                 qPrintable(dialogs_->errors[0]));
        QVERIFY(form_->isVisible());
        QCOMPARE(letterBox(0)->text(), QStringLiteral("а"));
        // A successful save would have emptied this box, as saveEmptiesBlankOnlyBoxes() shows. The
        // blank still being there proves that a failed save leaves the boxes alone.
        QCOMPARE(letterBox(1)->text(), QStringLiteral(" "));
    }

    void unwritableCharacterIsNamedAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("place");
        // Places are counted from 1 in the message: cell 42 is 2 * 20 + 2, so row 3, column 3, and
        // cell 459 is row 23, column 20. The double quote is refused although Windows-1251 has it,
        // because it encloses the fields of a record.
        QTest::newRow("letter outside Windows-1251") << QStringLiteral("Text1(42)") << QStringLiteral("中")
                                                     << QStringLiteral("строка 3, столбец 3), в поле буквы");
        QTest::newRow("double quote as a letter") << QStringLiteral("Text1(0)") << QStringLiteral("\"")
                                                  << QStringLiteral("строка 1, столбец 1), в поле буквы");
        QTest::newRow("double quote in a number") << QStringLiteral("Text2(459)") << QStringLiteral("1\"")
                                                  << QStringLiteral("строка 23, столбец 20), в поле номера");
        QTest::newRow("clue outside Windows-1251") << QStringLiteral("Text3") << QStringLiteral("ok\n中")
                                                   << QStringLiteral("в строке 2 текста вопросов");
    }

    void unwritableCharacterIsNamedAndNothingIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, place);
        // Saves the empty editor first, so that there is an earlier file that the refused save
        // could damage.
        press("Command3");
        const QByteArray earlier = savedBytes();

        // The pane needs its own branch here and below: control() looks for a QLineEdit unless
        // told otherwise and would abort the run on Text3.
        if (name == QLatin1String("Text3"))
            cluePane()->setPlainText(typed);
        else
            type(control(name), typed);
        press("Command3");

        // Exactly one error also means that the first, empty save went through without any.
        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY2(dialogs_->errors[0].contains(place), qPrintable(dialogs_->errors[0]));
        QCOMPARE(savedBytes(), earlier);
        if (name == QLatin1String("Text3"))
            QCOMPARE(cluePane()->toPlainText(), typed);
        else
            QCOMPARE(control(name)->text(), typed);
    }

    void closeAsksOnlyAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("savedAfterTyping");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("fileWritten");
        // Rows that expect no question answer Cancel, so a question asked by mistake would also
        // keep the window open and fail the "closed" column.
        QTest::newRow("nothing typed: closes at once") << false << false << false << Answer::Cancel << 0 << true << false;
        QTest::newRow("saved since the change: closes at once") << true << true << false << Answer::Cancel << 0 << true
                                                                << true;
        QTest::newRow("unsaved, save") << true << false << false << Answer::Save << 1 << true << true;
        QTest::newRow("unsaved, do not save") << true << false << false << Answer::Discard << 1 << true << false;
        QTest::newRow("unsaved, cancel") << true << false << false << Answer::Cancel << 1 << false << false;
        QTest::newRow("unsaved, save fails: stays open") << true << false << true << Answer::Save << 1 << false << false;
    }

    void closeAsksOnlyAboutUnsavedChanges()
    {
        QFETCH(bool, typed);
        QFETCH(bool, savedAfterTyping);
        QFETCH(bool, saveFails);
        QFETCH(Answer, answer);
        // Has to exist before the first save of the row, whether that comes from the button or
        // from the answer given on closing.
        if (saveFails)
            QVERIFY(QDir().mkdir(QStringLiteral("crossword")));
        if (typed)
            type(letterBox(0), QStringLiteral("а"));
        if (savedAfterTyping)
            press("Command3");
        // Set before close(), because the question is put and answered while that call runs.
        dialogs_->answer = answer;

        QTEST(form_->close(), "closed");
        QTEST(dialogs_->closeQuestions, "questions");
        QCOMPARE(dialogs_->errors.size(), saveFails ? 1 : 0);
        // isFile() is false for a folder, so the row whose save fails expects false even though
        // something named "crossword" exists.
        QTEST(QFileInfo(QStringLiteral("crossword")).isFile(), "fileWritten");
    }
};

// Widgets need a QApplication, which this macro creates. The .moc include below it is needed
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
