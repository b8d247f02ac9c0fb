// A lesson as pupils have it: progress kept and offered back, from one crossword
// to the next without a restart, and no double-click or Enter doing what they
// did not mean. Driven through the windows alone.

#include "chooserwindow.h"
#include "progressfile.h"
#include "resultsfolder.h"
#include "windowtesting.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTimer>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// "кот" across from cell 0.
crossword::Crossword cat()
{
    // The arguments are the words by rows, the numbered cells as row, column and label, and the
    // clue text. With к, о and т in cells 0, 1 and 2, the second letter о is the one the tests get
    // wrong by typing у.
    return crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}}, QStringLiteral("1. Мурлычет."));
}

// A second crossword of the same shape, three letters across from cell 0, so letters(3) reads
// either one whole and a letter carried over from the other would show.
crossword::Crossword wasp()
{
    return crosswordOf({QStringLiteral("оса")}, {{1, 1, QStringLiteral("1")}}, QStringLiteral("1. Жалит."));
}

// The files the progress is kept in (not the lock of an open window beside one).
QStringList progressFiles(const CrosswordFolder &folder)
{
    // The search goes through subfolders, so the tests do not depend on where under the data
    // folder the files lie. Its size serves as the number of crosswords with kept progress.
    QStringList found;
    QDirIterator it(folder.dataFolder(), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// Plays pupils' sessions from the chooser to the puzzle window and back. A test usually runs
// writeClass, showChooser, choose, typeIntoGrid and closePuzzle, then opens the chooser again to
// see what was kept. The messenger answers the question about saved progress through continueSaved
// and counts how often it was asked.
class LessonTest : public QObject {
    Q_OBJECT

    RecordingMessenger messenger_;
    // Plain pointers to windows this class does not own. findChooser and choose set them anew;
    // after a window has closed, its pointer must not be used until then.
    QWidget *chooser_ = nullptr;
    QWidget *puzzle_ = nullptr;

    QPushButton *next() const { return controlOf<QPushButton>(chooser_, QStringLiteral("nextButton")); }
    QComboBox *list() const { return controlOf<QComboBox>(chooser_, QStringLiteral("crosswordList")); }
    QPushButton *finish() const { return controlOf<QPushButton>(puzzle_, QStringLiteral("checkButton")); }
    QPushButton *back() const { return controlOf<QPushButton>(puzzle_, QStringLiteral("backButton")); }
    QComboBox *log() const { return controlOf<QComboBox>(puzzle_, QStringLiteral("attemptsLog")); }
    QWidget *picker() const { return controlOf(puzzle_, QStringLiteral("letterPicker")); }
    // The index counts letters from 0: the tests below get к from button 11 and о from button 15.
    QPushButton *pickerButton(int k) const
    {
        return controlOf<QPushButton>(puzzle_, QStringLiteral("pickerButton(%1)").arg(k));
    }

    // The order in the catalogue is what choose relies on: index 0 is «кот» and index 1 is «оса».
    void writeClass(const CrosswordFolder &folder)
    {
        folder.writeCatalogue(QStringList{QStringLiteral("кот"), QStringLiteral("оса")});
        folder.writeCrossword(QStringLiteral("Crs/кот"), cat());
        folder.writeCrossword(QStringLiteral("Crs/оса"), wasp());
    }

    void showChooser()
    {
        QVERIFY(openChooser(messenger_));
        findChooser();
    }
    // Separate from showChooser because the program itself opens the chooser after «Другой
    // кроссворд…»; the test then only has to find the new window.
    void findChooser()
    {
        chooser_ = shownWindow(QStringLiteral("ChooserWindow"));
        QVERIFY(chooser_);
        QVERIFY(QTest::qWaitForWindowExposed(chooser_));
    }

    // The entry `index` chosen with the arrow keys, then Enter: «дальше».
    void choose(int index)
    {
        // The list starts with nothing chosen, so the first Down reaches entry 0 and index + 1
        // presses are needed: choose(1) presses Down twice. On a list that already has a choice
        // this would land further down.
        list()->setFocus();
        for (int step = 0; step <= index; ++step)
            QTest::keyClick(list(), Qt::Key_Down);
        QTest::keyClick(list(), Qt::Key_Return);
        puzzle_ = shownWindow(QStringLiteral("PuzzleWindow"));
        QVERIFY(puzzle_);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle_));
    }

    void typeIntoGrid(const QString &text) { typeText(gridOf(puzzle_), text); }
    // One character for each cell, a dot for an empty one, so a gap keeps its place: к and о with
    // nothing between them read "к.о".
    QString letters(int count) const
    {
        QString shown;
        for (int i = 0; i < count; ++i)
            shown += gridOf(puzzle_)->text(letterAt(i)).isEmpty() ? QStringLiteral(".") : gridOf(puzzle_)->text(letterAt(i));
        return shown;
    }
    void closePuzzle()
    {
        // A deferred delete otherwise waits for control to return to an event loop, which does not
        // happen inside a test function. Sending those events by hand destroys the closed window
        // now, before the same crossword is opened again.
        puzzle_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // Assigned afresh so that the count of questions starts at 0, as the tests compare it with
    // exact numbers.
    void init()
    {
        messenger_ = RecordingMessenger();
    }
    void cleanup()
    {
        // The windows go first, so that a message raised while they close is caught too. This
        // makes it a condition of each test here that the messenger recorded no message.
        closeAllWindows();
        QCOMPARE(messenger_.messages, QStringList());
    }

    // The log and the number of progress files are derived from continueSaved in the test itself:
    // one of each when continued, none when begun anew.
    void progressIsOfferedBack_data()
    {
        QTest::addColumn<bool>("continueSaved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Продолжить") << true << "к.о";
        QTest::newRow("Начать заново") << false << "...";
    }
    void progressIsOfferedBack()
    {
        QFETCH(bool, continueSaved);
        QFETCH(QString, shown);
        CrosswordFolder folder;
        writeClass(folder);
        showChooser();
        choose(0);
        QCOMPARE(messenger_.questions, 0);
        // у is wrong in cell 1. The check logs attempt 1, «назад» empties that cell and keeps к,
        // and the next letter goes on at cell 2, which leaves "к.о".
        typeIntoGrid(QStringLiteral("ку"));
        QTest::keyClick(finish(), Qt::Key_Return);
        QTest::keyClick(back(), Qt::Key_Return);
        typeIntoGrid(QStringLiteral("о"));
        closePuzzle();

        messenger_.continueSaved = continueSaved;
        showChooser();
        choose(0);
        QCOMPARE(messenger_.questions, 1);
        QCOMPARE(letters(3), shown);
        QCOMPARE(log()->count(), continueSaved ? 1 : 0);
        QVERIFY(finish()->isEnabled());
        // Beginning anew drops the saved file at once, before anything new is typed.
        QCOMPARE(progressFiles(folder).size(), continueSaved ? 1 : 0);
        // Continued, the attempts go on.
        QTest::keyClick(finish(), Qt::Key_Return);
        // The line reads attempt, then errors. Continued, "к.о" against «кот» has an empty cell 1
        // and a wrong cell 2, so the second attempt gives "2 - 2"; begun anew, three empty cells
        // on the first attempt give "1 - 3".
        QCOMPARE(log()->currentText().simplified(), continueSaved ? QStringLiteral("2 - 2") : QStringLiteral("1 - 3"));
    }

    // Three ways for saved letters not to apply: the crossword was solved, its file now holds
    // another word, or a different crossword is opened.
    void nothingIsAskedOfANewOrSolvedOrChangedCrossword_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("solved") << "solved";
        QTest::newRow("changed by the teacher") << "changed";
        QTest::newRow("another crossword") << "another";
    }
    // The first choose(0) stands for the new crossword of the name; the count of questions is
    // compared once, at the end, and so covers both openings.
    void nothingIsAskedOfANewOrSolvedOrChangedCrossword()
    {
        QFETCH(QString, then);
        CrosswordFolder folder;
        writeClass(folder);
        showChooser();
        choose(0);
        typeIntoGrid(then == QLatin1String("solved") ? QStringLiteral("кот") : QStringLiteral("ко"));
        if (then == QLatin1String("solved"))
            QTest::keyClick(finish(), Qt::Key_Return);
        closePuzzle();
        // The word becomes «кит» under the same file name, so the saved "ко" belongs to a
        // crossword that no longer exists. Were progress matched by name alone, the question would
        // be asked.
        if (then == QLatin1String("changed"))
            folder.writeCrossword(QStringLiteral("Crs/кот"), crosswordOf({QStringLiteral("кит")}, {{1, 1, QStringLiteral("1")}}));
        showChooser();
        choose(then == QLatin1String("another") ? 1 : 0);
        QCOMPARE(messenger_.questions, 0);
        QCOMPARE(letters(3), QStringLiteral("..."));
        // Only the solved case is checked for files: solving must leave none behind, while in the
        // other two the letters "ко" had been saved.
        if (then == QLatin1String("solved"))
            QCOMPARE(progressFiles(folder), QStringList());
    }

    void pupilsSharingALoginKeepTheirOwnLetters()
    {
        CrosswordFolder folder;
        writeClass(folder);
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        // An empty file is enough: its presence in the results folder is what brings up the name
        // field used below.
        folder.writeBytes(QStringLiteral("results/ask-name"), {});
        // The field is cleared first, so that the name is exactly the one given, whatever the
        // field was filled with.
        auto asName = [&](const QString &name) {
            showChooser();
            auto *field = controlOf<QLineEdit>(chooser_, QStringLiteral("nameField"));
            field->clear();
            typeText(field, name);
            choose(0);
        };
        asName(QStringLiteral("Маша"));
        typeIntoGrid(QStringLiteral("к"));
        closePuzzle();
        asName(QStringLiteral("Петя"));
        QCOMPARE(messenger_.questions, 0);
        QCOMPARE(letters(3), QStringLiteral("..."));
        closePuzzle();
        // The same pupil with another case and spaces around the name: both are ignored when the
        // letters are looked up, so к comes back.
        asName(QStringLiteral(" маша "));
        QCOMPARE(messenger_.questions, 1);
        QCOMPARE(letters(3), QStringLiteral("к.."));
    }

    void anotherCrosswordLeadsBackToTheChooserReadAgain_data()
    {
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("Ctrl+O") << false;
        QTest::newRow("«Другой кроссворд…»") << true;
    }
    void anotherCrosswordLeadsBackToTheChooserReadAgain()
    {
        QFETCH(bool, fromTheMenu);
        CrosswordFolder folder;
        writeClass(folder);
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        folder.writeBytes(QStringLiteral("results/ask-name"), {});
        showChooser();
        typeText(controlOf<QLineEdit>(chooser_, QStringLiteral("nameField")), QStringLiteral("Оля"));
        choose(0);
        QCOMPARE(puzzle_->windowTitle(), QStringLiteral("кроссворд — кот"));
        typeIntoGrid(QStringLiteral("к"));
        // The list changes while the puzzle is open. Three entries in the next chooser then prove
        // that it read the catalogue again; «новый» needs no crossword file, as it is only listed.
        folder.writeCatalogue(QStringList{QStringLiteral("кот"), QStringLiteral("оса"), QStringLiteral("новый")});
        // Guarded, because it turns null when the window is destroyed; a plain pointer could not
        // tell that the puzzle is really gone and not just hidden.
        QPointer<QWidget> puzzle = puzzle_;
        if (fromTheMenu) {
            QAction *another = nullptr;
            for (QAction *action : puzzle_->actions()) {
                if (action->text() == QStringLiteral("Другой кроссворд…"))
                    another = action;
            }
            QVERIFY(another);
            // With this policy Qt builds the context menu from the window's own actions, so an
            // action found in that list is one the pupil can pick there.
            QCOMPARE(puzzle_->contextMenuPolicy(), Qt::ActionsContextMenu);
            another->trigger();
        } else {
            QTest::keyClick(gridOf(puzzle_), Qt::Key_O, Qt::ControlModifier);
        }
        // Delivers the window's pending deletion, as in closePuzzle, so that the guarded pointer
        // can be checked at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!puzzle);
        findChooser();
        QCOMPARE(list()->count(), 3);
        QCOMPARE(list()->itemText(2), QStringLiteral("новый"));
        QCOMPARE(controlOf<QLineEdit>(chooser_, QStringLiteral("nameField"))->text(), QStringLiteral("Оля"));
        choose(1);
        QCOMPARE(puzzle_->windowTitle(), QStringLiteral("кроссворд — оса"));
        QCOMPARE(progressFiles(folder).size(), 1); // the first crossword's letters kept
    }

    // The second click of a double-click lands on the picker that the first one
    // opened over the cell: it must not enter the letter under it.
    void aDoubleClickOnACellEntersNothing()
    {
        CrosswordFolder folder;
        writeClass(folder);
        showChooser();
        choose(0);
        // In the window's coordinates, since the clicks below go to the window and not to a
        // widget.
        const QPoint cell = gridOf(puzzle_)->boxRect(letterAt(1)).center();
        const QColor white(255, 255, 255);
        // Looks at the paint and not at the grid's text, so a letter that is drawn but not stored
        // is caught as well. The box is drawn in by 2 pixels on each side to leave its border out.
        auto paintedLetter = [&] {
            // Any pixel of the letter box unlike its back colour is ink.
            const QImage image = puzzle_->grab(gridOf(puzzle_)->boxRect(letterAt(1)).adjusted(2, 2, -2, -2)).toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != white)
                        return true;
                }
            }
            return false;
        };
        // Sent to the native window, so that Qt picks the receiving widget for each press as it
        // would for a real mouse. Sent straight to the grid, the second press could never reach
        // the picker lying over it.
        QTest::mouseDClick(puzzle_->windowHandle(), Qt::LeftButton, {}, cell);
        QVERIFY(picker()->isVisible());
        picker()->hide(); // to see the cell below it
        QVERIFY(!paintedLetter());
        // Shown again, because the deliberate pick below needs the button to be there under the
        // pointer.
        picker()->show();
        QCOMPARE(letters(3), QStringLiteral("..."));
        // A pick the pupil means, right after, on another button, counts.
        QTest::mouseClick(puzzle_->windowHandle(), Qt::LeftButton, {},
                          pickerButton(15)->mapTo(puzzle_, pickerButton(15)->rect().center()));
        QCOMPARE(letters(3), QStringLiteral(".о."));
        QVERIFY(paintedLetter());
    }

    void enterPressesTheFocusedButton()
    {
        CrosswordFolder folder;
        writeClass(folder);
        showChooser();
        // Enter without a choice does nothing.
        QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
        // Keypad Enter arrives as another key code than Return, with the keypad modifier, so both
        // are tried in this test.
        QVERIFY(chooser_->isVisible());
        choose(0);
        QTest::keyClick(finish(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(log()->count(), 1);
        // The check moves the focus to «назад», so a pupil can go on with Enter alone.
        QVERIFY(back()->hasFocus());
        QTest::keyClick(back(), Qt::Key_Return);
        QVERIFY(finish()->isEnabled());
        // A picker button with the focus, as Tab puts it there.
        gridOf(puzzle_)->setFocus();
        QTest::keyClick(gridOf(puzzle_), Qt::Key_Space);
        QVERIFY(picker()->isVisible());
        // The picker was opened by Space on cell 0, so button 11 puts к there.
        pickerButton(11)->setFocus();
        QTest::keyClick(pickerButton(11), Qt::Key_Return);
        QCOMPARE(letters(3), QStringLiteral("к.."));
    }

    // The texts in the order the window holds its actions, which is the order its context menu
    // shows.
    QStringList menuEntries() const
    {
        QStringList texts;
        for (QAction *action : puzzle_->actions())
            texts << action->text();
        return texts;
    }

    // F3 and F4 as the pupil sees them: the wrong letter painted yellow in place,
    // white again once mended, the right letter shown; the log untouched; both
    // counted in the check's record with the words it found wrong.
    void hintsFromTheKeysAsPainted()
    {
        CrosswordFolder folder;
        writeClass(folder);
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        showChooser();
        choose(0);
        // The inner parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(menuEntries(), (QStringList{QStringLiteral("Проверить слово"), QStringLiteral("Открыть букву"),
                                             QStringLiteral("Закончить"), QStringLiteral("Другой кроссворд…"),
                                             QStringLiteral("Крупно и контрастно"),
                                             QStringLiteral("Клавиши")}));
        const QColor white(255, 255, 255);
        const QColor yellow(255, 255, 0);
        QWidget *grid = gridOf(puzzle_);
        typeIntoGrid(QStringLiteral("ку"));
        QTest::keyClick(grid, Qt::Key_F3);
        QCOMPARE(letterBackColour(puzzle_, 1), yellow);
        QCOMPARE(letterBackColour(puzzle_, 0), white);
        QCOMPARE(letterBackColour(puzzle_, 2), white); // empty: not marked
        QCOMPARE(log()->count(), 0);
        // After "ку" the cursor stands on cell 2, so F4 opens т there. Left then takes it back to
        // cell 1, where the second F4 replaces the wrong у with о.
        QTest::keyClick(grid, Qt::Key_F4);
        QCOMPARE(letters(3), QStringLiteral("кут"));
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_F4);
        QCOMPARE(letters(3), QStringLiteral("кот"));
        QCOMPARE(letterBackColour(puzzle_, 1), white);
        // Once solved the hints do nothing; the record counts what was used.
        QTest::keyClick(finish(), Qt::Key_Return);
        // Records are written only when there is a results folder, which is why it is made before
        // the chooser opens.
        const auto records = classresults::readResultsFolder(QStringLiteral("results")).records;
        QCOMPARE(records.size(), 1);
        // One F3 and two F4.
        QCOMPARE(records[0].hints, 3);
        QVERIFY(records[0].solved);
    }

    // A right click on a cell puts the cursor there before its menu opens, so
    // that the menu's hint works on the cell clicked.
    void theCellsMenuWorksOnThatCell()
    {
        CrosswordFolder folder;
        writeClass(folder);
        showChooser();
        choose(0);
        // Set before the click, because a menu that runs its own event loop keeps mouseClick from
        // returning until it closes. The timer fires inside that loop, while the menu is the
        // active popup.
        QTimer::singleShot(0, puzzle_, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Проверить слово"));
            menu->actions().at(1)->trigger(); // «Открыть букву»
            // Triggering an action from code does not close the menu, and the click above would
            // stay waiting for it.
            menu->close();
        });
        QTest::mouseClick(puzzle_->windowHandle(), Qt::RightButton, {}, gridOf(puzzle_)->boxRect(letterAt(2)).center());
        // Cell 2 was the one clicked, so т appears there; had the cursor stayed on cell 0, this
        // would read "к..".
        QCOMPARE(letters(3), QStringLiteral("..т"));
        QVERIFY(!picker()->isVisible());
    }

    void checkedRecordsNameTheMissedWords()
    {
        CrosswordFolder folder;
        writeClass(folder);
        QVERIFY(QDir().mkdir(QStringLiteral("results")));
        showChooser();
        choose(0);
        typeIntoGrid(QStringLiteral("ку"));
        QTest::keyClick(finish(), Qt::Key_Return);
        const auto records = classresults::readResultsFolder(QStringLiteral("results")).records;
        QCOMPARE(records.size(), 1);
        // One entry for the word, its number and direction, though two of its cells are at fault:
        // у in cell 1 and nothing in cell 2.
        QCOMPARE(records[0].missedWords, QStringList{QStringLiteral("1→")});
        QCOMPARE(records[0].hints, 0);
    }

    void theKeysAreListedWithTheHintsOnOrOff_data()
    {
        QTest::addColumn<bool>("noHints");
        QTest::newRow("hints on") << false;
        QTest::newRow("no-hints beside list.txt") << true;
    }
    void theKeysAreListedWithTheHintsOnOrOff()
    {
        QFETCH(bool, noHints);
        CrosswordFolder folder;
        writeClass(folder);
        // The file is empty; being there is what switches the hints off. It has to be written
        // before the crossword is opened.
        if (noHints)
            folder.writeBytes(QStringLiteral("no-hints"), {});
        showChooser();
        choose(0);
        QCOMPARE(menuEntries().contains(QStringLiteral("Проверить слово")), !noHints);
        QCOMPARE(menuEntries().contains(QStringLiteral("Открыть букву")), !noHints);
        QCOMPARE(menuEntries().last(), QStringLiteral("Клавиши"));
        typeIntoGrid(QStringLiteral("ку"));
        QTest::keyClick(gridOf(puzzle_), Qt::Key_F3);
        QTest::keyClick(gridOf(puzzle_), Qt::Key_F4);
        // With hints off both keys leave the grid as typed: no т in cell 2, and no yellow on the
        // wrong у.
        QCOMPARE(letters(3), noHints ? QStringLiteral("ку.") : QStringLiteral("кут"));
        QCOMPARE(letterBackColour(puzzle_, 1), noHints ? QColor(255, 255, 255) : QColor(255, 255, 0));
        QTest::keyClick(gridOf(puzzle_), Qt::Key_F1);
        // The key click has already returned here, so the box must open without waiting to be
        // closed.
        auto *keys = shownWindow<QMessageBox>(QStringLiteral("keysBox"));
        QVERIFY(keys);
        QCOMPARE(keys->text().contains(QStringLiteral("F3 — проверить слово")), !noHints);
        QCOMPARE(keys->text().contains(QStringLiteral("Подсказки в этом кроссворде выключены")), noHints);
        QVERIFY(keys->text().contains(QStringLiteral("Ctrl+O — другой кроссворд")));
    }

    // Ctrl+Tab from the grid to each control in turn: each looks focused, and
    // typing into the attempts log changes nothing it shows.
    void focusIsVisibleAndTheLogStaysAsWritten()
    {
        CrosswordFolder folder;
        writeClass(folder);
        showChooser();
        choose(0);
        // Gives the log a line to protect from typing; «назад» then returns the focus to the grid,
        // where the round of Ctrl+Tab begins.
        QTest::keyClick(finish(), Qt::Key_Return);
        QTest::keyClick(back(), Qt::Key_Return);
        QWidget *grid = gridOf(puzzle_);
        QVERIFY(grid->hasFocus());
        // The caret shown all the time, so that a grab never meets it blinked off.
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        // The flash time belongs to the whole application, and a failing check returns early, so a
        // scope guard puts it back on either way out.
        const auto restore = qScopeGuard([&] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });
        // Listed in the order Ctrl+Tab is expected to visit them, as the loop below compares
        // position by position.
        const QList<QWidget *> controls{log(), controlOf(puzzle_, QStringLiteral("cluePane")), finish()};
        QList<QImage> unfocused;
        for (QWidget *control : controls)
            unfocused << control->grab().toImage();
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        for (qsizetype c = 0; c < controls.size(); ++c) {
            QWidget *focused = QApplication::focusWidget();
            // The focus may sit on a child inside the control, which counts as well.
            QVERIFY2(focused == controls[c] || controls[c]->isAncestorOf(focused), qPrintable(controls[c]->objectName()));
            QVERIFY2(controls[c]->grab().toImage() != unfocused[c], qPrintable(controls[c]->objectName()));
            if (controls[c] == log()) {
                const QString line = log()->currentText();
                typeText(focused, QStringLiteral("ab"));
                QTest::keyClick(focused, Qt::Key_Backspace);
                QCOMPARE(log()->currentText(), line);
            }
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        }
    }
};

// QTEST_MAIN sets up the application object that widgets need. The moc include has to follow the
// class, as a Q_OBJECT class defined in a .cpp file gets its meta-object code that way.
QTEST_MAIN(LessonTest)
#include "tst_lesson.moc"
