// The editor's commands beyond its three buttons, through their keys and the
// context menu, as the teacher meets them: files opened and saved back, the
// title, undo, numbering, a word list laid out, the check before a save.
#include "editortesting.h"
#include "editorwindow.h"

#include "crossword/crosswordfile.h"
#include "text/qtrussian.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

using namespace gridmake;
using gridwidgets::Box;
using gridwidgets::BoxAt;

namespace {

BoxAt letterAt(int i) { return {static_cast<crossword::CellIndex>(i), Box::Letter}; }

// Sends each character as a key event that carries its text under Key_unknown, because Cyrillic
// letters have no place among the plain characters QTest::keyClick() takes. All events go to
// `widget` itself, whatever has the focus by then; a word typed into a letter box still runs on
// into the next cells, as «кот» does from cell 0 to cell 2.
void type(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A file that cannot be opened gives a marker instead of no bytes, so that a missing file never
// compares equal to an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy() refuses to overwrite, so an earlier copy goes first. The copy also takes over
    // the source's permissions; they are set to owner read and write so that the editor can save
    // into it even when the samples are read-only. A failure ends the whole run through qFatal(),
    // for the tests would mean nothing without the file.
    QFile::remove(to);
    if (!QFile::copy(from, to) || !QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qFatal("cannot copy %s", qPrintable(from));
}

// EXAMPLES_FOLDER is a string macro set by the build and joined to the literal at compile time.
// QDir sorts by name unless told otherwise, so first() picks the same sample on each run; it needs
// the folder to hold at least one file.
QStringList samplePaths()
{
    const QDir samples(QStringLiteral(EXAMPLES_FOLDER "/Crs"));
    QStringList paths;
    for (const QString &name : samples.entryList(QDir::Files))
        paths << samples.filePath(name);
    return paths;
}

// One of the sample word lists of twenty words, as a teacher would paste it.
QString wordList()
{
    return QString::fromUtf8(bytesOf(QStringLiteral(EXAMPLES_FOLDER "/words/Животные.txt")));
}

} // namespace

// Drives a real editor window with keys and clicks and reads the outcome from its boxes, its pane,
// its title, the recorded dialogs and the files on disk. Qt Test calls init() and cleanup() around
// each test function and each data row, so no test sees another's grid, undo steps or files.
class EditorCommandsTest : public QObject {
    Q_OBJECT

private:
    // Owns the window, which in turn was handed the dialogs; the two plain pointers below are
    // borrowed from it and are valid only from init() to cleanup().
    std::unique_ptr<testing::EditorInTemporaryFolder> editor_;
    EditorWindow *form_ = nullptr;
    testing::RecordingDialogs *dialogs_ = nullptr;

    QPlainTextEdit *pane() const { return form_->findChild<QPlainTextEdit *>(QStringLiteral("cluePane")); }
    // As the window manager shows it, the modification mark put in.
    QString shownTitle() const { return form_->windowHandle()->title(); }
    QString letterText(int i) const { return testing::boxText(form_, letterAt(i)); }
    QString numberText(int i) const { return testing::boxText(form_, {static_cast<crossword::CellIndex>(i), Box::Number}); }
    // Sends the key to whatever has the focus, as a keyboard would, so a shortcut is tried from
    // the box or pane the test left last. Some widget must have the focus.
    void press(QKeyCombination keys) const { QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers()); }
    // The answer is set before the key goes out, because the open runs to its end inside press().
    // An empty path stands for a cancelled dialog.
    void openByKeys(const QString &path) const
    {
        dialogs_->openPath = path;
        press(Qt::CTRL | Qt::Key_O);
    }
    // Clicking puts the typing position into cell `start`; the letters then fill the cells after
    // it, so typeLetters(0, "кот") sets cells 0, 1 and 2.
    void typeLetters(int start, const QString &letters) const
    {
        type(testing::clickBox(form_, letterAt(start)), letters);
    }
    // The actions' texts and keys as the menu shows them, after what else it holds.
    QStringList menuAt(QWidget *target, QPoint at) const
    {
        // The event is handed straight to the target, with the position in its own coordinates and
        // in the screen's. The menu has to open without blocking: an exec() in the handler would
        // hold sendEvent() and the test would never get to read the entries.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return {QStringLiteral("<no menu>")};
        QStringList entries;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().remove(u'&') + u'\t' + action->shortcut().toString(QKeySequence::NativeText);
        }
        menu->close();
        return entries;
    }
    // Puts the first sample into the current folder, which is the test's temporary one, and gives
    // its full path. The default name is the one the title checks look for.
    QString sampleCopy(const QString &name = QStringLiteral("школа")) const
    {
        const QString path = QDir::current().filePath(name);
        copyFile(samplePaths().first(), path);
        return path;
    }

