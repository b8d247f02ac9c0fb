// Every way a save of the editor can fail, through the real window: the teacher is
// told in Russian what is wrong, the file saved before is left as it was, no
// half-written file stays behind, and the typed crossword is still in the editor,
// still counted as unsaved, and saved once the fault is gone.

#include "editortesting.h"
#include "filesizelimit.h"
#include "editorwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace gridmake;

namespace {

// None leaves the disk and the folder in order; it is for rows where the typed text itself cannot
// be saved.
enum class Fault { None, DiskFull, FolderInTheWay, ReadOnlyFile, ReadOnlyFolder };

// What may stand where the editor saves, and must neither be replaced nor written through.
enum class Special { LinkOutside, DanglingLink, LinkToDevZero, Fifo, CharDevice };

// The type, identity and link text of what stands at `path`.
QString entryOf(const QString &path)
{
    // lstat() looks at a link itself and not at its target. The mode, printed in octal, includes
    // the file type (an ordinary file with permissions 644 gives 100644), so replacing the entry
    // by a plain file would change the text.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("<nothing>");
    return QStringLiteral("mode %1 inode %2 -> %3").arg(status.st_mode, 0, 8).arg(status.st_ino).arg(QFile::symLinkTarget(path));
}

// A relative name: it means the file in whatever folder is current, so the helpers below follow
// when specialTargetIsRefused() changes folder.
const QString FILE_NAME = QStringLiteral("crossword");

QByteArray savedBytes()
{
    QFile file(FILE_NAME);
    // The marker keeps a missing file from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A Cyrillic or other non-ASCII key press must carry its text.
void type(QWidget *widget, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void makeReadOnly(const QString &path)
{
    // The execute bit matters when the path is a folder: without it the files inside could not be
    // reached at all, which would be another fault than the one meant.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
}

void makeWritable(const QString &path)
{
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

// QTest keeps column values in QVariant, so both enums must be known as metatypes before
// addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Special)

class EditorSavesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::EditorInTemporaryFolder> editor_;
    // Taken from editor_ by init() for each row; neither pointer may be used after cleanup() has
    // reset editor_.
    EditorWindow *form_ = nullptr;
    testing::RecordingDialogs *dialogs_ = nullptr;

    // A box by its element name is clicked into, as the user reaches it.
    QWidget *control(const QString &name) const
    {
        if (const auto box = testing::boxNamed(name))
            return testing::clickBox(form_, *box);
        return form_->findChild<QWidget *>(name);
    }
    QString textOf(const QString &name) const
    {
        // A box is read directly, since control() would click into it and so act on the editor
        // under test.
        if (const auto box = testing::boxNamed(name))
            return testing::boxText(form_, *box);
        // Any name that is not a box must belong to a QPlainTextEdit, such as cluePane; the cast
        // gives null for anything else.
        return qobject_cast<QPlainTextEdit *>(control(name))->toPlainText();
    }
    void save() const { QTest::mouseClick(form_->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton); }

    // A save that hits `fault`; the fault is lifted again before this returns.
    void saveInto(Fault fault) const
    {
        switch (fault) {
        case Fault::None:
            save();
            break;
        case Fault::DiskFull: {
            // A limit on file size plays the full disk, which is why the message expected for this
            // row speaks of a file that is too big. The object lives to the end of this block, so
            // it covers the save.
            const FileSizeLimit full(1000);
            save();
            break;
        }
        case Fault::FolderInTheWay:
            // The file saved before has to go to make room for the folder. The folder itself stays
            // after the save, and failedSaveLosesNothing() removes it.
            QVERIFY(QFile::remove(FILE_NAME) && QDir().mkdir(FILE_NAME));
            save();
            break;
        case Fault::ReadOnlyFile:
            // The folder is still writable, so a save that renamed a new file over this one would
            // succeed in spite of the protection. The test asks for a refusal instead.
            makeReadOnly(FILE_NAME);
            save();
            makeWritable(FILE_NAME);
            break;
        case Fault::ReadOnlyFolder:
            makeReadOnly(QStringLiteral("."));
            save();
            // Write permission must be back before the test saves again and before the temporary
            // folder can be cleared.
            makeWritable(QStringLiteral("."));
            break;
        }
    }

private slots:
    void init()
    {
        editor_ = std::make_unique<testing::EditorInTemporaryFolder>();
        QVERIFY(editor_->inFolder());
        form_ = editor_->form();
        dialogs_ = editor_->dialogs();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    // QTest calls this after each row, failed and skipped ones included, so no row inherits the
    // window or the recorded dialogs of another.
    void cleanup() { editor_.reset(); }

    void specialTargetIsRefused_data()
    {
        QTest::addColumn<Special>("special");
        QTest::addColumn<QString>("reason");
        // The message has to quote the link's own text, for example ../profile, and not the path
        // it leads to.
        const QString link = QStringLiteral("на этом месте символьная ссылка на «%1», а через ссылку файл не записывается");
        QTest::newRow("link to a file outside") << Special::LinkOutside << link.arg(QStringLiteral("../profile"));
        QTest::newRow("dangling link") << Special::DanglingLink << link.arg(QStringLiteral("../new"));
        // A device that swallows what is written to it: a save through this link could look
        // successful while keeping nothing.
        QTest::newRow("link to /dev/zero") << Special::LinkToDevZero << link.arg(QStringLiteral("/dev/zero"));
        QTest::newRow("FIFO") << Special::Fifo << QStringLiteral("это не обычный файл, а именованный канал (FIFO)");
        QTest::newRow("character device") << Special::CharDevice << QStringLiteral("это не обычный файл, а символьное устройство");
    }
    void specialTargetIsRefused()
    {
        QFETCH(Special, special);
        QFETCH(QString, reason);
        if (special == Special::CharDevice && geteuid() != 0)
            QSKIP("only root may make a device node");
        // The editor's folder is a subfolder here, so that "outside" is a sibling.
        QTemporaryDir outer;
        const QString previous = QDir::currentPath();
        // init() opened the editor in another folder. The save uses the folder that is current at
        // the time, so changing it here is enough to move the target.
        QVERIFY(QDir(outer.path()).mkdir(QStringLiteral("class")) && QDir::setCurrent(outer.filePath(QStringLiteral("class"))));
        QFile outside(outer.filePath(QStringLiteral("profile")));
        QVERIFY(outside.open(QIODevice::WriteOnly) && outside.write("mine\n") == 5);
        outside.close();
        const QByteArray native = QFile::encodeName(FILE_NAME);
        switch (special) {
        case Special::LinkOutside: QVERIFY(QFile::link(QStringLiteral("../profile"), FILE_NAME)); break;
        // Nothing named new exists in the outer folder. If the save followed the link it would
        // create that file, and the check of outerEntries would find it.
        case Special::DanglingLink: QVERIFY(QFile::link(QStringLiteral("../new"), FILE_NAME)); break;
        case Special::LinkToDevZero: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), FILE_NAME)); break;
        // Opening a FIFO for writing normally blocks until somebody reads from it, so a save that
        // did not look at the type first could hang here.
        case Special::Fifo: QVERIFY(::mkfifo(native.constData(), 0644) == 0); break;
        case Special::CharDevice: QVERIFY(::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0); break;
        }
        const QString before = entryOf(FILE_NAME);
        type(control(QStringLiteral("letterBox(0)")), QStringLiteral("а"));

        save();
        // Without QDir::System the listing leaves out FIFOs, devices and dangling links. Both
        // folders are listed before the target is removed and the second save adds a file.
        const QStringList outerEntries = QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        const QStringList entries = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        const QString after = entryOf(FILE_NAME);
        // This removes the link and not its target. With the place free, the second save shows
        // that the typed letter was still in the editor.
        QFile::remove(FILE_NAME);
        save();
        const QByteArray savedAfterwards = savedBytes();
        // Done before the comparisons, since a failed one returns at once and would leave the
        // process in a folder about to be deleted.
        QVERIFY(QDir::setCurrent(previous));

        // Counted after both saves: one error from the refused save and none from the second.
        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY2(dialogs_->errors[0].startsWith(QStringLiteral("Не удалось записать файл «crossword»: "))
                     && dialogs_->errors[0].contains(reason),
                 qPrintable(dialogs_->errors[0]));
        QCOMPARE(after, before);
        QCOMPARE(entries, QStringList{FILE_NAME});
        QCOMPARE(outerEntries, (QStringList{QStringLiteral("class"), QStringLiteral("profile")}));
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("mine\n"));
        QCOMPARE(textOf(QStringLiteral("letterBox(0)")), QStringLiteral("а"));
        // E0 is а in Windows-1251, the letter typed into the first box; the second field of the
        // pair is empty.
        QVERIFY(savedAfterwards.contains("\"\xE0\",\"\""));
    }

