/*
 * Checks how the settings of a class are kept as files and folders in its catalogue: how they are
 * read, how a change rewrites them, which changes are refused and which misnamed or misplaced
 * entries are pointed out. Each table row describes a catalogue as a list of names, which make()
 * builds in a fresh temporary folder before the function under test runs on it. Where files may
 * change, standing() lists them again in a like notation for comparison. given() turns a row's
 * texts into the optional switches that changeClassSettings() takes.
 */
#include "classsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace classresults;

namespace {

// Makes each item of `made` in `root`: "NAME" an empty file, "NAME/" a folder,
// "NAME>TARGET" a symbolic link, "NAME=TEXT" a file holding TEXT.
void make(const QDir &root, const QStringList &made)
{
    // Items are made in list order and only the "NAME/" form creates folders, so a folder has to
    // come before what stands in it: "results/", then "results/ask-name".
    for (const QString &item : made) {
        if (item.endsWith(u'/')) {
            QVERIFY(root.mkpath(item));
        } else if (item.contains(u'>')) {
            // The target is passed on as written, not joined to `root`, and need not exist:
            // "no-hints>nowhere" makes a dangling link.
            QVERIFY(QFile::link(item.section(u'>', 1), root.filePath(item.section(u'>', 0, 0))));
        } else {
            // Without "=" the first section is the whole item and the second is empty, which gives
            // the empty file; "results/a.csv=x" gives a file holding "x".
            QFile file(root.filePath(item.section(u'=', 0, 0)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(item.section(u'=', 1).toUtf8());
        }
    }
}

// What stands in `root` and below, "NAME/" for a folder, "NAME>" for a link, in name order.
QStringList standing(const QDir &root, const QString &under = {})
{
    QStringList found;
    const QDir dir(root.filePath(under));
    // QDir::System is what lets links leading nowhere into the list; without it a dangling
    // "no-hints" would go unseen. Hidden entries are not listed.
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // `under` ends with a slash, so names stay relative to `root` at any depth. The link test
        // has to come first, since isDir() follows a link to its folder.
        const QString name = under + info.fileName();
        if (info.isSymLink())
            found << name + u'>';
        else if (info.isDir())
            found << name + u'/' << standing(root, name + u'/');
        else
            found << name;
    }
    return found;
}

// A switch as a table row writes it: "" leaves it unchanged, "on" is true, and any other text,
// such as "off", is false.
std::optional<bool> given(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return value == QLatin1String("on");
}

// Taken once at the start, so that the folders a row makes and those it expects bear the same day,
// as in "results-2024-05-14".
const QString TODAY = QStringLiteral("results-%1").arg(QDate::currentDate().toString(Qt::ISODate));

} // namespace

// Qt Test runs each test slot once for every row of the slot of the same name ending in `_data`.
// Every run has its own QTemporaryDir, so no row sees another's files.
class ClassSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void switchesAreReadAsTheProgramsReadThem_data()
    {
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("askName");
        QTest::addColumn<bool>("hints");
        // The hints switch works the other way round: hints are on while "no-hints" is absent,
        // whereas the other two are off until their entry exists.
        QTest::newRow("a bare catalogue") << QStringList{} << false << false << true;
        QTest::newRow("results") << QStringList{"results/"} << true << false << true;
        QTest::newRow("results and ask-name") << QStringList{"results/", "results/ask-name"} << true << true << true;
        QTest::newRow("no-hints") << QStringList{"no-hints"} << false << false << false;
        QTest::newRow("ask-name beside list.txt asks nothing") << QStringList{"ask-name"} << false << false << true;
        QTest::newRow("results a file records nothing") << QStringList{"results"} << false << false << true;
    }
    void switchesAreReadAsTheProgramsReadThem()
    {
        QFETCH(QStringList, made);
        QTemporaryDir dir;
        make(QDir(dir.path()), made);
        const ClassSettings read = readClassSettings(dir.path());
        QTEST(read.results, "results");
        QTEST(read.askName, "askName");
        QTEST(read.hints, "hints");
    }

