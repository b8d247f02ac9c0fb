// The folder "results": consent, appending, reading back.

#include "resultfilename.h"
#include "resultsfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace classresults;

namespace {

// Time, crossword and computer are fixed, so two calls with equal arguments give equal records and
// a test can build its expected lines afresh. Solved follows from the errors: check(2, 0) is
// solved, check(1, 2) is not. Pupil and computer together give the file name the tests look for,
// ivanov@pc-1.csv.
ResultRecord check(std::int64_t attempt, int errors, const QString &pupil = QStringLiteral("ivanov"))
{
    return {QDateTime::fromString(QStringLiteral("2024-05-14T10:00:00+03:00"), Qt::ISODate),
            QStringLiteral("Река"), attempt, errors, errors == 0, pupil, QStringLiteral("pc-1")};
}

// A file that can't be opened gives a marker instead of empty bytes, so that it can't pass for an
// empty file and a failed comparison shows what happened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY and QCOMPARE return from the function they stand in: after a failure here the test
// counts as failed, but its caller runs on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Logins of a school with separate logins, run as children under these ids.
constexpr uid_t TEACHER = 61001;
constexpr uid_t MASHA = 61002;
constexpr uid_t PETYA = 61003;

struct Ran {
    int exitCode = -1;
    QString output;
};

// `program` run as the login `uid`, with no other group.
Ran runAs(uid_t uid, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                                                         QStringLiteral("--clear-groups"), program}
                                                 + arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

Ran loginDoes(uid_t uid, const QStringList &arguments)
{
    return runAs(uid, QStringLiteral(RESULTS_LOGIN), arguments);
}

// A shell command of a pupil's, the path given as "$1".
Ran shellAs(uid_t uid, const QString &command, const QString &path)
{
    return runAs(uid, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral("sh"), path});
}

// The two FIFO cases catch different mistakes. With a reader, opening for writing succeeds and a
// record would vanish into the pipe; without one, a blocking open waits until somebody opens the
// other end.
enum class SwappedIn { Link, FifoWithReader, FifoWithoutReader };

// Puts `what` and a regular file in turn at `path`, each by one rename, as a pupil
// who can write into the folder could, until told to stop. Every FIFO keeps a
// second name in `kept`, so that whoever waits on one can be let go.
class Swapper {
public:
    Swapper(SwappedIn what, QString path, QString outside, QString kept)
        : what_(what), path_(std::move(path)), outside_(std::move(outside)), kept_(std::move(kept))
    {
        // Started in the body, once the members are built, since run() uses them from its first
        // step.
        thread_ = std::thread([this] { run(); });
    }
    ~Swapper()
    {
        // The thread has to end before the descriptors are closed: run() adds to readers_ without
        // a lock.
        stop();
        for (int fd : readers_)
            ::close(fd);
    }

