// The file layer against everything that can stand where a file is expected:
// each read and each save gives its kind of error with the true reason, at once,
// and a refused save leaves every entry of the folder and outside it as it was.

#include "crossword/crosswordfile.h"
#include "files/textfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace crossword;
using Kind = FileError::Kind;

namespace {

// What stands at "target" in the test folder.
enum class Thing {
    Regular,
    Missing,
    Folder,
    // Opening a FIFO to read normally waits until somebody opens it to write, so a careless read
    // would hang here.
    Fifo,
    CharDevice,
    LinkInside,
    LinkOutside,
    DanglingLink,
    LinkLoop,
    // Reading /dev/zero never reaches an end, so it must be refused by type and not by counting
    // bytes.
    LinkToDevZero,
    // The size is claimed without the data being written, so the file takes next to no disk space.
    SparseAboveBound,
    NoSearchPermission,
    NameTooLong,
    FileAsFolder,
    // Appears in the save table alone; nothing is created for it in the test folder.
    DevStdout,
};

// The two texts differ in length as well, 15 bytes against 11, so an overwrite also shows in the
// size that snapshot records.
const QByteArray OLD_BYTES("earlier bytes\r\n");
const QByteArray NEW_BYTES("new bytes\r\n");

// Making a device node is a privileged call, so an ordinary user cannot set this case up.
bool needsRoot(Thing thing)
{
    return thing == Thing::CharDevice;
}

// Root enters any folder, so a missing search permission shows only to others.
bool needsOrdinaryUser(Thing thing)
{
    return thing == Thing::NoSearchPermission;
}

// A failed check leaves this helper and marks the test failed, but the caller goes on. The file is
// closed on return, so its bytes are on hand for the next step.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Sizes are grouped by no-break spaces.
QString withPlainSpaces(QString text)
{
    // The text is taken by value, so the error's own reason stays as it was. With this, \"3 221
    // 225 472\" can be typed in the table with ordinary spaces.
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

QByteArray native(const QString &path)
{
    // The system calls need the name in the file system's encoding; the result must live until the
    // call using its constData has returned.
    return QFile::encodeName(path);
}

// Every entry under `folder` by type, identity, size and link text: an entry
// replaced or written through shows as changed, a sparse file is not read.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    // Hidden and System are both needed: without them a leftover dot file, a FIFO, a device or a
    // broken link would be missing from the list. Sorting by name makes two snapshots comparable
    // as lists.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                      QDir::Name);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        // lstat describes a link itself and does not follow it, so dangling and looping links can
        // be recorded too.
        struct stat status {};
        ::lstat(native(path).constData(), &status);
        // A file replaced by renaming gets another inode, one written in place another
        // modification time. The mode is octal and includes the type, as in 100644 for a regular
        // file. Access time is left out, since merely reading may change it.
        QString entry = QStringLiteral("%1 mode %2 inode %3 size %4 time %5.%6")
                            .arg(name)
                            .arg(status.st_mode, 0, 8)
                            .arg(status.st_ino)
                            .arg(status.st_size)
                            .arg(status.st_mtim.tv_sec)
                            .arg(status.st_mtim.tv_nsec);
        if (S_ISLNK(status.st_mode))
            entry += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
        entries.append(entry);
        // A link to a folder is not a folder to lstat, so the walk cannot leave the tree or run in
        // circles. A folder without the owner's search bit is recorded but not entered.
        if (S_ISDIR(status.st_mode) && (status.st_mode & S_IXUSR))
            entries.append(snapshot(path));
    }
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(Thing)

class TextFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Holds \"profile\", the file a link from the test folder leads to. It is a separate folder so
    // that a write through the link shows up outside dir_.
    QTemporaryDir outside_;
    QString target_;

    QString path(const QString &name) const { return dir_.filePath(name); }
    QString outsidePath() const { return outside_.filePath(QStringLiteral("profile")); }
    // Taken before and after an operation; equal lists mean that neither folder gained, lost or
    // changed an entry.
    QStringList everything() const { return snapshot(dir_.path()) + snapshot(outside_.path()); }

