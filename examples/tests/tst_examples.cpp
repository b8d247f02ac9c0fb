// The committed sample catalogue against its sources and against the solver's readers.

#include "catalogue/catalogue.h"
#include "crossword/crosswordfile.h"
#include "examplesgenerator.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace crossword;
using namespace crossword::examples;

namespace {

// Regenerates the sample catalogue into a temporary folder and compares it byte for byte with the
// committed one, then reads the committed samples through the readers the solver uses. The
// faulty-source test instead builds small sources of its own and expects a problem report and an
// empty output folder. The tests share only this constant folder, so they can run in any order.
const QDir EXAMPLES(QStringLiteral(EXAMPLES_FOLDER));

// A failed read becomes a text holding the path, so two files unreadable in different folders
// still compare unequal instead of matching as two empty arrays.
QByteArray bytesOf(const QString &path)
{
    const Result<QByteArray> bytes = loadFile(path, CROSSWORD_MAX_BYTES);
    return bytes ? bytes.value() : QByteArray("unreadable: ") + path.toUtf8();
}

// Sorted by name, so that two folders compare equal whatever order the file system gives;
// subfolders are listed too, so a stray one shows up as a difference.
QStringList crosswordFiles(const QDir &folder)
{
    return QDir(folder.filePath(CROSSWORD_FOLDER)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

void writeText(const QDir &folder, const QString &name, const QString &text)
{
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

class ExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void committedFilesAreWhatTheSourcesGive()
    {
        QTemporaryDir output;
        QCOMPARE(generateExamples(EXAMPLES.filePath("source"), output.path()), QStringList{});
        const QDir generated(output.path());
        QCOMPARE(bytesOf(EXAMPLES.filePath(CATALOGUE_FILE_NAME)), bytesOf(generated.filePath(CATALOGUE_FILE_NAME)));
        QCOMPARE(crosswordFiles(EXAMPLES), crosswordFiles(generated));
        // The name lists are equal by now, so walking one side covers both.
        for (const QString &name : crosswordFiles(generated)) {
            const QString path = crosswordPath(name);
            QVERIFY2(bytesOf(EXAMPLES.filePath(path)) == bytesOf(generated.filePath(path)), qPrintable(path));
        }
    }

    void solverReadsEverySampleSound()
    {
        const Result<QStringList> names = readCatalogue(EXAMPLES.filePath(CATALOGUE_FILE_NAME));
        QVERIFY(names.ok());
        QVERIFY(names.value().size() >= 3);
        QCOMPARE(detectEncoding(bytesOf(EXAMPLES.filePath(CATALOGUE_FILE_NAME))), TextEncoding::Windows1251);
        for (const QString &name : names.value()) {
            const Result<Crossword> read = readCrossword(EXAMPLES.filePath(crosswordPath(name)));
            QVERIFY2(read.ok(), qPrintable(name));
            QCOMPARE(checkSample(read.value()), QStringList{});
        }
    }

    // Each row pairs the text of the source catalogue with a fragment that the joined problems
    // must contain.
    void faultySourceWritesNothing_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        // The sound crossword comes first, so the row also shows that it is not written when a
        // later one fails.
        QTest::newRow("a faulty crossword") << "хороший\nплохой\n" << "плохой.txt: слово «кот»";
        QTest::newRow("a missing source") << "хороший\nнет\n" << "нет.txt";
        QTest::newRow("an empty catalogue") << "\n" << "в списке нет ни одного кроссворда";
        QTest::newRow("a name with a slash") << "хороший/плохой\n" << "знак «/»";
        QTest::newRow("a name with a comma") << "хороший, плохой\n" << "не прочтётся из «list.txt» таким же";
        QTest::newRow("a name with a leading blank") << " хороший\n" << "не прочтётся из «list.txt» таким же";
        QTest::newRow("a name outside Windows-1251") << "хороший☺\n" << "нет в кодировке Windows-1251";
    }
    void faultySourceWritesNothing()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QTemporaryDir sources;
        QTemporaryDir output;
        const QDir folder(sources.path());
        writeText(folder, SOURCE_CATALOGUE_NAME, catalogue);
        writeText(folder, "хороший.txt", "кот\n\nПо горизонтали:\nкот: Зверь.\n");
        // Differs from the sound source only in its heading: «кот» lies in a row of the grid, but
        // its clue stands under the down heading.
        writeText(folder, "плохой.txt", "кот\n\nПо вертикали:\nкот: Зверь.\n");

        const QStringList problems = generateExamples(sources.path(), output.path());
        QVERIFY2(!problems.isEmpty() && problems.join('\n').contains(expected), qPrintable(problems.join(" | ")));
        // Checked after the report: even a partial result, such as the catalogue alone or an empty
        // subfolder, fails here.
        QCOMPARE(QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }
};

QTEST_GUILESS_MAIN(ExamplesTest)
#include "tst_examples.moc"