private slots:
    void init()
    {
        editor_ = std::make_unique<testing::EditorInTemporaryFolder>();
        form_ = editor_->form();
        dialogs_ = editor_->dialogs();
        // Clicks are sent through the window's handle and need a window that is really on the
        // screen; typing before that could miss the boxes.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    // Destroying the editor here also puts the process back into its starting folder, before the
    // next init() remembers that folder anew.
    void cleanup() { editor_.reset(); }

    void openedFileShowsAndIsSavedBack()
    {
        const QString path = sampleCopy();
        const crossword::Crossword sample = crossword::readCrossword(path).value();
        openByKeys(path);
        QCOMPARE(dialogs_->errors, QStringList());
        QCOMPARE(shownTitle(), QStringLiteral("школа"));
        // Goes through the whole grid, empty cells included, so that a letter or number shown in a
        // wrong place is caught as well as a lost one.
        for (int i = 0; i < crossword::CELL_COUNT; ++i) {
            QCOMPARE(letterText(i), sample.cells(i, crossword::CellTable::LETTER));
            QCOMPARE(numberText(i), sample.cells(i, crossword::CellTable::NUMBER));
        }
        // The file ends its lines with CR LF while the pane uses LF alone, so the sample's text is
        // converted first. It is copied because replace() changes the string it works on. Blanks
        // at the end are trimmed off and only the start compared.
        QVERIFY(pane()->toPlainText().startsWith(QString(sample.clueText).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed()));

        typeLetters(459, QStringLiteral("я"));
        QCOMPARE(shownTitle(), QStringLiteral("школа*"));
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(shownTitle(), QStringLiteral("школа"));
        QCOMPARE(crossword::readCrossword(path).value().cells(459, crossword::CellTable::LETTER), QStringLiteral("я"));
        // "crossword" is where a save goes when no file is open, so its absence shows that Ctrl+S
        // knew about the opened one.
        QVERIFY2(!QFile::exists(QStringLiteral("crossword")), "saved beside the open file instead of into it");
    }

    // A clue text of megabytes comes into the pane in parts: the window paints in
    // between (a zero timer fires before the open returns), and the pane ends with
    // the whole text, none of it taken for typing.
    void aLongClueTextOpensWhileTheWindowPaints()
    {
        crossword::Crossword crossword;
        // 20000 lines that end in CR LF and a last one without an ending make the 20001 blocks
        // counted below; the last line's text shows that the final part arrived too.
        crossword.clueText = QStringLiteral("1. Кто спит на печи весь день?\r\n").repeated(20000)
                             + QStringLiteral("Последняя строка");
        const QString path = QDir::current().filePath(QStringLiteral("длинный"));
        // writeCrossword() gives back a value that is true on failure, hence the negation.
        QVERIFY(!crossword::writeCrossword(path, crossword));
        bool painted = false;
        // A zero timer fires only when the event loop gets a turn, so `painted` can become true
        // before openFile() returns only if the open handles events on its way.
        QTimer::singleShot(0, form_, [&painted] { painted = true; });
        QVERIFY(form_->openFile(path));
        QVERIFY2(painted, "the window was held up while the text came in");
        QCOMPARE(pane()->document()->blockCount(), 20001);
        QCOMPARE(pane()->document()->lastBlock().text(), QStringLiteral("Последняя строка"));
        QCOMPARE(shownTitle(), QStringLiteral("длинный")); // no modification mark: nothing taken for typing
    }

    // "записать" saves back into the open file as Ctrl+S does.
    void saveButtonSavesIntoTheOpenFile()
    {
        const QString path = sampleCopy();
        QVERIFY(form_->openFile(path));
        typeLetters(459, QStringLiteral("я"));
        QTest::mouseClick(form_->findChild<QWidget *>(QStringLiteral("saveButton")), Qt::LeftButton);
        QCOMPARE(crossword::readCrossword(path).value().cells(459, crossword::CellTable::LETTER), QStringLiteral("я"));
        QVERIFY(!QFile::exists(QStringLiteral("crossword")));
    }

    // One row a file, named after it, so that a failure names the sample and a new file in the
    // folder is tested without a change here.
    void samplesOpenAndSaveToTheSameBytes_data()
    {
        QTest::addColumn<QString>("sample");
        for (const QString &path : samplePaths())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
    // sampleCopy() serves for its path alone here: the row's own sample then replaces what it
    // copied. If the check before saving finds problems in a sample, the recorded dialogs answer
    // with a save by default, so such files are written too.
    void samplesOpenAndSaveToTheSameBytes()
    {
        QFETCH(QString, sample);
        const QString path = sampleCopy(QStringLiteral("copy"));
        copyFile(sample, path);
        openByKeys(path);
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(dialogs_->errors, QStringList());
        QCOMPARE(bytesOf(path), bytesOf(sample));
    }

    // Saving without an open file writes "crossword" into the current folder but does not make it
    // the open one: the title is empty both before and after. In the table read back, column 0
    // holds the letter.
    void withNoFileOpenTheTitleStaysEmptyAndSavesWriteCrossword()
    {
        typeLetters(0, QStringLiteral("а"));
        QCOMPARE(shownTitle(), QString());
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(crossword::readCrossword(QStringLiteral("crossword")).value().cells(0, 0), QStringLiteral("а"));
        QCOMPARE(shownTitle(), QString());
    }

    void saveAsMakesTheNewFileTheOpenOne()
    {
        typeLetters(0, QStringLiteral("а"));
        dialogs_->savePath = QDir::current().filePath(QStringLiteral("урок"));
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QCOMPARE(shownTitle(), QStringLiteral("урок"));
        // The second letter is typed after the save, so it can reach «урок» only if the plain
        // Ctrl+S that follows writes to the name just chosen.
        typeLetters(1, QStringLiteral("б"));
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(crossword::readCrossword(dialogs_->savePath).value().cells(1, 0), QStringLiteral("б"));
        QVERIFY(!QFile::exists(QStringLiteral("crossword")));
    }

    // openOrStart() takes a missing file as the name of a new crossword and reports no error,
    // while the open command reports one, as fileThatCannotBeReadChangesNothing() checks. The
    // first Ctrl+S then creates the file under that name.
    void aNameNotYetTakenStartsANewCrosswordUnderIt()
    {
        QVERIFY(form_->openOrStart(QDir::current().filePath(QStringLiteral("осень"))));
        QVERIFY(dialogs_->errors.isEmpty());
        QCOMPARE(shownTitle(), QStringLiteral("осень"));
        typeLetters(0, QStringLiteral("а"));
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(crossword::readCrossword(QStringLiteral("осень")).value().cells(0, 0), QStringLiteral("а"));
        QVERIFY(!QFile::exists(QStringLiteral("crossword")));
    }

    // There is an unsaved letter, so a question would be due if a file were opened. None may come
    // when no path was chosen: the path is asked for first.
    void cancellingTheOpenDialogAsksNothing()
    {
        typeLetters(0, QStringLiteral("а"));
        openByKeys(QString());
        QVERIFY(dialogs_->closeQuestions.isEmpty());
        QCOMPARE(letterText(0), QStringLiteral("а"));
    }

    void fileThatCannotBeReadChangesNothing()
    {
        typeLetters(0, QStringLiteral("а"));
        // The typed letter counts as an unsaved change. Discard lets the open go past that
        // question and on to the read; the default Cancel could end it earlier, and no error would
        // be seen.
        dialogs_->answer = EditorDialogs::CloseAnswer::Discard;
        openByKeys(QDir::current().filePath(QStringLiteral("нет такого")));
        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY2(dialogs_->errors[0].contains(QStringLiteral("«")), qPrintable(dialogs_->errors[0]));
        QCOMPARE(letterText(0), QStringLiteral("а"));
        QCOMPARE(shownTitle(), QString());
    }

    // Unsaved changes are offered for saving first; "Отмена" opens nothing.
    void openingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<EditorDialogs::CloseAnswer>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("save") << EditorDialogs::CloseAnswer::Save << "школа" << true;
        QTest::newRow("discard") << EditorDialogs::CloseAnswer::Discard << "школа" << false;
        QTest::newRow("cancel") << EditorDialogs::CloseAnswer::Cancel << "" << false;
    }
    // No file is open when the letter is typed, so the question names "crossword", where a save
    // would go. Only the Save answer may leave that file behind, and after Cancel the title stays
    // empty because «школа» was not opened.
    void openingAsksAboutUnsavedChanges()
    {
        QFETCH(EditorDialogs::CloseAnswer, answer);
        const QString path = sampleCopy();
        typeLetters(0, QStringLiteral("а"));
        dialogs_->answer = answer;
        openByKeys(path);
        QCOMPARE(dialogs_->closeQuestions, QStringList{QStringLiteral("crossword")});
        QTEST(shownTitle(), "title");
        QTEST(QFile::exists(QStringLiteral("crossword")), "savedFirst");
    }

    // A new grid is a single undo step that covers letters, clue text and the open file's name.
    // After Ctrl+Z the title reads «школа*», with the mark, because the «я» it brings back was
    // discarded and never written to the file.
    void newGridAsksFirstAndUndoBringsTheFileBack()
    {
        const QString path = sampleCopy();
        QVERIFY(form_->openFile(path));
        const QString letter = letterText(0) + letterText(1) + letterText(20);
        typeLetters(459, QStringLiteral("я"));
        dialogs_->answer = EditorDialogs::CloseAnswer::Discard;
        press(Qt::CTRL | Qt::Key_N);
        QCOMPARE(dialogs_->closeQuestions, QStringList{QStringLiteral("школа")});
        QCOMPARE(shownTitle(), QString());
        QCOMPARE(pane()->toPlainText(), QString());
        QCOMPARE(letterText(459), QString());
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(shownTitle(), QStringLiteral("школа*"));
        QCOMPARE(letterText(459), QStringLiteral("я"));
        QCOMPARE(letterText(0) + letterText(1) + letterText(20), letter);
    }

    // Undo and redo go over the editor's steps wherever the focus is, box or pane.
    void undoAndRedoKeysWorkInTheBoxesAndThePane_data()
    {
        QTest::addColumn<QKeyCombination>("redo");
        QTest::newRow("Ctrl+Shift+Z") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << (Qt::CTRL | Qt::Key_Y);
    }
    // The steps are к, о, т and then the clue, which was typed in one go and counts as one step.
    // The first undo empties the pane and the second takes back т alone; clicking cell 5 in
    // between adds no step. Two redos bring back т, then the clue, in the order they were made.
    void undoAndRedoKeysWorkInTheBoxesAndThePane()
    {
        QFETCH(QKeyCombination, redo);
        typeLetters(0, QStringLiteral("кот"));
        pane()->setFocus();
        type(pane(), QStringLiteral("1. Зверь"));
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(pane()->toPlainText(), QString());
        QCOMPARE(QApplication::focusWidget(), pane());
        testing::clickBox(form_, letterAt(5));
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(letterText(2), QString());
        QCOMPARE(letterText(1), QStringLiteral("о"));
        press(redo);
        press(redo);
        QCOMPARE(letterText(2), QStringLiteral("т"));
        QCOMPARE(pane()->toPlainText(), QStringLiteral("1. Зверь"));
    }

    // «кот» lies across cells 0 to 2. The arrow moves down from its т and turns the typing
    // downwards, so «ок» completes «ток» below it. Cell 0 then starts word 1 across and cell 2
    // word 2 down, and the pane gets a heading for each direction with an empty clue under it.
    void numberingFillsTheNumbersAndTheClueFrame()
    {
        typeLetters(0, QStringLiteral("кот"));
        testing::clickBox(form_, letterAt(2));
        press(Qt::Key_Down);
        type(QApplication::focusWidget(), QStringLiteral("ок"));
        press(Qt::CTRL | Qt::Key_R);
        QCOMPARE(numberText(0), QStringLiteral("1"));
        QCOMPARE(numberText(2), QStringLiteral("2"));
        QCOMPARE(pane()->toPlainText(), QStringLiteral("По горизонтали:\n1. \n\nПо вертикали:\n2. \n"));
    }

    void checkBeforeSavingListsProblemsAndMaySaveAsTyped_data()
    {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("Записать") << true;
        QTest::newRow("Отмена") << false;
    }
    void checkBeforeSavingListsProblemsAndMaySaveAsTyped()
    {
        QFETCH(bool, saveAnyway);
        // The middle letter is the Ukrainian і, which is not in the Russian alphabet. Messages
        // count rows and columns from 1, so cell 1 is reported as column 2. Saving anyway keeps
        // the text as typed, down to the capital К.
        typeLetters(0, QStringLiteral("Кіт"));
        dialogs_->saveDespiteProblems = saveAnyway;
        QTest::mouseClick(form_->findChild<QWidget *>(QStringLiteral("saveButton")), Qt::LeftButton);
        QCOMPARE(dialogs_->problemQuestions.size(), 1);
        const QString &question = dialogs_->problemQuestions[0];
        for (const char *part : {"строка 1, столбец 2: этот ответ не ввести", "строка 1, столбец 1: слово"})
            QVERIFY2(question.contains(QString::fromUtf8(part)), qPrintable(question));
        QCOMPARE(QFile::exists(QStringLiteral("crossword")), saveAnyway);
        if (saveAnyway)
            QCOMPARE(crossword::readCrossword(QStringLiteral("crossword")).value().cells(0, 0), QStringLiteral("К"));
    }

    // Debian's dictionary and the teacher's words beside the file saved to, not
    // those of the folder the editor runs in.
    void checkBeforeSavingNamesAnswerTyposWithSuggestions()
    {
        QVERIFY(QDir::current().mkdir(QStringLiteral("класс")));
        // The list in the current folder holds the misspelling itself: if it were consulted,
        // «медвед» would pass as known and the expected message would be missing. The one in
        // «класс» has a capital letter, while the answer is typed in small ones, so a match must
        // ignore case.
        for (const auto &[path, word] : {std::pair{"words.txt", "медвед"}, std::pair{"класс/words.txt", "Бармалей"}}) {
            QFile list(QString::fromUtf8(path));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write(word);
        }
        typeLetters(0, QStringLiteral("медвед"));
        typeLetters(40, QStringLiteral("бармалей"));
        // Numbering comes before the save because the message names the answer by its number,
        // "слово 1 по горизонтали".
        press(Qt::CTRL | Qt::Key_R);
        dialogs_->savePath = QStringLiteral("класс/кроссворд");
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QCOMPARE(dialogs_->problemQuestions.size(), 1);
        const QString &question = dialogs_->problemQuestions[0];
        QVERIFY2(question.contains(QStringLiteral("\n\nстрока 1, столбец 1: слово 1 по горизонтали «медвед» — возможно, "
                                                  "опечатка; в словаре есть: медведь")),
                 qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("бармалей»")), qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("Орфография")), qPrintable(question));
        QVERIFY(QFile::exists(QStringLiteral("класс/кроссворд")));
    }

    // «Добавить в мои слова»: the unknown answers go into words.txt beside the file
    // saved to, made in UTF-8, and the save goes on; a second save asks nothing.
    void addingTheUnknownWordsWritesWordsTxtAndSaves()
    {
        QVERIFY(QDir::current().mkdir(QStringLiteral("класс")));
        typeLetters(0, QStringLiteral("онегин"));
        press(Qt::CTRL | Qt::Key_R);
        dialogs_->savePath = QStringLiteral("класс/роман");
        // The recorded dialogs choose to add the words only when the question offers it, so
        // `wordsOffered` is checked along with the outcome.
        dialogs_->addWords = true;
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QCOMPARE(dialogs_->problemQuestions.size(), 1);
        QCOMPARE(dialogs_->wordsOffered, QList<bool>{true});
        QVERIFY2(dialogs_->problemQuestions[0].contains(QStringLiteral("«Добавить в мои слова» допишет «онегин»")),
                 qPrintable(dialogs_->problemQuestions[0]));
        QVERIFY(QFile::exists(QStringLiteral("класс/роман")));
        QFile words(QStringLiteral("класс/words.txt"));
        QVERIFY(words.open(QIODevice::ReadOnly));
        QCOMPARE(words.readAll(), QStringLiteral("онегин\r\n").toUtf8());
        // Save as made «класс/роман» the open file, so this save looks at the words.txt beside it
        // again. The count stays at 1 because «онегин» is now a known word.
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(dialogs_->problemQuestions.size(), 1);
    }

    // Right button anywhere: every action with its key, after a box's or the
    // pane's own edit actions, whose own undo gives way to the editor's.
    void contextMenuListsEveryActionWithItsKey_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("own");
        QTest::newRow("a gap between the boxes") << "gap" << QStringList{};
        QTest::newRow("a button") << "showButton" << QStringList{};
        QTest::newRow("a letter box") << "box" << QStringList{QStringLiteral("Вставить\tCtrl+V"), QStringLiteral("Выделить всё\tCtrl+A")};
        QTest::newRow("the clue pane") << "cluePane" << QStringList{QStringLiteral("Вставить\tCtrl+V"), QStringLiteral("Выделить всё\tCtrl+A")};
    }
    void contextMenuListsEveryActionWithItsKey()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, own);
        // The edit actions of the boxes and the pane take their texts from Qt, so its Russian
        // translation has to be in place before the menu is built.
        QVERIFY(crossword::installQtRussian(*QCoreApplication::instance()));
        QWidget *target = form_;
        // Two pixels past the corner of the first letter box, where no box lies. This is the point
        // for the gap; the other rows replace it.
        QPoint at = testing::gridOf(form_)->boxRect(letterAt(0)).bottomRight() + QPoint(2, 2);
        if (where == QLatin1String("box")) {
            target = testing::clickBox(form_, letterAt(3));
            at = target->rect().center();
        } else if (where != QLatin1String("gap")) {
            target = form_->findChild<QWidget *>(where);
            // A scroll area such as the pane gets its mouse and menu events on its viewport, so
            // that is where a real right click would arrive.
            if (auto *edit = qobject_cast<QPlainTextEdit *>(target))
                target = edit->viewport();
            at = target->rect().center();
        } else {
            // The widget lying under that point is the target, as it would be for a real click, so
            // the position has to be turned into its coordinates.
            target = form_->childAt(at);
            at = target->mapFrom(form_, at);
        }
        const QStringList entries = menuAt(target, at);
        const QStringList actions{"Открыть…\tCtrl+O", "Записать\tCtrl+S", "Записать как…\tCtrl+Shift+S",
                                  "Новый кроссворд\tCtrl+N", "Отменить\tCtrl+Z", "Повторить\tCtrl+Shift+Z",
                                  "Пронумеровать\tCtrl+R", "Составить из списка слов\tCtrl+G",
                                  "Буква или номер клетки\tF2", "Печать…\tCtrl+P",
                                  "Опубликовать в каталог…\tCtrl+Shift+P", "Результаты класса…\t", "Настройки класса…\t",
                                  "Клавиши\tF1"};
        // The editor's actions must be the last entries, complete and in this order; what a box or
        // the pane adds stands before them and is looked for separately, by part of its text.
        QCOMPARE(entries.mid(entries.size() - actions.size()), actions);
        for (const QString &entry : own)
            QVERIFY2(!entries.filter(entry).isEmpty(), qPrintable(entries.join(u'|')));
        // Counts every entry that contains the word, so a second undo left over from the box or
        // the pane would make it 2.
        QCOMPARE(entries.filter(QStringLiteral("Отменить")).size(), 1);
    }

    // Nothing to undo: the menu shows the action off, and the key reaches no box's
    // own undo either.
    void undoIsOffUntilThereIsAStep()
    {
        // As the context menu shows it: greyed out when off.
        const auto isOn = [&](const QString &text) {
            for (QAction *action : form_->actions()) {
                if (action->text() == text)
                    return action->isEnabled();
            }
            // A text that no action has counts as off. The checks for "on" below guard against
            // that: each of the two actions has to be found enabled once.
            return false;
        };
        QVERIFY(!isOn(QStringLiteral("Отменить")) && !isOn(QStringLiteral("Повторить")));
        typeLetters(0, QStringLiteral("к"));
        QVERIFY(isOn(QStringLiteral("Отменить")));
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(letterText(0), QString());
        QVERIFY(!isOn(QStringLiteral("Отменить")) && isOn(QStringLiteral("Повторить")));
        testing::clickBox(form_, letterAt(0));
        type(QApplication::focusWidget(), QStringLiteral("м"));
        press(Qt::CTRL | Qt::Key_Z); // the box itself would bring back nothing else
        // By now the undo action is off again. The key must still be held back from the line edit,
        // whose own undo could put a letter back into the box.
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(letterText(0), QString());
    }

    void helpListsTheKeysInRussian()
    {
        press(Qt::Key_F1);
        QCOMPARE(dialogs_->notes.size(), 1);
        // Qt's standard undo keys on X11 include F14 beside Ctrl+Z, and the help must not pass
        // that on to the reader.
        QVERIFY2(!dialogs_->notes[0].contains(QStringLiteral("F14")), qPrintable(dialogs_->notes[0]));
        for (const char *line : {"Ctrl+O — Открыть", "Ctrl+Shift+Z, Ctrl+Y", "F2 — Буква или номер клетки",
                                 "Ctrl+G — Составить из списка слов", "Backspace", "Delete", "Tab"})
            QVERIFY2(dialogs_->notes[0].contains(QString::fromUtf8(line)), qPrintable(dialogs_->notes[0]));
    }

    void wordListIsLaidOutAndAFullGridReplacedOnlyWhenAgreed_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("agreed") << true;
        QTest::newRow("refused") << false;
    }
    void wordListIsLaidOutAndAFullGridReplacedOnlyWhenAgreed()
    {
        QFETCH(bool, agree);
        typeLetters(459, QStringLiteral("я"));
        pane()->setFocus();
        type(pane(), QStringLiteral("кот — Мурлычет\nтоп — Верхушка\nскобка — (\nа — Буква"));
        dialogs_->replaceGrid = agree;
        press(Qt::CTRL | Qt::Key_G);
        QCOMPARE(dialogs_->replaceQuestions, 1);
        QCOMPARE(letterText(459), agree ? QString() : QStringLiteral("я"));
        QCOMPARE(pane()->toPlainText().startsWith(QStringLiteral("По горизонтали:")), agree);
        QCOMPARE(dialogs_->notes.size(), agree ? 1 : 0);
        if (agree) {
            QVERIFY2(dialogs_->notes[0].contains(QStringLiteral("строка 4:")), qPrintable(dialogs_->notes[0]));
            press(Qt::CTRL | Qt::Key_Z);
            QCOMPARE(letterText(459), QStringLiteral("я"));
            QVERIFY(pane()->toPlainText().startsWith(QStringLiteral("кот — Мурлычет")));
        }
    }

    // The layout's note warns of a clue that gives its answer away; an English
    // list gets English headings in the pane.
    void aLayoutWarnsOfAClueGivingItsAnswerAway()
    {
        pane()->setFocus();
        type(pane(), QStringLiteral("кот — Кот мурлычет\nток — Течёт по проводам"));
        press(Qt::CTRL | Qt::Key_G);
        QCOMPARE(dialogs_->notes.size(), 1);
        // The answer is in small letters and the clue has a capital, so the comparison ignores
        // case, while the note quotes the clue's word as written.
        QVERIFY2(dialogs_->notes[0].contains(QStringLiteral("выдаёт ответ «кот»: в нём «Кот».")), qPrintable(dialogs_->notes[0]));
    }
    void anEnglishListGetsEnglishHeadings()
    {
        pane()->setFocus();
        type(pane(), QStringLiteral("cat — A pet\nact — A deed\ntea — A drink"));
        press(Qt::CTRL | Qt::Key_G);
        // No note means that all three words were placed and that no clue gave its answer away.
        QCOMPARE(dialogs_->notes, QStringList());
        const QString shown = pane()->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("Across:\n")) && shown.contains(QStringLiteral("\nDown:\n")), qPrintable(shown));
    }

    // A term's vocabulary, longer than the words a layout tries (and than the 128
    // the layout once held): laid out, the rest named, the pasted text one undo away.
    void aLongWordListIsLaidOutAndTheTextKept()
    {
        const QString letters = QStringLiteral("бвгдклмнпрстфхцчшщ");
        QString list;
        // Builds 200 different words of the shape consonant, о, consonant, а. The first consonant
        // runs through the 18 letters and the second moves on after each round: i = 0 gives
        // «боба», i = 19 gives «вова — слово 20». The second index ends at 199 / 18 = 11, well
        // inside the string.
        for (int i = 0; i < 200; ++i) {
            list += letters[i % letters.size()] + QStringLiteral("о") + letters[i / letters.size()]
                    + QStringLiteral("а — слово %1\n").arg(i + 1);
        }
        QApplication::clipboard()->setText(list);
        pane()->setFocus();
        press(Qt::CTRL | Qt::Key_V);
        press(Qt::CTRL | Qt::Key_G);
        QVERIFY(pane()->toPlainText().startsWith(QStringLiteral("По горизонтали:\n")));
        QCOMPARE(dialogs_->notes.size(), 1);
        QVERIFY2(dialogs_->notes[0].contains(QStringLiteral("» не вошло в кроссворд: ")), qPrintable(dialogs_->notes[0]));
        // The words left out are listed in the pane as well as in the note, so they can still be
        // found after the message is closed.
        QVERIFY(pane()->toPlainText().contains(QStringLiteral("\nНе вошли в кроссворд:\n")));
        press(Qt::CTRL | Qt::Key_Z);
        // The pasted text returns exactly, its last line end included, so the layout replaced it
        // in a single step.
        QCOMPARE(pane()->toPlainText(), list);
    }

    // A teacher's lesson: a word list pasted, laid out, a clue corrected, saved;
    // reopened as "gridmake FILE" does, a letter fixed, saved again. No number
    // box is touched.
    void teacherMakesACrosswordFromAWordList()
    {
        QApplication::clipboard()->setText(wordList());
        pane()->setFocus();
        press(Qt::CTRL | Qt::Key_V);
        press(Qt::CTRL | Qt::Key_G);
        // The grid is still empty, so there is nothing to ask about before it is filled.
        QCOMPARE(dialogs_->replaceQuestions, 0);
        QCOMPARE(dialogs_->notes, QStringList()); // every word found its place
        QVERIFY(pane()->toPlainText().startsWith(QStringLiteral("По горизонтали:\n")));

        // find() gives a cursor with the match selected. Setting it on the pane carries the
        // selection over, and the first typed letter replaces the old clue.
        QTextCursor clue = pane()->document()->find(QStringLiteral("Косолапый зверь"));
        QVERIFY(!clue.isNull());
        pane()->setTextCursor(clue);
        type(pane(), QStringLiteral("Верный друг"));
        press(Qt::CTRL | Qt::Key_S);
        QCOMPARE(dialogs_->problemQuestions, QStringList());
        QCOMPARE(dialogs_->errors, QStringList());
        const QString path = QDir::current().filePath(QStringLiteral("crossword"));
        const crossword::Crossword first = crossword::readCrossword(path).value();
        QVERIFY(first.clueText.contains(QStringLiteral("Верный друг")));
        QVERIFY(!first.clueText.contains(QStringLiteral("Косолапый зверь")));

        // A second window with dialogs of its own, opened beside the first. After the click below
        // the focus is in it, so the keys sent to the focus widget go to this one.
        EditorWindow reopened(std::make_unique<testing::RecordingDialogs>());
        reopened.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reopened));
        QVERIFY(reopened.openFile(path));
        QCOMPARE(reopened.windowHandle()->title(), QStringLiteral("crossword"));
        int cell = 0;
        // Ends at the first filled cell; there is one, because the layout placed every word.
        while (first.cells(cell, crossword::CellTable::LETTER).isEmpty())
            ++cell;
        // The new letter has to differ from the one there, or nothing would change and the title
        // would get no mark: «а» becomes «о», anything else becomes «а».
        const QString fixed = first.cells(cell, crossword::CellTable::LETTER) == QLatin1String("а")
                                  ? QStringLiteral("о") : QStringLiteral("а");
        type(testing::clickBox(&reopened, letterAt(cell)), fixed);
        QCOMPARE(reopened.windowHandle()->title(), QStringLiteral("crossword*"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(reopened.windowHandle()->title(), QStringLiteral("crossword"));

        // Comparing the whole crossword shows that the second save changed this one letter and
        // kept the other cells, the numbers and the clue text. The changed letter may well spoil a
        // word; the default answer to the question about problems saves it all the same.
        crossword::Crossword expected = first;
        expected.cells(cell, crossword::CellTable::LETTER) = fixed;
        QCOMPARE(crossword::readCrossword(path).value(), expected);
    }
};

// Unlike the path test, this one needs a running QApplication for its windows, focus and
// clipboard.
QTEST_MAIN(EditorCommandsTest)
#include "tst_editorcommands.moc"