    void failedSaveLosesNothing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << Fault::DiskFull << "letterBox(1)" << "б" << "файл больше, чем система разрешает записать";
        QTest::newRow("folder named crossword")
            << Fault::FolderInTheWay << "letterBox(1)" << "б" << "на этом месте папка, а не файл";
        QTest::newRow("read-only crossword") << Fault::ReadOnlyFile << "letterBox(1)" << "б" << "файл защищён от записи";
        QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << "letterBox(1)" << "б" << "нельзя записывать";
        // In the rows with Fault::None the text is at fault: two hold a character that the
        // encoding lacks, and one a double quote, the character that encloses the fields of the
        // file.
        QTest::newRow("character outside Windows-1251")
            << Fault::None << "letterBox(42)" << "中" << "стоит знак «中» (U+4E2D), которого нет в кодировке Windows-1251";
        QTest::newRow("double quote in a number") << Fault::None << "numberBox(459)" << "1\""
                                                  << "стоит двойная кавычка";
        QTest::newRow("clue outside Windows-1251") << Fault::None << "cluePane" << "Кот ☺" << "в строке 1 текста вопросов";
    }
    void failedSaveLosesNothing()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const bool permissionFault = fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyFolder;
        // Root is not bound by the permission bits, so these two saves would succeed and the rows
        // would prove nothing.
        if (permissionFault && geteuid() == 0)
            QSKIP("root may write where the permissions forbid it");

        type(control(QStringLiteral("letterBox(0)")), QStringLiteral("а"));
        save();
        // The good file that the failed save must leave byte for byte as it was.
        const QByteArray earlier = savedBytes();
        type(control(box), typed);

        saveInto(fault);
        // One error in all, so the first save went through without any.
        QCOMPARE(dialogs_->errors.size(), 1);
        const QString &message = dialogs_->errors[0];
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось записать файл «crossword»: ")) && message.contains(reason),
                 qPrintable(message));
        if (fault == Fault::FolderInTheWay) {
            // The save must not have put anything into the folder either. Removing it then clears
            // the place for the last save.
            QVERIFY(QDir(FILE_NAME).isEmpty());
            QVERIFY(QDir().rmdir(FILE_NAME));
        } else {
            QCOMPARE(savedBytes(), earlier);
        }
        // Hidden entries are counted so that a leftover temporary file with a leading dot is
        // noticed. Only crossword may remain, or nothing once the folder has been removed.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                 fault == Fault::FolderInTheWay ? 0 : 1);
        QCOMPARE(textOf(QStringLiteral("letterBox(0)")), QStringLiteral("а"));
        QCOMPARE(textOf(box), typed);

        form_->close();
        // The question shows that the text still counts as unsaved. The window must stay open
        // after it, because the rest of the test goes on using it.
        QCOMPARE(dialogs_->closeQuestions.size(), 1);
        QVERIFY(form_->isVisible());
        // With Fault::None the text is still unsavable and a further save would be refused again.
        // The other rows all type б, which is E1 in Windows-1251, and no new error may be added.
        if (fault != Fault::None) {
            save();
            QCOMPARE(dialogs_->errors.size(), 1);
            QVERIFY(savedBytes().contains("\"\xE1\",\"\""));
        }
    }
};

// The test drives a real window, so it needs the full QApplication that this macro creates.
QTEST_MAIN(EditorSavesTest)
#include "tst_editorsaves.moc"
