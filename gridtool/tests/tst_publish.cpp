/*
 * Runs publishCrossword on a small catalogue in a temporary folder and checks both the returned
 * outcome and the bytes left on disk. init() rebuilds that catalogue before each test, so tests
 * may damage it freely and do not depend on each other's order. Table-driven tests take their rows
 * from the slot of the same name ending in _data. Where a refusal must leave no trace, the test
 * takes a snapshot after its set-up, publishes, and compares a second snapshot with the first.
 */
#include "publish.h"
#include "teacherwords.h"
#include "filesizelimit.h"
#include "fixture.h"
#include "utf8text.h"

#include <QDirIterator>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace gridtool;
using Files = QMap<QString, QByteArray>;

namespace {

// Every file under `folder`, by its path inside it.
Files snapshot(const QString &folder)
{
    // Folders get the marker "<dir>", so a newly made empty folder shows up as a difference too.
    // Without QDir::System in the filter, FIFOs and dangling links are passed over; this also
    // keeps readBytes from blocking on a FIFO that has no writer. A link to an existing file is
    // listed with the bytes it leads to.
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isDir() ? QByteArray("<dir>") : readBytes(path));
    }
    return files;
}

// What stands in the way of a publication into "класс".
enum class Obstacle {
    ListLinkOutside,
    ListDanglingLink,
    ListFifo,
    TargetDanglingLink,
    TargetFifo,
    // The one obstacle that puts nothing on disk: the name in the test row is itself what stands
    // in the way.
    NameTooLongToSave,
    CrsDanglingLink,
    CrsFile,
};

} // namespace

// Lets QTest keep an Obstacle in a table column and QFETCH take it out again. The macro
// specialises a Qt template, so it has to stand at global scope, after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(Obstacle)

class PublishTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run; init() empties it between tests.
    QTemporaryDir dir_;
    QString path(const QString &relative) const { return dir_.filePath(relative); }
    // Source file and catalogue entries share these bytes, so a test that must see an overwrite
    // needs a different crossword.
    QByteArray sound_ = crossword::crosswordBytes(soundCrossword());

    PublishOutcome publish(const char *name, bool replace = false, const char *source = "crossword")
    {
        // The fields go by position: source file, name, catalogue folder, replace. Some tests add
        // a fifth, a crossword held in memory, and a sixth, the folder whose words.txt holds the
        // accepted words.
        return publishCrossword({path(n(source)), n(name), path(n("класс")), replace});
    }

