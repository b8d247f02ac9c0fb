// Which catalogue gridplay opens, and «Другой каталог…»: what the chooser then
// lists, in its title and its window, for the pupil, the user's choice and the school.
#include "cataloguedialog.h"
#include "chooserwindow.h"
#include "startcatalogue.h"
#include "windowtesting.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTimer>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// Each name in the folders made below gets this same one-cell crossword, with the letter «з» and
// the number 1, because these tests compare catalogue names and never the puzzles behind them.
const crossword::Crossword WINTER = crosswordOf({QStringLiteral("з")}, {{1, 1, QStringLiteral("1")}},
                                                QStringLiteral("1. Время года."));

// A catalogue folder `name` in `classes`, listing `names`.
QString makeCatalogue(const QTemporaryDir &classes, const QString &name, const QStringList &names)
{
    const QDir beside(classes.path());
    // One call makes both the catalogue folder and its "Crs". It has to come first, since neither
    // QFile nor the list it opens can create a missing folder.
    beside.mkpath(name + QStringLiteral("/Crs"));
    const QString folder = beside.filePath(name);
    QFile list(QDir(folder).filePath(QStringLiteral("list.txt")));
    if (!list.open(QIODevice::WriteOnly))
        qFatal("cannot write list.txt");
    // Every name ends with a line break, the last one too: «зима» and «лето» become
    // "зима\r\nлето\r\n" in UTF-8.
    list.write(names.join(QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8());
    for (const QString &entry : names)
        crossword::writeCrossword(QDir(folder).filePath(QStringLiteral("Crs/") + entry), WINTER);
    // Buffered bytes of the list reach the disk when `list` is destroyed on return, so a caller
    // may open the catalogue at once.
    return folder;
}

// Gives the names in the order the box shows them, so a comparison with the result checks the
// order of the list as well as its content.
QStringList listed(QWidget *chooser)
{
    auto *list = controlOf<QComboBox>(chooser, QStringLiteral("crosswordList"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// How the chooser looks, drawn at the same place whatever opened it.
QImage looks(QWidget *chooser)
{
    return chooser->grab().toImage();
}

} // namespace

// The tests share one process, so init() and cleanup() must take away the messages, windows and
// settings that a row leaves. The current folder is put back by the CrosswordFolder that each
// window test declares.
class StartCatalogueTest : public QObject {
    Q_OBJECT

    RecordingMessenger messenger_;
    // Takes the place of the user's real configuration folder, so that remembering a choice here
    // writes nothing into the settings of whoever runs the tests.
    QTemporaryDir userConfig_;
    QTemporaryDir systemConfig_;

    // QSettings looks for ORGANISATION/APPLICATION.conf below a system configuration folder, so
    // both parts must match the names used in cleanup().
    QString schoolFile() const { return QDir(systemConfig_.path()).filePath(QStringLiteral("crossword-kit/gridplay.conf")); }

    // The chooser a start opens in `candidates`' first catalogue, as gridplay's main does.
    QWidget *startIn(const CatalogueCandidates &candidates)
    {
        // openChooser() is given no folder, so the change must come before it. The candidates were
        // gathered by the caller while its own folder was still the current one. The new folder
        // stays current after the return.
        QDir::setCurrent(firstCatalogue(candidates));
        return openChooser(messenger_) ? shownWindow(QStringLiteral("ChooserWindow")) : nullptr;
    }

    // What the chooser of the described start looks like in `folder`, the current
    // folder, beside the chooser `shown` that the test opened.
    QImage looksOfStartIn(const QString &folder, QWidget *shown)
    {
        // Kept so that line by line the calling test goes on in the folder it had, whatever this
        // comparison opened.
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        if (!openChooser(messenger_))
            qFatal("no chooser");
        QWidget *chooser = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Two choosers of the same name are visible at this point. shownWindow() would return
            // whichever comes first, so the one the test already holds is passed over by its
            // pointer.
            if (widget->objectName() == QLatin1String("ChooserWindow") && widget->isVisible() && widget != shown)
                chooser = widget;
        }
        const QImage image = looks(chooser);
        // The picture is a copy and outlives the window. Removing the window leaves the test's own
        // chooser as the only one that a later shownWindow() can find.
        delete chooser;
        QDir::setCurrent(before);
        return image;
    }

private slots:
    // Before Qt reads either settings path, which it does once.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", userConfig_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", systemConfig_.path().toLocal8Bit());
        // The tests write the school's file with a plain QFile, which fails when the folder around
        // it is missing.
        QDir(systemConfig_.path()).mkpath(QStringLiteral("crossword-kit"));
    }
    // Runs before each data row as well, so a test can compare the whole list of messages and not
    // just its end.
    void init() { messenger_.messages.clear(); }
    void cleanup()
    {
        closeAllWindows();
        // clear() empties only the user's own file, not the system one behind it, which is why the
        // school's file is removed separately. The temporary object writes the change out when it
        // is destroyed at the end of the statement.
        QSettings(QSettings::UserScope, QStringLiteral("crossword-kit"), QStringLiteral("gridplay")).clear();
        QFile::remove(schoolFile());
    }

    void theFirstCatalogueOpens_data()
    {
        QTest::addColumn<QString>("catalogues"); // which of the four hold a list.txt
        QTest::addColumn<QString>("opened");
        QTest::newRow("the current folder first") << "current remembered school sample" << "current";
        QTest::newRow("then the user's choice") << "remembered school sample" << "remembered";
        QTest::newRow("then the school's") << "school sample" << "school";
        QTest::newRow("a choice whose catalogue went is passed over") << "school sample" << "school";
        QTest::newRow("then the sample") << "sample" << "sample";
        QTest::newRow("none: the current folder, to say what it lacks") << "" << "current";
    }
    void theFirstCatalogueOpens()
    {
        QFETCH(QString, catalogues);
        QFETCH(QString, opened);
        QTemporaryDir classes;
        QMap<QString, QString> place;
        for (const QString &which : {"current", "remembered", "school", "sample"}) {
            // The words are found as substrings, which works because none of the four names is
            // part of another. A name left out still gets a path, but no folder is made there:
            // with "school sample" the first two candidates lead nowhere and the third must win.
            place[which] = catalogues.contains(which) ? makeCatalogue(classes, which, {QStringLiteral("зима")})
                                                      : QDir(classes.path()).filePath(which);
        }
        // The fields are filled by position, so the order here has to follow the order of the
        // struct.
        const CatalogueCandidates candidates{place["current"], place["remembered"], place["school"], place["sample"]};
        QCOMPARE(firstCatalogue(candidates), place[opened]);
    }

    // The IT person's file, written by hand: every login without a choice of its own opens the class.
    void theSchoolsCatalogueOpensWhereTheMenuStarts()
    {
        CrosswordFolder home; // no list.txt: where the menu entry starts gridplay
        QTemporaryDir classes;
        const QString school = makeCatalogue(classes, QStringLiteral("5б"), {QStringLiteral("зима"), QStringLiteral("лето")});
        QFile file(schoolFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A key written before any section header is read by QSettings as a general one, so this
        // single line is a whole settings file.
        file.write("catalogue=" + school.toUtf8() + "\n");
        // Closing flushes the line to disk, which must happen before catalogueCandidates() reads
        // the settings.
        file.close();

        QWidget *chooser = startIn(catalogueCandidates());
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("кроссворд — 5б"));
        QCOMPARE(listed(chooser), (QStringList{QStringLiteral("зима"), QStringLiteral("лето")}));
        // A chooser reached through the school's setting must match, pixel for pixel, one started
        // inside that folder, so nothing in the window may depend on the way it was found.
        QCOMPARE(looks(chooser), looksOfStartIn(school, chooser));
        QVERIFY(messenger_.messages.isEmpty());
    }

    void aPupilsFolderWithListTxtStillComesFirst()
    {
        CrosswordFolder folder;
        folder.writeCatalogue(QStringList{QStringLiteral("осень")});
        QTemporaryDir classes;
        QFile file(schoolFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("catalogue=" + makeCatalogue(classes, QStringLiteral("5б"), {QStringLiteral("зима")}).toUtf8() + "\n");
        file.close();
        // The two catalogues list different names, so the check below tells which won: «осень» is
        // the current folder's, «зима» would be the school's.
        QWidget *chooser = startIn(catalogueCandidates());
        QVERIFY(chooser);
        QCOMPARE(listed(chooser), QStringList{QStringLiteral("осень")});
    }

    void theContextMenuOffersAnotherCatalogue()
    {
        CrosswordFolder folder;
        folder.writeCatalogue(QStringList{QStringLiteral("осень")});
        QVERIFY(openChooser(messenger_));
        QWidget *chooser = shownWindow(QStringLiteral("ChooserWindow"));
        QStringList entries;
        // Set before the event is sent, because nothing after sendEvent() turns an event loop: the
        // timer can fire only inside the loop of the open menu. If no menu opens, `entries` stays
        // empty and the comparison fails.
        QTimer::singleShot(0, this, [&entries] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions())
                entries << action->text() + u'\t' + action->shortcut().toString();
            // Ends the menu's loop, so that sendEvent() below can return.
            menu->close();
        });
        const QPoint at = controlOf(chooser, QStringLiteral("promptLabel"))->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, chooser->mapToGlobal(at));
        QApplication::sendEvent(chooser, &event);
        QCOMPARE(entries, QStringList{QStringLiteral("Другой каталог…\tCtrl+O")});
    }

    // Ctrl+O: a folder that is no catalogue is named and refused, a catalogue opens
    // in a chooser of its own and is the user's from then on.
    void anotherCatalogueIsCheckedOpenedAndRemembered_data()
    {
        QTest::addColumn<QString>("refused"); // made inside the folder chosen first
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder without list.txt") << "Crs" << "в ней нет файла «list.txt», это не каталог кроссвордов";
        QTest::newRow("list.txt a folder") << "list.txt" << "«list.txt» в ней — папка, а не файл";
    }
    void anotherCatalogueIsCheckedOpenedAndRemembered()
    {
        QFETCH(QString, refused);
        QFETCH(QString, told);
        CrosswordFolder data;
        QTemporaryDir classes;
        QDir::setCurrent(makeCatalogue(classes, QStringLiteral("5а"), {QStringLiteral("осень")}));
        const QString fifth = makeCatalogue(classes, QStringLiteral("5б"), {QStringLiteral("зима"), QStringLiteral("лето")});
        const QDir beside(classes.path());
        // Makes «пусто» and the entry inside it together. In the second row "пусто/list.txt" is
        // therefore a folder, so the name exists but cannot be read as a list.
        beside.mkpath(QStringLiteral("пусто/") + refused);
        const QString empty = beside.filePath(QStringLiteral("пусто"));
        QVERIFY(openChooser(messenger_));
        // Opening another catalogue may delete this chooser. The QPointer then becomes null, so
        // the later check can ask about it without touching a dead window.
        QPointer<QWidget> first = shownWindow(QStringLiteral("ChooserWindow"));
        first->activateWindow();
        // Qt matches a shortcut only in the active window, so Ctrl+O sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(first));

        QTest::keyClick(first, Qt::Key_O, Qt::ControlModifier);
        auto *dialog = first->findChild<CatalogueDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        // The dialog starts in the parent of the open catalogue, here the folder that holds both
        // «5а» and «5б». Canonical paths are compared because the temporary folder may be reached
        // through a symbolic link.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(beside).canonicalPath());
        dialog->selectFile(empty);
        dialog->accept();
        QCOMPARE(messenger_.messages,
                 QStringList{QStringLiteral("Каталог «%1» не открыть: %2.").arg(QDir::toNativeSeparators(empty), told)});
        // After a refusal the same dialog stays open with the old chooser behind it, and the next
        // choice is made in it without a second Ctrl+O.
        QVERIFY(dialog->isVisible());
        QCOMPARE(listed(first), QStringList{QStringLiteral("осень")});

        dialog->selectFile(fifth);
        dialog->accept();
        QWidget *second = shownWindow(QStringLiteral("ChooserWindow"));
        QVERIFY(second && second != first);
        QVERIFY(!first || !first->isVisible());
        QCOMPARE(second->windowTitle(), QStringLiteral("кроссворд — 5б"));
        QCOMPARE(listed(second), (QStringList{QStringLiteral("зима"), QStringLiteral("лето")}));
        QCOMPARE(looks(second), looksOfStartIn(fifth, second));
        // The one message is still the refusal from before, so opening «5б» added none.
        QCOMPARE(messenger_.messages.size(), 1);
        // Leaves no old chooser for shownWindow() to find at the next start. The remembered choice
        // survives, because cleanup() clears the settings only after the test.
        closeAllWindows();

        // The next start, from the menu, opens the choice before the school's catalogue.
        QFile file(schoolFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("catalogue=" + makeCatalogue(classes, QStringLiteral("6а"), {QStringLiteral("осень")}).toUtf8() + "\n");
        file.close();
        CrosswordFolder home;
        QWidget *next = startIn(catalogueCandidates());
        QVERIFY(next);
        QCOMPARE(next->windowTitle(), QStringLiteral("кроссворд — 5б"));
    }
};

QTEST_MAIN(StartCatalogueTest)
#include "tst_startcatalogue.moc"