    void stop()
    {
        // Called by the test and again by the destructor; after the first join the thread is no
        // longer joinable, so the second call has nothing to wait for. The join is also what lets
        // the test's thread use readers_ and made_, which have no lock.
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    // Bytes that reached a FIFO through its reader.
    QByteArray readFromFifos()
    {
        // To be called after stop(). The descriptors are non-blocking: read() gives 0 on an empty
        // pipe without a writer and -1 on an empty one still held by a writer, and both end the
        // inner loop.
        QByteArray read;
        char buffer[4096];
        for (int fd : readers_) {
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
                read.append(buffer, got);
        }
        return read;
    }

    // Opens every FIFO made for reading, which lets a writer waiting on one go on.
    void releaseWriters()
    {
        // To be called after stop(), when made_ no longer grows. The names in `kept` still reach a
        // FIFO whose name at `path` has been replaced. O_NONBLOCK keeps this open from waiting in
        // its turn, and the destructor closes the descriptors.
        for (int i = 0; i < made_; ++i)
            readers_.push_back(::open(native(fifoName(i)).constData(), O_RDONLY | O_NONBLOCK));
    }

private:
    QString fifoName(int i) const { return QStringLiteral("%1/fifo-%2").arg(kept_).arg(i); }

    void run()
    {
        const QByteArray target = native(path_);
        // Beside the target, so that rename() stays within one file system and replaces the target
        // in a single step, with no moment between when `path` is missing.
        const QByteArray swap = native(path_ + QStringLiteral(".swap"));
        while (!stopping_) {
            if (what_ == SwappedIn::Link) {
                ::unlink(swap.constData());
                ::symlink(native(outside_).constData(), swap.constData());
            } else if (made_ < 2000) {
                // At most 2000 FIFOs are made, which also bounds the descriptors held open. In
                // later rounds there is no swap file for the first rename to move, so one regular
                // file just follows another.
                const QByteArray fifo = native(fifoName(made_));
                ::mkfifo(fifo.constData(), 0644);
                // The reader is there before the FIFO gets its name at `path`, so an append can't
                // meet it without one. Without O_NONBLOCK this open would itself wait for a
                // writer.
                if (what_ == SwappedIn::FifoWithReader)
                    readers_.push_back(::open(fifo.constData(), O_RDONLY | O_NONBLOCK));
                ::link(fifo.constData(), swap.constData());
                ++made_;
            }
            ::rename(swap.constData(), target.constData());
            // A new, empty file each round, which takes the place of the last one together with
            // whatever was appended to it. That is why the test judges the refusals and does not
            // count records.
            const int regular = ::open(swap.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::close(regular);
            ::rename(swap.constData(), target.constData());
        }
    }

    SwappedIn what_;
    QString path_;
    QString outside_;
    QString kept_;
    // The one member both threads use while run() is going; the others are left alone by the test
    // until the join.
    std::atomic<bool> stopping_ = false;
    std::vector<int> readers_;
    int made_ = 0;
    std::thread thread_;
};

} // namespace

class ResultsFolderTest : public QObject {
    Q_OBJECT

private slots:
    void recordingNeedsTheFolder()
    {
        QTemporaryDir catalogue;
        QVERIFY(!findResultsFolder(catalogue.path()));
        put(catalogue.filePath(QStringLiteral("results")), "a file, not a folder");
        QVERIFY(!findResultsFolder(catalogue.path()));
        QVERIFY(QFile::remove(catalogue.filePath(QStringLiteral("results"))));

        QVERIFY(QDir(catalogue.path()).mkdir(QStringLiteral("results")));
        auto found = findResultsFolder(catalogue.path());
        QVERIFY(found);
        // Canonical paths are compared because the temporary folder may itself be reached through
        // a link, and the same folder could then be spelled in two ways.
        QCOMPARE(QDir(found->path).canonicalPath(), QDir(catalogue.filePath(QStringLiteral("results"))).canonicalPath());
        QVERIFY(!found->asksName);
        // An empty file is enough, as its presence is the setting. The folder is looked up again
        // because `found` holds the answer from before the file was there.
        put(catalogue.filePath(QStringLiteral("results/ask-name")), "");
        QVERIFY(findResultsFolder(catalogue.path())->asksName);
    }

    void namesOfThisComputer()
    {
        QVERIFY(!loginName().isEmpty());
        QVERIFY(!computerName().isEmpty());
    }

    void appendsAfterOneHeader()
    {
        QTemporaryDir folder;
        QVERIFY(!appendRecord(folder.path(), check(1, 2)));
        QVERIFY(!appendRecord(folder.path(), check(2, 0)));
        QCOMPARE(contents(folder.filePath(QStringLiteral("ivanov@pc-1.csv"))),
                 recordHeader() + recordLine(check(1, 2)) + recordLine(check(2, 0)));
        // Nothing but the results file may remain in the listing, such as a helper file left by an
        // append.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("ivanov@pc-1.csv")});
    }

