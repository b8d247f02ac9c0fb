// The program as a teacher runs it: arguments in, exit status, stdout, stderr out.

#include "fixture.h"
#include "utf8text.h"

#include "catalogue/catalogue.h"
#include "crossword/crosswordfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <sys/stat.h>

namespace {

using CellPairs = QMap<int, QStringList>; // cell index -> [letter, number]

// A list of one element: braces around a single QJsonArray would copy it instead.
QJsonArray arrayOf(const QJsonValue &only)
{
    QJsonArray array;
    array.append(only);
    return array;
}

// A one-word ipuz crossword with the answer `answer` (three letters).
QByteArray ipuzFile(const char *answer, const QString &clue = n("Зверь"))
{
    // Each QChar becomes one cell of the solution, which fits the Latin, Cyrillic and Greek
    // letters used here. The width below is fixed at 3, so an answer of another length would
    // contradict the dimensions.
    const QString letters = QString::fromUtf8(answer);
    QJsonArray solution;
    for (const QChar letter : letters)
        solution.append(QString(letter));
    // In "puzzle" the 1 is the number in the first cell and each 0 is a cell without a number; the
    // clue under "Across" refers to that 1.
    const QJsonObject object{
        {n("version"), n("http://ipuz.org/v2")},
        {n("kind"), QJsonArray{n("http://ipuz.org/crossword#1")}},
        {n("dimensions"), QJsonObject{{n("width"), 3}, {n("height"), 1}}},
        {n("puzzle"), arrayOf(QJsonArray{1, 0, 0})},
        {n("solution"), arrayOf(solution)},
        {n("clues"), QJsonObject{{n("Across"), arrayOf(QJsonArray{1, clue})}}},
    };
    return QJsonDocument(object).toJson();
}

// One record is a cell with neither letter nor number. A whole grid has 460, so callers add up
// their records to that number, or stay below it on purpose.
QByteArray emptyRecords(int count)
{
    return QByteArray("\"\",\"\"\r\n").repeated(count);
}

// The default exit code of -1 is returned for a program that crashed, hung or did not start. No
// test expects -1, so such a run fails the first comparison of its exit code.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `dictionaryPath`, when given, is the hunspell dictionary folder the program sees.
Run runProgram(const QString &folder, const QStringList &arguments, bool headless = false,
               const QString &dictionaryPath = {})
{
    QProcess process;
    // Relative names in the arguments, and commands that default to the current folder, refer to
    // this folder.
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (headless) {
        // Without these the program finds neither a display nor a chosen Qt platform, as on a
        // server or in a cron job.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
    }
    // Tests for null, not for empty: the default argument is null and leaves the DICPATH of the
    // system as it is.
    if (!dictionaryPath.isNull())
        environment.insert(QStringLiteral("DICPATH"), dictionaryPath);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GRIDTOOL_PROGRAM), arguments);
    // The limit turns a command that waits forever, for instance on a FIFO with no writer, into a
    // failed test. On return the QProcess destructor kills a program that is still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// QVERIFY returns from this function only, so after a failure the caller goes on, though the test
// is already marked as failed. mkfifo also fails when the path exists, so each FIFO is made once.
void makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
}

} // namespace

// The tests share one folder, filled by initTestCase and examined once more by cleanupTestCase. Qt
// Test runs the slots in the order they are declared and the rows in the order they are added, and
// some rows change the folder for later ones, so moving a test or a row can change its result.
class ProgramTest : public QObject {
    Q_OBJECT

private:
    // Is the working directory of the programs started and is deleted with the test object,
    // together with all they wrote.
    QTemporaryDir dir_;
    QString path(const QString &relative) const { return dir_.filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        writeCrosswordFile(path(n("crossword")), soundCrossword());
        // A word without a number: it can be published, but with a warning. It is also the file
        // the link ссылка leads to, and its bytes are compared again at the end.
        writeCrosswordFile(path(n("faulty")), crosswordOf({n("Кот")}, {}, ONE_CLUE));
        writeCrosswordFile(path(n("без букв")), crosswordOf({}, {}, ONE_CLUE));
        writeBytes(path(n("класс/list.txt")), cp1251(n("лес\r\n")));
        writeCrosswordFile(path(n("класс/Crs/лес")), soundCrossword());
        // Lists two crosswords and gets one, so that нет stays missing.
        writeBytes(path(n("плохой/list.txt")), cp1251(n("лес\r\nнет\r\n")));
        writeBytes(path(n("настройки/list.txt")), cp1251(n("лес\r\n")));
        writeBytes(path(n("похожий/list.txt")), cp1251(n("лес\r\n")));
        writeBytes(path(n("похожий/No-Hints")), {});
        writeCrosswordFile(path(n("плохой/Crs/лес")), soundCrossword());
        // Two attempts by one pupil, the first with 3 errors and the second without any: the
        // report has to say that it was solved on the second.
        writeBytes(path(n("класс/results/ivanov@pc-1.csv")),
                   n("время,кроссворд,попытка,ошибок,решён,ученик,компьютер\n"
                     "2024-05-14T10:01:00+03:00,лес,1,3,нет,ivanov,pc-1\n"
                     "2024-05-14T10:05:00+03:00,лес,2,0,да,ivanov,pc-1\n").toUtf8());
        writeBytes(path(n("длинный/list.txt")), cp1251(n("лес\r\n")));
        // The name of 40000 letters is longer than the 32767 characters a spreadsheet cell can
        // hold.
        writeBytes(path(n("длинный/results/p@pc-1.csv")),
                   (n("2024-05-14T10:01:00+03:00,лес,1,0,да,") + QString(40000, u'я') + n(",pc-1\n")).toUtf8());
        // The grid has кот across and оса down from its second letter, so the clues have both
        // headings; the export and import test needs both directions.
        writeCrosswordFile(path(n("списки")), crosswordOf({n("кот"), n(".с."), n(".а.")}, {{1, 1, n("1")}, {1, 2, n("2")}},
                                                          n("По горизонтали:\r\n1. Мурлычет.\r\n\r\nПо вертикали:\r\n2. Жалит.")));
        // The Windows-1251 encoding matters here: a later row adds a word with letters that it
        // cannot hold.
        writeBytes(path(n("кодировка/words.txt")), cp1251(n("Кощей\r\n")));
        writeBytes(path(n("кот.ipuz")), ipuzFile("КОТ"));
        // With the next two lines, three answers for import to tell apart: all Latin, Latin with a
        // Cyrillic А in the middle, and one with a Greek letter that Windows-1251 lacks.
        writeBytes(path(n("cat.ipuz")), ipuzFile("CAT"));
        writeBytes(path(n("смесь.ipuz")), ipuzFile("CАT"));
        writeBytes(path(n("греческий.ipuz")), ipuzFile("кωт"));
        // The JSON text ends in a closing brace and a line end, so cutting three bytes leaves the
        // outermost object open.
        writeBytes(path(n("сломанный.ipuz")), ipuzFile("КОТ").chopped(3));
        // Special files, which no command may wait on or replace.
        makeFifo(path(n("канал")));
        // Here the list itself is the FIFO, while in клубок the list is an ordinary file and the
        // crossword it names is the FIFO; the two are opened at different points of a check.
        makeFifo(path(n("трубный/list.txt")));
        writeBytes(path(n("клубок/list.txt")), cp1251(n("канал\r\n")));
        makeFifo(path(n("клубок/Crs/канал")));
        // An output written through this link would replace faulty, which cleanupTestCase would
        // notice.
        QVERIFY(QFile::link(path(n("faulty")), path(n("ссылка"))));
        // кот and оса cross at "о"; луг shares no letter with either, so it cannot be placed.
        writeBytes(path(n("слова.txt")), n("кот — Мурлычет\nоса — Жалит\nлуг — Там пасутся коровы\n").toUtf8());
        // The second answer has a digit in it, so one of the two lines is faulty.
        writeBytes(path(n("ошибки.txt")), n("кот — Мурлычет\nкот1 — Тоже кот\n").toUtf8());
        writeBytes(path(n("опечатка.txt")), n("дом — Жильё\nмедвед — Лесной зверь\n").toUtf8());
        // No letter of the first three animals is in the other three.
        writeBytes(path(n("звери.txt")), n("кот — Мурлычет\nзаяц — Косой\nкит — Плавает\nзмея — Ползает\n"
                                           "тигр — Полосатый\nпума — Горная кошка\n").toUtf8());
        // These three cross easily and have no Cyrillic letter, so the list is taken as English.
        writeBytes(path(n("english.txt")), n("cat — A pet\nact — A deed\ntea — A drink\n").toUtf8());
        writeBytes(path(n("выдаёт.txt")), n("оса — Жалит\nлиса — Рыжая лиса живёт в лесу\n").toUtf8());
        writeBytes(path(n("литература.txt")),
                   n("Онегин — Герой романа\nЦаревна-Лебедь — Героиня сказки\nГвидон — Князь\n").toUtf8());
        writeBytes(path(n("utf16.txt")), QByteArray("\xFF\xFE") + QByteArray("k\0o\0t\0"));
        writeBytes(path(n("орфография/list.txt")), cp1251(n("звери\r\n")));
        // A listed crossword whose name a page would take, kept elsewhere through a link.
        writeBytes(path(n("ссылочный/list.txt")), cp1251(n("лес.html\r\n")));
        writeCrosswordFile(path(n("чужие/лес.html")), soundCrossword());
        QDir().mkpath(path(n("ссылочный/Crs")));
        // Crs holds a link instead of the file, so the folder to protect is found by following the
        // link, not by looking at the catalogue's own path.
        QVERIFY(QFile::link(path(n("чужие/лес.html")), path(n("ссылочный/Crs/лес.html"))));
        writeBytes(path(n("орфография/words.txt")), cp1251(n("Лукоморье\r\n")));
        // Two misspellings in different places: медвед is an answer, заиц is in the third line of
        // the clue text. лукоморье is covered by the words.txt written just above.
        writeCrosswordFile(path(n("орфография/Crs/звери")),
                           crosswordOf({n("медвед"), n(""), n("лукоморье")}, {{1, 1, n("1")}, {3, 1, n("2")}},
                                   n("По горизонтали:\r\n1. Лесной зверь\r\n2. Там дуб зелёный, там заиц\r\n")));
        // These catalogues start with words.txt and no list.txt, so add has to create the list.
        for (const char *catalogue : {"публикация/words.txt", "без словаря/words.txt"})
            writeBytes(path(n(catalogue)), cp1251(n("Лукоморье\r\n")));
    }

