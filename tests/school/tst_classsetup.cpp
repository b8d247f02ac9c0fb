// A teacher sets a class up in the editor: publishes into a catalogue typed by
// name, chooses the class settings, and pupils in gridplay see what was chosen.
#include "catalogue/catalogue.h"
#include "chooserwindow.h"
#include "classsettings.h"
#include "editortesting.h"
#include "resultsfolder.h"
#include "windowtesting.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

namespace {

using gridplay::testing::RecordingMessenger;
using gridplay::testing::controlOf;
using gridplay::testing::shownWindow;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void trigger(QWidget *window, const QString &text)
{
    for (QAction *action : window->actions()) {
        if (action->text() == text)
            action->trigger();
    }
}

QStringList listedIn(QWidget *chooser)
{
    auto *list = controlOf<QComboBox>(chooser, QStringLiteral("crosswordList"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// Plays the teacher's actions, one a turn of the event loop, each into what has
// the keys then: the open dialog's focused field, else `window`. An action is a
// key ("Ctrl+Shift+P", "Enter"), "type:TEXT", or "click:CAPTION" of a button;
// left() holds those not played yet.
class Teacher : public QObject {
public:
    Teacher(QWidget *window, QStringList actions) : window_(window), actions_(std::move(actions))
    {
        QTimer::singleShot(10, this, &Teacher::next);
    }
    QStringList left() const { return actions_; }

private:
    void next()
    {
        if (actions_.isEmpty())
            return;
        // A timer of its own for the next turn, since an action may open a dialog
        // whose own loop runs until a later action closes it.
        QTimer::singleShot(10, this, &Teacher::next);
        QWidget *dialog = QApplication::activeModalWidget();
        QWidget *target = dialog ? dialog->focusWidget() : window_.data();
        if (!target || (dialog && !dialog->isVisible()))
            return;
        // As a desktop gives the window the keys back once its dialogs close.
        if (!dialog && !window_->isActiveWindow()) {
            window_->activateWindow();
            return;
        }
        const QString action = actions_.takeFirst();
        if (action.startsWith(QLatin1String("type:"))) {
            for (QChar character : action.mid(5))
                QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(character.toUpper().unicode()),
                                    QString(character), Qt::NoModifier);
        } else if (action.startsWith(QLatin1String("click:"))) {
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                if (button->text() == action.mid(6))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        } else {
            const QKeySequence key(action);
            QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
        }
    }

    QPointer<QWidget> window_;
    QStringList actions_;
};

} // namespace

class ClassSetupTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QTemporaryDir data_;
    RecordingMessenger messenger_;
    std::unique_ptr<gridmake::testing::EditorInTemporaryFolder> editor_;

    gridmake::testing::RecordingDialogs *dialogs() const { return editor_->dialogs(); }
    gridmake::EditorWindow *form() const { return editor_->form(); }

    // The crossword "кот" typed in and saved in the editor's folder, then opened.
    void openCat()
    {
        QVERIFY(!crossword::writeCrossword(QDir::current().filePath(QStringLiteral("кот")),
                                           crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}},
                                                       QStringLiteral("1. Мурлычет.\r\n"))));
        QVERIFY(form()->openFile(QStringLiteral("кот")));
    }

    void publish(const QString &typed)
    {
        dialogs()->catalogueFolder = typed;
        QTest::keyClick(form(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // gridplay started in `catalogue`, as from the menu once the pupil chose it.
    QWidget *pupilsChooser(const QString &catalogue)
    {
        QDir::setCurrent(catalogue);
        return gridplay::openChooser(messenger_) ? shownWindow(QStringLiteral("ChooserWindow")) : nullptr;
    }

    // The first crossword of the chooser, opened with the keyboard.
    QWidget *openFirst(QWidget *chooser)
    {
        auto *list = controlOf<QComboBox>(chooser, QStringLiteral("crosswordList"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return shownWindow(QStringLiteral("PuzzleWindow"));
    }

private slots:
    // The home folder, where a catalogue typed by name goes the first time, and
    // the settings and progress of both programs, all thrown away afterwards.
    void initTestCase()
    {
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(home_.path()).filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    void init()
    {
        QSettings(QStringLiteral("crossword-kit"), QStringLiteral("gridmake")).clear();
        messenger_.messages.clear();
        editor_ = std::make_unique<gridmake::testing::EditorInTemporaryFolder>();
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }
    void cleanup()
    {
        editor_.reset();
        gridplay::testing::closeAllWindows();
        QDir(home_.path()).removeRecursively();
        QDir().mkpath(home_.path());
    }

    // Typed, asked once, created with its list and Crs, and what pupils open.
    void publishingIntoATypedNewCatalogue_data()
    {
        QTest::addColumn<QString>("before"); // a catalogue published to earlier, in the home folder; "" none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("made");   // in the home folder
        QTest::newRow("a name, the first time: in the home folder") << "" << "5б" << "5б";
        QTest::newRow("a name beside the last catalogue") << "классы/5а" << "5б" << "классы/5б";
        QTest::newRow("a path from the home folder") << "" << "~/Документы/литература/5б" << "Документы/литература/5б";
    }
    void publishingIntoATypedNewCatalogue()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, made);
        const QDir home(home_.path());
        openCat();
        if (!before.isEmpty()) {
            home.mkpath(before);
            publish(home.filePath(before));
            QCOMPARE(dialogs()->createQuestions, QStringList());
            dialogs()->notes.clear();
        }
        publish(typed);

        const QString folder = home.filePath(made);
        QCOMPARE(dialogs()->createQuestions, QStringList{folder});
        QCOMPARE(dialogs()->errors, QStringList());
        const auto listed = crossword::readCatalogue(QDir(folder).filePath(QStringLiteral("list.txt")));
        QVERIFY(listed);
        QCOMPARE(listed.value(), QStringList{QStringLiteral("кот")});
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("Crs/кот"))).isFile());
        const QString note = dialogs()->notes.value(0);
        QVERIFY2(note.contains(QStringLiteral("«Другой каталог…» (Ctrl+O) и папка «%1»").arg(native(folder))), qPrintable(note));

        QWidget *chooser = pupilsChooser(folder);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("кроссворд — 5б"));
        QCOMPARE(listedIn(chooser), QStringList{QStringLiteral("кот")});
    }

    void aDeclinedCatalogueIsNotMade()
    {
        openCat();
        dialogs()->createCatalogue = false;
        publish(QStringLiteral("5б"));
        QCOMPARE(dialogs()->createQuestions.size(), 1);
        QVERIFY(!QFileInfo::exists(QDir(home_.path()).filePath(QStringLiteral("5б"))));
        QCOMPARE(dialogs()->notes, QStringList());
        QCOMPARE(dialogs()->errors, QStringList());
    }

    // The next crossword: the catalogue offered as it was, nothing more asked.
    void theNextCrosswordGoesWhereTheLastWent()
    {
        openCat();
        publish(QStringLiteral("5б"));
        const QString folder = QDir(home_.path()).filePath(QStringLiteral("5б"));
        dialogs()->publishName = QStringLiteral("кот второй");
        publish(native(folder));
        QCOMPARE(dialogs()->catalogueStarts, (QStringList{QString(), native(folder)}));
        QCOMPARE(dialogs()->createQuestions.size(), 1);
        QCOMPARE(dialogs()->errors, QStringList());
        QCOMPARE(crossword::readCatalogue(QDir(folder).filePath(QStringLiteral("list.txt"))).value(),
                 (QStringList{QStringLiteral("кот"), QStringLiteral("кот второй")}));
    }

    // «Настройки класса…» writes the switches; gridplay asks the name, records and
    // offers hints as they say.
    void theSettingsAreWhatPupilsGet_data()
    {
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("askName");
        QTest::addColumn<bool>("hints");
        QTest::newRow("results, the name asked, hints") << true << true << true;
        QTest::newRow("results by login, no hints") << true << false << false;
        QTest::newRow("nothing recorded, hints") << false << false << true;
    }
    void theSettingsAreWhatPupilsGet()
    {
        QFETCH(bool, results);
        QFETCH(bool, askName);
        QFETCH(bool, hints);
        openCat();
        publish(QStringLiteral("5б"));
        const QString folder = QDir(home_.path()).filePath(QStringLiteral("5б"));
        dialogs()->classSettings = {classresults::ClassSettings{results, askName, hints}};
        trigger(form(), QStringLiteral("Настройки класса…"));
        QCOMPARE(dialogs()->settingsFolders, QStringList{folder});
        QCOMPARE(dialogs()->settingsShown.value(0).results, false);
        QCOMPARE(dialogs()->settingsShown.value(0).hints, true);
        QCOMPARE(dialogs()->errors, QStringList());

        QWidget *chooser = pupilsChooser(folder);
        QVERIFY(chooser);
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("nameField"));
        QCOMPARE(name != nullptr && name->isVisible(), askName);
        if (name)
            gridplay::testing::typeText(name, QStringLiteral("Маша"));
        QWidget *puzzle = openFirst(chooser);
        QVERIFY(puzzle);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle));
        auto *grid = gridplay::testing::gridOf(puzzle);
        QTest::keyClick(grid, Qt::Key_F4);
        QCOMPARE(grid->text(gridplay::testing::letterAt(0)), hints ? QStringLiteral("к") : QString());
        gridplay::testing::typeText(grid, QStringLiteral("о")); // a check of an empty grid is no attempt
        QTest::keyClick(controlOf<QPushButton>(puzzle, QStringLiteral("checkButton")), Qt::Key_Return);
        const auto records = classresults::readResultsFolder(QDir(folder).filePath(QStringLiteral("results"))).records;
        QCOMPARE(records.size(), results ? 1 : 0);
        if (askName)
            QCOMPARE(records.value(0).pupil, QStringLiteral("Маша"));
    }

    // «Другой каталог…» in the settings: the one chosen is shown and changed, the last one left.
    void theSettingsOfAnotherCatalogue()
    {
        openCat();
        publish(QStringLiteral("5б"));
        const QDir home(home_.path());
        const QString other = home.filePath(QStringLiteral("6а"));
        home.mkpath(QStringLiteral("6а/results"));
        QVERIFY(QFile(QDir(other).filePath(QStringLiteral("list.txt"))).open(QIODevice::WriteOnly));
        dialogs()->catalogueFolder = other;
        dialogs()->classSettings = {std::nullopt, classresults::ClassSettings{true, false, false}};
        trigger(form(), QStringLiteral("Настройки класса…"));
        QCOMPARE(dialogs()->settingsFolders, (QStringList{home.filePath(QStringLiteral("5б")), other}));
        QCOMPARE(dialogs()->settingsShown.value(1).results, true);
        QVERIFY(QFileInfo::exists(QDir(other).filePath(QStringLiteral("no-hints"))));
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("5б/no-hints"))));
    }

    // A folder chosen by mistake is told and gets no switch; the catalogue shown before is shown again.
    void theSettingsRefuseAFolderThatIsNoCatalogue()
    {
        openCat();
        publish(QStringLiteral("5б"));
        const QDir home(home_.path());
        home.mkpath(QStringLiteral("фото"));
        const QString photos = home.filePath(QStringLiteral("фото"));
        dialogs()->catalogueFolder = photos;
        dialogs()->classSettings = {std::nullopt, classresults::ClassSettings{true, false, false}};
        trigger(form(), QStringLiteral("Настройки класса…"));
        QCOMPARE(dialogs()->errors,
                 QStringList{QStringLiteral("Папка «%1»: в ней нет файла «list.txt», это не каталог кроссвордов.")
                                 .arg(QDir::toNativeSeparators(photos))});
        const QString catalogue = home.filePath(QStringLiteral("5б"));
        QCOMPARE(dialogs()->settingsFolders, (QStringList{catalogue, catalogue}));
        QCOMPARE(QDir(photos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QFileInfo::exists(QDir(catalogue).filePath(QStringLiteral("no-hints"))));
    }

    // The real dialogs, as the teacher meets them: a first crossword into a new class
    // catalogue, recording its results, in six actions; the next one to it in three
    // and the note's OK, the recording still ticked.
    void theTeachersActionsAreCounted()
    {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        for (const QString &name : {QStringLiteral("кот"), QStringLiteral("оса")})
            QVERIFY(!crossword::writeCrossword(QDir(folder.path()).filePath(name),
                                               crosswordOf({name}, {{1, 1, QStringLiteral("1")}}, ONE_CLUE)));
        gridmake::EditorWindow editor(std::make_unique<gridmake::MessageBoxDialogs>());
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QVERIFY(editor.openFile(QStringLiteral("кот")));
        const QString catalogue = QDir(home_.path()).filePath(QStringLiteral("5б"));
        {
            Teacher teacher(&editor, {"Ctrl+Shift+P", "type:5б", "click:Записывать результаты учеников", "Enter",
                                      "click:Создать", "Enter"});
            QTRY_VERIFY_WITH_TIMEOUT(teacher.left().isEmpty() && !QApplication::activeModalWidget(), 60000);
        }
        QCOMPARE(crossword::readCatalogue(QDir(catalogue).filePath(QStringLiteral("list.txt"))).value(),
                 QStringList{QStringLiteral("кот")});
        QVERIFY(classresults::readClassSettings(catalogue).results);

        QVERIFY(editor.openFile(QStringLiteral("оса")));
        {
            Teacher teacher(&editor, {"Ctrl+Shift+P", "type:Оса", "Enter", "Enter"});
            QTRY_VERIFY_WITH_TIMEOUT(teacher.left().isEmpty() && !QApplication::activeModalWidget(), 60000);
        }
        QCOMPARE(crossword::readCatalogue(QDir(catalogue).filePath(QStringLiteral("list.txt"))).value(),
                 (QStringList{QStringLiteral("кот"), QStringLiteral("Оса")}));
        QVERIFY(classresults::readClassSettings(catalogue).results);
    }

    // Refused in the editor; one written by hand is not opened, checked nor recorded.
    void aCrosswordWithoutALetterIsRefusedAndNeverPraised()
    {
        publish(QStringLiteral("5б"));
        QCOMPARE(dialogs()->errors.size(), 1);
        QVERIFY2(dialogs()->errors.value(0).startsWith(QStringLiteral("Кроссворд не опубликован: в сетке нет ни одной буквы")),
                 qPrintable(dialogs()->errors.value(0)));
        const QDir folder(QDir(home_.path()).filePath(QStringLiteral("5б")));
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        folder.mkpath(QStringLiteral("Crs"));
        folder.mkpath(QStringLiteral("results"));
        QFile list(folder.filePath(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("пусто\r\n");
        list.close();
        QVERIFY(!crossword::writeCrossword(folder.filePath(QStringLiteral("Crs/пусто")), crosswordOf({}, {}, ONE_CLUE)));
        QWidget *chooser = pupilsChooser(folder.path());
        QVERIFY(chooser);
        QVERIFY(!openFirst(chooser));
        QCOMPARE(messenger_.messages, QStringList{QStringLiteral("В кроссворде «пусто» нет ни одной буквы: разгадывать "
                                                                 "нечего. Выбери другой или попроси учителя его исправить.")});
        QVERIFY(chooser->isVisible());
        QCOMPARE(classresults::readResultsFolder(folder.filePath(QStringLiteral("results"))).records.size(), 0);
    }
};

QTEST_MAIN(ClassSetupTest)
#include "tst_classsetup.moc"
