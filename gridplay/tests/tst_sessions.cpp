// One pupil's sessions on one crossword, through the windows: what a session
// leaves for the next one (hints, time, checks) tells the truth in the records,
// a test without hints starts apart from practice with them, and a second
// window on the same progress is refused rather than left to save over it.

#include "chooserwindow.h"
#include "progressfile.h"
#include "resultsfolder.h"
#include "resultsreport.h"
#include "windowtesting.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// "кот" across from cell 0.
crossword::Crossword cat()
{
    return crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}}, QStringLiteral("1. Мурлычет."));
}

QList<classresults::ResultRecord> records()
{
    return classresults::readResultsFolder(QStringLiteral("results")).records;
}

// What the last save left of the pupil's progress.
std::optional<PuzzleProgress> keptProgress(const QString &pupil, HintsMode hints = HintsMode::Allowed)
{
    return ProgressFile(defaultProgressFolder(), QDir::currentPath(), QStringLiteral("кот"),
                        classresults::pupilKey(pupil), cat().cells, hints)
        .load();
}

} // namespace

class SessionsTest : public QObject {
    Q_OBJECT

    RecordingMessenger messenger_;
    QWidget *chooser_ = nullptr;
    QPointer<QWidget> puzzle_;

    QPushButton *finish() const { return controlOf<QPushButton>(puzzle_, QStringLiteral("checkButton")); }
    QComboBox *log() const { return controlOf<QComboBox>(puzzle_, QStringLiteral("attemptsLog")); }

    // A class whose pupils type their names, with the results folder.
    void writeClass(const CrosswordFolder &folder)
    {
        folder.writeCatalogue(QStringList{QStringLiteral("кот")});
        folder.writeCrossword(QStringLiteral("Crs/кот"), cat());
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        folder.writeBytes(QStringLiteral("results/ask-name"), {});
    }

    // A chooser of its own, as a second start of the program has one.
    QWidget *newChooser()
    {
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        if (!openChooser(messenger_))
            return nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!before.contains(widget) && widget->objectName() == QLatin1String("ChooserWindow"))
                return widget;
        }
        return nullptr;
    }

    // The crossword chosen under `name` in `chooser`, then «дальше»: the puzzle
    // window it opened, or null when none opened.
    QWidget *open(QWidget *chooser, const QString &name)
    {
        auto *field = controlOf<QLineEdit>(chooser, QStringLiteral("nameField"));
        field->clear();
        typeText(field, name);
        auto *list = controlOf<QComboBox>(chooser, QStringLiteral("crosswordList"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        QTest::keyClick(list, Qt::Key_Return);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!before.contains(widget) && widget->objectName() == QLatin1String("PuzzleWindow") && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    void openAs(const QString &name)
    {
        chooser_ = newChooser();
        QVERIFY(chooser_);
        puzzle_ = open(chooser_, name);
        QVERIFY(puzzle_);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle_));
    }

    void type(const QString &text) { typeText(gridOf(puzzle_), text); }
    void showTwoLetters()
    {
        QTest::keyClick(gridOf(puzzle_), Qt::Key_F4);
        QTest::keyClick(gridOf(puzzle_), Qt::Key_Right);
        QTest::keyClick(gridOf(puzzle_), Qt::Key_F4);
    }
    QString letters() const
    {
        QString shown;
        for (int i = 0; i < 3; ++i)
            shown += gridOf(puzzle_)->text(letterAt(i)).isEmpty() ? QStringLiteral(".") : gridOf(puzzle_)->text(letterAt(i));
        return shown;
    }
    void close()
    {
        puzzle_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!puzzle_);
    }
    // Gone without closing, as a killed program goes: what it saved is all there is.
    void kill()
    {
        delete puzzle_;
    }

