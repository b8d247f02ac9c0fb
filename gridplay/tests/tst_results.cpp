// Recording a pupil's checks into the catalogue's "results" folder, through the
// windows alone.

#include "chooserwindow.h"
#include "resultfilename.h"
#include "resultsfolder.h"
#include "resultsreport.h"
#include "windowtesting.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <unistd.h>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// "кот" across from cell 0.
crossword::Crossword cat()
{
    // The word has three letters, so a check with only "к" entered counts two errors, the number
    // the tests below look for in the log and the records.
    return crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}},
                       QStringLiteral("1. Домашнее животное."));
}

const QString NOT_RECORDED = QStringLiteral("не записано");

// Every file and folder under the current one, with its size and time.
QStringList everything()
{
    // Hidden entries and folders are listed too, and a file rewritten at the same size still shows
    // by its time.
    QStringList found;
    QDirIterator it(QStringLiteral("."), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        found << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so the list is sorted to let two snapshots be compared.
    found.sort();
    return found;
}

// Reads the folder anew on each call, so a test sees what is on disk at that moment; the warnings
// of the read are dropped.
QList<classresults::ResultRecord> recorded()
{
    return classresults::readResultsFolder(QStringLiteral("results")).records;
}

} // namespace

class ResultsTest : public QObject {
    Q_OBJECT

    RecordingMessenger messenger_;
    // Set by openChooserOn() and then openPuzzle(); the helpers below use both pointers without a
    // null check, so a test calls those two first, in that order.
    QWidget *chooser_ = nullptr;
    QWidget *puzzle_ = nullptr;

    // Ends the whole program when the name is not found, because callers use the pointer at once
    // and QVERIFY, which returns without a value, cannot stand here.
    template <typename Widget = QWidget>
    Widget *control(QWidget *window, const QString &name) const
    {
        Widget *widget = window->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QComboBox *log() const { return control<QComboBox>(puzzle_, QStringLiteral("attemptsLog")); }
    QPushButton *puzzleButton(const char *name) const { return control<QPushButton>(puzzle_, QLatin1String(name)); }
    QPushButton *next() const { return control<QPushButton>(chooser_, QStringLiteral("nextButton")); }
    // Does not go through control(), since a missing field is a valid answer that tests check with
    // !nameField().
    QLineEdit *nameField() const { return chooser_->findChild<QLineEdit *>(QStringLiteral("nameField")); }

    // The press goes to the window at the widget's centre, and Qt delivers it to whatever lies
    // there. A hidden or covered button would not get it.
    void click(QWidget *window, QWidget *widget)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    }

    // A test that wants "results" or "ask-name" makes them before this call, because the chooser
    // is opened here. The Down key then chooses the only crossword.
    void openChooserOn(const CrosswordFolder &folder)
    {
        folder.writeCatalogue(QStringList{QStringLiteral("кот")});
        folder.writeCrossword(QStringLiteral("Crs/кот"), cat());
        QVERIFY(openChooser(messenger_));
        chooser_ = shownWindow(QStringLiteral("ChooserWindow"));
        QVERIFY(QTest::qWaitForWindowExposed(chooser_));
        QTest::keyClick(control(chooser_, QStringLiteral("crosswordList")), Qt::Key_Down);
    }

    // Needs a crossword chosen and, where a name is asked for, a name typed: a disabled
    // "nextButton" ignores the click.
    void openPuzzle()
    {
        click(chooser_, next());
        puzzle_ = shownWindow(QStringLiteral("PuzzleWindow"));
        QVERIFY(puzzle_);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle_));
    }

    // Puts `letter` into letter cell i through the picker.
    void fill(int i, const QString &letter)
    {
        // Clicking the cell opens the picker, so it comes before the search. Buttons are matched
        // by their text, and a letter without a button fails the test.
        QTest::mouseClick(puzzle_->windowHandle(), Qt::LeftButton, {}, gridOf(puzzle_)->boxRect(letterAt(i)).center());
        for (auto *button : control(puzzle_, QStringLiteral("letterPicker"))->findChildren<QPushButton *>()) {
            if (button->text() == letter) {
                click(puzzle_, button);
                return;
            }
        }
        QFAIL(qPrintable(letter));
    }

    // A wrong first check, then "назад", the answer, and a second check.
    void solveOnTheSecondAttempt()
    {
        // Cells 1 and 2 are still empty at the first check, which makes two errors. Going back
        // keeps the right "к", so only "о" and "т" are entered afterwards.
        fill(0, QStringLiteral("к"));
        click(puzzle_, puzzleButton("checkButton"));
        click(puzzle_, puzzleButton("backButton"));
        fill(1, QStringLiteral("о"));
        fill(2, QStringLiteral("т"));
        click(puzzle_, puzzleButton("checkButton"));
        QVERIFY(!puzzleButton("checkButton")->isEnabled() && !puzzleButton("backButton")->isEnabled());
    }

