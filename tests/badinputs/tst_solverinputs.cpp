// Every bad catalogue and crossword a student can meet, through the real windows:
// each is told in Russian, names the file and what is wrong with it, and leaves
// the program in a state to go on from.

#include "chosencrossword.h"
#include "chooserwindow.h"
#include "text/windows1251.h"
#include "windowtesting.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// Drives the chooser window, and through it the puzzle window, over files that are missing,
// malformed, huge or not plain files, and checks the message the student gets. A data row pairs
// what stands at a path with the reason expected in the message. The test lays that out on disk
// first, then calls openChooser, because the windows read what they find there. Crossword rows go
// through place(), which hands links and special files to placeSpecial(); catalogue rows call
// placeSpecial() directly. Messages gather in messenger_, which init() empties, so a count of one
// covers the whole row.
enum class Place {
    Nothing,
    Folder,
    File,
    NoCrsFolder,
    Fifo,
    LinkToDevZero,
    SparseAboveBound,
    DanglingLink,
    LinkLoop,
    ClosedCrsFolder,
};

// Root enters any folder, so a missing search permission shows only to others.
bool possibleHere(Place what)
{
    // Only ClosedCrsFolder depends on the user; for the other values the user id is not even
    // asked.
    return what != Place::ClosedCrsFolder || geteuid() != 0;
}

// A special file or a link at `path`, relative to the current folder.
void placeSpecial(const QString &path, Place what)
{
    // mkfifo takes a raw path, so the name must be in the file system's encoding, as «зима» is not
    // ASCII. The QFile calls below convert by themselves.
    const QByteArray native = QFile::encodeName(path);
    switch (what) {
    case Place::Fifo:
        // Opening a FIFO for reading normally waits for a writer, and none comes here: a reader
        // that opens before looking at the file type would hang the test.
        QVERIFY(::mkfifo(native.constData(), 0644) == 0);
        break;
    case Place::LinkToDevZero:
        // /dev/zero never reaches an end, so a read up to end of file would not return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Place::SparseAboveBound: {
        QFile file(path);
        // resize() sets the length without writing data, which costs almost no disk space where
        // sparse files are supported. 2 << 30 is 2 147 483 648, one more than a 32-bit int holds,
        // hence the qint64. The expected messages spell out this number, so change them together.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30));
        break;
    }
    case Place::DanglingLink:
        // The expected messages quote this target, «nowhere», so no file of that name may exist
        // beside the link.
        QVERIFY(QFile::link(QStringLiteral("nowhere"), path));
        break;
    case Place::LinkLoop:
        // A relative target is looked up from the link's own folder, so the link must hold the
        // bare file name. With the whole path, "Crs/зима" would lead to "Crs/Crs/зима" and dangle
        // instead of looping.
        QVERIFY(QFile::link(QFileInfo(path).fileName(), path));
        break;
    // Nothing and Folder from the catalogue rows land here and create nothing.
    default:
        break;
    }
}

QByteArray cp1251(const char *utf8)
{
    // The source literals are UTF-8; the result has one byte per character, so "зима\rлето\r"
    // becomes 10 bytes. The length arithmetic in largeCrosswordOpens_data() relies on that.
    return crossword::windows1251::encode(QString::fromUtf8(utf8));
}

QByteArray emptyRecords(int count)
{
    // A record is two empty quoted fields and CR LF, 7 bytes. 460 records therefore give the 920
    // fields the messages speak of, and 100 records give 200.
    return QByteArray("\"\",\"\"\r\n").repeated(count);
}

// Bytes of no text format; under about 120 000 of them hold too few delimiters
// for 920 fields.
QByteArray binaryGarbage(int size)
{
    QByteArray bytes;
    // 151 is odd, so any 256 bytes in a row hold each byte value once, quotes, commas and line
    // ends included: 7, 158, 53 and so on. The bytes are the same on each run. The product stays
    // within int up to about 14 million bytes.
    for (int k = 0; k < size; ++k)
        bytes.append(static_cast<char>((k * 151 + 7) % 256));
    return bytes;
}

