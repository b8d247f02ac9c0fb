#include "publish.h"
#include "fixture.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace gridtool;
using Files = QMap<QString, QByteArray>;

namespace {

QString n(const char *text)
{
    return QString::fromUtf8(text);
}

// Every file under `folder`, by its path inside it.
Files snapshot(const QString &folder)
{
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isDir() ? QByteArray("<dir>") : readBytes(path));
    }
    return files;
}

} // namespace

class PublishTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString &relative) const { return dir_.filePath(relative); }
    QByteArray sound_ = crossword::crosswordBytes(soundCrossword());

    PublishOutcome publish(const char *name, bool replace = false, const char *source = "crossword")
    {
        return publishCrossword({path(n(source)), n(name), path(n("класс")), replace});
    }

private slots:
    // Each test starts from a catalogue listing "лес", with "поле" in Crs but unlisted.
    void init()
    {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        writeBytes(path(n("crossword")), sound_);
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
        QCOMPARE(snapshot(path(n("пусто"))),
                 (Files{{n("Crs"), "<dir>"}, {n("Crs/осень"), sound_}, {n("list.txt"), cp1251(n("осень\r\n"))}}));
    }

    void appendsAfterTheEarlierNames()
    {
        const PublishOutcome outcome = publish("осень, зима");
        QCOMPARE(outcome.refusal, QString());
        QCOMPARE(readBytes(path(n("класс/list.txt"))), cp1251(n("лес\r\n\"осень, зима\"\r\n")));
        QCOMPARE(readBytes(path(n("класс/Crs/осень, зима"))), sound_);
    }

    // The bytes are copied as they are, not written anew from what was read.
    void copiesAHandMadeFileByteForByte()
    {
        const QByteArray handMade = QByteArray("\"\",\"\"\n").repeated(460) + "x\n";
        writeBytes(path(n("hand")), handMade);
        const PublishOutcome outcome = publish("осень", false, "hand");
        QCOMPARE(outcome.refusal, QString());
        QCOMPARE(readBytes(path(n("класс/Crs/осень"))), handMade);
    }

    void publishesDespiteWarningsAndNamesThem()
    {
        writeBytes(path(n("faulty")), crossword::crosswordBytes(picture({n("Кот")}, {{1, 1, n("1")}})));
        const PublishOutcome outcome = publish("осень", false, "faulty");
        QVERIFY(outcome.published());
        QCOMPARE(outcome.warnings.size(), 1);
        QCOMPARE(outcome.warnings.first().found, crossword::CrosswordProblem::Kind::UnenterableLetter);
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
        QTest::newRow("already listed") << file << folder << n("лес") << n("имя «лес» уже есть в списке");
        QTest::newRow("already in Crs, unlisted") << file << folder << n("поле") << n("поле» уже есть");
        QTest::newRow("no such crossword") << n("nothing") << folder << n("осень") << n("такого файла нет");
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
        QCOMPARE(snapshot(dir_.path()), before);
    }

    void replaceOverwritesAListedCrosswordWithoutListingItTwice()
    {
        writeBytes(path(n("new")), crossword::crosswordBytes(picture({n("ёж")})));
        const PublishOutcome outcome = publish("лес", true, "new");
        QCOMPARE(outcome.refusal, QString());
        QVERIFY(!outcome.listed);
        QCOMPARE(readBytes(path(n("класс/Crs/лес"))), readBytes(path(n("new"))));
        QCOMPARE(readBytes(path(n("класс/list.txt"))), cp1251(n("лес")));
    }

    void replaceOfAnUnlistedFileListsIt()
    {
        const PublishOutcome outcome = publish("поле", true);
        QCOMPARE(outcome.refusal, QString());
        QVERIFY(outcome.listed);
        QCOMPARE(readBytes(path(n("класс/list.txt"))), cp1251(n("лес\r\nполе\r\n")));
    }

    void aFolderInPlaceOfTheListIsRefused()
    {
        QDir().mkpath(path(n("плохо/list.txt")));
        const PublishOutcome outcome = publishCrossword({path(n("crossword")), n("осень"), path(n("плохо")), false});
        QVERIFY2(outcome.refusal.contains(n("папка")), qPrintable(outcome.refusal));
        QVERIFY(!QFileInfo::exists(path(n("плохо/Crs"))));
    }
};

QTEST_GUILESS_MAIN(PublishTest)
#include "tst_publish.moc"