private slots:
    void init() { messenger_ = RecordingMessenger(); }
    void cleanup()
    {
        closeAllWindows();
        QCOMPARE(messenger_.messages, QStringList());
    }

    // Letters opened with F4, the window closed or killed, «Продолжить»: the
    // hints still count, in the progress and in the record.
    void hintsCountAfterContinuing_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("closed") << false;
        QTest::newRow("killed") << true;
    }
    void hintsCountAfterContinuing()
    {
        QFETCH(bool, killed);
        CrosswordFolder folder;
        writeClass(folder);
        openAs(QStringLiteral("Петя"));
        showTwoLetters();
        QCOMPARE(letters(), QStringLiteral("ко."));
        killed ? kill() : close();
        openAs(QStringLiteral("Петя"));
        QCOMPARE(messenger_.questions, 1);
        QCOMPARE(letters(), QStringLiteral("ко."));
        type(QStringLiteral("м"));
        QCOMPARE(keptProgress(QStringLiteral("Петя"))->lettersShown, 2);
        QTest::keyClick(finish(), Qt::Key_Return);
        QCOMPARE(records().size(), 1);
        QCOMPARE(records()[0].hints, 2);
    }

    // Practice with hints, then the teacher's "no-hints" for a test: the test
    // starts empty with no hint counted, and the practice comes back after it.
    void aTestWithoutHintsStartsApartFromPractice()
    {
        CrosswordFolder folder;
        writeClass(folder);
        openAs(QStringLiteral("Петя"));
        showTwoLetters();
        close();

        folder.writeBytes(QStringLiteral("no-hints"), {});
        openAs(QStringLiteral("Петя"));
        QCOMPARE(messenger_.questions, 0);
        QCOMPARE(letters(), QStringLiteral("..."));
        QTest::keyClick(gridOf(puzzle_), Qt::Key_F4);
        QCOMPARE(letters(), QStringLiteral("..."));
        type(QStringLiteral("ку"));
        QTest::keyClick(finish(), Qt::Key_Return);
        QCOMPARE(records().size(), 1);
        QCOMPARE(records()[0].hints, 0);
        QCOMPARE(records()[0].errors, 2);
        close();
        QCOMPARE(keptProgress(QStringLiteral("Петя"), HintsMode::Off)->attempts, 1);

        QVERIFY(QFile::remove(QStringLiteral("no-hints")));
        openAs(QStringLiteral("Петя"));
        QCOMPARE(messenger_.questions, 1);
        QCOMPARE(letters(), QStringLiteral("ко."));
        QCOMPARE(log()->count(), 0);
    }

    // Three sessions, the first checked once and closed, the second killed after
    // its last letter: the record's seconds are the time of all three, at least
    // the waits the test made and at most the time it took.
    void theRecordHasTheTimeOfEverySession()
    {
        QElapsedTimer whole;
        whole.start();
        CrosswordFolder folder;
        writeClass(folder);
        openAs(QStringLiteral("Петя"));
        type(QStringLiteral("к"));
        QTest::keyClick(finish(), Qt::Key_Return);
        QTest::keyClick(controlOf<QPushButton>(puzzle_, QStringLiteral("backButton")), Qt::Key_Return);
        QTest::qWait(1100);
        close();
        QVERIFY(keptProgress(QStringLiteral("Петя"))->seconds >= 1);

        openAs(QStringLiteral("Петя"));
        QTest::qWait(1100);
        type(QStringLiteral("ко"));
        kill();
        QVERIFY(keptProgress(QStringLiteral("Петя"))->seconds >= 2);

        openAs(QStringLiteral("Петя"));
        QCOMPARE(letters(), QStringLiteral("ко."));
        type(QStringLiteral("кот"));
        QTest::keyClick(finish(), Qt::Key_Return);
        QCOMPARE(records().size(), 2);
        QVERIFY(records()[1].solved);
        const std::int64_t seconds = records()[1].seconds.value();
        QVERIFY2(seconds >= 2 && seconds <= whole.elapsed() / 1000, qPrintable(QString::number(seconds)));
        // The report shows that time, the earlier check's seconds being part of it.
        const auto cells = classresults::reportCells(classresults::buildReport({QStringLiteral("кот")}, records()));
        QCOMPARE(cells[1].value(1), QStringLiteral("решён с 2-й за %1 с").arg(seconds));
    }

    // A second window of the same pupil on the same crossword is refused with a
    // message, the chooser stays, and the first window's letters are kept; once
    // it is closed the second opens with them. Another pupil is not held up.
    void aSecondWindowOnTheSameProgressIsRefused()
    {
        CrosswordFolder folder;
        writeClass(folder);
        openAs(QStringLiteral("Петя"));
        QWidget *first = puzzle_;
        type(QStringLiteral("к"));

        QWidget *second = newChooser();
        QVERIFY(second);
        QVERIFY(!open(second, QStringLiteral(" петя ")));
        QCOMPARE(messenger_.messages,
                 QStringList{QStringLiteral("Кроссворд «кот» под именем «петя» уже открыт в другом окне. Продолжай в нём: "
                                            "если решать в двух окнах сразу, буквы одного из них пропадут.")});
        messenger_.messages.clear();
        QVERIFY(second->isVisible());
        QCOMPARE(messenger_.questions, 0);

        QWidget *other = open(second, QStringLiteral("Маша"));
        QVERIFY(other);
        QCOMPARE(gridOf(other)->text(letterAt(0)), QString());
        other->close();

        puzzle_ = first;
        type(QStringLiteral("о"));
        close();
        QWidget *third = newChooser();
        QVERIFY(third);
        puzzle_ = open(third, QStringLiteral("Петя"));
        QVERIFY(puzzle_);
        QCOMPARE(messenger_.questions, 1);
        QCOMPARE(letters(), QStringLiteral("ко."));
    }

    // «закончить» with nothing entered: the window shows the check as always,
    // but the records have no attempt, and the next check is the first.
    void aCheckWithNothingEnteredIsNoAttempt()
    {
        CrosswordFolder folder;
        writeClass(folder);
        openAs(QStringLiteral("Петя"));
        QTest::keyClick(finish(), Qt::Key_Return);
        QCOMPARE(log()->currentText().simplified(), QStringLiteral("1 - 3"));
        QVERIFY(controlOf<QPushButton>(puzzle_, QStringLiteral("backButton"))->isEnabled());
        QCOMPARE(QDir(QStringLiteral("results")).entryList({QStringLiteral("*.csv")}, QDir::Files), QStringList());
        QTest::keyClick(controlOf<QPushButton>(puzzle_, QStringLiteral("backButton")), Qt::Key_Return);
        close();

        openAs(QStringLiteral("Петя"));
        type(QStringLiteral("кот"));
        QTest::keyClick(finish(), Qt::Key_Return);
        QCOMPARE(log()->currentText().simplified(), QStringLiteral("2 - 0"));
        QCOMPARE(records().size(), 1);
        QCOMPARE(records()[0].attempt, 1);
        const auto cells = classresults::reportCells(classresults::buildReport({QStringLiteral("кот")}, records()));
        QVERIFY2(cells[1].value(1).startsWith(QStringLiteral("решён с 1-й")), qPrintable(cells[1].join(u'|')));
    }
};

QTEST_MAIN(SessionsTest)
#include "tst_sessions.moc"