// Puts `bytes` (or a folder, or nothing) where `name` leads inside "Crs".
void place(const CrosswordFolder &folder, const QString &name, Place what, const QByteArray &bytes)
{
    // The name is joined on unchecked, so "лето/зима" leads into a subfolder and ".." out of
    // "Crs", just as it would for a program that did not look at the name.
    const QString path = QStringLiteral("Crs/") + name;
    switch (what) {
    case Place::Nothing:
        break;
    case Place::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Place::File:
        // For "лето/зима" this makes "Crs/лето", so the file really exists and only its name can
        // be the reason for refusing it.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        folder.writeBytes(path, bytes);
        break;
    case Place::NoCrsFolder:
        QVERIFY(QDir(QStringLiteral("Crs")).removeRecursively());
        break;
    case Place::ClosedCrsFolder:
        // The file has to be written before the permission goes: without search permission nothing
        // inside the folder can be opened, not even by its owner.
        folder.writeBytes(path, bytes);
        QVERIFY(QFile::setPermissions(QStringLiteral("Crs"), QFile::ReadOwner | QFile::WriteOwner));
        break;
    default:
        // No parent folder is made on this way, so "Crs" must already stand.
        placeSpecial(path, what);
        break;
    }
}

// Looked up anew on each call, and null when no chooser is shown, which the tests use to check
// that it is gone or still there.
QWidget *chooser() { return shownWindow(QStringLiteral("ChooserWindow")); }

// Selects the first entry and presses "дальше".
void openFirstEntry()
{
    // The chooser must be open already, since the lookups are used without a null test. The click
    // is handled before mouseClick() returns, so callers can read the messages at once.
    auto *combo = chooser()->findChild<QComboBox *>(QStringLiteral("crosswordList"));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::mouseClick(chooser()->findChild<QPushButton *>(QStringLiteral("nextButton")), Qt::LeftButton);
}

} // namespace

// Lets Place be a column of test data. The macro must stand outside any namespace, hence its
// position after the unnamed one closes.
Q_DECLARE_METATYPE(Place)

class SolverInputsTest : public QObject {
    Q_OBJECT

    RecordingMessenger messenger_;

    void verifyOneMessage(const QString &start, const QString &reason)
    {
        // Checked first because index 0 below needs a message to exist. A second message is a
        // failure too: one fault is to be told once.
        QCOMPARE(messenger_.messages.size(), 1);
        const QString &message = messenger_.messages[0];
        QVERIFY2(message.startsWith(start) && message.contains(reason), qPrintable(message));
    }

private slots:
    void init()
    {
        // The chosen name is global and outlives the windows, so a name left by one row would
        // otherwise be seen by the next.
        chosenCrossword.clear();
        messenger_.messages.clear();
    }
    // Runs after failed rows as well, so that shownWindow() cannot find a window of an earlier
    // row.
    void cleanup() { closeAllWindows(); }

    // No window can be offered: the program says why and ends.
    void catalogueFault_data()
    {
        QTest::addColumn<Place>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no list.txt") << Place::Nothing << "такого файла нет";
        QTest::newRow("list.txt a folder") << Place::Folder << "на этом месте папка, а не файл";
        QTest::newRow("list.txt a FIFO") << Place::Fifo << "это не обычный файл, а именованный канал (FIFO)";
        QTest::newRow("list.txt a link to /dev/zero") << Place::LinkToDevZero << "это не обычный файл, а символьное устройство";
        // The digits are grouped with no-break spaces (U+00A0), and plain spaces would not match.
        // The bound is 4 × 1024 × 1024 = 4 194 304 bytes.
        QTest::newRow("list.txt of 2 GiB") << Place::SparseAboveBound
                                           << "файл слишком большой: 2\u00A0147\u00A0483\u00A0648 байт, а прочитать можно "
                                              "не больше 4\u00A0194\u00A0304 байт (4 МиБ)";
        QTest::newRow("list.txt a dangling link") << Place::DanglingLink << "это символьная ссылка на «nowhere», а там ничего нет";
        QTest::newRow("list.txt a link to itself") << Place::LinkLoop << "символьные ссылки на пути замкнуты в кольцо";
    }
    void catalogueFault()
    {
        QFETCH(Place, what);
        QFETCH(QString, reason);
        CrosswordFolder folder;
        // Made here because placeSpecial() does nothing for Folder. For Nothing neither step acts,
        // and list.txt stays missing.
        if (what == Place::Folder)
            QVERIFY(QDir().mkdir(QStringLiteral("list.txt")));
        placeSpecial(QStringLiteral("list.txt"), what);

        QVERIFY(!openChooser(messenger_));
        verifyOneMessage(QStringLiteral("Не удалось прочитать файл «list.txt»: "), reason);
        QVERIFY(!chooser());
    }

