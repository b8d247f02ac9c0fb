// The real gridplay as the menu or a command line starts it: which catalogue its
// chooser lists, or what it says before it ends. Driven by the helper it loads.
#include "windowtesting.h"

#include <QProcess>

using namespace gridplay::testing;

namespace {

// Two minutes for each row. When they run out, waitForFinished() returns false, the test fails and
// the destructor of QProcess kills the child.
constexpr int PATIENCE_MS = 120000; // the machine may be busy

// A catalogue `name` in `root` listing one crossword, `entry`.
QString makeCatalogue(const QDir &root, const QString &name, const QString &entry)
{
    root.mkpath(name + QStringLiteral("/Crs"));
    const QDir folder(root.filePath(name));
    QFile list(folder.filePath(QStringLiteral("list.txt")));
    if (!list.open(QIODevice::WriteOnly))
        qFatal("cannot write list.txt");
    list.write(entry.toUtf8() + "\r\n");
    // The entry's name differs from catalogue to catalogue while the puzzle is the same, so the
    // name alone shows which folder was opened.
    crossword::writeCrossword(folder.filePath(QStringLiteral("Crs/") + entry),
                              crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}}, ONE_CLUE));
    return folder.path();
}

// Writes a settings file with this one key, replacing an older file. The path decides whose
// setting it is: below "config" the user's, below "xdg" the school's.
void writeSetting(const QString &file, const QString &catalogue)
{
    // The folders around the file do not exist in a fresh root, and QFile would not make them.
    QDir().mkpath(QFileInfo(file).path());
    QFile settings(file);
    if (!settings.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings");
    settings.write("catalogue=" + catalogue.toUtf8() + "\n");
}

} // namespace

// Each row runs the program as a child process with its own environment and its own root folder,
// so no setting, window or current folder passes from one row to the next.
class StartProgramTest : public QObject {
    Q_OBJECT

private slots:
    void theCatalogueItOpens_data()
    {
        QTest::addColumn<QString>("started");  // "in 5б", "in home" (no list.txt), with "5б" as argument, ...
        QTest::addColumn<QStringList>("arguments"); // folders of `root`, or texts as given
        QTest::addColumn<QString>("user");     // the user's last choice; "" none
        QTest::addColumn<QString>("school");   // the school's catalogue; "" none
        QTest::addColumn<QString>("shown");    // what it printed first, ROOT standing for the folder
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the folder named")
            << "home" << QStringList{"5б"} << "6а" << "7в" << "chooser: кроссворд — 5б: кот пятого" << 0;
        QTest::newRow("the current folder with list.txt") << "5б" << QStringList{} << "6а" << "7в"
                                                          << "chooser: кроссворд — 5б: кот пятого" << 0;
        QTest::newRow("from the menu: the user's choice") << "home" << QStringList{} << "6а" << "7в"
                                                          << "chooser: кроссворд — 6а: кот шестого" << 0;
        QTest::newRow("from the menu: the school's") << "home" << QStringList{} << "" << "7в"
                                                     << "chooser: кроссворд — 7в: кот седьмого" << 0;
        QTest::newRow("a choice since removed: the school's") << "home" << QStringList{} << "удалён" << "7в"
                                                              << "chooser: кроссворд — 7в: кот седьмого" << 0;
        QTest::newRow("a folder named that is no catalogue")
            << "home" << QStringList{"home"} << "" << "7в"
            << "message: Каталог «ROOT/home» не открыть: в ней нет файла «list.txt», это не каталог кроссвордов." << 1;
        QTest::newRow("a folder named that is not there")
            << "home" << QStringList{"нет"} << "" << "" << "message: Каталог «ROOT/нет» не открыть: такой папки нет." << 1;
        QTest::newRow("two folders") << "home" << QStringList{"5б", "6а"} << "" << ""
                                     << "message: Запуск: gridplay [КАТАЛОГ] — папка со списком list.txt." << 1;
    }
    void theCatalogueItOpens()
    {
        QFETCH(QString, started);
        QFETCH(QStringList, arguments);
        QFETCH(QString, user);
        QFETCH(QString, school);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QDir root(dir.path());
        makeCatalogue(root, QStringLiteral("5б"), QStringLiteral("кот пятого"));
        makeCatalogue(root, QStringLiteral("6а"), QStringLiteral("кот шестого"));
        makeCatalogue(root, QStringLiteral("7в"), QStringLiteral("кот седьмого"));
        // Has no list.txt, so a start from here has to look further than the current folder.
        root.mkpath(QStringLiteral("home"));
        // An empty text means that no file is written at all. «удалён» does write one, but its
        // path leads to a folder that was never made, as after a catalogue has been removed.
        if (!user.isEmpty())
            writeSetting(root.filePath(QStringLiteral("config/crossword-kit/gridplay.conf")), root.filePath(user));
        if (!school.isEmpty())
            writeSetting(root.filePath(QStringLiteral("xdg/crossword-kit/gridplay.conf")), root.filePath(school));
        QStringList given;
        // Arguments become absolute paths, «5б» turning into ROOT/5б, so they mean the same folder
        // whatever the program's working directory is.
        for (const QString &argument : arguments)
            given << root.filePath(argument);

        QProcess program;
        // Starts from the environment of the test run, so that library paths and the like are
        // kept, and then replaces only the variables below.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // This folder and the next must be the ones the settings were written to above. With all
        // three XDG folders inside the root, the program does not use the settings or data of the
        // person running the tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.filePath(QStringLiteral("xdg")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        // The dynamic loader puts this library into the program before its other libraries, which
        // lets the unchanged program be driven from within.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GRIDPLAY_DRIVER));
        environment.insert(QStringLiteral("GRIDPLAY_DRIVE"), QStringLiteral("show"));
        // AddressSanitizer stops a program when its runtime is not the first library loaded, and
        // the preloaded helper comes before it. The option is added behind those already set, and
        // an unset variable gives just ":verify_asan_link_order=0".
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(root.filePath(started));
        // Warnings of the program go straight to the error output of the test, so the text read
        // below holds standard output alone.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(GRIDPLAY_PROGRAM), given);
        QVERIFY(program.waitForFinished(PATIENCE_MS));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        // Only the first line counts. The rows are written before the temporary folder exists, so
        // ROOT is replaced here: "ROOT/home" becomes the real path of "home".
        QCOMPARE(out.section(u'\n', 0, 0), QString(shown).replace(QStringLiteral("ROOT"), dir.path()));
        // QTEST takes the expected value from the row's "exitCode" column itself, which is why it
        // is not fetched above.
        QTEST(program.exitCode(), "exitCode");
    }
};

// This process opens no window, so it needs no display and no QApplication.
QTEST_GUILESS_MAIN(StartProgramTest)
#include "tst_startprogram.moc"
