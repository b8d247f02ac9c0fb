/*
 * Presses the buttons and keys of the modal dialogs shown by MessageBoxDialogs and checks what
 * each call gives back. The dialog functions block until the dialog closes, so a test queues a
 * zero-delay timer first and calls the function after it. The timer fires inside the dialog's own
 * event loop, finds the dialog as the active modal widget, notes what it shows and then closes it.
 * Locals captured by reference carry those notes to the comparisons made once the call has
 * returned. Two tests need no such timer: they look at a box that is never run and at a file
 * dialog shown without blocking.
 */
#include "editordialogs.h"
#include "text/qtrussian.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace gridmake;
using Answer = EditorDialogs::CloseAnswer;

// QTest columns keep their values as metatypes, so the enum has to be declared before
// addColumn<Answer> is used. The macro specialises a Qt template and must therefore stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

namespace {

// Acts on the message box once it is open, as a person would.
void whenBoxOpens(std::function<void(QMessageBox *)> act)
{
    // Nothing happens until an event loop runs, so this has to be called before the blocking
    // dialog call. The function is copied into the timer because this call returns first; whatever
    // it captured by reference must live until the box has closed.
    QTimer::singleShot(0, [act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A missing box, or a modal widget of another type, ends the whole run at once. Returning
        // quietly would leave an open dialog waiting for input that is never sent.
        if (!box)
            qFatal("no message box is open");
        act(box);
    });
}

} // namespace