    void aFailedAppendNamesTheFileAndCreatesNothing()
    {
        QTemporaryDir catalogue;
        const QString folder = catalogue.filePath(QStringLiteral("results"));
        const auto error = appendRecord(folder, check(1, 0));
        QVERIFY(error);
        QCOMPARE(error->kind, crossword::FileError::Kind::NotFound);
        QVERIFY(error->message().contains(QStringLiteral("ivanov@pc-1.csv")));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Whatever stands in place of the pupil's file and is not this login's own
    // file, with one name, takes nothing and is left as it was; the record goes to
    // the pupil's file under a name of its own, and reading names what stood there.
    void whatStandsInTheWayTakesNoRecord_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link to a file") << QStringLiteral("link");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a hard link to a file elsewhere") << QStringLiteral("hard link");
        QTest::newRow("a file of another user") << QStringLiteral("another's file");
        QTest::newRow("an empty file of another user") << QStringLiteral("another's empty file");
    }
    void whatStandsInTheWayTakesNoRecord()
    {
        QFETCH(QString, what);
        if (what.startsWith(QStringLiteral("another's")) && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("results")));
        const QString folder = root.filePath(QStringLiteral("results"));
        const QString other = root.filePath(QStringLiteral("other"));
        const QString path = folder + QStringLiteral("/ivanov@pc-1.csv");
        const QByteArray mine = what.endsWith(QStringLiteral("empty file")) ? QByteArray() : QByteArray("mine\n");
        put(other, mine);
        if (what == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (what == QStringLiteral("link"))
            QVERIFY(QFile::link(QStringLiteral("../other"), path));
        else if (what == QStringLiteral("fifo"))
            QVERIFY(::mkfifo(native(path).constData(), 0644) == 0);
        else if (what == QStringLiteral("hard link"))
            QVERIFY(::link(native(other).constData(), native(path).constData()) == 0);
        else
            QVERIFY(QFile::rename(other, path) && ::chown(native(path).constData(), 65534, 65534) == 0);

        QVERIFY(!appendRecord(folder, check(1, 0)));
        QVERIFY(!appendRecord(folder, check(2, 0)));

        QCOMPARE(contents(folder + QStringLiteral("/ivanov@pc-1@2.csv")),
                 recordHeader() + recordLine(check(1, 0)) + recordLine(check(2, 0)));
        if (QFileInfo::exists(other))
            QCOMPARE(contents(other), mine);
        else
            QCOMPARE(contents(path), mine);
        const FolderRecords read = readResultsFolder(folder);
        QCOMPARE(read.records, (QList<ResultRecord>{check(1, 0), check(2, 0)}));
        QCOMPARE(read.warnings.size(), 1);
        QVERIFY2(read.warnings[0].contains(QStringLiteral("ivanov@pc-1.csv»")), qPrintable(read.warnings[0]));
    }

    // With every name the pupil may take held, the first refusal is told.
    void everyNameHeldIsTold()
    {
        QTemporaryDir folder;
        for (int alternative = 1; alternative <= 16; ++alternative)
            QVERIFY(QDir(folder.path()).mkdir(resultsFileName(QStringLiteral("ivanov"), QStringLiteral("pc-1"), alternative)));
        const auto error = appendRecord(folder.path(), check(1, 0));
        QVERIFY(error);
        QCOMPARE(error->kind, crossword::FileError::Kind::IsDirectory);
        QVERIFY(error->message().contains(QStringLiteral("ivanov@pc-1.csv»")));
    }