    // Teachers publishing into one catalogue at once: every name gets in, or the
    // one that does not says so and fails.
    void concurrentAddsLoseNoEntry()
    {
        constexpr int COUNT = 20;
        const QString folder = path(n("общий"));
        writeBytes(folder + n("/list.txt"), cp1251(n("лес\r\n")));
        // A QProcess can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QProcess>> processes;
        // All are started before any is waited for; waiting in this loop would run them one after
        // another and test nothing about the lock.
        for (int i = 0; i < COUNT; ++i) {
            auto process = std::make_unique<QProcess>();
            process->setWorkingDirectory(dir_.path());
            process->start(QStringLiteral(GRIDTOOL_PROGRAM), {n("add"), n("crossword"), n("имя %1").arg(i), folder});
            processes.push_back(std::move(process));
        }
        // Starts with the entry already listed and grows by the names whose program reported
        // success. A name lost in spite of exit code 0 would make the lists differ.
        QStringList expected{n("лес")};
        for (int i = 0; i < COUNT; ++i) {
            QProcess &process = *processes[i];
            QVERIFY(process.waitForFinished(60000));
            const QString err = QString::fromUtf8(process.readAllStandardError());
            if (process.exitCode() == 0) {
                QCOMPARE(err, QString());
                expected.append(n("имя %1").arg(i));
            } else {
                // The one accepted reason for a failure is that another program held the list.
                QVERIFY2(err.contains(n("список меняет другая программа")), qPrintable(err));
            }
        }
        const auto listed = crossword::readCatalogue(folder + n("/list.txt"));
        QVERIFY(listed.ok());
        QStringList names = listed.value();
        // The order in which programs get the lock is not fixed, so both lists are sorted before
        // they are compared.
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        // The wait for the lock is long enough for all on an idle machine; a busy
        // one may turn some away, each saying so.
        if (expected.size() < COUNT + 1)
            qInfo("%lld of %d adds waited too long for the lock", COUNT + 1 - expected.size(), COUNT);
        // At least one add must have succeeded; otherwise a program that refused every add would
        // pass.
        QVERIFY(expected.size() > 1);
        // A lock file left behind would be in the way of the next change to the list.
        QVERIFY(!QFileInfo::exists(folder + n("/list.txt.lock")));
    }

    // add waits up to 5 s for another program's change of the list, as its help says.
    void addWaitsForTheListsLock_data()
    {
        QTest::addColumn<int>("heldMs"); // 0: held until add has finished
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("listed");
        // Two seconds are well inside the wait, so the add has to succeed once the lock is
        // released.
        QTest::newRow("released after 2 s: added") << 2000 << 0 << QStringList{n("лес"), n("поле")};
        QTest::newRow("held past the wait: refused") << 0 << 1 << QStringList{n("лес")};
    }
    void addWaitsForTheListsLock()
    {
        QFETCH(int, heldMs);
        QFETCH(int, exitCode);
        QFETCH(QStringList, listed);
        // The row's name is part of the path, so each row has a catalogue of its own and finds the
        // list with one entry.
        const QString folder = path(n("замок/") + QString::fromUtf8(QTest::currentDataTag()));
        writeBytes(folder + n("/list.txt"), cp1251(n("лес\r\n")));
        // The test plays the other program by taking the lock under the file name that add uses.
        QLockFile other(folder + n("/list.txt.lock"));
        QVERIFY(other.tryLock());
        QProcess add;
        add.start(QStringLiteral(GRIDTOOL_PROGRAM), {n("add"), path(n("crossword")), n("поле"), folder});
        if (heldMs > 0) {
            // Blocks the test alone; add runs in its own process and meanwhile goes on waiting for
            // the lock.
            QThread::msleep(heldMs);
            other.unlock();
        }
        QVERIFY(add.waitForFinished(60000));
        // Releases the lock in the row that holds it past the wait. In the other row it is already
        // released, and a second unlock does nothing.
        other.unlock();
        const QString err = QString::fromUtf8(add.readAllStandardError());
        QCOMPARE(add.exitCode(), exitCode);
        if (exitCode != 0)
            QVERIFY2(err.contains(n("список меняет другая программа")), qPrintable(err));
        // Read after add has ended: the new name is there in one row, and the refused add has left
        // the list as it was in the other.
        const auto read = crossword::readCatalogue(folder + n("/list.txt"));
        QVERIFY(read.ok());
        QCOMPARE(read.value(), listed);
    }