private slots:
    void init() { messenger_.messages.clear(); }
    // Runs after each test and each data row, so a message box coming up fails any of them, the
    // failed writes included.
    void cleanup()
    {
        closeAllWindows();
        QVERIFY(messenger_.messages.isEmpty());
    }

    void withoutTheFolderNothingIsWritten()
    {
        CrosswordFolder folder;
        openChooserOn(folder);
        QVERIFY(!nameField());
        // Taken with the chooser already open, so only what the puzzle window does can make a
        // difference.
        const QStringList before = everything();
        openPuzzle();
        solveOnTheSecondAttempt();
        QCOMPARE(everything(), before);
        QCOMPARE(log()->count(), 2);
    }

    void theReportShowsTheSecondAttempt()
    {
        CrosswordFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        openChooserOn(folder);
        QVERIFY(!nameField());
        openPuzzle();
        solveOnTheSecondAttempt();

        // The name comes from the login and the computer, so both checks land in one file: two
        // records, but a single entry in the folder.
        const QString file = QStringLiteral("results/") + classresults::resultsFileName(classresults::loginName(),
                                                                                         classresults::computerName());
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QCOMPARE(QDir(QStringLiteral("results")).entryList(QDir::Files).size(), 1);
        const auto records = recorded();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].crossword, QStringLiteral("кот"));
        QCOMPARE(records[0].errors, 2);
        QVERIFY(!records[0].solved);
        QCOMPARE(records[1].attempt, 2);
        QVERIFY(records[1].solved);
        QCOMPARE(records[1].pupil, classresults::loginName());
        // Row 1 is this pupil's: the name, then a cell for the one crossword passed to
        // buildReport(). The text gives the solving attempt, 2, and the time, which has to come
        // out as 0 seconds.
        const auto cells = classresults::reportCells(classresults::buildReport({QStringLiteral("кот")}, records));
        QCOMPARE(cells[1], (QStringList{classresults::loginName(), QStringLiteral("решён с 2-й за 0 с")}));
        QCOMPARE(log()->count(), 2);
    }

    void askedNameIsRecorded()
    {
        CrosswordFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        folder.writeBytes(QStringLiteral("results/ask-name"), {});
        openChooserOn(folder);
        QVERIFY(nameField() && nameField()->isVisible());
        QVERIFY(!next()->isEnabled());
        // Spaces alone are no name. In a real one the outer spaces are dropped and inner runs
        // become one, so "Оля  К " is "Оля К" in both the file name and the record.
        typeText(nameField(), QStringLiteral("  "));
        QVERIFY(!next()->isEnabled());
        typeText(nameField(), QStringLiteral("Оля  К "));
        QVERIFY(next()->isEnabled());
        openPuzzle();
        fill(0, QStringLiteral("к"));
        click(puzzle_, puzzleButton("checkButton"));
        QVERIFY(QFileInfo::exists(QStringLiteral("results/Оля К@%1.csv").arg(classresults::safeNamePart(classresults::computerName()))));
        // value(0) gives a default record when nothing was read, so the comparison fails instead
        // of the program stopping on a bad index.
        QCOMPARE(recorded().value(0).pupil, QStringLiteral("Оля К"));
    }

    void aFailedWriteLeavesThePuzzleGoing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the folder removed after the start") << QStringLiteral("removed");
        QTest::newRow("a read-only folder") << QStringLiteral("read-only");
    }
    void aFailedWriteLeavesThePuzzleGoing()
    {
        QFETCH(QString, fault);
        if (fault == QStringLiteral("read-only") && geteuid() == 0)
            QSKIP("the superuser writes into a read-only folder");
        CrosswordFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        openChooserOn(folder);
        openPuzzle();
        fill(0, QStringLiteral("к")); // a check with nothing entered records nothing
        // The fault has to come before the first check, while the pupil has no file yet: a
        // read-only folder stops a new file from being made, but not an existing one from being
        // appended to. Execute permission stays so that the folder can still be entered.
        if (fault == QStringLiteral("removed"))
            QVERIFY(QDir(QStringLiteral("results")).removeRecursively());
        else
            QVERIFY(QFile::setPermissions(QStringLiteral("results"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        // The note is what the log shows, once, and the puzzle goes on.
        click(puzzle_, puzzleButton("checkButton"));
        QCOMPARE(log()->lineEdit()->text(), NOT_RECORDED);
        // Row 0 is the check and row 1 the note, whose tooltip carries the reason.
        QCOMPARE(log()->count(), 2);
        QVERIFY(log()->itemData(1, Qt::ToolTipRole).toString().contains(QStringLiteral("Не удалось записать файл")));
        QVERIFY(puzzleButton("backButton")->isEnabled());
        click(puzzle_, puzzleButton("backButton"));
        click(puzzle_, puzzleButton("checkButton"));
        QCOMPARE(log()->lineEdit()->text(), QStringLiteral("      2     -      2"));
        // The rows are check 1, the note and check 2: the second write fails as well, but the note
        // is not repeated.
        QCOMPARE(log()->count(), 3);
        // A removed folder is not made anew by the program, so it exists here only in the
        // read-only row.
        QCOMPARE(QFileInfo::exists(QStringLiteral("results")), fault != QStringLiteral("removed"));

        // Mended, the next check is recorded again.
        if (fault == QStringLiteral("removed"))
            QVERIFY(QDir().mkdir(QStringLiteral("results")));
        else
            QVERIFY(QFile::setPermissions(QStringLiteral("results"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner));
        click(puzzle_, puzzleButton("backButton"));
        click(puzzle_, puzzleButton("checkButton"));
        QCOMPARE(log()->lineEdit()->text(), QStringLiteral("      3     -      2"));
        const auto records = recorded();
        // The two lost checks are not written later, yet they keep their numbers, so the only
        // record is attempt 3.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].attempt, 3);
    }

    // A folder, a link or an empty file put under the pupil's file name by a
    // classmate: the check is still recorded, and the teacher's report names what
    // was put there.
    void somethingPutInTheWayDoesNotSilenceThePupil_data()
    {
        QTest::addColumn<QString>("planted");
        // The text that follows the file name in the warning, closing quote included; the test
        // joins the two and looks for them as one piece.
        QTest::addColumn<QString>("named");
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("»: на этом месте папка");
        QTest::newRow("a link") << QStringLiteral("link") << QStringLiteral("»: это символьная ссылка на «../elsewhere»");
        QTest::newRow("an empty file") << QStringLiteral("empty") << QStringLiteral("»: пустой файл");
    }
    // The "an empty file" row runs only as root and the "a read-only folder" row above only as
    // another user, so no single login covers both.
    void somethingPutInTheWayDoesNotSilenceThePupil()
    {
        QFETCH(QString, planted);
        QFETCH(QString, named);
        CrosswordFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        openChooserOn(folder);
        openPuzzle();
        // This is the name the first check would write to, so whatever is planted here before that
        // check stands in its way.
        const QString file = QStringLiteral("results/") + classresults::resultsFileName(classresults::loginName(),
                                                                                         classresults::computerName());
        if (planted == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(file));
        else if (planted == QStringLiteral("link"))
            QVERIFY(QFile::link(QStringLiteral("../elsewhere"), file));
        else
            folder.writeBytes(file, {});
        // An empty file of this login's own is appended to; one of another login's is not.
        if (planted == QStringLiteral("empty") && geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
        else if (planted == QStringLiteral("empty"))
            QSKIP("only root can give a file to another user");

        fill(0, QStringLiteral("к"));
        click(puzzle_, puzzleButton("checkButton"));
        QCOMPARE(log()->lineEdit()->text(), QStringLiteral("      1     -      2"));
        QCOMPARE(log()->count(), 1); // no «не записано» below the line
        // One record beside one warning shows that the check went into a file of another name,
        // while the planted entry stayed where it was.
        const classresults::FolderRecords read = classresults::readResultsFolder(QStringLiteral("results"));
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records[0].pupil, classresults::loginName());
        QCOMPARE(read.warnings.size(), 1);
        QVERIFY2(read.warnings[0].contains(QFileInfo(file).fileName() + named), qPrintable(read.warnings[0]));
        // Seen from inside "results", the link points to this path, so the file would appear here
        // if the write had followed the link.
        QVERIFY(!QFileInfo::exists(QStringLiteral("elsewhere")));
    }
};

QTEST_MAIN(ResultsTest)
#include "tst_results.moc"