    // A pupil swapping a link or a FIFO in between a check of the file and its
    // open: every append either lands in a regular file of the folder or is
    // refused at once, and nothing is written elsewhere or waited on.
    void whatIsSwappedInIsNeverWrittenToOrWaitedOn_data()
    {
        QTest::addColumn<SwappedIn>("what");
        QTest::newRow("a link to a file outside") << SwappedIn::Link;
        QTest::newRow("a FIFO with a reader") << SwappedIn::FifoWithReader;
        QTest::newRow("a FIFO without a reader") << SwappedIn::FifoWithoutReader;
    }
    void whatIsSwappedInIsNeverWrittenToOrWaitedOn()
    {
        QFETCH(SwappedIn, what);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("results")) && QDir(root.path()).mkdir(QStringLiteral("kept")));
        const QString outside = root.filePath(QStringLiteral("outside"));
        put(outside, "mine\n");
        const QString folder = root.filePath(QStringLiteral("results"));
        Swapper swapper(what, folder + QStringLiteral("/ivanov@pc-1.csv"), outside, root.filePath(QStringLiteral("kept")));

        constexpr int APPENDS = 20000;
        // Run on a thread of its own so that the wait for it can be timed. Refusals are gathered
        // and checked later, since QVERIFY would return from the lambda alone.
        auto appends = std::async(std::launch::async, [&] {
            QList<crossword::FileError> refusals;
            for (int attempt = 1; attempt <= APPENDS; ++attempt) {
                if (auto error = appendRecord(folder, check(attempt, 1)))
                    refusals << *error;
            }
            return refusals;
        });
        // Far beyond what the appends take; only an append waiting on a FIFO comes here.
        const bool waited = appends.wait_for(std::chrono::seconds(60)) == std::future_status::timeout;
        // The order matters: stop() ends the making of FIFOs and leaves a regular file at `path`,
        // releaseWriters() then frees an append stuck on an earlier FIFO, and get() can return.
        // Without the release, get() would wait for good.
        swapper.stop();
        if (waited)
            swapper.releaseWriters();
        const QList<crossword::FileError> refusals = appends.get();
        // Checked after get(), because leaving the test earlier would make the future's destructor
        // wait for the appends.
        QVERIFY2(!waited, "an append waited on a FIFO");
        QCOMPARE(contents(outside), QByteArray("mine\n"));
        QCOMPARE(swapper.readFromFifos(), QByteArray());
        // What was swapped in, or the file it replaced, removed after the open.
        using Kind = crossword::FileError::Kind;
        const QList<Kind> kinds{what == SwappedIn::Link ? Kind::Symlink : Kind::NotRegular, Kind::NotFound};
        for (const crossword::FileError &refusal : refusals) {
            QVERIFY2(kinds.contains(refusal.kind), qPrintable(refusal.message()));
            QVERIFY(refusal.message().contains(QStringLiteral("ivanov@pc-1.csv")));
        }
    }

    // A teacher turns recording on, Маша checks, Петя tries to read, change,
    // remove or block her file: what he may do does not reach her records, and
    // the teacher reads them with what was put in their way named.
    void separateLoginsKeepTheirOwnResults_data()
    {
        QTest::addColumn<QString>("command"); // Петя's, on Маша's file as "$1"
        QTest::addColumn<bool>("before");     // run before Маша's first check, as a block
        QTest::newRow("reading her file") << QStringLiteral("cat \"$1\"") << false;
        QTest::newRow("listing the folder") << QStringLiteral("ls \"$(dirname \"$1\")\"") << false;
        QTest::newRow("appending to her file") << QStringLiteral("echo x >> \"$1\"") << false;
        QTest::newRow("emptying her file") << QStringLiteral("truncate -s 0 \"$1\"") << false;
        QTest::newRow("removing her file") << QStringLiteral("rm -f \"$1\" && test ! -e \"$1\"") << false;
        QTest::newRow("renaming her file") << QStringLiteral("mv \"$1\" \"$1.old\"") << false;
        QTest::newRow("opening her file to all") << QStringLiteral("chmod 666 \"$1\"") << false;
        QTest::newRow("an empty file in her file's place") << QStringLiteral("touch \"$1\"") << true;
        QTest::newRow("a folder in her file's place") << QStringLiteral("mkdir \"$1\"") << true;
        QTest::newRow("a link in her file's place") << QStringLiteral("ln -s /tmp/petya \"$1\"") << true;
    }
    void separateLoginsKeepTheirOwnResults()
    {
        QFETCH(QString, command);
        QFETCH(bool, before);
        if (::geteuid() != 0)
            QSKIP("only root runs children as other logins");
        QTemporaryDir root;
        const QString catalogue = root.filePath(QStringLiteral("5б"));
        QVERIFY(QDir().mkdir(catalogue));
        QVERIFY(::chmod(native(root.path()).constData(), 0755) == 0);
        QVERIFY(::chown(native(catalogue).constData(), TEACHER, TEACHER) == 0);
        QCOMPARE(loginDoes(TEACHER, {QStringLiteral("turn-on"), catalogue}).exitCode, 0);
        const QString folder = catalogue + QStringLiteral("/results");
        const QString file = folder + QStringLiteral("/Маша@pc.csv");

        if (before)
            QCOMPARE(shellAs(PETYA, command, file).exitCode, 0);
        QCOMPARE(loginDoes(MASHA, {QStringLiteral("append"), folder, QStringLiteral("Маша")}).exitCode, 0);
        if (!before) {
            const Ran tried = shellAs(PETYA, command, file);
            QVERIFY(tried.exitCode != 0);
            QCOMPARE(tried.output, QString());
        }
        QCOMPARE(loginDoes(MASHA, {QStringLiteral("append"), folder, QStringLiteral("Маша")}).exitCode, 0);

        const QStringList read = loginDoes(TEACHER, {QStringLiteral("read"), folder}).output.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(read.mid(0, 2), (QStringList{QStringLiteral("Маша"), QStringLiteral("Маша")}));
        QCOMPARE(read.size(), before ? 3 : 2);
        if (before)
            QVERIFY2(read[2].contains(QStringLiteral("Маша@pc.csv»")), qPrintable(read[2]));
        // Nor can another pupil's report show it: he is told why his is empty.
        const Ran report = loginDoes(PETYA, {QStringLiteral("read"), folder});
        QVERIFY2(report.output.startsWith(QStringLiteral("Не удалось прочитать папку «%1»: нет права").arg(folder)),
                 qPrintable(report.output));
        // Another pupil cannot read what she wrote, under any of her names.
        int hers = 0;
        for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral("Маша@*")}, QDir::Files)) {
            if (info.ownerId() != MASHA)
                continue;
            ++hers;
            QVERIFY(shellAs(PETYA, QStringLiteral("cat \"$1\""), info.filePath()).exitCode != 0);
        }
        QCOMPARE(hers, 1);
    }

    // A class sharing one login, each pupil typing a name: every name's file is
    // the teacher's to read, as with separate logins.
    void aSharedLoginIsReadByTheTeacher()
    {
        if (::geteuid() != 0)
            QSKIP("only root runs children as other logins");
        QTemporaryDir root;
        const QString catalogue = root.filePath(QStringLiteral("5б"));
        QVERIFY(QDir().mkdir(catalogue));
        QVERIFY(::chmod(native(root.path()).constData(), 0755) == 0);
        QVERIFY(::chown(native(catalogue).constData(), TEACHER, TEACHER) == 0);
        QCOMPARE(loginDoes(TEACHER, {QStringLiteral("turn-on"), catalogue}).exitCode, 0);
        const QString folder = catalogue + QStringLiteral("/results");
        for (const QString &pupil : {QStringLiteral("Оля"), QStringLiteral("Коля")})
            QCOMPARE(loginDoes(MASHA, {QStringLiteral("append"), folder, pupil}).exitCode, 0);
        QCOMPARE(loginDoes(TEACHER, {QStringLiteral("read"), folder}).output,
                 QStringLiteral("Коля\nОля\n"));
    }

    void processesAppendingAtOnceLoseNoRecord()
    {
        QTemporaryDir folder;
        // Seven processes write 1750 records to one file and the eighth writes 250 to another,
        // 2000 in all.
        constexpr int PROCESSES = 8;
        constexpr int RECORDS = 250;
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int p = 0; p < PROCESSES; ++p) {
            // All but one write the same file, the worst case of a shared login.
            const QString pupil = p == 0 ? QStringLiteral("Оля") : QStringLiteral("класс");
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(QStringLiteral(RESULT_APPENDER),
                                    {folder.path(), pupil, QString::number(RECORDS)});
        }
        for (auto &process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
        }
        const FolderRecords read = readResultsFolder(folder.path());
        // Two appends running into each other would leave a broken line, which shows as a warning
        // here or as a wrong count below.
        QCOMPARE(read.warnings, QStringList());
        QCOMPARE(read.records.size(), PROCESSES * RECORDS);
        // Every process's attempts arrive in its own order.
        qsizetype olya = 0;
        // Olya's file has a single writer, so its attempts must run 1, 2, 3 up to 250. In the
        // shared file seven such runs are mixed, and no order can be expected of them.
        for (const ResultRecord &record : read.records) {
            if (record.pupil == QStringLiteral("Оля"))
                QCOMPARE(record.attempt, ++olya);
        }
        QCOMPARE(olya, RECORDS);
    }

    // Junk under a results file's name is told in one warning past five lines, not
    // one a line, and nothing after it is taken for a record.
    void aFileOfJunkIsToldOnce()
    {
        QTemporaryDir folder;
        QByteArray junk = recordHeader() + recordLine(check(1, 2));
        for (int line = 0; line < 10000; ++line)
            junk += "junk\n";
        put(folder.filePath(QStringLiteral("ivanov@pc-1.csv")), junk + recordLine(check(2, 0)));
        const FolderRecords read = readResultsFolder(folder.path());
        QCOMPARE(read.records, QList<ResultRecord>{check(1, 2)});
        QCOMPARE(read.warnings.size(), 6);
        QVERIFY2(read.warnings[4].contains(QStringLiteral("ivanov@pc-1.csv», строка 7")), qPrintable(read.warnings[4]));
        QVERIFY2(read.warnings[5].contains(QStringLiteral("ivanov@pc-1.csv»: больше 5 строк")), qPrintable(read.warnings[5]));
    }

    void readingSkipsWhatItCannotRead()
    {
        QTemporaryDir folder;
        put(folder.filePath(QStringLiteral("a@pc.csv")),
            recordHeader() + recordLine(check(1, 2, QStringLiteral("a"))) + "a broken line\r\n"
                + recordHeader() + recordLine(check(2, 0, QStringLiteral("a"))));
        put(folder.filePath(QStringLiteral("b@pc.csv")),
            recordHeader() + recordLine(check(1, 0, QStringLiteral("b"))) + recordLine(check(2, 0, QStringLiteral("b"))).chopped(1));
        // Neither read nor warned about: the five warnings below belong to the files a to e.
        put(folder.filePath(QStringLiteral("ask-name")), "not a results file");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("c@pc.csv")));
        QVERIFY(::mkfifo(native(folder.filePath(QStringLiteral("d@pc.csv"))).constData(), 0644) == 0);
        QVERIFY(QFile::link(QStringLiteral("nowhere"), folder.filePath(QStringLiteral("e@pc.csv"))));

        const FolderRecords read = readResultsFolder(folder.path());
        // Files come in the order of their names, and records in the order of their lines.
        QCOMPARE(read.records, (QList<ResultRecord>{check(1, 2, QStringLiteral("a")), check(2, 0, QStringLiteral("a")),
                                                    check(1, 0, QStringLiteral("b"))}));
        QCOMPARE(read.warnings.size(), 5);
        QVERIFY2(read.warnings[0].contains(QStringLiteral("a@pc.csv», строка 3")), qPrintable(read.warnings[0]));
        QVERIFY2(read.warnings[1].contains(QStringLiteral("b@pc.csv», строка 3")), qPrintable(read.warnings[1]));
        // What is no regular file is named, never passed over in silence, nor waited on.
        QVERIFY2(read.warnings[2].contains(QStringLiteral("c@pc.csv»: на этом месте папка")), qPrintable(read.warnings[2]));
        QVERIFY2(read.warnings[3].contains(QStringLiteral("d@pc.csv»: это не обычный файл, а именованный канал")),
                 qPrintable(read.warnings[3]));
        QVERIFY2(read.warnings[4].contains(QStringLiteral("e@pc.csv»: это символьная ссылка на «nowhere»")),
                 qPrintable(read.warnings[4]));
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The .moc file is included below because
// a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(ResultsFolderTest)
#include "tst_resultsfolder.moc"