// QtTest runs the private slots as tests. A slot with a partner of the same name ending in _data
// runs once for each row the partner adds; the others run once.
class EditorDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void closePromptMapsEachButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("save") << QStringLiteral("Записать") << Answer::Save;
        QTest::newRow("do not save") << QStringLiteral("Не записывать") << Answer::Discard;
        QTest::newRow("cancel") << QStringLiteral("Отмена") << Answer::Cancel;
    }

    void closePromptMapsEachButton()
    {
        QFETCH(QString, button);
        QStringList captions;
        // The captions are gathered in a loop of their own, before any click, so the list is
        // complete whichever button ends the box.
        whenBoxOpens([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            for (QAbstractButton *b : box->buttons()) {
                // Buttons are found by their visible caption, which makes the wording part of the
                // test. A caption that matches no button leaves the box open, and the call below
                // does not return by itself.
                if (b->text() == button)
                    b->click();
            }
        });
        QTEST(MessageBoxDialogs().askSaveBeforeClose(nullptr, QStringLiteral("crossword")), "answer");
        QCOMPARE(captions.size(), 3);
    }

    // Qt's standard buttons in the interface's language.
    void standardButtonsAreRussian_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<QString>("caption");
        // These are the Cyrillic letters О and К, which look like the Latin ones but have other
        // code points, so an untranslated "OK" fails the comparison.
        QTest::newRow("OK, in Cyrillic letters") << QMessageBox::Ok << QStringLiteral("ОК");
        QTest::newRow("cancel") << QMessageBox::Cancel << QStringLiteral("Отмена");
        // The caption is compared with its mnemonic marker, so the ampersand belongs to the
        // expected text.
        QTest::newRow("yes") << QMessageBox::Yes << QStringLiteral("&Да");
    }
    void standardButtonsAreRussian()
    {
        QFETCH(QMessageBox::StandardButton, button);
        // The translation goes in before the box is built, because the standard captions are
        // looked up when the buttons are created. The box itself is never shown.
        QVERIFY(crossword::installQtRussian(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Warning, QString(), QString(), button);
        QTEST(box.button(button)->text(), "caption");
    }

    // Qt's file dialog writes sizes and dates in Russian too, whatever the
    // environment's locale (the tests run under C.UTF-8 or none).
    void fileDialogShowsSizesAndDatesInRussian()
    {
        crossword::installQtRussian(*QCoreApplication::instance());
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("crossword")));
        // 3000 bytes divided by 1024 give 2.9297, shown as 2,93 with a decimal comma. A round size
        // such as 1024 would show no separator to check.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(3000, 'x')) == 3000);
        // Closing flushes the bytes to disk, so the dialog finds the full size there.
        file.close();
        QFileDialog dialog(nullptr, QString(), folder.path());
        // A native dialog has no Qt child widgets, so the search for the tree view below would
        // find nothing. The option is set before the dialog is shown.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(view);
        // The file system model fills itself in the background, so the row count is polled while
        // events are processed. The folder is new and holds just the one file.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
        const QModelIndex row = view->model()->index(0, 0, view->rootIndex());
        // In Qt's file system model column 1 is the size and column 3 the time of the last change;
        // column 0, used for the row, is the name.
        const QString size = row.siblingAtColumn(1).data().toString();
        const QString date = row.siblingAtColumn(3).data().toString();
        QVERIFY2(size.startsWith(QStringLiteral("2,93 ")), qPrintable(size)); // English: "2.93 KiB"
        // Only the shape can be checked, since the time is that of the file just written. The
        // anchors rule out a trailing AM or PM, and the year must have four digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(date).hasMatch(),
                 qPrintable(date)); // English: "12/25/26 7:40 AM"
    }

    void errorBoxSaysOkInRussian()
    {
        QVERIFY(crossword::installQtRussian(*QCoreApplication::instance()));
        QStringList captions;
        whenBoxOpens([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            // The box is closed without looking for a caption, so wrong wording shows up as a
            // failed comparison instead of a box that stays open.
            box->accept();
        });
        MessageBoxDialogs().showError(nullptr, QStringLiteral("Не удалось записать файл «crossword»."));
        QCOMPARE(captions, QStringList{QStringLiteral("ОК")});
    }

    void escapeCancelsTheClose()
    {
        // The key goes to the box itself, not to a button, so this covers the box's own choice of
        // which answer Escape stands for.
        whenBoxOpens([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(MessageBoxDialogs().askSaveBeforeClose(nullptr, QStringLiteral("crossword")), Answer::Cancel);
    }

    // With unknown answers among the problems, a third button adds them to words.txt.
    void saveQuestionOffersAddingWords_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        // The answers travel as int, which QTest can already store and print, so this enum needs
        // no metatype declaration.
        QTest::newRow("add") << QStringLiteral("Добавить в мои слова") << int(EditorDialogs::SaveAnswer::AddWordsAndSave);
        QTest::newRow("save") << QStringLiteral("Записать") << int(EditorDialogs::SaveAnswer::Save);
        QTest::newRow("cancel") << QStringLiteral("Отмена") << int(EditorDialogs::SaveAnswer::Cancel);
    }
    void saveQuestionOffersAddingWords()
    {
        QFETCH(QString, press);
        QStringList captions;
        whenBoxOpens([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == press)
                    b->click();
            }
        });
        // The last argument, true, is what brings in the third button. The yes-or-cancel test
        // below passes false to the same function and expects two buttons.
        const auto answer = MessageBoxDialogs().askSaveDespiteProblems(nullptr, QStringLiteral("…"), true);
        QTEST(int(answer), "answer");
        QCOMPARE(captions.size(), 3);
    }

    // The check before a save, the layout over a full grid and a crossword
    // published already: the editor's word goes ahead, "Отмена" and Escape keep
    // things as they are.
    void yesOrCancelQuestionsMapTheirButtons_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        // Each pair holds a question's name and the caption of its agreeing button. The name also
        // selects the function to call in the test, so the two places must use the same strings.
        // Four questions with three ways to answer give twelve rows.
        const QList<std::pair<const char *, QString>> questions{{"save despite problems", QStringLiteral("Записать")},
                                                                {"replace the grid", QStringLiteral("Заменить")},
                                                                {"replace the published", QStringLiteral("Заменить")},
                                                                {"create the catalogue", QStringLiteral("Создать")}};
        for (const auto &[question, yes] : questions) {
            const QByteArray name = QByteArray(question) + ", ";
            QTest::newRow(name + "yes") << QString::fromLatin1(question) << yes << yes << true;
            QTest::newRow(name + "cancel") << QString::fromLatin1(question) << yes << QStringLiteral("Отмена") << false;
            QTest::newRow(name + "escape") << QString::fromLatin1(question) << yes << QStringLiteral("Escape") << false;
        }
    }
    void yesOrCancelQuestionsMapTheirButtons()
    {
        QFETCH(QString, question);
        QFETCH(QString, press);
        QStringList captions;
        QString text;
        whenBoxOpens([&](QMessageBox *box) {
            text = box->text();
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            // "Escape" is no button's caption, so in those rows the key closes the box and the
            // click loop below finds no match.
            if (press == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == press)
                    b->click();
            }
        });
        MessageBoxDialogs dialogs;
        const QString told = QStringLiteral("строка 1, столбец 1: …");
        // The name from the row picks the call, and "save despite problems" is the final fallback.
        // That call returns an enum, so it is reduced to a bool by counting Save alone as yes.
        const bool answer = question == QLatin1String("replace the grid") ? dialogs.askReplaceGrid(nullptr)
                            : question == QLatin1String("create the catalogue")
                                ? dialogs.askCreateCatalogue(nullptr, QStringLiteral("/srv/5б"))
                            : question == QLatin1String("replace the published")
                                ? dialogs.askReplacePublished(nullptr, told)
                                : dialogs.askSaveDespiteProblems(nullptr, told, false) == EditorDialogs::SaveAnswer::Save;
        QTEST(answer, "answer");
        QFETCH(QString, yes);
        // Both lists are sorted because the order of buttons in a box is a matter of layout, not
        // of what is tested here.
        captions.sort();
        QStringList expected{yes, QStringLiteral("Отмена")};
        expected.sort();
        QCOMPARE(captions, expected);
        // The catalogue question must build its text around the folder it was given. The two
        // questions that receive a finished text must show it unchanged, and the text for
        // replacing the grid is not compared.
        if (question == QLatin1String("create the catalogue"))
            QVERIFY2(text.startsWith(QStringLiteral("Каталога «/srv/5б» ещё нет. Создать его")), qPrintable(text));
        else if (question != QLatin1String("replace the grid"))
            QCOMPARE(text, told);
    }

    // Where the keys go first, what Enter gives, and «Опубликовать» only with both filled in.
    void publishDialogTakesTheTeachersKeys_data()
    {
        QTest::addColumn<QString>("offeredCatalogue");
        QTest::addColumn<QString>("offeredName");
        QTest::addColumn<QString>("typed");  // into the field with the focus, over its selected text
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("catalogue"); // given back; empty: nothing, Enter did not publish
        QTest::addColumn<QString>("name");
        // With a catalogue offered the focus starts in the name field. Its text is selected, so
        // typing "кот" replaces "crossword" instead of being added to it.
        QTest::newRow("the next crossword: its name typed over the offered one")
            << "/srv/5б" << "crossword" << "кот" << "nameField" << "/srv/5б" << "кот";
        // An empty catalogue takes the focus even though a name is offered; the typed "5б" fills
        // it and Enter then publishes with both values.
        QTest::newRow("the first time: the catalogue typed") << "" << "кот" << "5б" << "catalogueField" << "5б" << "кот";
        QTest::newRow("no catalogue: Enter publishes nothing") << "" << "кот" << "" << "catalogueField" << "" << "";
        QTest::newRow("no name: Enter publishes nothing") << "/srv/5б" << "" << "" << "nameField" << "" << "";
    }
    void publishDialogTakesTheTeachersKeys()
    {
        QFETCH(QString, offeredCatalogue);
        QFETCH(QString, offeredName);
        QFETCH(QString, typed);
        QString focused;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            QWidget *field = dialog ? dialog->focusWidget() : nullptr;
            if (!dialog || !field)
                qFatal("no publishing dialog");
            focused = field->objectName();
            // The letters are Cyrillic, so each is sent with its text spelled out. The key code is
            // the code point of the capital, as Qt does for letters: "к" goes out as key U+041A
            // with the text "к".
            for (QChar character : typed)
                QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(character.toUpper().unicode()),
                                    QString(character), Qt::NoModifier);
            QTest::keyClick(field, Qt::Key_Return);
            // A dialog still visible after Enter has refused to publish. Escape then closes it, so
            // that the blocking call returns and the row can be judged.
            if (dialog->isVisible())
                QTest::keyClick(field, Qt::Key_Escape);
        });
        const auto target = MessageBoxDialogs().askPublishTarget(nullptr, {offeredCatalogue, offeredName});
        QTEST(focused, "focused");
        QFETCH(QString, catalogue);
        // An empty catalogue in the row means that no target at all is expected, so the name is
        // compared only when there is one.
        QCOMPARE(target.has_value(), !catalogue.isEmpty());
        if (target) {
            QCOMPARE(target->catalogue, catalogue);
            QTEST(target->name, "name");
        }
    }

    // The name is asked only where results are recorded.
    void classSettingsDialogGivesWhatIsTicked_data()
    {
        QTest::addColumn<bool>("results"); // shown first
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("askNameEnabled"); // at first
        QTest::addColumn<QString>("given");       // results, ask-name, hints as 0 and 1
        QTest::newRow("results turned on, then the name") << false << QStringList{"results", "askName"} << false << "111";
        // Starting from results 1, name 0, hints 1, the first click gives 1, 1, 1. Turning results
        // off must clear the name too, which leaves 0, 0, 1.
        QTest::newRow("results turned off take the name away") << true << QStringList{"askName", "results"} << true
                                                               << "001";
        QTest::newRow("hints turned off") << true << QStringList{"hints"} << true << "100";
        QTest::newRow("the name cannot be ticked without results") << false << QStringList{"askName"} << false << "001";
    }
    void classSettingsDialogGivesWhatIsTicked()
    {
        QFETCH(bool, results);
        QFETCH(QStringList, clicks);
        bool askNameEnabled = false;
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                qFatal("no settings dialog");
            title = dialog->windowTitle();
            askNameEnabled = dialog->findChild<QCheckBox *>(QStringLiteral("askName"))->isEnabled();
            // Real mouse clicks are used because a disabled box ignores them, as the last row
            // needs; setting the check state in code would get past that.
            for (const QString &box : clicks)
                QTest::mouseClick(dialog->findChild<QCheckBox *>(box), Qt::LeftButton);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Сохранить"))
                    button->click();
            }
        });
        // The dialog starts from the row's results value, the name off and hints on, so a click on
        // hints turns them off.
        const auto chosen = MessageBoxDialogs().askClassSettings(nullptr, QStringLiteral("/srv/5б"), {results, false, true}).save;
        QCOMPARE(title, QStringLiteral("Настройки класса: 5б"));
        QTEST(askNameEnabled, "askNameEnabled");
        QVERIFY(chosen);
        const QString given = QStringLiteral("%1%2%3").arg(int(chosen->results)).arg(int(chosen->askName)).arg(int(chosen->hints));
        QTEST(given, "given");
    }

    void closePromptNamesTheFile()
    {
        QString text;
        whenBoxOpens([&](QMessageBox *box) {
            text = box->text();
            box->reject();
        });
        (void)MessageBoxDialogs().askSaveBeforeClose(nullptr, QStringLiteral("школа"));
        QVERIFY2(text.contains(QStringLiteral("«школа»")), qPrintable(text));
    }
};

// Widgets need a full QApplication, which this main creates. The moc output is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(EditorDialogsTest)
#include "tst_editordialogs.moc"
