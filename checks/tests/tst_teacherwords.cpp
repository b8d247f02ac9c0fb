// The teacher's word list as a hand-made file: either encoding, any line ends.

#include "teacherwords.h"

#include "utf8text.h"
#include "text/windows1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Pins down how a teacher's word list is parsed from bytes, read from disk and appended to. The
// two data-driven tests take their cases from the slots ending in _data, whose column names must
// match the names given to QFETCH and QTEST. Tests that touch the disk each work in a
// QTemporaryDir of their own, so they share no state. Failures are expected as error values naming
// the path, while a list that does not exist yet is no failure.
class TeacherWordsTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One text carries CR LF, a bare LF, an empty line and blanks around a word, so each
        // encoding row meets the same mix; the expected list has just the three trimmed words.
        const QString text = QString::fromUtf8("Алёнушка\r\nЛукоморье\n\n  Кощей \r\n");
        QTest::newRow("Windows-1251, CR LF") << crossword::windows1251::encode(text);
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }

    void parses()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(crossword::parseTeacherWords(bytes),
                 (QStringList{QString::fromUtf8("Алёнушка"), QString::fromUtf8("Лукоморье"), QString::fromUtf8("Кощей")}));
    }

    // Appended at the end in the file's own encoding, new ones in UTF-8; words
    // already there (in any case, «е» for «ё») are not repeated; a word the
    // Windows-1251 file cannot hold turns the file into UTF-8, saying so; blanks
    // part words, as in the file, and are none themselves.
    void wordsAreAppended_data()
    {
        QTest::addColumn<QByteArray>("before"); // no file when null
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("nowUtf8");
        const QStringList words{n("Онегин"), n("алёнушка"), n("Гвидон")};
        const QByteArray kashchei = crossword::windows1251::encode(n("Кощей\r\n"));
        QTest::newRow("no file: made in UTF-8")
            << QByteArray() << words << n("Онегин\r\nалёнушка\r\nГвидон\r\n").toUtf8() << words << false;
        // The open last line has to be ended before «Онегин» goes in, or the two words would run
        // together; line ends are LF here, against CR LF in a new file.
        QTest::newRow("UTF-8 without a last line end")
            << n("Аленушка").toUtf8() << words << n("Аленушка\nОнегин\nГвидон\n").toUtf8()
            << QStringList{n("Онегин"), n("Гвидон")} << false;
        QTest::newRow("Windows-1251 stays so")
            << kashchei << words << crossword::windows1251::encode(n("Кощей\r\nОнегин\r\nалёнушка\r\nГвидон\r\n")) << words
            << false;
        // Three words on one line count as three, and with nothing to add the bytes must stay as
        // they were.
        QTest::newRow("all there already")
            << n("онегин алёнушка ГВИДОН\n").toUtf8() << words << n("онегин алёнушка ГВИДОН\n").toUtf8() << QStringList()
            << false;
        // «Ł» forces the change, and «Кощей», until then in Windows-1251, must come out in UTF-8
        // too: a file half in each encoding would not read properly as either.
        QTest::newRow("a letter Windows-1251 lacks: the file rewritten in UTF-8")
            << kashchei << QStringList{n("Гвидон"), n("Łódź")} << n("Кощей\r\nГвидон\r\nŁódź\r\n").toUtf8()
            << QStringList{n("Гвидон"), n("Łódź")} << true;
        QTest::newRow("that letter in a UTF-8 file")
            << n("Кощей\n").toUtf8() << QStringList{n("Łódź")} << n("Кощей\nŁódź\n").toUtf8() << QStringList{n("Łódź")}
            << false;
        QTest::newRow("blank words are none")
            << kashchei << QStringList{QString(), n("  "), n("\t")} << kashchei << QStringList() << false;
        // The first string gives two words, then «анна» repeats one of them within the same call,
        // so the earlier spelling stays and two words are added.
        QTest::newRow("words with blanks are apart, each once")
            << QByteArray() << QStringList{n(" Анна  Каренина "), n("анна")} << n("Анна\r\nКаренина\r\n").toUtf8()
            << QStringList{n("Анна"), n("Каренина")} << false;
    }
    void wordsAreAppended()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, given);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("words.txt"));
        // A null array stands for no file, an empty one would stand for an empty file; hence
        // isNull and not isEmpty.
        if (!before.isNull()) {
            // The destructor closes the file at the end of this block, so the bytes are on disk
            // before appendTeacherWords works on the folder.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const auto added = crossword::appendTeacherWords(folder.path(), given);
        QVERIFY(added);
        QTEST(added.value().words, "added");
        QTEST(added.value().nowUtf8, "nowUtf8");
        QFile file(path);
        // Appending nothing where no file stood must not leave an empty one behind.
        QCOMPARE(file.exists(), !before.isNull() || !added.value().words.isEmpty());
        if (file.exists()) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTEST(file.readAll(), "after");
        }
        // What was added reads back as the file's words.
        const auto read = crossword::readTeacherWords(path);
        QVERIFY(read);
        for (const QString &word : added.value().words)
            QVERIFY2(read.value().contains(word), qPrintable(word));
    }

    void aMissingFolderIsAnError()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("нет"));
        const auto added = crossword::appendTeacherWords(missing, {n("Гвидон")});
        QVERIFY(!added);
        QVERIFY2(added.error().message().contains(missing), qPrintable(added.error().message()));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void noFileIsNoWords()
    {
        QTemporaryDir folder;
        const auto words = crossword::readTeacherWords(folder.filePath(QStringLiteral("words.txt")));
        QVERIFY(words);
        QVERIFY(words.value().isEmpty());
    }

    void anUnreadableFileIsAnError()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("words.txt"));
        // A folder under the list's name cannot be opened as a file whatever the user's rights, so
        // the error does not depend on permissions.
        QVERIFY(QDir().mkdir(path));
        const auto words = crossword::readTeacherWords(path);
        QVERIFY(!words);
        QVERIFY(words.error().message().contains(path));
    }
};

QTEST_GUILESS_MAIN(TeacherWordsTest)
#include "tst_teacherwords.moc"