    void changesWriteTheSwitchFiles_data()
    {
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("results"); // "on", "off" or "" for unchanged
        QTest::addColumn<QString>("askName");
        QTest::addColumn<QString>("hints");
        QTest::addColumn<QStringList>("after");
        // `after` has to follow the order of standing(): by name, with a folder's contents right
        // after the folder.
        QTest::newRow("results on") << QStringList{} << "on" << "" << "" << QStringList{"results/"};
        QTest::newRow("results and ask-name on") << QStringList{} << "on" << "on" << ""
                                                 << QStringList{"results/", "results/ask-name"};
        QTest::newRow("hints off") << QStringList{} << "" << "" << "off" << QStringList{"no-hints"};
        QTest::newRow("hints on again") << QStringList{"no-hints"} << "" << "" << "on" << QStringList{};
        QTest::newRow("hints off twice") << QStringList{"no-hints"} << "" << "" << "off" << QStringList{"no-hints"};
        // Only names are compared, so the file made with "=x" is expected back without its text.
        QTest::newRow("ask-name off keeps the records")
            << QStringList{"results/", "results/ask-name", "results/Маша@pc.csv=x"} << "" << "off" << ""
            << QStringList{"results/", "results/Маша@pc.csv"};
        // "ask-name" does not count as a record: a folder holding nothing else is removed together
        // with it.
        QTest::newRow("results off without records removes the folder")
            << QStringList{"results/", "results/ask-name"} << "off" << "" << "" << QStringList{};
        QTest::newRow("results off keeps the records under the day")
            << QStringList{"results/", "results/Маша@pc.csv=x"} << "off" << "" << ""
            << QStringList{TODAY + "/", TODAY + "/Маша@pc.csv"};
        // The day's folder is already taken, so "results" becomes the one ending in "-2"; "a.csv"
        // stays where it was and the two sets are not mixed.
        QTest::newRow("results off twice in a day keeps both")
            << QStringList{TODAY + "/", TODAY + "/a.csv=x", "results/", "results/b.csv=x"} << "off" << "" << ""
            << QStringList{TODAY + "/", TODAY + "/a.csv", TODAY + "-2/", TODAY + "-2/b.csv"};
        // Were the file written through the link, "no-hints>" would still stand here, with a new
        // "nowhere" beside it.
        QTest::newRow("a link leading nowhere gives way to the file")
            << QStringList{"no-hints>nowhere"} << "" << "" << "off" << QStringList{"no-hints"};
        // Only an empty folder gives way; refusedChangesSayWhy() has the same change refused when
        // the folder holds a file.
        QTest::newRow("an empty folder gives way to the file")
            << QStringList{"no-hints/"} << "" << "" << "off" << QStringList{"no-hints"};
        QTest::newRow("hints on removes a link leading nowhere")
            << QStringList{"no-hints>nowhere"} << "" << "" << "on" << QStringList{};
        QTest::newRow("the lookalikes are left alone")
            << QStringList{"no-hints.txt"} << "" << "" << "off" << QStringList{"no-hints", "no-hints.txt"};
    }
    void changesWriteTheSwitchFiles()
    {
        QFETCH(QStringList, made);
        QFETCH(QString, results);
        QFETCH(QString, askName);
        QFETCH(QString, hints);
        QTemporaryDir dir;
        const QDir root(dir.path());
        make(root, made);
        // The three switches go by position: results, ask-name, hints. They share one type, so a
        // swapped pair would still compile.
        const auto error = changeClassSettings(dir.path(), {given(results), given(askName), given(hints)});
        QVERIFY2(!error, error ? qPrintable(error->message()) : "");
        QTEST(standing(root), "after");
        // Rows that leave hints unchanged are skipped, as given() then holds no value to
        // dereference.
        if (!hints.isEmpty())
            QCOMPARE(readClassSettings(dir.path()).hints, *given(hints));
    }