    // Old Mac editors end lines with a lone CR: each line is still a name of its own.
    void crOnlyCatalogueListsEachName()
    {
        CrosswordFolder folder;
        folder.writeCatalogue(cp1251("зима\rлето\r"));
        QVERIFY(openChooser(messenger_));
        QVERIFY(messenger_.messages.isEmpty());
        auto *combo = chooser()->findChild<QComboBox *>(QStringLiteral("crosswordList"));
        // Two names, not three: the CR at the end closes the last line and does not begin an empty
        // entry.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("зима"));
        QCOMPARE(combo->itemText(1), QStringLiteral("лето"));
    }

    // An empty list differs from an unreadable one: openChooser() succeeds and the window is
    // shown, along with the message.
    void emptyCatalogueIsTold()
    {
        CrosswordFolder folder;
        folder.writeCatalogue(QByteArray());
        QVERIFY(openChooser(messenger_));
        verifyOneMessage(QStringLiteral("В файле «list.txt» нет ни одного кроссворда"), QStringLiteral("выбрать нечего"));
        QVERIFY(chooser());
    }

    // The chosen entry cannot be shown: the student is told, and the chooser stays.
    void crosswordFault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Place>("what");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // 460 records and an empty line, used where the content must not be the reason for the
        // refusal.
        const QByteArray good = emptyRecords(460) + "\r\n";
        QTest::newRow("name with a slash") << "лето/зима" << Place::File << good << "есть знак «/» или «\\»";
        // "Crs/.." does exist, as a folder, so the expected reason shows that the name is judged
        // before the path is looked at.
        QTest::newRow("name ..") << ".." << Place::Nothing << QByteArray() << "«..» — не имя файла";
        QTest::newRow("empty name") << "" << Place::Nothing << QByteArray() << "имя кроссворда пустое";
        QTest::newRow("Crs missing") << "зима" << Place::NoCrsFolder << QByteArray() << "нет папки «Crs»";
        QTest::newRow("crossword missing") << "зима" << Place::Nothing << QByteArray() << "такого файла нет";
        QTest::newRow("crossword a folder") << "зима" << Place::Folder << QByteArray() << "на этом месте папка, а не файл";
        QTest::newRow("empty crossword") << "зима" << Place::File << QByteArray() << "в нём 0 полей из 920";
        QTest::newRow("100 records only") << "зима" << Place::File << emptyRecords(100)
                                          << "в нём 200 полей из 920, то есть 100 полных записей";
        // 4096 bytes are too few for 920 fields, yet the reason must be that this is no crossword
        // at all, not a count of fields.
        QTest::newRow("binary garbage") << "зима" << Place::File << binaryGarbage(4096) << "это не файл кроссворда";
        QTest::newRow("crossword a FIFO") << "зима" << Place::Fifo << QByteArray() << "это не обычный файл, а именованный канал";
        QTest::newRow("crossword a link to /dev/zero") << "зима" << Place::LinkToDevZero << QByteArray()
                                                       << "это не обычный файл, а символьное устройство";
        QTest::newRow("crossword of 2 GiB") << "зима" << Place::SparseAboveBound << QByteArray()
                                            << "файл слишком большой: 2\u00A0147\u00A0483\u00A0648 байт";
        QTest::newRow("crossword a dangling link") << "зима" << Place::DanglingLink << QByteArray()
                                                   << "это символьная ссылка на «nowhere», а там ничего нет";
        QTest::newRow("crossword a link to itself") << "зима" << Place::LinkLoop << QByteArray() << "замкнуты в кольцо";
        QTest::newRow("Crs without search permission") << "зима" << Place::ClosedCrsFolder << good
                                                       << "нет права входить в папку «Crs»";
        // 1 048 576 bytes hold enough delimiters for 920 fields, so counting fields alone would
        // not turn this file away.
        QTest::newRow("binary garbage of a megabyte") << "зима" << Place::File << binaryGarbage(1 << 20)
                                                      << "это не файл кроссворда";
        // The long record and 459 empty ones make the full 460, leaving the 8 388 608 letters in
        // the first field as the only fault.
        QTest::newRow("one field spanning megabytes")
            << "зима" << Place::File << '"' + QByteArray(8 << 20, 'a') + "\",\"1\"\r\n" + emptyRecords(459)
            << "это не файл кроссворда: в клетке (строка 1, столбец 1), в поле буквы больше одного знака";
        // Three whole records fill columns 1 to 3, so the unclosed field belongs to column 4 of
        // the first row.
        QTest::newRow("quote left open for megabytes")
            << "зима" << Place::File << emptyRecords(3) + '"' + QByteArray(8 << 20, 'a')
            << "в клетке (строка 1, столбец 4), в поле буквы больше одного знака";
    }
    void crosswordFault()
    {
        QFETCH(QString, name);
        QFETCH(Place, what);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        if (!possibleHere(what))
            QSKIP("root enters any folder");
        CrosswordFolder folder;
        // The quotes give even the empty name a line with something on it. The list is UTF-8 here
        // and Windows-1251 in crOnlyCatalogueListsEachName(), and names must come out right from
        // both.
        folder.writeCatalogue(QStringLiteral("\"%1\"\r\n").arg(name).toUtf8());
        place(folder, name, what, bytes);
        QVERIFY(openChooser(messenger_));

        openFirstEntry();
        // Given back before the first check that can end the test early: without it nothing in
        // "Crs" can be reached or deleted.
        if (what == Place::ClosedCrsFolder)
            QVERIFY(QFile::setPermissions(QStringLiteral("Crs"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // A failure here ends the test, while the same check inside verifyOneMessage() only
        // returns from that helper.
        QCOMPARE(messenger_.messages.size(), 1);
        verifyOneMessage(QStringLiteral("Не удалось прочитать файл «Crs/%1»: ").arg(name), reason);
        QVERIFY(!shownWindow(QStringLiteral("PuzzleWindow")));
        QVERIFY(chooser());
    }

    // A clue text far longer than the editor's: the crossword opens whole.
    void largeCrosswordOpens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("paneLength");
        // In the pane each line's CR LF is one line break.
        const QByteArray line = cp1251("1. Кто спит на печи весь день? ").leftJustified(78, '.') + "\r\n";
        // A line is 78 characters and CR LF, 80 bytes, so 52 428 800 / 80 = 655 360 lines.
        const qsizetype lines = (50 << 20) / line.size();
        // One letter, so that there is something to solve.
        const QByteArray records = cp1251("\"к\",\"1\"\r\n") + emptyRecords(459);
        // The pane counts 79 characters a line, 655 360 × 79 = 51 773 440 in all, the last line
        // break included.
        QTest::newRow("50 MB clue text") << records + line.repeated(lines) << lines * (line.size() - 1);
    }
    void largeCrosswordOpens()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, paneLength);
        CrosswordFolder folder;
        folder.writeCatalogue(QStringList{QStringLiteral("зима")});
        folder.writeBytes(QStringLiteral("Crs/зима"), bytes);
        QVERIFY(openChooser(messenger_));

        openFirstEntry();
        // value(0) gives an empty string for the empty list of the passing case, where index 0
        // would be out of range.
        QVERIFY2(messenger_.messages.isEmpty(), qPrintable(messenger_.messages.value(0)));
        QWidget *puzzle = shownWindow(QStringLiteral("PuzzleWindow"));
        QVERIFY(puzzle);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle));
        // The window is shown with the first part of the clues; the rest follows.
        const QPlainTextEdit *pane = puzzle->findChild<QPlainTextEdit *>(QStringLiteral("cluePane"));
        // Polls while events are handled, so the rest of the text can arrive; a single comparison
        // would see only the first part. Lengths are compared, which keeps megabytes of text out
        // of a failure report.
        QTRY_COMPARE_WITH_TIMEOUT(pane->toPlainText().size(), paneLength, 90000);
    }
};

QTEST_MAIN(SolverInputsTest)
#include "tst_solverinputs.moc"
