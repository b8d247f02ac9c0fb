// The teacher's word list as a hand-made file: either encoding, any line ends.

#include "teacherwords.h"

#include "utf8text.h"
#include "text/windows1251.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TeacherWordsTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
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
    // already there (in any case, «е» for «ё») are not repeated.
    void wordsAreAppended_data()
    {
        QTest::addColumn<QByteArray>("before"); // no file when null
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("added");
        const QStringList words{n("Онегин"), n("алёнушка"), n("Гвидон")};
        QTest::newRow("no file: made in UTF-8")
            << QByteArray() << n("Онегин\r\nалёнушка\r\nГвидон\r\n").toUtf8() << words;
        QTest::newRow("UTF-8 without a last line end")
            << n("Аленушка").toUtf8() << n("Аленушка\nОнегин\nГвидон\n").toUtf8() << QStringList{n("Онегин"), n("Гвидон")};
        QTest::newRow("Windows-1251 stays so")
            << crossword::windows1251::encode(n("Кощей\r\n"))
            << crossword::windows1251::encode(n("Кощей\r\nОнегин\r\nалёнушка\r\nГвидон\r\n")) << words;
        QTest::newRow("all there already")
            << n("онегин алёнушка ГВИДОН\n").toUtf8() << n("онегин алёнушка ГВИДОН\n").toUtf8() << QStringList();
    }
    void wordsAreAppended()
    {
        QFETCH(QByteArray, before);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("words.txt"));
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const auto added = crossword::appendTeacherWords(folder.path(), {n("Онегин"), n("алёнушка"), n("Гвидон")});
        QVERIFY(added);
        QTEST(added.value(), "added");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTEST(file.readAll(), "after");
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
        QVERIFY(QDir().mkdir(path));
        const auto words = crossword::readTeacherWords(path);
        QVERIFY(!words);
        QVERIFY(words.error().message().contains(path));
    }
};

QTEST_GUILESS_MAIN(TeacherWordsTest)
#include "tst_teacherwords.moc"