    void refusedChangesSayWhy_data()
    {
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("askName");
        QTest::addColumn<QString>("hints");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ask-name without results") << QStringList{} << "" << "on" << ""
                                                  << "имя спрашивается, только когда результаты записываются";
        // The folder exists at the start, but the same change turns results off, so the two
        // requests contradict each other. The whole change is refused and "results/" must still
        // stand afterwards.
        QTest::newRow("ask-name while results go off") << QStringList{"results/"} << "off" << "on" << ""
                                                       << "имя спрашивается, только когда результаты записываются";
        QTest::newRow("a folder with files under no-hints") << QStringList{"no-hints/", "no-hints/x"} << "" << ""
                                                            << "off" << "под этим именем папка, и в ней что-то есть";
    }
    void refusedChangesSayWhy()
    {
        QFETCH(QStringList, made);
        QFETCH(QString, results);
        QFETCH(QString, askName);
        QFETCH(QString, hints);
        QTemporaryDir dir;
        make(QDir(dir.path()), made);
        // Taken before the call, to show that a refused change adds, removes or renames nothing.
        // File contents are not compared.
        const QStringList before = standing(QDir(dir.path()));
        const auto error = changeClassSettings(dir.path(), {given(results), given(askName), given(hints)});
        QVERIFY(error);
        QTEST(error->reason, "reason");
        QCOMPARE(standing(QDir(dir.path())), before);
    }

    void lookalikesAreNamed_data()
    {
        QTest::addColumn<QStringList>("made");
        // The "%1" in each sentence is filled with the temporary folder's path at the comparison,
        // as that path is known only then.
        QTest::addColumn<QStringList>("named"); // the start of each sentence, in order
        QTest::newRow("the switches themselves") << QStringList{"no-hints", "results/", "results/ask-name"} << QStringList{};
        QTest::newRow("an ending") << QStringList{"no-hints.txt"} << QStringList{"«%1/no-hints.txt» похож"};
        QTest::newRow("capitals") << QStringList{"No-Hints"} << QStringList{"«%1/No-Hints» похож"};
        QTest::newRow("an underscore") << QStringList{"no_hints"} << QStringList{"«%1/no_hints» похож"};
        QTest::newRow("a link leading nowhere") << QStringList{"no-hints>gone"}
                                                << QStringList{"«%1/no-hints» — символьная ссылка"};
        // Here the spelling is right and the place is wrong: "ask-name" belongs inside "results",
        // just as "no-hints" in a later row belongs beside it.
        QTest::newRow("ask-name beside list.txt") << QStringList{"ask-name"} << QStringList{"«%1/ask-name» похож"};
        QTest::newRow("ask-name spelled otherwise") << QStringList{"results/", "results/Ask-Name.txt"}
                                                    << QStringList{"«%1/results/Ask-Name.txt» похож"};
        QTest::newRow("no-hints among the results") << QStringList{"results/", "results/no-hints"}
                                                    << QStringList{"«%1/results/no-hints» похож"};
        QTest::newRow("Results with a capital") << QStringList{"Results/"} << QStringList{"«%1/Results» похож"};
        QTest::newRow("results a file") << QStringList{"results"} << QStringList{"«%1/results» — файл, а не папка"};
        QTest::newRow("pupils' files and kept results are no lookalikes")
            << QStringList{"results/", "results/Маша@pc.csv", TODAY + "/", "words.txt"} << QStringList{};
    }
    void lookalikesAreNamed()
    {
        QFETCH(QStringList, made);
        QFETCH(QStringList, named);
        QTemporaryDir dir;
        make(QDir(dir.path()), made);
        const QStringList found = lookalikeSwitches(dir.path());
        // Equal sizes keep found[i] within bounds below, and make a row with an empty `named`
        // demand that nothing is reported.
        QCOMPARE(found.size(), named.size());
        for (qsizetype i = 0; i < named.size(); ++i)
            QVERIFY2(found[i].startsWith(named[i].arg(dir.path())), qPrintable(found[i]));
    }
};

QTEST_APPLESS_MAIN(ClassSettingsTest)
#include "tst_classsettings.moc"