    // Puts `thing` in place and returns the path to read or save.
    QString place(Thing thing)
    {
        // Expects an empty test folder, which cleanup leaves behind. Most cases return this path;
        // the last four return another one, so callers must use the result and not build the path
        // themselves.
        const QString target = path(QStringLiteral("target"));
        switch (thing) {
        case Thing::Regular: writeBytes(target, OLD_BYTES); break;
        case Thing::Missing: break;
        case Thing::Folder: QDir().mkdir(target); break;
        case Thing::Fifo: ::mkfifo(native(target).constData(), 0644); break;
        case Thing::CharDevice: ::mknod(native(target).constData(), S_IFCHR | 0666, makedev(1, 5)); break;
        case Thing::LinkInside:
            // The link text is relative and resolves from the folder the link stands in. The save
            // table expects this same short \"real\" in the message.
            writeBytes(path(QStringLiteral("real")), OLD_BYTES);
            QFile::link(QStringLiteral("real"), target);
            break;
        case Thing::LinkOutside: QFile::link(outsidePath(), target); break;
        case Thing::DanglingLink: QFile::link(outside_.filePath(QStringLiteral("nothing")), target); break;
        // target leads to other and other back to target, so following either never arrives at a
        // file.
        case Thing::LinkLoop:
            QFile::link(QStringLiteral("other"), target);
            QFile::link(QStringLiteral("target"), path(QStringLiteral("other")));
            break;
        case Thing::LinkToDevZero: QFile::link(QStringLiteral("/dev/zero"), target); break;
        case Thing::SparseAboveBound: {
            QFile file(target);
            file.open(QIODevice::WriteOnly);
            // 3 << 30 is 3 221 225 472, more than a 32-bit int holds, hence the qint64.
            file.resize(qint64(3) << 30);
            break;
        }
        case Thing::NoSearchPermission:
            // The order matters: the file has to be written while the folder can still be entered.
            // Read and write without the execute bit then closes the way to what is inside.
            QDir().mkdir(path(QStringLiteral("closed")));
            writeBytes(path(QStringLiteral("closed/target")), OLD_BYTES);
            QFile::setPermissions(path(QStringLiteral("closed")), QFile::ReadOwner | QFile::WriteOwner);
            return path(QStringLiteral("closed/target"));
        // 300 one-byte characters exceed the 255 bytes a name may have, so no such file could be
        // made and just the path is returned.
        case Thing::NameTooLong: return path(QString(300, QLatin1Char('x')));
        case Thing::FileAsFolder: writeBytes(target, OLD_BYTES); return target + QStringLiteral("/x");
        case Thing::DevStdout: return QStringLiteral("/dev/stdout");
        }
        return target;
    }

