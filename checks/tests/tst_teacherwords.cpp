// The teacher's word list as a hand-made file: either encoding, any line ends.

#include "teacherwords.h"

#include "windows1251.h"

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