private slots:
    // Each test starts from a catalogue listing "лес", with "поле" in Crs but unlisted.
    void init()
    {
        QVERIFY(dir_.isValid());
        // removeRecursively deletes the folder itself as well as its contents, so it must be made
        // again before anything is written.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        writeBytes(path(n("crossword")), sound_);
        // No line end after the name, on purpose for the tests that append: publishing has to
        // close this line before adding its own. Nothing here makes "класс" or "Crs", so the
        // set-up relies on writeBytes to create missing parent folders.
        writeBytes(path(n("класс/list.txt")), cp1251(n("лес")));
        writeBytes(path(n("класс/Crs/лес")), sound_);
        writeBytes(path(n("класс/Crs/поле")), sound_);
    }

    void intoAnEmptyFolderCreatesCrsAndList()
    {
        QDir().mkpath(path(n("пусто")));
        const PublishOutcome outcome = publishCrossword({path(n("crossword")), n("осень"), path(n("пусто")), false});
        QCOMPARE(outcome.refusal, QString());
        QVERIFY(outcome.listed);
        QVERIFY(outcome.warnings.isEmpty());
        // Comparing the whole map also shows that no lock file or other visible leftover stays
        // beside the list.
        QCOMPARE(snapshot(path(n("пусто"))),
                 (Files{{n("Crs"), "<dir>"}, {n("Crs/осень"), sound_}, {n("list.txt"), cp1251(n("осень\r\n"))}}));
    }

    void appendsAfterTheEarlierNames()
    {
        const PublishOutcome outcome = publish("осень, зима");
        QCOMPARE(outcome.refusal, QString());
        // The unfinished line "лес" gets its CRLF first, then the new name follows. A name with a
        // comma is quoted in the list, while the file in Crs bears it without quotes.
        QCOMPARE(readBytes(path(n("класс/list.txt"))), cp1251(n("лес\r\n\"осень, зима\"\r\n")));
        QCOMPARE(readBytes(path(n("класс/Crs/осень, зима"))), sound_);
    }

    // The bytes are copied as they are, not written anew from what was read.
    void copiesAHandMadeFileByteForByte()
    {
        // 461 lines ended by a bare LF: one filled pair, 459 empty pairs and a lone x. Writing the
        // file anew from the parsed crossword would risk changing line ends, quoting or that tail,
        // and the comparison would show it.
        const QByteArray handMade = "\"x\",\"1\"\n" + QByteArray("\"\",\"\"\n").repeated(459) + "x\n";
        writeBytes(path(n("hand")), handMade);
        const PublishOutcome outcome = publish("осень", false, "hand");
        QCOMPARE(outcome.refusal, QString());
        QCOMPARE(readBytes(path(n("класс/Crs/осень"))), handMade);
    }

    // A crossword not in any file, as the editor holds it: written as a save would
    // write it, or refused with the file it would have gone to named.
    void aCrosswordGivenIsPublishedAsSaved_data()
    {
        QTest::addColumn<crossword::Crossword>("given");
        QTest::addColumn<QString>("reasonPart"); // empty: published
        QTest::newRow("written as a save writes it") << soundCrossword() << QString();
        // The letter has no Windows-1251 code, so the crossword cannot be encoded. The expected
        // part is the end of the destination path, since there is no source file to name.
        QTest::newRow("a letter outside Windows-1251") << crosswordOf({n("ą")}, {}, ONE_CLUE) << n("Crs/осень»");
        QTest::newRow("no letter at all") << crosswordOf({}, {}, ONE_CLUE)
                                          << n("Кроссворд не опубликован: в сетке нет ни одной буквы, ученику нечего разгадывать");
    }
    void aCrosswordGivenIsPublishedAsSaved()
    {
        QFETCH(crossword::Crossword, given);
        QFETCH(QString, reasonPart);
        const Files before = snapshot(dir_.path());
        // The file "nothing" does not exist, and refusals() shows that such a source is refused by
        // itself. Success here therefore means the crossword given in the fifth field was used and
        // the path was not needed.
        const PublishOutcome outcome = publishCrossword({path(n("nothing")), n("осень"), path(n("класс")), false, given});
        if (reasonPart.isEmpty()) {
            QCOMPARE(outcome.refusal, QString());
            QCOMPARE(readBytes(path(n("класс/Crs/осень"))), crossword::crosswordBytes(given));
        } else {
            QVERIFY2(outcome.refusal.contains(reasonPart), qPrintable(outcome.refusal));
            QCOMPARE(snapshot(dir_.path()), before);
        }
    }

    // Words accepted beside the crossword's file go into the catalogue's words.txt,
    // those among its answers only, each once.
    void acceptedWordsGoWithTheCrossword_data()
    {
        QTest::addColumn<QString>("beside");    // words.txt beside the file; "-" none
        QTest::addColumn<QString>("catalogue"); // the catalogue's words.txt before; "-" none
        QTest::addColumn<QStringList>("after"); // its words after; empty: no file
        // The word arrives capitalised and is stored in lower case, as the grid's answer is.
        // "Болдино" is accepted too but is no answer here, so it stays behind.
        QTest::newRow("an accepted answer goes, another word stays")
            << "Лукоморье\nБолдино\n" << "-" << QStringList{n("лукоморье")};
        // The filter by answers applies to the words being added: "Онегин" is not in this grid,
        // yet it keeps its place and its capital.
        QTest::newRow("added after the catalogue's own")
            << "лукоморье\n" << "Онегин\n" << QStringList{n("Онегин"), n("лукоморье")};
        // "Лукоморье" and "лукоморье" count as one word, so the list still has one entry.
        QTest::newRow("a word the catalogue has is not repeated")
            << "Лукоморье\n" << "лукоморье\n" << QStringList{n("лукоморье")};
        QTest::newRow("nothing accepted: no words.txt made") << "-" << "-" << QStringList{};
        QTest::newRow("no accepted word among the answers") << "Болдино\n" << "-" << QStringList{};
    }
    void acceptedWordsGoWithTheCrossword()
    {
        QFETCH(QString, beside);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, after);
        // The empty middle row keeps the two words from touching, so no down answers arise between
        // them. "кот" is an answer nobody accepted, and it must not turn up in words.txt.
        writeBytes(path(n("сказка")), crossword::crosswordBytes(crosswordOf({n("лукоморье"), n(""), n("кот")},
                                                                            {{1, 1, n("1")}, {3, 1, n("2")}}, ONE_CLUE)));
        if (beside != QLatin1String("-"))
            writeBytes(path(n("words.txt")), beside.toUtf8());
        if (catalogue != QLatin1String("-"))
            writeBytes(path(n("класс/words.txt")), catalogue.toUtf8());
        // nullopt in the fifth field leaves the crossword to be read from its file; the sixth
        // names the folder where the words.txt beside it is looked for.
        const PublishOutcome outcome =
            publishCrossword({path(n("сказка")), n("сказка"), path(n("класс")), false, std::nullopt, dir_.path()});
        QCOMPARE(outcome.refusal, QString());
        const auto words = crossword::readTeacherWords(path(n("класс/words.txt")));
        // Reading has to succeed even in the rows where no words.txt exists, giving an empty list.
        // The existence check below then tells a missing file from an empty one.
        QVERIFY(words);
        QCOMPARE(words.value(), after);
        QCOMPARE(QFileInfo::exists(path(n("класс/words.txt"))), !after.isEmpty());
    }

    void publishesDespiteWarningsAndNamesThem()
    {
        // The digit 7 in the grid is what raises the warning; a warning is reported but does not
        // stop publication.
        writeBytes(path(n("faulty")), crossword::crosswordBytes(crosswordOf({n("к7т")}, {{1, 1, n("1")}}, ONE_CLUE)));
        const PublishOutcome outcome = publish("осень", false, "faulty");
        QVERIFY(outcome.published());
        QCOMPARE(outcome.warnings.size(), 1);
        QCOMPARE(outcome.warnings.first().found, crossword::CrosswordProblem::Kind::UnenterableLetter);
        // The warning bears the name published under, not the source file's name "faulty".
        QCOMPARE(outcome.warnings.first().crossword, n("осень"));
        QVERIFY(QFileInfo::exists(path(n("класс/Crs/осень"))));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reasonPart");
        const QString file = n("crossword");
        const QString folder = n("класс");
        QTest::newRow("a path, not a name") << file << folder << n("../осень") << n("«/»");
        QTest::newRow("an empty name") << file << folder << QString() << n("пустое");
        QTest::newRow("a dot") << file << folder << n("..") << n("не имя файла");
        QTest::newRow("a double quote") << file << folder << n("\"осень\"") << n("двойная кавычка");
        QTest::newRow("outside Windows-1251") << file << folder << n("ąžuolas") << n("Windows-1251");
        // This row and the next differ in where the name is found: in list.txt, or merely as a
        // file in Crs. Either is enough to refuse while replace is false.
        QTest::newRow("already listed") << file << folder << n("лес") << n("имя «лес» уже есть в списке");
        QTest::newRow("already in Crs, unlisted") << file << folder << n("поле") << n("поле» уже есть");
        QTest::newRow("no such crossword") << n("nothing") << folder << n("осень") << n("такого файла нет");
        // The catalogue's own list serves as a file that exists and can be read but holds no
        // crossword.
        QTest::newRow("not a crossword") << n("класс/list.txt") << folder << n("осень") << n("это не файл кроссворда");
        QTest::newRow("no such folder") << file << n("нет") << n("осень") << n("нет папки");
    }
    void refusals()
    {
        QFETCH(QString, source);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, reasonPart);
        const Files before = snapshot(dir_.path());
        const PublishOutcome outcome = publishCrossword({path(source), name, path(folder), false});
        QVERIFY(!outcome.published());
        QVERIFY2(outcome.refusal.contains(reasonPart), qPrintable(outcome.refusal));
        // Equal snapshots also rule out a half-made Crs entry, a leftover lock file and, in the
        // last row, a newly created folder "нет".
        QCOMPARE(snapshot(dir_.path()), before);
    }

    void replaceOverwritesAListedCrosswordWithoutListingItTwice()
    {
        // Differs from sound_, so the comparison below fails if the old file was left in place.
        writeBytes(path(n("new")), crossword::crosswordBytes(crosswordOf({n("ёж")}, {}, ONE_CLUE)));
        const PublishOutcome outcome = publish("лес", true, "new");
        QCOMPARE(outcome.refusal, QString());
        QVERIFY(!outcome.listed);
        QCOMPARE(readBytes(path(n("класс/Crs/лес"))), readBytes(path(n("new"))));
        // The list keeps its exact bytes, still without a final line end: a name already listed
        // gives no reason to rewrite it.
        QCOMPARE(readBytes(path(n("класс/list.txt"))), cp1251(n("лес")));
    }

    void replaceOfAnUnlistedFileListsIt()
    {
        // The same name is refused in refusals() without replace. With it, the file is overwritten
        // and the missing list entry is added, so listed is true.
        const PublishOutcome outcome = publish("поле", true);
        QCOMPARE(outcome.refusal, QString());
        QVERIFY(outcome.listed);
        QCOMPARE(readBytes(path(n("класс/list.txt"))), cp1251(n("лес\r\nполе\r\n")));
    }

    // Links and special files where the list or the crossword would go: refused
    // before a byte is written, and nothing they lead to is touched.
    void obstaclesAreRefusedBeforeAnyWrite_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reasonPart");
        const QString link = n("символьная ссылка на «");
        const QString fifo = n("это не обычный файл, а именованный канал (FIFO)");
        QTest::newRow("list.txt a link outside") << Obstacle::ListLinkOutside << false << n("осень") << link;
        QTest::newRow("list.txt a dangling link") << Obstacle::ListDanglingLink << false << n("осень") << link;
        QTest::newRow("list.txt a FIFO") << Obstacle::ListFifo << false << n("осень") << fifo;
        // A dangling link counts as a taken name, although QFileInfo::exists() returns false for
        // one. Without replace the refusal is the ordinary "already there"; with replace, in the
        // next row, the link itself is the reason.
        QTest::newRow("Crs/NAME a dangling link") << Obstacle::TargetDanglingLink << false << n("осень")
                                                  << n("осень» уже есть");
        QTest::newRow("Crs/NAME a dangling link, replace") << Obstacle::TargetDanglingLink << true << n("осень") << link;
        QTest::newRow("Crs/NAME a FIFO, replace") << Obstacle::TargetFifo << true << n("осень") << fifo;
        QTest::newRow("Crs a dangling link") << Obstacle::CrsDanglingLink << false << n("осень")
                                             << n("Crs» — символьная ссылка на «");
        QTest::newRow("Crs a file") << Obstacle::CrsFile << false << n("осень") << n("Crs» — не папка, а файл");
        // 250 ASCII letters make 250 bytes, two over the 248 named in the refusal.
        QTest::newRow("a name too long for a save") << Obstacle::NameTooLongToSave << false << QString(250, QLatin1Char('x'))
                                                    << n("записать можно имя не длиннее 248 байт");
    }
    void obstaclesAreRefusedBeforeAnyWrite()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(bool, replace);
        QFETCH(QString, name);
        QFETCH(QString, reasonPart);
        // A second folder outside the catalogue gives the links somewhere to lead; snapshot(dir_)
        // does not cover it, so it is checked separately at the end.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(n("profile"));
        writeBytes(outside, "mine\n");
        const QString list = path(n("класс/list.txt"));
        const QString target = path(n("класс/Crs/") + name);
        switch (obstacle) {
        // The list made by init() must go first: QFile::link does not overwrite an existing file,
        // and mkfifo fails on a name already taken. "осень" is not yet in Crs, so the target cases
        // need no removal.
        case Obstacle::ListLinkOutside: QFile::remove(list); QFile::link(outside, list); break;
        case Obstacle::ListDanglingLink: QFile::remove(list); QFile::link(elsewhere.filePath(n("new")), list); break;
        case Obstacle::ListFifo: QFile::remove(list); ::mkfifo(QFile::encodeName(list).constData(), 0644); break;
        case Obstacle::TargetDanglingLink: QFile::link(elsewhere.filePath(n("new")), target); break;
        case Obstacle::TargetFifo: ::mkfifo(QFile::encodeName(target).constData(), 0644); break;
        case Obstacle::NameTooLongToSave: break;
        case Obstacle::CrsDanglingLink:
            QDir(path(n("класс/Crs"))).removeRecursively();
            QFile::link(elsewhere.filePath(n("new")), path(n("класс/Crs")));
            break;
        case Obstacle::CrsFile:
            QDir(path(n("класс/Crs"))).removeRecursively();
            writeBytes(path(n("класс/Crs")), "a file\n");
            break;
        }
        // Taken once the obstacle is in place, so the set-up's own changes do not count as
        // differences.
        const Files before = snapshot(dir_.path());

        const PublishOutcome outcome = publishCrossword({path(n("crossword")), name, path(n("класс")), replace});
        QVERIFY(!outcome.published());
        QVERIFY2(outcome.refusal.contains(reasonPart), qPrintable(outcome.refusal));
        QCOMPARE(snapshot(dir_.path()), before);
        // Writing through a dangling link would have created "new" here; "profile" must still be
        // the sole entry.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{n("profile")});
        QCOMPARE(readBytes(outside), QByteArray("mine\n"));
    }

    // The crossword goes in first; when the list then cannot be written, the new
    // crossword file is taken back out, so nothing unlisted is left.
    void aListThatCannotBeWrittenLeavesNoUnlistedFile()
    {
        // Each line is 5 bytes in Windows-1251, three letters and CRLF, so the list is 100000
        // bytes and the limit below is 50000. The small crossword file fits under it, the longer
        // list does not, and so the failure comes at the second write.
        const QByteArray longList = cp1251(n("лес\r\n")).repeated(20000);
        writeBytes(path(n("класс/list.txt")), longList);
        const Files before = snapshot(dir_.path());
        PublishOutcome outcome;
        {
            // The inner braces end the limit before the checks run; outcome is declared outside
            // them to outlive it.
            const FileSizeLimit full(static_cast<rlim_t>(longList.size() / 2));
            outcome = publish("осень");
        }
        QVERIFY(!outcome.published());
        QVERIFY2(outcome.refusal.contains(n("ничего не изменилось")), qPrintable(outcome.refusal));
        QCOMPARE(snapshot(dir_.path()), before);
    }

    // Another program holding the list's lock for longer than the wait: told, and nothing written.
    void aListHeldTooLongIsRefused()
    {
        QLockFile other(path(n("класс/list.txt.lock")));
        // tryLock() without a timeout does not wait, and the lock stays held until the test
        // returns. The snapshot follows it, so list.txt.lock is in both snapshots and must still
        // be there after the refusal.
        QVERIFY(other.tryLock());
        const Files before = snapshot(dir_.path());
        const PublishOutcome outcome = publish("осень");
        QVERIFY(!outcome.published());
        QVERIFY2(outcome.refusal.contains(n("список меняет другая программа")), qPrintable(outcome.refusal));
        QVERIFY2(outcome.refusal.contains(n("list.txt.lock")), qPrintable(outcome.refusal));
        QCOMPARE(snapshot(dir_.path()), before);
    }

    void aFolderInPlaceOfTheListIsRefused()
    {
        // mkpath makes "list.txt" itself a folder. The missing Crs at the end shows that the list
        // is examined before Crs is created.
        QDir().mkpath(path(n("плохо/list.txt")));
        const PublishOutcome outcome = publishCrossword({path(n("crossword")), n("осень"), path(n("плохо")), false});
        QVERIFY2(outcome.refusal.contains(n("папка")), qPrintable(outcome.refusal));
        QVERIFY(!QFileInfo::exists(path(n("плохо/Crs"))));
    }
};

// The guiless main starts a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(PublishTest)
#include "tst_publish.moc"