    // Returns the reason to skip, or null when the case can be set up. It does not skip by itself
    // because QSKIP returns from the function it stands in, which has to be the test. Root skips
    // the closed folder, other users skip the device, so no single run covers both.
    static const char *whyImpossible(Thing thing)
    {
        if (needsRoot(thing) && geteuid() != 0)
            return "only root may make a device node";
        if (needsOrdinaryUser(thing) && geteuid() == 0)
            return "root enters any folder";
        return nullptr;
    }

private slots:
    // Runs before every row, so \"profile\" has its old bytes again even if an earlier row damaged
    // it.
    void init()
    {
        QVERIFY(dir_.isValid() && outside_.isValid());
        writeBytes(outsidePath(), OLD_BYTES);
    }
    void cleanup()
    {
        // Has to come before the removal, which could not empty the closed folder without the
        // search bit. In rows without that folder the call simply fails and nothing depends on it.
        QFile::setPermissions(path(QStringLiteral("closed")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dir_.path()).removeRecursively();
        // Puts the folder back under the same path, because dir_ lives for the whole run and hands
        // out paths in it.
        QDir().mkpath(dir_.path());
    }

    void read_data()
    {
        QTest::addColumn<Thing>("thing");
        // Kept as int and not as Kind, so that one column can also hold the value for success.
        QTest::addColumn<int>("kind"); // -1: read
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("regular file") << Thing::Regular << -1 << "";
        QTest::newRow("missing") << Thing::Missing << int(Kind::NotFound) << "такого файла нет";
        QTest::newRow("folder") << Thing::Folder << int(Kind::IsDirectory) << "на этом месте папка, а не файл";
        QTest::newRow("FIFO") << Thing::Fifo << int(Kind::NotRegular) << "это не обычный файл, а именованный канал (FIFO)";
        QTest::newRow("character device") << Thing::CharDevice << int(Kind::NotRegular)
                                          << "это не обычный файл, а символьное устройство";
        QTest::newRow("link inside the folder") << Thing::LinkInside << -1 << "";
        QTest::newRow("link outside the folder") << Thing::LinkOutside << -1 << "";
        QTest::newRow("dangling link") << Thing::DanglingLink << int(Kind::NotFound)
                                       << "это символьная ссылка на «" + outside_.filePath("nothing") + "», а там ничего нет";
        // A read follows links and so meets the loop; a save refuses the first link it sees, hence
        // Symlink for the same thing in the save table.
        QTest::newRow("link loop") << Thing::LinkLoop << int(Kind::BadPath) << "символьные ссылки на пути замкнуты в кольцо";
        QTest::newRow("link to /dev/zero") << Thing::LinkToDevZero << int(Kind::NotRegular)
                                           << "это не обычный файл, а символьное устройство";
        // The bound is 64 × 1024 × 1024 = 67 108 864 bytes; the size is 3 × 1024³.
        QTest::newRow("sparse file above the bound")
            << Thing::SparseAboveBound << int(Kind::TooLarge)
            << "файл слишком большой: 3 221 225 472 байт, а прочитать можно не больше 67 108 864 байт (64 МиБ)";
        QTest::newRow("no search permission") << Thing::NoSearchPermission << int(Kind::NoAccess)
                                              << "нет права входить в папку «" + path("closed") + "»";
        QTest::newRow("name over 255 bytes") << Thing::NameTooLong << int(Kind::BadPath)
                                             << "слишком длинное: 300 байт, а можно не больше 255";
        QTest::newRow("a file used as a folder") << Thing::FileAsFolder << int(Kind::BadPath)
                                                 << "«" + path("target") + "» — не папка, а файл";
    }
    void read()
    {
        QFETCH(Thing, thing);
        QFETCH(int, kind);
        QFETCH(QString, reasonPart);
        // Asked before place, so a skipped row has created nothing.
        if (const char *why = whyImpossible(thing))
            QSKIP(why);
        const QString target = place(thing);
        // Taken after the thing is in place, so a later difference can come from the read alone.
        const QStringList before = everything();

        QElapsedTimer timer;
        timer.start();
        const Result<QByteArray> read = loadFile(target, CROSSWORD_MAX_BYTES);
        QVERIFY2(timer.elapsed() < 1000, "a read gives its answer at once");
        if (kind < 0) {
            // The message may be evaluated even when the check holds, so error() is asked for only
            // when there is an error.
            QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message()));
            QCOMPARE(read.value(), OLD_BYTES);
        } else {
            QVERIFY(!read.ok());
            QCOMPARE(int(read.error().kind), kind);
            // Only a part is compared, after the no-break spaces in grouped sizes are made plain.
            // The save table has no grouped sizes and does without this step.
            QVERIFY2(withPlainSpaces(read.error().reason).contains(reasonPart), qPrintable(read.error().reason));
        }
        QCOMPARE(everything(), before);
    }

    // A file that does not tell its size (the system's own files say 0) is read
    // up to the bound and no further.
    void fileOfUntoldSizeStopsAtTheBound()
    {
        // The bound has to be enforced while reading, as the reported size of 0 would pass any
        // check made beforehand. The reason can then say \"more than 16 bytes\" but not how many.
        const Result<QByteArray> read = loadFile(QStringLiteral("/proc/self/maps"), 16);
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, Kind::TooLarge);
        QCOMPARE(read.error().reason, QStringLiteral("файл слишком большой: больше 16 байт, а больше прочитать нельзя"));
        // The same file under the large bound succeeds, which shows that the refusal above came
        // from the bound and not from the kind of file.
        QVERIFY(loadFile(QStringLiteral("/proc/self/maps"), CROSSWORD_MAX_BYTES).ok());
    }

    void readInADeletedCurrentFolder()
    {
        // The current folder belongs to the whole process. It is restored before the results are
        // checked, since a failed check returns at once and would leave later tests in a folder
        // that is gone.
        const QString previous = QDir::currentPath();
        QDir().mkdir(path(QStringLiteral("gone")));
        QVERIFY(QDir::setCurrent(path(QStringLiteral("gone"))));
        QVERIFY(QDir().rmdir(path(QStringLiteral("gone"))));
        // The name must be relative: an absolute path would not depend on the current folder.
        const Result<QByteArray> read = loadFile(QStringLiteral("list.txt"), CROSSWORD_MAX_BYTES);
        const std::optional<FileError> saved = saveFileAtomically(QStringLiteral("list.txt"), NEW_BYTES);
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(!read.ok());
        QCOMPARE(read.error().reason, QStringLiteral("текущую папку удалили, пока программа работала"));
        QVERIFY(saved);
        QCOMPARE(saved->reason, QStringLiteral("текущую папку удалили, пока программа работала"));
    }

    // Each save through the plain atomic writer and through the crossword writer.
    void save_data()
    {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<bool>("crossword");
        QTest::addColumn<int>("kind"); // -1: saved
        QTest::addColumn<QString>("reasonPart");
        // %1 is the text stored in the link, not the place it finally leads to: for the loop it is
        // \"other\".
        const QString link = QStringLiteral("на этом месте символьная ссылка на «%1», а через ссылку файл не записывается");
        struct Row {
            const char *name;
            Thing thing;
            int kind;
            QString reason;
        };
        // Where this differs from reading: each link is refused, even one to a regular file, and
        // the sparse file is saved over, because the size bound concerns what is read and not what
        // is replaced.
        const QList<Row> rows{
            {"regular file", Thing::Regular, -1, {}},
            {"missing", Thing::Missing, -1, {}},
            {"folder", Thing::Folder, int(Kind::IsDirectory), QStringLiteral("на этом месте папка, а не файл")},
            {"FIFO", Thing::Fifo, int(Kind::NotRegular), QStringLiteral("это не обычный файл, а именованный канал (FIFO)")},
            {"character device", Thing::CharDevice, int(Kind::NotRegular),
             QStringLiteral("это не обычный файл, а символьное устройство")},
            {"link inside the folder", Thing::LinkInside, int(Kind::Symlink), link.arg(QStringLiteral("real"))},
            {"link outside the folder", Thing::LinkOutside, int(Kind::Symlink), link.arg(outsidePath())},
            {"dangling link", Thing::DanglingLink, int(Kind::Symlink), link.arg(outside_.filePath(QStringLiteral("nothing")))},
            {"link loop", Thing::LinkLoop, int(Kind::Symlink), link.arg(QStringLiteral("other"))},
            {"link to /dev/zero", Thing::LinkToDevZero, int(Kind::Symlink), link.arg(QStringLiteral("/dev/zero"))},
            {"sparse file above the read bound", Thing::SparseAboveBound, -1, {}},
            {"no search permission", Thing::NoSearchPermission, int(Kind::NoAccess),
             QStringLiteral("нет права входить в папку «%1»").arg(path(QStringLiteral("closed")))},
            {"name over 255 bytes", Thing::NameTooLong, int(Kind::BadPath),
             QStringLiteral("слишком длинное: 300 байт, а можно не больше 255")},
            {"a file used as a folder", Thing::FileAsFolder, int(Kind::BadPath),
             QStringLiteral("«%1» — не папка, а файл").arg(path(QStringLiteral("target")))},
            {"/dev/stdout", Thing::DevStdout, int(Kind::Symlink), link.arg(QStringLiteral("/proc/self/fd/1"))},
        };
        for (const Row &row : rows) {
            // Each of the 15 rows is run through both writers, giving 30 cases with names such as
            // \"FIFO, bytes\" and \"FIFO, crossword\".
            for (bool crossword : {false, true})
                QTest::addRow("%s, %s", row.name, crossword ? "crossword" : "bytes")
                    << row.thing << crossword << row.kind << row.reason;
        }
    }
    void save()
    {
        QFETCH(Thing, thing);
        QFETCH(bool, crossword);
        QFETCH(int, kind);
        QFETCH(QString, reasonPart);
        if (const char *why = whyImpossible(thing))
            QSKIP(why);
        const QString target = place(thing);
        const QStringList before = everything();

        // An empty crossword is enough, as the test is about where bytes go; what they should be
        // comes from crosswordBytes.
        const QByteArray expected = crossword ? crosswordBytes(Crossword{}) : NEW_BYTES;
        QElapsedTimer timer;
        timer.start();
        // Both writers return an error or nothing, so an empty optional means the file was saved.
        const std::optional<FileError> error
            = crossword ? writeCrossword(target, Crossword{}) : saveFileAtomically(target, NEW_BYTES);
        QVERIFY2(timer.elapsed() < 1000, "a save gives its answer at once");
        if (kind < 0) {
            QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
            QCOMPARE(loadFile(target, CROSSWORD_MAX_BYTES).value(), expected);
            // No temporary file may stay behind after a save. This holds for rows that put nothing
            // but \"target\" in the folder; a successful row with a helper file beside it would
            // fail here.
            QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("target")});
            return;
        }
        // Must precede the lines below, which dereference the optional.
        QVERIFY(error);
        QCOMPARE(int(error->kind), kind);
        QVERIFY2(error->reason.contains(reasonPart), qPrintable(error->reason));
        QVERIFY(error->message().startsWith(QStringLiteral("Не удалось записать файл «")));
        // Covers both folders, so a leftover temporary file, a replaced link or a write through a
        // link to \"profile\" would each show.
        QCOMPARE(everything(), before);
    }

    // A name that fits the folder, but not with the suffix of the temporary file
    // a save writes first, is refused before anything is written.
    void nameTooLongForTheTemporaryFile()
    {
        // 250 bytes fit the 255 allowed for a name, but a save accepts at most 248, which leaves 7
        // bytes for the suffix.
        const QString target = path(QString(250, QLatin1Char('x')));
        writeBytes(target, OLD_BYTES);
        const std::optional<FileError> error = saveFileAtomically(target, NEW_BYTES);
        QVERIFY(error);
        QCOMPARE(error->kind, Kind::BadPath);
        QVERIFY2(error->reason.contains(QStringLiteral("250 байт, а записать можно имя не длиннее 248 байт")),
                 qPrintable(error->reason));
        // Reading under the same name still works and gives the old bytes: the tighter limit
        // applies to saving.
        QCOMPARE(loadFile(target, CROSSWORD_MAX_BYTES).value(), OLD_BYTES);
    }
};

QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
