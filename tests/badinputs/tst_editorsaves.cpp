// Every way a save of the editor can fail, through the real window: the teacher is
// told in Russian what is wrong, the file saved before is left as it was, no
// half-written file stays behind, and the typed crossword is still in the editor,
// still counted as unsaved, and saved once the fault is gone.

#include "editortesting.h"
#include "form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace gridmake;

namespace {

enum class Fault { None, DiskFull, FolderInTheWay, ReadOnlyFile, ReadOnlyFolder };

const QString FILE_NAME = QStringLiteral("crossword");

// A disk that is full after `bytes` bytes of any file this process writes; the
// signal that would end the process at the limit is ignored for the while.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

QByteArray savedBytes()
{
    QFile file(FILE_NAME);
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
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
}

void makeWritable(const QString &path)
{
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class EditorSavesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::EditorInTemporaryFolder> editor_;
    Form1 *form_ = nullptr;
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
        if (const auto box = testing::boxNamed(name))
            return testing::boxText(form_, *box);
        return qobject_cast<QPlainTextEdit *>(control(name))->toPlainText();
    }
    void save() const { QTest::mouseClick(form_->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton); }

    // A save that hits `fault`; the fault is lifted again before this returns.
    void saveInto(Fault fault) const
    {
        switch (fault) {
        case Fault::None:
            save();
            break;
        case Fault::DiskFull: {
            const FileSizeLimit full(1000);
            save();
            break;
        }
        case Fault::FolderInTheWay:
            QVERIFY(QFile::remove(FILE_NAME) && QDir().mkdir(FILE_NAME));
            save();
            break;
        case Fault::ReadOnlyFile:
            makeReadOnly(FILE_NAME);
            save();
            makeWritable(FILE_NAME);
            break;
        case Fault::ReadOnlyFolder:
            makeReadOnly(QStringLiteral("."));
            save();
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

    void cleanup() { editor_.reset(); }

    void failedSaveLosesNothing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << Fault::DiskFull << "Text1(1)" << "б" << "файл больше, чем система разрешает записать";
        QTest::newRow("folder named crossword")
            << Fault::FolderInTheWay << "Text1(1)" << "б" << "на этом месте папка, а не файл";
        QTest::newRow("read-only crossword") << Fault::ReadOnlyFile << "Text1(1)" << "б" << "файл защищён от записи";
        QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << "Text1(1)" << "б" << "нельзя записывать";
        QTest::newRow("character outside Windows-1251")
            << Fault::None << "Text1(42)" << "中" << "стоит знак «中» (U+4E2D), которого нет в кодировке Windows-1251";
        QTest::newRow("double quote in a number") << Fault::None << "Text2(459)" << "1\""
                                                  << "стоит двойная кавычка";
        QTest::newRow("clue outside Windows-1251") << Fault::None << "Text3" << "Кот ☺" << "в строке 1 текста вопросов";
    }
    void failedSaveLosesNothing()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const bool permissionFault = fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyFolder;
        if (permissionFault && geteuid() == 0)
            QSKIP("root may write where the permissions forbid it");

        type(control(QStringLiteral("Text1(0)")), QStringLiteral("а"));
        save();
        const QByteArray earlier = savedBytes();
        type(control(box), typed);

        saveInto(fault);
        QCOMPARE(dialogs_->errors.size(), 1);
        const QString &message = dialogs_->errors[0];
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось записать файл «crossword»: ")) && message.contains(reason),
                 qPrintable(message));
        if (fault == Fault::FolderInTheWay) {
            QVERIFY(QDir(FILE_NAME).isEmpty());
            QVERIFY(QDir().rmdir(FILE_NAME));
        } else {
            QCOMPARE(savedBytes(), earlier);
        }
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                 fault == Fault::FolderInTheWay ? 0 : 1);
        QCOMPARE(textOf(QStringLiteral("Text1(0)")), QStringLiteral("а"));
        QCOMPARE(textOf(box), typed);

        form_->close();
        QCOMPARE(dialogs_->closeQuestions, 1);
        QVERIFY(form_->isVisible());
        if (fault != Fault::None) {
            save();
            QCOMPARE(dialogs_->errors.size(), 1);
            QVERIFY(savedBytes().contains("\"\xE1\",\"\""));
        }
    }
};

QTEST_MAIN(EditorSavesTest)
#include "tst_editorsaves.moc"