    // A row names the cells worth checking and not all 460. The index is counted from 0 along rows
    // of 20, so 21 is row 2, column 2, and 459 is the last cell.
    void showJsonReadsAsTheSolver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CellPairs>("cells");
        QTest::addColumn<QString>("clues");
        // A filled last record shows that the records before it were counted right: one too many
        // or too few would move it away from index 459.
        const QByteArray last = cp1251(n("\"я\",\"9\"\r\n"));
        const CellPairs lastCell{{459, {n("я"), n("9")}}};
        QTest::newRow("the editor's file")
            << crossword::crosswordBytes(soundCrossword())
            << CellPairs{{0, {n("к"), n("1")}}, {1, {n("о"), n("2")}}, {21, {n("с"), QString()}}, {459, {QString(), QString()}}}
            << n("1. Мурлычет\r\n2. Жалит\r\n\r\n");
        // The first line has two records: 2 + 457 + 1 = 460. A reader that took one record per
        // line would go wrong here.
        QTest::newRow("several records a line")
            << cp1251(n("\"к\",\"1\",\"о\",\"2\"\r\n")) + emptyRecords(457) + last
            << CellPairs{{0, {n("к"), n("1")}}, {1, {n("о"), n("2")}}, {2, {QString(), QString()}}, {459, {n("я"), n("9")}}}
            << QString();
        // Lines ending in LF alone are accepted, and the clue text comes out with CR LF.
        QTest::newRow("LF only")
            << QByteArray("\"\",\"\"\n").repeated(459) + cp1251(n("\"я\",\"9\"\nА\nБ\n")) << lastCell << n("А\r\nБ\r\n");
        // After record 460 commas and quotes are plain text. The last line, "z", has no line end
        // in the file and gets one when read.
        QTest::newRow("bytes after the records, commas and quotes in them")
            << emptyRecords(459) + last + "x,\"y\"\r\n\r\nz" << lastCell << n("x,\"y\"\r\n\r\nz\r\n");
        // A comma inside quotes belongs to the field, so the first letter is "," and its number "
        // 5" with the blank kept.
        QTest::newRow("quoted commas and blanks")
            << cp1251(n("\",\",\" 5\"\r\n\"б\",\", \"\r\n")) + emptyRecords(457) + last
            << CellPairs{{0, {n(","), n(" 5")}}, {1, {n("б"), n(", ")}}, {459, {n("я"), n("9")}}} << QString();
        // Nothing is normalised: "Ё" stays a capital with its dots, and "01" keeps its zero.
        QTest::newRow("capitals and ё kept")
            << cp1251(n("\"Ё\",\"01\"\r\n")) + emptyRecords(458) + last << CellPairs{{0, {n("Ё"), n("01")}}} << QString();
        // The tab, the backslash and the quote must be escaped in JSON; parsing the output has to
        // give back the same characters.
        QTest::newRow("JSON escapes")
            << emptyRecords(459) + last + "\t\\ \"/\r\n" << lastCell << n("\t\\ \"/\r\n");
    }
    void showJsonReadsAsTheSolver()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(CellPairs, cells);
        QFETCH(QString, clues);
        // Each row overwrites the same file, so its name says nothing about the case.
        writeBytes(path(n("fixture")), bytes);
        const Run run = runProgram(dir_.path(), {n("show"), n("--json"), n("fixture")});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.endsWith('\n'));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray pairs = document.object().value(n("cells")).toArray();
        // All the cells are written, the empty ones as well, so a cell's position in the array is
        // its index in the grid.
        QCOMPARE(pairs.size(), 460);
        for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
            const QJsonArray pair = pairs.at(cell.key()).toArray();
            QCOMPARE(pair.size(), 2);
            // The parentheses keep the macro from splitting the braces at their comma. An expected
            // null string equals the empty string read from JSON.
            QCOMPARE((QStringList{pair.at(0).toString(), pair.at(1).toString()}), cell.value());
        }
        QCOMPARE(document.object().value(n("clues")).toString(), clues);
    }

    void showFailsWithTheSolversMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // written under that name unless empty
        QTest::newRow("a short file") << n("short") << emptyRecords(100);
        // 459 whole records and then a letter field without its number field: the last record does
        // not count as complete.
        QTest::newRow("half a record short") << n("half") << emptyRecords(459) + "\"\"";
        QTest::newRow("a missing file") << n("missing") << QByteArray();
        QTest::newRow("a folder") << n("класс") << QByteArray();
    }
    void showFailsWithTheSolversMessage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // Rows without bytes write nothing, so the missing file stays missing and the folder stays
        // a folder.
        if (!bytes.isEmpty())
            writeBytes(path(name), bytes);
        // The expected message comes from the reader itself, given the same absolute path as the
        // program, so the path named in the two messages agrees.
        const auto read = crossword::readCrossword(path(name));
        QVERIFY(!read.ok());
        // The empty form stands for plain text; both forms have to fail alike, with nothing on
        // stdout.
        for (const char *form : {"", "--json"}) {
            QStringList arguments{n("show"), path(name)};
            if (*form)
                arguments.append(n(form));
            const Run run = runProgram(dir_.path(), arguments);
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.out, QByteArray());
            // Equality, not a search: the message is the whole of stderr, with one line end.
            QCOMPARE(QString::fromUtf8(run.err), read.error().message() + QLatin1Char('\n'));
        }
    }

    void showTextHasGridNumbersAndClues()
    {
        // Three cases in one grid: a blank in place of a letter, which shows as "?", cells without
        // letters, which show as ".", and the number 5 in a cell without a letter.
        writeCrosswordFile(path(n("text")), crosswordOf({n("к т"), n("о..")}, {{1, 1, n("1")}, {2, 3, n("5")}}, n("Раз\r\nДва")));
        const Run run = runProgram(dir_.path(), {n("show"), n("text")});
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.contains(n("\n  1  к  ?  т  .")), qPrintable(out));
        QVERIFY2(out.contains(n("\n  2  о  .  .  .")), qPrintable(out));
        // Row 23 is the last one; its number is set to the same width as those of the first rows.
        QVERIFY2(out.contains(n("\n 23  .  .")), qPrintable(out));
        QVERIFY2(out.contains(n("«1»  строка 1, столбец 1\n")), qPrintable(out));
        QVERIFY2(out.contains(n("«5»  строка 2, столбец 3 (клетка без буквы)\n")), qPrintable(out));
        // The clue text has no final line end, but the output must end in one.
        QVERIFY2(out.endsWith(n("Вопросы:\nРаз\nДва\n")), qPrintable(out));
    }

    // A clue from another program's ipuz file holds what a terminal would obey:
    // imported, then shown, it reaches the terminal as codes, and so does every
    // other line gridtool prints of it.
    void terminalGetsNoControlCharacters_data()
    {
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QString>("shown"); // in show's text
        // The escape character alone is replaced. The "[31m" after it is printable and harmless to
        // a terminal without it, so it stays as text.
        QTest::newRow("a colour escape") << n("\u001b[31mКрасный") << n("1. U+001B[31mКрасный\n");
        QTest::newRow("the terminal's title") << n("\u001b]0;взлом\u0007Зверь") << n("1. U+001B]0;взломU+0007Зверь\n");
        QTest::newRow("an 8-bit control, the one Windows-1251 holds") << n("\u0098Зверь") << n("1. U+0098Зверь\n");
        // A CR between two words with no LF after it is not a line end, so it is shown as a code.
        QTest::newRow("a carriage return that would overwrite the line") << n("Кот\rПёс") << n("1. КотU+000DПёс\n");
    }
    void terminalGetsNoControlCharacters()
    {
        QFETCH(QString, clue);
        QFETCH(QString, shown);
        writeBytes(path(n("управляющий.ipuz")), ipuzFile("КОТ", clue));
        // The order matters: import writes the crossword that show and check then read.
        for (const QStringList &arguments : {QStringList{n("import"), n("управляющий.ipuz"), n("управляющий")},
                                             QStringList{n("show"), n("управляющий")},
                                             QStringList{n("check"), n("управляющий")}}) {
            const Run run = runProgram(dir_.path(), arguments);
            for (const QString &printed : {QString::fromUtf8(run.out), QString::fromUtf8(run.err)}) {
                // The category covers the controls below U+0020, U+007F and those from U+0080 to
                // U+009F, which takes in U+0098. A line feed is the one exception, as the output
                // has lines.
                for (const QChar c : printed)
                    QVERIFY2(c == QLatin1Char('\n') || c.category() != QChar::Other_Control, qPrintable(arguments.join(u' ')));
            }
            // The clue text is searched for in the output of show, the command that prints it.
            if (arguments.front() == n("show"))
                QVERIFY2(QString::fromUtf8(run.out).contains(n("Вопросы:\n") + n("По горизонтали:\n") + shown),
                         qPrintable(QString::fromUtf8(run.out)));
        }
    }

    // Answers are always spelled, by check and by add, clue words with --spelling,
    // apart and as hints; the teacher's words pass; without the dictionary the
    // rest still runs.
    void checkSpelling_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("dictionaryPath");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("parts");  // each once in stdout
        QTest::addColumn<QStringList>("absent"); // none in stdout
        const QString typo = n("«звери»: строка 1, столбец 1: слово 1 по горизонтали «медвед» — возможно, опечатка; "
                               "в словаре есть: медведь");
        const QString summary = n("Имён в списке: 1, кроссвордов прочитано: 1, проблем: 1.\n");
        // A folder that does not exist, given as DICPATH, stands for a computer without the
        // dictionary.
        const QString missing = dir_.filePath(n("нет словаря"));
        // Without --spelling the clue words are not looked up, so заиц must not appear; лукоморье
        // passes through words.txt.
        QTest::newRow("answers")
            << QStringList{n("check"), n("орфография")} << QString() << 1 << QStringList{typo, summary}
            << QStringList{n("лукоморье"), n("заиц"), n("Орфография")};
        // заиц is now named, but the summary still counts 1 problem, because clue words are hints.
        // The exit code of 1 comes from медвед.
        QTest::newRow("answers and clue words")
            << QStringList{n("check"), n("--spelling"), n("орфография")} << QString() << 1
            << QStringList{typo, n("\nСлова текста вопросов, которых нет в словаре (1), — подсказки, не проблемы:\n"),
                           n("\n«звери»: текст вопросов, строка 3: «заиц» — возможно, опечатка; в словаре есть: "), summary}
            << QStringList{n("лукоморье"), n("Орфография")};
        // The typo cannot be found without the dictionary, so the count is 0 and the exit code 0;
        // the output must say that spelling was not checked.
        QTest::newRow("no dictionary")
            << QStringList{n("check"), n("--spelling"), n("орфография")} << missing << 0
            << QStringList{n("Орфография не проверена: нет словаря ru_RU (файлов ru_RU.aff и ru_RU.dic) в папке «%1»; "
                             "его ставит пакет hunspell-ru.\n").arg(missing),
                           n("Имён в списке: 1, кроссвордов прочитано: 1, проблем: 0.\n")}
            << QStringList{n("медвед"), n("заиц")};
        // Adds a crossword from one catalogue to another. The typo is a warning: it sets the exit
        // code to 1.
        QTest::newRow("add warns of answer typos")
            << QStringList{n("add"), n("орфография/Crs/звери"), n("звери"), n("публикация")} << QString() << 1
            << QStringList{typo, n("\nПредупреждений: 1; ")} << QStringList{n("лукоморье"), n("Орфография")};
        // The note about the dictionary comes before the confirmation, and the crossword is still
        // written and listed.
        QTest::newRow("add without the dictionary")
            << QStringList{n("add"), n("орфография/Crs/звери"), n("звери"), n("без словаря")} << missing << 0
            << QStringList{n("Орфография не проверена: нет словаря ru_RU (файлов ru_RU.aff и ru_RU.dic) в папке «%1»; "
                             "его ставит пакет hunspell-ru.\nКроссворд записан").arg(missing), n("добавлено в список")}
            << QStringList{n("медвед"), n("Предупреждений")};
    }
    void checkSpelling()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, dictionaryPath);
        QFETCH(int, exitCode);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, absent);
        const Run run = runProgram(dir_.path(), arguments, false, dictionaryPath);
        const QString out = QString::fromUtf8(run.out);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(run.err), QString());
        // Counting to exactly 1 also catches a message that is printed twice.
        for (const QString &part : parts)
            QVERIFY2(out.count(part) == 1, qPrintable(part + QStringLiteral(" in\n") + out));
        for (const QString &part : absent)
            QVERIFY2(!out.contains(part), qPrintable(out));
    }

    // The exit codes are 0 for success, 1 for problems with files or their content and 2 for a
    // wrong command line. The output part is searched for in stdout, the error part in stderr, so
    // a row also fixes which stream a message goes to.
    void exitStatusAndStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("headless");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outPart");
        QTest::addColumn<QString>("errPart"); // empty: stderr must stay empty
        QTest::newRow("help in Russian") << QStringList{n("--help")} << false << 0 << n("Использование:") << QString();
        // Called wrongly, so the exit code is 2 and the message goes to stderr; asking for help,
        // one row up, is a success and goes to stdout.
        QTest::newRow("no command") << QStringList() << false << 2 << QString() << n("не указана команда");
        QTest::newRow("unknown command") << QStringList{n("frob")} << false << 2 << QString() << n("gridtool --help");
        QTest::newRow("check a sound catalogue")
            << QStringList{n("check"), n("класс")} << false << 0 << n("проблем: 0.") << QString();
        // What check finds is its result, so it goes to stdout while stderr stays empty, although
        // the exit code is 1.
        QTest::newRow("check finds a missing crossword")
            << QStringList{n("check"), n("плохой")} << false << 1 << n("«нет»: Не удалось прочитать файл") << QString();
        // Without a folder check takes the current one, here the test's folder, which has no
        // list.txt of its own.
        QTest::newRow("check without list.txt")
            << QStringList{n("check")} << false << 1 << n("«list.txt»: такого файла нет") << QString();
        // Changes класс for the rows that follow: from here on its list has поле as well.
        QTest::newRow("add publishes a sound crossword")
            << QStringList{n("add"), n("crossword"), n("поле"), n("класс")} << false << 0 << n("добавлено в список")
            << QString();
        // The crossword is published in spite of the warning, so the exit code of 1 does not mean
        // that nothing was written.
        QTest::newRow("add publishes but warns, as check would find")
            << QStringList{n("add"), n("faulty"), n("осень"), n("класс")} << false << 1
            << n("слово по горизонтали «Кот» начинается здесь, но в клетке нет номера")
            << QString();
        // Unlike the row before, this is a refusal: the message is on stderr and says that nothing
        // was published.
        QTest::newRow("add refuses a crossword without a letter")
            << QStringList{n("add"), n("без букв"), n("пустой"), n("класс")} << false << 1 << QString()
            << n("Кроссворд не опубликован: в сетке нет ни одной буквы, ученику нечего разгадывать");
        QTest::newRow("add refuses a listed name")
            << QStringList{n("add"), n("crossword"), n("лес"), n("класс")} << false << 1 << QString() << n("--replace");
        QTest::newRow("pdf") << QStringList{n("pdf"), n("crossword"), n("sheet.pdf")} << false << 0 << n("sheet.pdf")
                             << QString();
        QTest::newRow("pdf with a word bank") << QStringList{n("pdf"), n("--words"), n("crossword"), n("bank.pdf")} << false
                                              << 0 << n("bank.pdf") << QString();
        // The headless run shows that a sheet can be drawn with no display. The option stands
        // after the file names, which has to work too.
        QTest::newRow("pdf without a display or a platform")
            << QStringList{n("pdf"), n("crossword"), n("key.pdf"), n("--answers")} << true << 0 << n("key.pdf") << QString();
        // "./crossword" and "crossword" are different texts for one file, so comparing the
        // arguments as strings would not catch it.
        QTest::newRow("pdf over its own crossword")
            << QStringList{n("pdf"), n("crossword"), n("./crossword")} << false << 1 << QString() << n("это сам кроссворд");
        // The rows below put a FIFO wherever a command reads or writes a file. Each must end with
        // this message; a command that opened the FIFO and waited would run into the time limit of
        // runProgram.
        const QString fifo = n("это не обычный файл, а именованный канал (FIFO)");
        QTest::newRow("show a FIFO") << QStringList{n("show"), n("канал")} << false << 1 << QString() << fifo;
        QTest::newRow("check a list that is a FIFO") << QStringList{n("check"), n("трубный")} << false << 1 << fifo << QString();
        QTest::newRow("check a crossword that is a FIFO")
            << QStringList{n("check"), n("клубок")} << false << 1 << fifo << QString();
        QTest::newRow("add from a FIFO") << QStringList{n("add"), n("канал"), n("осень"), n("класс")} << false << 1
                                         << QString() << fifo;
        // Here the list is the FIFO and the crossword is sound; cleanupTestCase also makes sure
        // that no Crs folder was created.
        QTest::newRow("add into a list that is a FIFO")
            << QStringList{n("add"), n("crossword"), n("осень"), n("трубный")} << false << 1 << QString() << fifo;
        QTest::newRow("pdf into a FIFO") << QStringList{n("pdf"), n("crossword"), n("канал")} << false << 1 << QString()
                                         << fifo;
        // The link leads to an ordinary file that could be written, and still the output is
        // refused.
        QTest::newRow("pdf through a link") << QStringList{n("pdf"), n("crossword"), n("ссылка")} << false << 1
                                            << QString() << n("символьная ссылка");
        QTest::newRow("pdf to /dev/stdout") << QStringList{n("pdf"), n("crossword"), n("/dev/stdout")} << false << 1
                                            << QString() << n("символьная ссылка");
        // A word left out does not stop make: the crossword of the other two is written, the count
        // goes to stdout, the word to stderr, and the exit code is 1.
        QTest::newRow("make names the words left out")
            << QStringList{n("make"), n("слова.txt"), n("две.crs")} << false << 1 << n("слов 2 из 3")
            << n("«слова.txt», строка 3: «луг» не вошло в кроссворд: нет ни одной общей буквы со словами кроссворда.");
        // A possible typo is advice and no failure: it goes to stdout with exit code 0, because
        // the word is in the grid all the same.
        QTest::newRow("make names a possible typo and lays the word out")
            << QStringList{n("make"), n("опечатка.txt"), n("опечатка.crs")} << false << 0
            << n("«опечатка.txt», строка 2: «медвед» — возможно, опечатка; в словаре есть: медведь") << QString();
        // The faulty line is named with its number and the sound one is laid out, so a grid of a
        // single word is allowed.
        QTest::newRow("make lays out a list with a faulty line and names the line")
            << QStringList{n("make"), n("ошибки.txt"), n("ошибки.crs")} << false << 1 << n("слов 1 из 2")
            << n("«ошибки.txt», строка 2: в ответе цифра «1»: ответ — только русские буквы.");
        // Advice as well: the exit code stays 0 and stderr empty.
        QTest::newRow("make warns of a clue that gives its answer away")
            << QStringList{n("make"), n("выдаёт.txt"), n("выдаёт.crs")} << false << 0
            << n("«выдаёт.txt», строка 2: вопрос выдаёт ответ «лиса»: в нём «лиса».") << QString();
        QTest::newRow("make of an English list")
            << QStringList{n("make"), n("english.txt"), n("english.crs")} << false << 0 << n("слов 3 из 3") << QString();
        // The hyphen has no cell of its own, so the parts are joined and written in small letters,
        // and the output says so.
        QTest::newRow("make of names and a hyphen: no false warning")
            << QStringList{n("make"), n("литература.txt"), n("литература.crs")} << false << 0
            << n("«литература.txt», строка 2: «Царевна-Лебедь» вписан в сетку как «царевналебедь»: дефис убран") << QString();
        // The same list as in the row before, now for its first line: Онегин has no correction to
        // offer, so the advice is to add it to words.txt.
        QTest::newRow("make names a name the dictionary lacks without suggestions")
            << QStringList{n("make"), n("литература.txt"), n("литература.crs")} << false << 0
            << n("«литература.txt», строка 1: «Онегин» — нет в словаре — если это имя или термин, добавьте его в words.txt.")
            << QString();
        QTest::newRow("words add into a catalogue's words.txt")
            << QStringList{n("words"), n("add"), n("Онегин"), n("Болдино"), n("класс")} << false << 0
            << n("В «класс/words.txt» добавлено слов: 2 (Онегин, Болдино).") << QString();
        // класс has a results folder and no switch files, which gives results on, the name not
        // asked for and hints on.
        QTest::newRow("settings shows the switches")
            << QStringList{n("settings"), n("класс")} << false << 0 << n("results=on\nask-name=off\nhints=on\n") << QString();
        // Leaves настройки changed. It has no results folder, so results show as off, which a row
        // below relies on.
        QTest::newRow("settings turns hints off")
            << QStringList{n("settings"), n("настройки"), n("hints=off")} << false << 0
            << n("results=off\nask-name=off\nhints=off\n") << QString();
        QTest::newRow("settings names a lookalike")
            << QStringList{n("settings"), n("похожий")} << false << 1 << n("No-Hints» похож на переключатель") << QString();
        // Well formed but impossible in this folder, because results are off, so the exit code is
        // 1 and not the 2 of a wrong command line.
        QTest::newRow("settings asks the name only with results")
            << QStringList{n("settings"), n("настройки"), n("ask-name=on")} << false << 1 << QString()
            << n("имя спрашивается, только когда результаты записываются");
        QTest::newRow("settings with a value that is no switch")
            << QStringList{n("settings"), n("класс"), n("hints=yes")} << false << 2 << QString()
            << n("нужно ИМЯ=on или ИМЯ=off");
        QTest::newRow("settings with a name that is no switch")
            << QStringList{n("settings"), n("класс"), n("colour=on")} << false << 2 << QString()
            << n("настройки есть только results, ask-name и hints");
        QTest::newRow("settings of a folder that is no catalogue")
            << QStringList{n("settings"), n("нет-такой")} << false << 1 << QString() << n("такой папки нет");
        // The file is in Windows-1251, which has no Ł, ó or ź, so it is rewritten in UTF-8 with
        // its old words, and the output says so.
        QTest::newRow("words add of a letter a Windows-1251 words.txt lacks")
            << QStringList{n("words"), n("add"), n("Łódź"), n("кодировка")} << false << 0
            << n("«кодировка/words.txt» был в кодировке Windows-1251, в которой нет букв новых слов; теперь он в UTF-8.\n"
                 "В «кодировка/words.txt» добавлено слов: 1 (Łódź).")
            << QString();
        // Depends on the row above having added the word, and shows that the file, now in UTF-8,
        // is read back properly.
        QTest::newRow("words add of that word again: there already, not added twice")
            << QStringList{n("words"), n("add"), n("Łódź"), n("кодировка")} << false << 0
            << n("Все эти слова уже есть в «кодировка/words.txt».") << QString();
        QTest::newRow("words add into a folder that is not there")
            << QStringList{n("words"), n("add"), n("Гвидон"), n("/нет/такой/папки")} << false << 1 << QString()
            << n("«/нет/такой/папки»: такой папки нет; слова не добавлены.");
        // A blank and an empty argument leave no word at all, which counts as a wrong command
        // line.
        QTest::newRow("words add of blanks only")
            << QStringList{n("words"), n("add"), n(" "), QString()} << false << 2 << QString()
            << n("нужно хотя бы одно слово");
        // The slash marks the argument as a path. It is refused even though a proper word follows,
        // so a misplaced folder is not added as a word.
        QTest::newRow("words add of a path among the words")
            << QStringList{n("words"), n("add"), n("нет/папки"), n("Гвидон")} << false << 2 << QString()
            << n("«нет/папки» — не слово");
        // One real word among blanks: the message must count 1 and name that word alone.
        QTest::newRow("words add counts no blank word")
            << QStringList{n("words"), n("add"), QString(), n("Салтан"), n(" "), n("класс")} << false << 0
            << n("В «класс/words.txt» добавлено слов: 1 (Салтан).") << QString();
        QTest::newRow("words with no action but add")
            << QStringList{n("words"), n("remove"), n("Онегин")} << false << 2 << QString() << n("только действие add");
        QTest::newRow("make of a list in UTF-16")
            << QStringList{n("make"), n("utf16.txt"), n("utf16.crs")} << false << 1 << QString()
            << n("не в известной кодировке");
        QTest::newRow("make of a missing list")
            << QStringList{n("make"), n("нет.txt"), n("нет.crs")} << false << 1 << QString() << n("такого файла нет");
        // Writing here would destroy the teacher's list, so the two paths must be seen to be the
        // same file.
        QTest::newRow("make over its own list")
            << QStringList{n("make"), n("слова.txt"), n("./слова.txt")} << false << 1 << QString() << n("это сам список слов");
        QTest::newRow("make with a seed that is no number")
            << QStringList{n("make"), n("--seed"), n("x"), n("слова.txt"), n("x.crs")} << false << 2 << QString()
            << n("после --seed нужно целое число");
        // A thousandth of a second is too short for the sample list. Running out of time is told
        // on stdout with exit code 1, and stderr stays empty.
        QTest::newRow("make says when its time ran out")
            << QStringList{n("make"), n("--seconds"), n("0.001"), n(SAMPLE_WORDS), n("x.crs")} << false << 1
            << n("Поиск раскладки прерван через 0.001 с (--seconds)") << QString();
        // Also covers the form with "=" between an option and its value; zero is refused as a
        // value, which gives exit code 2.
        QTest::newRow("make with no time to search")
            << QStringList{n("make"), n("--seconds=0"), n("слова.txt"), n("x.crs")} << false << 2 << QString()
            << n("после --seconds нужно число секунд");
        QTest::newRow("pdf of a missing crossword")
            << QStringList{n("pdf"), n("missing"), n("x.pdf")} << false << 1 << QString() << n("такого файла нет");
        QTest::newRow("export") << QStringList{n("export"), n("--title"), n("Кот"), n("crossword"), n("кот-вывод.ipuz")}
                                << false << 0 << n("записан в «кот-вывод.ipuz»") << QString();
        QTest::newRow("export of a missing crossword")
            << QStringList{n("export"), n("missing"), n("x.ipuz")} << false << 1 << QString() << n("такого файла нет");
        QTest::newRow("export without its output") << QStringList{n("export"), n("crossword")} << false << 2 << QString()
                                                   << n("gridtool --help");
        QTest::newRow("export over its own crossword")
            << QStringList{n("export"), n("crossword"), n("./crossword")} << false << 1 << QString() << n("это сам кроссворд");
        // The answer is in Cyrillic letters throughout, so nothing is warned of and the exit code
        // is 0.
        QTest::newRow("import") << QStringList{n("import"), n("кот.ipuz"), n("кот")} << false << 0
                                << n("Кроссворд записан в «кот».") << QString();
        QTest::newRow("import of an English crossword")
            << QStringList{n("import"), n("cat.ipuz"), n("cat")} << false << 0 << n("Кроссворд записан в «cat».") << QString();
        // The mixed letter is a warning and not a refusal: the file is written, and the exit code
        // of 1 says that check would find something.
        QTest::newRow("import warns of a Cyrillic letter in an English crossword, writes, and exits 1 as check would")
            << QStringList{n("import"), n("смесь.ipuz"), n("смесь")} << false << 1
            << n("русская буква «а», а кроссворд английский") << QString();
        QTest::newRow("import of malformed JSON")
            << QStringList{n("import"), n("сломанный.ipuz"), n("сломанный")} << false << 1 << QString()
            << n("«сломанный.ipuz»: это не файл ipuz: текст JSON нарушен");
        // The crossword file is in Windows-1251, which has no ω, so writing it would lose the
        // letter; import refuses.
        QTest::newRow("import of a letter the file cannot hold")
            << QStringList{n("import"), n("греческий.ipuz"), n("греческий")} << false << 1 << QString() << n("Windows-1251");
        QTest::newRow("import over its own file")
            << QStringList{n("import"), n("кот.ipuz"), n("./кот.ipuz")} << false << 1 << QString() << n("это сам файл ipuz");
        QTest::newRow("html") << QStringList{n("html"), n("--title"), n("Кот"), n("crossword"), n("page.html")} << false
                              << 0 << n("page.html") << QString();
        QTest::newRow("html over its own crossword")
            << QStringList{n("html"), n("crossword"), n("./crossword")} << false << 1 << QString() << n("это сам кроссворд");
        QTest::newRow("html of a missing crossword")
            << QStringList{n("html"), n("missing"), n("x.html")} << false << 1 << QString() << n("такого файла нет");
        // By this row класс also holds the crosswords that the add rows published, and all of them
        // must give pages.
        QTest::newRow("site of a sound catalogue")
            << QStringList{n("site"), n("класс"), n("сайт1")} << false << 0 << n("index.html") << QString();
        // One crossword is missing: the page of the other is written, its count is on stdout, the
        // name left out is on stderr.
        QTest::newRow("site leaves out a missing crossword")
            << QStringList{n("site"), n("плохой"), n("сайт2")} << false << 1 << n("страницах: 1") << n("«нет» пропущен");
        // With one argument that argument is the output, and the catalogue is the current folder,
        // which has no list.
        QTest::newRow("site without list.txt")
            << QStringList{n("site"), n("сайт3")} << false << 1 << QString() << n("list.txt");
        QTest::newRow("site into the catalogue's Crs")
            << QStringList{n("site"), n("класс"), n("класс/Crs")} << false << 1 << QString()
            << n("это папка кроссвордов каталога");
        // The same folder spelled with "..", and a slash at the end: site has to compare resolved
        // paths.
        QTest::newRow("site into Crs by another path")
            << QStringList{n("site"), n("класс"), n("./класс/../класс/Crs/")} << false << 1 << QString()
            << n("это папка кроссвордов каталога");
        // The crosswords are not in this folder, but list.txt is, and that is enough for a
        // refusal.
        QTest::newRow("site into the catalogue's own folder")
            << QStringList{n("site"), n("класс"), n("класс")} << false << 1 << QString() << n("в ней лежит список");
        QTest::newRow("site into a folder a listed crossword links into")
            << QStringList{n("site"), n("ссылочный"), n("чужие")} << false << 1 << QString()
            << n("в ней лежит кроссворд «лес.html» каталога");
    }
    void reportOfAClass_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("headless");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outPart");
        QTest::addColumn<QString>("errPart"); // empty: stderr must stay empty
        // A ready-made class whose folder is given by the build. One of its results files has a
        // broken fourth line.
        const QString withBrokenLine = n(CLASS_WITH_RESULTS);
        // The line end before the name makes sure that the pupil begins a line of the table.
        QTest::newRow("solved on the second attempt")
            << QStringList{n("report"), n("класс")} << false << 0 << n("\nivanov           решён с 2-й") << QString();
        // The broken line costs an exit code of 1 and a message, while the records around it still
        // make up the report.
        QTest::newRow("a broken line is named and skipped")
            << QStringList{n("report"), withBrokenLine} << false << 1 << n("\nОля              нет, 2 п., 1 ош.")
            << n("ivanov@pc-1.csv», строка 4: это не запись результата");
        // An empty field means no attempt since that date. The name "Лес, поле" has a comma in it,
        // so it is quoted in the header.
        QTest::newRow("CSV since a date")
            << QStringList{n("report"), n("--csv"), n("--since"), n("2024-05-15"), withBrokenLine} << false << 1
            << n("ученик,Река,\"Лес, поле\",Зима\npetrov (pc-2),,,решён с 3-й\npetrov (pc-3),,решён с 1-й,\n")
            << n("строка 4");
        QTest::newRow("no results folder")
            << QStringList{n("report"), n("плохой")} << false << 1 << QString() << n("Нет папки «плохой/results»");
        // A missing folder gets its own message, different from a catalogue that is there but has
        // no results.
        QTest::newRow("a folder that is no catalogue")
            << QStringList{n("report"), n("нигде")} << false << 1 << QString()
            << n("Папка «нигде»: такой папки нет.");
        QTest::newRow("a date not understood")
            << QStringList{n("report"), n("--since"), n("вчера"), n("класс")} << false << 2 << QString() << n("не понята");
        QTest::newRow("--excel without --csv")
            << QStringList{n("report"), n("--excel"), n("класс")} << false << 2 << QString() << n("добавьте --csv");
        QTest::newRow("a spreadsheet file")
            << QStringList{n("report"), n("--xlsx"), n("results.xlsx"), n("класс")} << false << 0 << n("results.xlsx")
            << QString();
        // The spreadsheet is written with the text cut to 32767 characters. As something was lost,
        // the cut is told on stderr and the exit code is 1.
        QTest::newRow("a spreadsheet with a name cut to a cell's length")
            << QStringList{n("report"), n("--xlsx"), n("длинный.xlsx"), n("длинный")} << false << 1 << n("длинный.xlsx")
            << n("Лист «Таблица»: текстов длиннее 32767 знаков (больше не помещается в ячейку) — 1, они обрезаны");
        QTest::newRow("an A4 sheet without a display")
            << QStringList{n("report"), n("--pdf"), n("results.pdf"), n("класс")} << true << 0 << n("results.pdf")
            << QString();
    }
    // Runs the body of the other table test. QFETCH takes the row of the test now running, so both
    // tables must have columns of the same names and types.
    void reportOfAClass() { exitStatusAndStreams(); }

    // Excel in a Russian locale splits at semicolons and reads UTF-8 after a byte-order mark.
    void csvForExcel()
    {
        const Run run = runProgram(dir_.path(), {n("report"), n("--csv"), n("--excel"), n("--since"), n("2024-05-15"),
                                                 n(CLASS_WITH_RESULTS)});
        QCOMPARE(run.exitCode, 1); // the broken line
        // The whole output is compared, the byte-order mark and the CR LF line ends included. With
        // semicolons between fields, the comma in "Лес, поле" needs no quotes. Река has no
        // attempts since the date, so its count is 0 из 0 and its median is empty.
        QCOMPARE(run.out, (QByteArray("\xEF\xBB\xBF") + n("ученик;Река;Лес, поле;Зима\r\n"
                                                           "petrov (pc-2);;;решён с 3-й\r\n"
                                                           "petrov (pc-3);;решён с 1-й;\r\n"
                                                           "решили;0 из 0;1 из 1;1 из 1\r\n"
                                                           "медиана попыток;;1;3\r\n").toUtf8()));
    }

    // Read back as a spreadsheet program reads it.
    void spreadsheetReadsBack()
    {
        const QString out = path(n("класс.xlsx"));
        // The exit code is 1 for the broken line of this class; the spreadsheet is written all the
        // same.
        QCOMPARE(runProgram(dir_.path(), {n("report"), n("--xlsx"), out, n(CLASS_WITH_RESULTS)}).exitCode, 1);
        QProcess python;
        // A separate reader opens the file, so an error in the writer cannot be hidden by the same
        // error in a reader of gridtool's own.
        python.start(QStringLiteral(SYSTEM_PYTHON3), {QStringLiteral(XLSX_CONTENTS), out});
        python.waitForFinished(60000);
        // The library that reads spreadsheets may not be installed, and then the test is skipped
        // and not failed.
        if (python.exitCode() != 0)
            QSKIP(qPrintable(n("python3-openpyxl cannot read it here: ") + QString::fromUtf8(python.readAllStandardError())));
        const QJsonArray sheets = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        QCOMPARE(sheets.size(), 2);
        const QJsonObject table = sheets[0].toObject(), records = sheets[1].toObject();
        QCOMPARE(table.value(n("name")).toString(), n("Таблица"));
        // Freezing at B2 keeps both the header row and the column of names in sight; the sheet of
        // records is frozen at A2, which keeps the header alone.
        QCOMPARE(table.value(n("frozen")).toString(), n("B2"));
        const QJsonArray rows = table.value(n("rows")).toArray();
        QCOMPARE(rows.first().toArray(), (QJsonArray{n("ученик"), n("Река"), n("Лес, поле"), n("Зима"), n("Старый")}));
        QCOMPARE(rows[1].toArray()[1].toString(), n("решён с 2-й")); // ivanov
        QCOMPARE(rows.last().toArray()[0].toString(), n("медиана попыток"));
        QCOMPARE(rows.last().toArray()[1].toDouble(), 1.5); // «1,5» as a number, not a text
        // The first column must be at least as wide as its longest label here, 15 characters.
        QVERIFY(table.value(n("widths")).toObject().value(n("A")).toDouble() >= n("медиана попыток").size());
        QCOMPARE(records.value(n("frozen")).toString(), n("A2"));
        const QJsonArray lines = records.value(n("rows")).toArray();
        QCOMPARE(lines.size(), 1 + 12); // the header and every record read
        QCOMPARE(lines.first().toArray()[0].toString(), n("время"));
        const QJsonArray first = lines[1].toArray(); // Оля's of 30 April, the earliest
        // The script gives a date cell as an object with "date". A time stored as text would be a
        // plain string, toObject would be empty, and the comparison would fail.
        QCOMPARE(first[0].toObject().value(n("date")).toString(), n("2024-04-30T12:00:00"));
        QCOMPARE(first[1].toString(), n("Зима"));
        QCOMPARE(first[2].toDouble(), 1.0);
        QCOMPARE(first[5].toString(), n("Оля"));
    }

    // The key as a teacher prints it: its title says it is the key, and the
    // answers' letters stand in the grid.
    void pdfAnswersWritesTheKey()
    {
        const Run run = runProgram(dir_.path(), {n("pdf"), n("--answers"), n("crossword"), n("ключ.pdf")});
        QCOMPARE(run.exitCode, 0);
        // The "-" makes pdftotext write the text to its standard output, where popplerOutput picks
        // it up.
        const auto text = popplerOutput("pdftotext", {path(n("ключ.pdf")), QStringLiteral("-")});
        if (!text)
            QSKIP("pdftotext (poppler-utils) is not installed");
        static const QRegularExpression blanks(n("\\s+"));
        // Split at any run of blanks, so the test does not depend on how pdftotext spaces out the
        // page; a letter alone in its cell comes out as a word of one letter.
        const QStringList words = QString::fromUtf8(*text).split(blanks, Qt::SkipEmptyParts);
        QVERIFY2(words.contains(n("ответы")), qPrintable(words.join(QLatin1Char(' '))));
        QVERIFY2(words.contains(n("с")), qPrintable(words.join(QLatin1Char(' '))));
    }

    void importWritesNothingItRefuses()
    {
        // Runs both imports itself instead of counting on the rows of the other table, and then
        // looks for the output: a refusal must come before the file is created.
        for (const char *name : {"сломанный", "греческий"}) {
            runProgram(dir_.path(), {n("import"), n(name) + n(".ipuz"), n(name)});
            QVERIFY2(!QFileInfo::exists(path(n(name))), name);
        }
    }

    void exportedCrosswordImportsUnchanged()
    {
        const Run out = runProgram(dir_.path(), {n("export"), n("списки"), n("туда.ipuz")});
        QCOMPARE(out.exitCode, 0);
        const QJsonObject ipuz = QJsonDocument::fromJson(readBytes(path(n("туда.ipuz")))).object();
        // No title was given to export, so it takes the name of the crossword file.
        QCOMPARE(ipuz.value(n("title")).toString(), n("списки"));
        const Run back = runProgram(dir_.path(), {n("import"), n("туда.ipuz"), n("назад/списки")});
        // import does not create a missing folder for its output. The same command succeeds once
        // the folder is there.
        QCOMPARE(back.exitCode, 1); // no folder "назад"
        QDir(dir_.path()).mkdir(n("назад"));
        QCOMPARE(runProgram(dir_.path(), {n("import"), n("туда.ipuz"), n("назад/списки")}).exitCode, 0);
        // Equal byte by byte, so grid, numbers, both clue lists and line ends all survive the way
        // through ipuz.
        QCOMPARE(readBytes(path(n("назад/списки"))), readBytes(path(n("списки"))));
    }

    // The teacher's way from a word list to the pupils: make, list the name, check;
    // in one piece, or in two when no one group holds every word.
    void madeCrosswordOpensAndChecksClean_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<bool>("inPieces");
        // All 20 words must fit in one connected group, so the output must not speak of two parts.
        QTest::newRow("the sample list") << n(SAMPLE_WORDS) << n("слов 20 из 20") << false;
        QTest::newRow("six animals in two pieces") << n("звери.txt") << n("слов 6 из 6") << true;
    }
    void madeCrosswordOpensAndChecksClean()
    {
        QFETCH(QString, list);
        QFETCH(QString, placed);
        QFETCH(bool, inPieces);
        // The row's name goes into the folder name, so that the two rows do not share a catalogue.
        const QString lesson = n("урок-") + QTest::currentDataTag();
        QVERIFY(QDir(dir_.path()).mkpath(lesson + n("/Crs")));
        // make writes straight into Crs under the name that list.txt gets below, which makes the
        // folder a catalogue of one crossword.
        const Run made = runProgram(dir_.path(), {n("make"), list, lesson + n("/Crs/лес")});
        QCOMPARE(made.exitCode, 0);
        QCOMPARE(QString::fromUtf8(made.err), QString());
        const QString out = QString::fromUtf8(made.out);
        QVERIFY2(out.contains(placed), made.out.constData());
        // Compares both ways: the note about two parts must be there for the animals and must be
        // missing for the sample list.
        QCOMPARE(out.contains(n("кроссворд из двух частей")), inPieces);
        const auto read = crossword::readCrossword(path(lesson + n("/Crs/лес")));
        QVERIFY(read.ok());
        QVERIFY(read.value().clueText.startsWith(n("По горизонтали:\r\n")));
        writeBytes(path(lesson + n("/list.txt")), cp1251(n("лес\r\n")));
        const Run checked = runProgram(dir_.path(), {n("check"), lesson});
        // check must find nothing in what make wrote: no word without a number, no lone letter, no
        // typo.
        QCOMPARE(checked.exitCode, 0);
        QVERIFY2(QString::fromUtf8(checked.out).contains(n("проблем: 0.")), checked.out.constData());
    }

    void madeFromAFaultyListHoldsTheRest()
    {
        // The exit code is 1 for the faulty line, so the file has to be looked at to see that the
        // sound word was written and the faulty one was not.
        QCOMPARE(runProgram(dir_.path(), {n("make"), n("ошибки.txt"), n("остальное.crs")}).exitCode, 1);
        const auto read = crossword::readCrossword(path(n("остальное.crs")));
        QVERIFY(read.ok());
        QVERIFY(read.value().clueText.contains(n("Мурлычет")));
        QVERIFY(!read.value().clueText.contains(n("Тоже кот")));
    }

    void exitStatusAndStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, headless);
        QFETCH(int, exitCode);
        QFETCH(QString, outPart);
        QFETCH(QString, errPart);
        // The dictionary path is not given, so these rows use the dictionary of the system.
        const Run run = runProgram(dir_.path(), arguments, headless);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        QCOMPARE(run.exitCode, exitCode);
        // An empty part is contained in any text, so a row without an output part accepts whatever
        // is on stdout. An empty error part is stricter and demands that nothing is on stderr.
        QVERIFY2(out.contains(outPart), qPrintable(out));
        if (errPart.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(errPart), qPrintable(err));
    }

    // What make joined («Царевна-Лебедь» as «царевналебедь») is no typo when the
    // crossword is added to a catalogue and checked.
    void aJoinedAnswerPassesAfterMakeAddAndCheck()
    {
        writeBytes(path(n("сказка.txt")), n("Царевна-Лебедь — Героиня сказки\nвена — Сосуд\n").toUtf8());
        // The catalogue starts as an empty folder, which add has to fill.
        QVERIFY(QDir().mkpath(path(n("сказки"))));
        QCOMPARE(runProgram(dir_.path(), {n("make"), n("сказка.txt"), n("сказка.crs")}).exitCode, 0);
        const Run added = runProgram(dir_.path(), {n("add"), n("сказка.crs"), n("сказка"), n("сказки")});
        // A message about a typo would quote the answer as it stands in the grid, so the joined
        // form must not occur in the output at all.
        QVERIFY2(!added.out.contains(n("царевналебедь").toUtf8()), added.out.constData());
        const Run checked = runProgram(dir_.path(), {n("check"), n("--spelling"), n("сказки")});
        QVERIFY2(!checked.out.contains(n("царевналебедь").toUtf8()), checked.out.constData());
        QVERIFY2(checked.out.contains(n("проблем: 0").toUtf8()), checked.out.constData());
    }

    // The results folder is every pupil's to write: names and file names reach the
    // teacher's terminal with their control characters as codes, and a FIFO among
    // the files is named, not waited on nor passed over.
    void reportShowsNoControlCharacterAndNamesWhatItSkips()
    {
        writeBytes(path(n("шутник/list.txt")), cp1251(n("лес\r\n")));
        // The pupil's name has an escape, a bell and a second escape in it, the sequences for
        // setting a window title and clearing the screen.
        writeBytes(path(n("шутник/results/p@pc.csv")),
                   n("2024-05-14T10:01:00+03:00,лес,1,0,да,\x1b]0;взлом\x07\x1b[2J,pc\n").toUtf8());
        // This time the file name holds the escape, so the message about the skipped file has to
        // be cleaned as well as the table.
        makeFifo(path(n("шутник/results/\x1b[2Jканал.csv")));
        const Run run = runProgram(dir_.path(), {n("report"), n("шутник")});
        // The pupil's record is reported, but a file was skipped, so the exit code is 1.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(n("U+001B]0;взломU+0007U+001B[2J  решён с 1-й").toUtf8()), run.out.constData());
        QVERIFY2(run.err.contains(n("U+001B[2Jканал.csv»: это не обычный файл, а именованный канал").toUtf8()),
                 run.err.constData());
        for (const QByteArray &stream : {run.out, run.err}) {
            // The cast matters: the bytes of Cyrillic letters in UTF-8 are above 0x7F and would be
            // negative in a signed char, and so would count as below 0x20.
            for (const char c : stream)
                QVERIFY2(c == '\n' || static_cast<unsigned char>(c) >= 0x20, stream.constData());
        }
    }

    // The index keeps the catalogue's order and its repeats; every page has a name a
    // web server serves as it is; what cannot be read is named and left out.
    void siteNamesPagesSafelyInCatalogueOrder()
    {
        // Seven entries: one repeated, one named like the list page, one missing, one that leads
        // out of Crs, and three that come to the same Latin name or close to it.
        writeBytes(path(n("сайт/list.txt")), QStringLiteral("Лес\r\nлес 2\r\nindex\r\nЛес\r\nнет\r\n../Лес\r\nЛЕС\r\n").toUtf8());
        for (const QString &name : {n("Лес"), n("лес 2"), n("index"), n("ЛЕС")})
            writeCrosswordFile(path(n("сайт/Crs/") + name), soundCrossword());
        const Run run = runProgram(dir_.path(), {n("site"), n("сайт"), n("веб")});
        const QString err = QString::fromUtf8(run.err);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(err.contains(n("«нет» пропущен")) && err.contains(n("«../Лес» пропущен")), qPrintable(err));
        QDir out(path(n("веб")));
        // Four pages and the list. The page for "index" is index-2.html because the list has the
        // plain name, and ЛЕС gets a number because les.html and les-2.html are taken.
        QCOMPARE(out.entryList(QDir::Files, QDir::Name),
                 (QStringList{n("index-2.html"), n("index.html"), n("les-2.html"), n("les-3.html"), n("les.html")}));
        const QString index = QString::fromUtf8(readBytes(out.filePath(n("index.html"))));
        QStringList order;
        static const QRegularExpression link(n("<a href=\"([^\"]*)\">([^<]*)</a>"));
        for (const QRegularExpressionMatch &match : link.globalMatch(index))
            order << match.captured(1) + n(" ") + match.captured(2);
        // Five links for seven entries: the second Лес leads to the same les.html, and the two
        // that were refused leave no link.
        QCOMPARE(order, (QStringList{n("les.html Лес"), n("les-2.html лес 2"), n("index-2.html index"),
                                     n("les.html Лес"), n("les-3.html ЛЕС")}));
    }

    // No refused command has changed a special file or what a link leads to.
    void cleanupTestCase()
    {
        // A command that saved over a FIFO by renaming a new file onto it would have left an
        // ordinary file, for which isFile is true.
        for (const char *fifo : {"канал", "трубный/list.txt", "клубок/Crs/канал"})
            QVERIFY(QFileInfo(path(n(fifo))).isFile() == false && QFileInfo::exists(path(n(fifo))));
        // The add into this catalogue must have been refused before it wrote the crossword, so not
        // even its folder may exist.
        QVERIFY(!QFileInfo::exists(path(n("трубный/Crs"))));
        // faulty is what ссылка leads to; a PDF written through the link would have replaced these
        // bytes.
        QCOMPARE(readBytes(path(n("faulty"))), crossword::crosswordBytes(crosswordOf({n("Кот")}, {}, ONE_CLUE)));
        // Nor has a refused site written a page.
        for (const char *folder : {"класс", "класс/Crs"})
            QCOMPARE(QDir(path(n(folder))).entryList({n("*.html")}, QDir::Files), QStringList());
        // The page folder refused for ссылочный still holds its one crossword and no page or list
        // beside it.
        QCOMPARE(QDir(path(n("чужие"))).entryList(QDir::Files), QStringList{n("лес.html")});
        QCOMPARE(readBytes(path(n("чужие/лес.html"))), crossword::crosswordBytes(soundCrossword()));
    }
};

// The commands that draw run in processes of their own, so the test program itself needs no GUI
// application.
QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
