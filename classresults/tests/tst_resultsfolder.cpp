// The folder "results": consent, appending, reading back.

#include "resultfilename.h"
#include "resultsfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace classresults;

namespace {

ResultRecord check(std::int64_t attempt, int errors, const QString &pupil = QStringLiteral("ivanov"))
{
    return {QDateTime::fromString(QStringLiteral("2024-05-14T10:00:00+03:00"), Qt::ISODate),
            QStringLiteral("Река"), attempt, errors, errors == 0, pupil, QStringLiteral("pc-1")};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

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
        QCOMPARE(QDir(found->path).canonicalPath(), QDir(catalogue.filePath(QStringLiteral("results"))).canonicalPath());
        QVERIFY(!found->asksName);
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
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("ivanov@pc-1.csv")});
    }

    void aFailedAppendNamesTheFileAndCreatesNothing_data()
    {
        QTest::addColumn<bool>("removeFolder");
        QTest::addColumn<crossword::FileError::Kind>("kind");
        QTest::newRow("the folder gone") << true << crossword::FileError::Kind::NotFound;
        QTest::newRow("a folder where the file should be") << false << crossword::FileError::Kind::IsDirectory;
    }
    void aFailedAppendNamesTheFileAndCreatesNothing()
    {
        QFETCH(bool, removeFolder);
        QFETCH(crossword::FileError::Kind, kind);
        QTemporaryDir catalogue;
        const QString folder = catalogue.filePath(QStringLiteral("results"));
        if (!removeFolder)
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/ivanov@pc-1.csv")));
        const auto error = appendRecord(folder, check(1, 0));
        QVERIFY(error);
        QCOMPARE(error->kind, kind);
        QVERIFY(error->message().contains(QStringLiteral("ivanov@pc-1.csv")));
        QCOMPARE(QFileInfo::exists(folder), !removeFolder);
    }

    // Whatever else stands in place of the file: a link (leading anywhere or
    // nowhere) or a FIFO is refused and left as it was.
    void aLinkOrAFifoIsNeverAppendedTo_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<crossword::FileError::Kind>("kind");
        QTest::newRow("a link to a file") << false << crossword::FileError::Kind::Symlink;
        QTest::newRow("a FIFO") << true << crossword::FileError::Kind::NotRegular;
    }
    void aLinkOrAFifoIsNeverAppendedTo()
    {
        QFETCH(bool, fifo);
        QFETCH(crossword::FileError::Kind, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ivanov@pc-1.csv"));
        put(folder.filePath(QStringLiteral("other")), "mine\n");
        if (fifo)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            QVERIFY(QFile::link(QStringLiteral("other"), path));
        const auto error = appendRecord(folder.path(), check(1, 0));
        QVERIFY(error);
        QCOMPARE(error->kind, kind);
        QCOMPARE(contents(folder.filePath(QStringLiteral("other"))), QByteArray("mine\n"));
        QCOMPARE(QFileInfo(path).isSymLink(), !fifo);
    }

    void processesAppendingAtOnceLoseNoRecord()
    {
        QTemporaryDir folder;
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
        QCOMPARE(read.warnings, QStringList());
        QCOMPARE(read.records.size(), PROCESSES * RECORDS);
        // Every process's attempts arrive in its own order.
        qsizetype olya = 0;
        for (const ResultRecord &record : read.records) {
            if (record.pupil == QStringLiteral("Оля"))
                QCOMPARE(record.attempt, ++olya);
        }
        QCOMPARE(olya, RECORDS);
    }

    void readingSkipsWhatItCannotRead()
    {
        QTemporaryDir folder;
        put(folder.filePath(QStringLiteral("a@pc.csv")),
            recordHeader() + recordLine(check(1, 2, QStringLiteral("a"))) + "a broken line\r\n"
                + recordHeader() + recordLine(check(2, 0, QStringLiteral("a"))));
        put(folder.filePath(QStringLiteral("b@pc.csv")),
            recordHeader() + recordLine(check(1, 0, QStringLiteral("b"))) + recordLine(check(2, 0, QStringLiteral("b"))).chopped(1));
        put(folder.filePath(QStringLiteral("ask-name")), "not a results file");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("c@pc.csv")));

        const FolderRecords read = readResultsFolder(folder.path());
        QCOMPARE(read.records, (QList<ResultRecord>{check(1, 2, QStringLiteral("a")), check(2, 0, QStringLiteral("a")),
                                                    check(1, 0, QStringLiteral("b"))}));
        QCOMPARE(read.warnings.size(), 2);
        QVERIFY2(read.warnings[0].contains(QStringLiteral("a@pc.csv», строка 3")), qPrintable(read.warnings[0]));
        QVERIFY2(read.warnings[1].contains(QStringLiteral("b@pc.csv», строка 3")), qPrintable(read.warnings[1]));
    }
};

QTEST_GUILESS_MAIN(ResultsFolderTest)
#include "tst_resultsfolder.moc"
