// The teacher's table over a class's results.

#include "catalogue/catalogue.h"
#include "catalogueresults.h"
#include "crossword/crosswordfile.h"
#include "gridfixture.h"
#include "resultsfolder.h"
#include "resultsreport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace classresults;

using Cells = QList<QStringList>;
using Checks = QList<ResultRecord>;

// QTest keeps the columns of a data table in QVariant, so a type passed to addColumn and QFETCH
// has to be known to Qt's metatype system. The macro specialises a Qt template and therefore
// stands at global scope, before the anonymous namespace opens.
Q_DECLARE_METATYPE(Checks)

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(std::optional<std::int64_t>)

namespace {

// Checks of one crossword, a minute apart: attempt and errors each.
Checks checks(std::initializer_list<std::pair<std::int64_t, int>> made)
{
    // Solved is derived from the errors, so a record built here cannot contradict itself: {{1, 4},
    // {2, 0}} gives an unsolved check at 10:00 and a solved one at 10:01. No seconds are set,
    // which is why cells built from these records show an attempt but no time.
    Checks result;
    QDateTime time = QDateTime::fromString(QStringLiteral("2024-05-14T10:00:00+03:00"), Qt::ISODate);
    for (auto [attempt, errors] : made) {
        result << ResultRecord{time, QStringLiteral("x"), attempt, errors, errors == 0, QStringLiteral("p"),
                               QStringLiteral("c")};
        time = time.addSecs(60);
    }
    return result;
}

// Checks with their seconds: the minute after the start, then each given
// number of seconds since its window opened.
Checks timedChecks(std::initializer_list<std::tuple<int, std::int64_t, int, std::optional<std::int64_t>>> made)
{
    // The minute counts from 10:00, not from the check before it, so a list may be given out of
    // time order or with two checks at one moment. A std::nullopt for the seconds makes a record
    // that carries no time.
    Checks result;
    const QDateTime start = QDateTime::fromString(QStringLiteral("2024-05-14T10:00:00+03:00"), Qt::ISODate);
    for (auto [minute, attempt, errors, seconds] : made)
        result << ResultRecord{start.addSecs(60 * minute), QStringLiteral("x"), attempt, errors, errors == 0,
                               QStringLiteral("p"), QStringLiteral("c"), seconds};
    return result;
}

// The two inputs of buildReport as read from disk: the crossword names of the catalogue, and the
// records together with the warnings met while reading them.
struct Class {
    QStringList catalogue;
    FolderRecords read;
};

// Reads the class kept as test data. The warnings are handed on rather than checked here, since
// the fixture holds one line that is meant to be refused.
Class fixtureClass()
{
    const QString folder = QFINDTESTDATA("class");
    const auto catalogue = crossword::readCatalogue(folder + QStringLiteral("/list.txt"));
    // QVERIFY expands to a plain return on failure and so cannot be used in a function that
    // returns a value. Aborting also keeps the tests from comparing tables built on no catalogue.
    if (!catalogue)
        qFatal("no fixture catalogue");
    return {catalogue.value(), readResultsFolder(folder + QStringLiteral("/results"))};
}

} // namespace

// The tests go from the inside out: outcomeOf on one pupil's checks of one crossword, then
// buildReport grouping records into rows and columns, then the cells, text and CSV made from that
// report, and last readCatalogueResults, which starts from a folder. QTest runs a slot once for
// each row of the slot of the same name ending in _data.
class ResultsReportTest : public QObject {
    Q_OBJECT

private slots:
    void outcomeOfChecks_data()
    {
        // An expected Outcome is written as solved or not, the number of attempts, and the errors
        // of the last check that counted. Its seconds stay unset, because checks() makes records
        // without a time.
        QTest::addColumn<Checks>("made");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("solved at once") << checks({{1, 0}}) << Outcome{true, 1, 0};
        QTest::newRow("solved on the second attempt") << checks({{1, 4}, {2, 0}}) << Outcome{true, 2, 0};
        QTest::newRow("not solved: the errors of the last") << checks({{1, 4}, {2, 1}}) << Outcome{false, 2, 1};
        // An attempt number that does not rise means the crossword was opened afresh, and the new
        // numbers are added to those reached before: 1, 2, then 1 again gives 2 + 1 = 3.
        QTest::newRow("attempts run on when opened again") << checks({{1, 4}, {2, 1}, {1, 0}}) << Outcome{true, 3, 0};
        // An equal number is a new opening too: 1 followed by 1 makes 1 + 1 = 2. Testing only for
        // a smaller number would leave this at 1.
        QTest::newRow("opened again after a single check") << checks({{1, 4}, {1, 0}}) << Outcome{true, 2, 0};
        // The attempt number itself is used, not the count of records, so 1 followed by 3 is three
        // attempts although two checks are on file.
        QTest::newRow("a check not recorded still counts") << checks({{1, 4}, {3, 0}}) << Outcome{true, 3, 0};
        // Counting stops at the first solved check. Without that, the later 1 and 2 would raise
        // the attempts to 3.
        QTest::newRow("checks after solving are not counted") << checks({{1, 0}, {1, 3}, {2, 0}}) << Outcome{true, 1, 0};
        // A results line is anyone's to write: sums stay at the largest count.
        QTest::newRow("attempts beyond any count") << checks({{MAX, 4}, {MAX, 0}}) << Outcome{true, MAX, 0};
    }
    void outcomeOfChecks()
    {
        QFETCH(Checks, made);
        QFETCH(Outcome, outcome);
        QCOMPARE(outcomeOf(made), outcome);
    }

    // Each check holds the time of the progress it went on from, every session of
    // it; older programs counted again from each resumed session.
    void timeToSolve_data()
    {
        // Seconds are running totals within one opening. If the attempts go on and the seconds
        // have not fallen, the later value replaces the earlier one; if either starts again, the
        // earlier total is kept and the new value is added to it.
        QTest::addColumn<Checks>("made");
        QTest::addColumn<std::optional<std::int64_t>>("seconds");
        QTest::newRow("one opening") << timedChecks({{2, 1, 3, 100}, {5, 2, 0, 290}}) << std::optional<std::int64_t>(290);
        // The attempt goes on from 1 to 2 but the seconds fall from 100 to 60, so the second value
        // cannot include the first: 100 + 60 = 160.
        QTest::newRow("resumed by an older program, counted again")
            << timedChecks({{2, 1, 3, 100}, {30, 2, 0, 60}}) << std::optional<std::int64_t>(160);
        QTest::newRow("resumed, the time carried on")
            << timedChecks({{2, 1, 3, 100}, {30, 2, 0, 400}}) << std::optional<std::int64_t>(400);
        // Equal seconds count as carried on. Treating them as a restart would give 200. The 898
        // minutes between the two checks play no part, as the clock times of the records are not
        // what is measured.
        QTest::newRow("resumed, the same seconds")
            << timedChecks({{2, 1, 3, 100}, {900, 2, 0, 100}}) << std::optional<std::int64_t>(100);
        // Here the attempt number starts again as well, so the two openings are added: 100 + 50 =
        // 150.
        QTest::newRow("opened afresh") << timedChecks({{2, 1, 3, 100}, {30, 1, 0, 50}}) << std::optional<std::int64_t>(150);
        // One counted check without seconds leaves the whole time unknown. Showing 290 would pass
        // off a possibly partial sum as the time to solve.
        QTest::newRow("a check of an older program") << timedChecks({{2, 1, 3, std::nullopt}, {5, 2, 0, 290}})
                                                     << std::optional<std::int64_t>();
        QTest::newRow("checks after solving do not count")
            << timedChecks({{2, 1, 0, 100}, {5, 2, 0, 290}}) << std::optional<std::int64_t>(100);
        // The sum would pass the largest 64-bit value by 40. It has to stop at MAX, since signed
        // overflow is undefined behaviour.
        QTest::newRow("seconds beyond any count")
            << timedChecks({{2, 1, 3, MAX - 10}, {30, 1, 0, 50}}) << std::optional<std::int64_t>(MAX);
    }
    void timeToSolve()
    {
        QFETCH(Checks, made);
        QFETCH(std::optional<std::int64_t>, seconds);
        QCOMPARE(outcomeOf(made).seconds, seconds);
    }

    // Records come in file order; the report counts them in time order, those of
    // one time in the order read.
    void recordsAreCountedInTimeOrder()
    {
        // Each entry starts with its minute and its attempt number, the latter serving as a label.
        // By minute they fall into 0: 6, 1: 2 and 4, 2: 3, 3: 1 and 5. The pairs at minutes 1 and
        // 3 come out in input order only if the sort is stable.
        Checks made = timedChecks({{3, 1, 1, 10}, {1, 2, 1, 10}, {2, 3, 1, 10}, {1, 4, 1, 10}, {3, 5, 1, 10}, {0, 6, 1, 10}});
        QList<std::int64_t> attempts;
        // The loop binds directly to a data member of the temporary report, which keeps the whole
        // report alive until the loop ends. Were records a function returning a reference, the
        // report would be gone before the first step.
        for (const ResultRecord &record : buildReport({}, made).records)
            attempts << record.attempt;
        QCOMPARE(attempts, (QList<std::int64_t>{6, 2, 4, 3, 1, 5}));
    }

    void namesWrittenDifferentlyAreOnePupil()
    {
        Checks made = timedChecks({{1, 1, 2, 30}, {2, 2, 0, 95}, {3, 1, 0, 20}});
        made[0].pupil = QStringLiteral("Маша Иванова");
        made[1].pupil = QStringLiteral(" маша иванова");
        made[2].pupil = QStringLiteral("Маша  Иванова"); // blanks inside tell names apart
        // Row 0 is the header, so the pupils start at row 1. The first two spellings share a row
        // under the one written first, with 95 s rounded to 2 minutes. The name with two blanks
        // sorts ahead, because a blank comes before a letter at the first place where the names
        // differ.
        const Cells cells = reportCells(buildReport({QStringLiteral("x")}, made));
        QCOMPARE(cells.mid(1, 2), (Cells{{QStringLiteral("Маша  Иванова"), QStringLiteral("решён с 1-й за 20 с")},
                                         {QStringLiteral("Маша Иванова"), QStringLiteral("решён с 2-й за 2 мин")}}));
    }

    // Two spellings of a name: one row of the report, or two.
    void spellingsOfOneName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("samePupil");
        // The letter is one code point in the first name and a base letter plus a combining mark
        // in the second. They look alike on screen, so without normalising, one pupil would get
        // two rows that nobody could tell apart.
        QTest::newRow("composed Ё and Е with a diaeresis") << QStringLiteral("\u0401лкин") << QStringLiteral("\u0415\u0308лкин") << true;
        QTest::newRow("decomposed й in lower case") << QStringLiteral("Йорик") << QStringLiteral("\u0438\u0306орик") << true;
        // Composing letters and marks is not enough here: full-width forms become equal to plain
        // Latin letters only under compatibility normalisation.
        QTest::newRow("full-width Latin letters") << QStringLiteral("ivanov") << QStringLiteral("\uff49\uff56\uff41\uff4e\uff4f\uff56") << true;
        QTest::newRow("a no-break space around") << QStringLiteral("Оля") << QStringLiteral("\u00a0Оля") << true;
        QTest::newRow("capitals") << QStringLiteral("ОЛЯ") << QStringLiteral("оля") << true;
        // Marks are normalised but not dropped. A key that stripped them would merge two pupils
        // with different surnames.
        QTest::newRow("Ё and Е are different letters") << QStringLiteral("Ёлкин") << QStringLiteral("Елкин") << false;
        QTest::newRow("blanks inside tell names apart") << QStringLiteral("Оля Ким") << QStringLiteral("Оля  Ким") << false;
    }
    void spellingsOfOneName()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, samePupil);
        Checks made = timedChecks({{1, 1, 2, 30}, {2, 2, 0, 95}});
        made[0].pupil = first;
        made[1].pupil = second;
        const ResultsReport report = buildReport({QStringLiteral("x")}, made);
        QCOMPARE(report.rows.size(), samePupil ? 1 : 2);
        if (samePupil) // shown as first written, its attempts run on
            QCOMPARE(reportCells(report)[1], (QStringList{first, QStringLiteral("решён с 2-й за 2 мин")}));
        // Kept progress goes by the same key, so the second spelling finds the first one's.
        QCOMPARE(pupilKey(first) == pupilKey(second), samePupil);
    }

    // A results folder holding a file of an older gridplay, without seconds,
    // beside one of today's.
    void olderFilesAreReadBesideNewOnes()
    {
        QTemporaryDir folder;
        // A QVERIFY that fails inside the lambda returns from the lambda alone, so the test is
        // marked as failed but still runs on. The QFile closes at the end of each call, which puts
        // its bytes on disk before the folder is read.
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(QStringLiteral("old@pc-1.csv"), "время,кроссворд,попытка,ошибок,решён,ученик,компьютер\n"
                                              "2024-05-14T10:00:00+03:00,x,1,0,да,Петя,pc-1\n");
        // The second check raises the attempt and the seconds, so 230 stands alone and shows as 4
        // minutes. Adding the 50 of the first check would make 280 s and show 5.
        write(QStringLiteral("new@pc-2.csv"), "время,кроссворд,попытка,ошибок,решён,ученик,компьютер,секунд\n"
                                              "2024-05-14T10:00:00+03:00,x,1,2,нет,Оля,pc-2,50\n"
                                              "2024-05-14T10:03:00+03:00,x,2,0,да,Оля,pc-2,230\n");
        const FolderRecords read = readResultsFolder(folder.path());
        // Having no warnings matters as much as the cells: a header without the seconds column has
        // to be accepted as it is, not reported as a broken line.
        QCOMPARE(read.warnings, QStringList());
        QCOMPARE(reportCells(buildReport({QStringLiteral("x")}, read.records)).mid(1, 2),
                 (Cells{{QStringLiteral("Оля"), QStringLiteral("решён с 2-й за 4 мин")},
                        {QStringLiteral("Петя"), QStringLiteral("решён с 1-й")}}));
    }

    // Hints beside each outcome, and below the table the words missed at the
    // pupils' first checks, from files of today's gridplay beside an older one.
    void hintsAndHardWordsOfAClass()
    {
        const QString folder = QFINDTESTDATA("hardwords");
        const auto catalogue = crossword::readCatalogue(folder + QStringLiteral("/list.txt"));
        QVERIFY(catalogue);
        const FolderRecords read = readResultsFolder(folder + QStringLiteral("/results"));
        QCOMPARE(read.warnings, QStringList());
        const ResultsReport report = buildReport(catalogue.value(), read.records);
        // The number is how many pupils missed the word, and the word missed most comes first.
        QCOMPARE(report.summaries[0].hardWords, (QList<HardWord>{{QStringLiteral("2↓"), 2}, {QStringLiteral("1→"), 1}}));
        // Three pupils solved the first crossword, in 1, 2 and 2 attempts, so the median is 2.
        // Nobody solved the second, so its median is left blank rather than shown as zero, while
        // its missed word is still listed.
        QCOMPARE(reportCells(report),
                 (Cells{{QStringLiteral("ученик"), QStringLiteral("Река"), QStringLiteral("Лес")},
                        {QStringLiteral("Маша"), QStringLiteral("решён с 1-й"), {}},
                        {QStringLiteral("Оля"), QStringLiteral("решён с 2-й за 5 мин, 1 подск."), {}},
                        {QStringLiteral("Петя"), QStringLiteral("решён с 2-й за 3 мин, 2 подск."),
                         QStringLiteral("нет, 1 п., 2 ош.")},
                        {QStringLiteral("решили"), QStringLiteral("3 из 3"), QStringLiteral("0 из 1")},
                        {QStringLiteral("медиана попыток"), QStringLiteral("2"), {}},
                        {QStringLiteral("трудные слова"), QStringLiteral("2↓ (2), 1→ (1)"), QStringLiteral("4→ (1)")}}));
        // The list of two words holds a comma and has to be quoted, or it would spill into the
        // next column. The single word beside it needs no quotes.
        QVERIFY(reportCsv(report).endsWith(QStringLiteral("трудные слова,\"2↓ (2), 1→ (1)\",4→ (1)\n")));
    }

    // The teacher reads the word, not only its number; a crossword no longer
    // in "Crs" keeps its words' numbers.
    void hardWordsShowTheirAnswers()
    {
        // The test adds a crossword file to the catalogue, so it works on a copy and leaves the
        // fixture as it was for the other tests.
        QTemporaryDir folder;
        const QString fixture = QFINDTESTDATA("hardwords");
        QVERIFY(QFile::copy(fixture + QStringLiteral("/list.txt"), folder.filePath(QStringLiteral("list.txt"))));
        // QFile::copy does not create missing folders, so both have to exist before anything is
        // copied or written into them.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("results")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Crs")));
        for (const QString &name : QDir(fixture + QStringLiteral("/results")).entryList(QDir::Files))
            QVERIFY(QFile::copy(fixture + QStringLiteral("/results/") + name, folder.filePath(QStringLiteral("results/") + name)));
        // A crossword is written for the first name alone. The second has none, which makes it the
        // case where the words keep their bare numbers.
        QVERIFY(!crossword::writeCrossword(folder.filePath(QStringLiteral("Crs/Река")), soundCrossword()));
        const CatalogueResults read = readCatalogueResults(folder.path());
        // A crossword that cannot be looked up is no cause for a warning: its words simply appear
        // without answers.
        QCOMPARE(read.warnings, QStringList());
        const Cells cells = reportCells(read.report);
        QCOMPARE(cells.last(), (QStringList{QStringLiteral("трудные слова"), QStringLiteral("2↓ оса (2), 1→ кот (1)"),
                                            QStringLiteral("4→ (1)")}));
        QVERIFY(reportText(read.report).contains(QStringLiteral("2↓ оса (2), 1→ кот (1)")));
        QVERIFY(reportCsv(read.report).contains(QStringLiteral("\"2↓ оса (2), 1→ кот (1)\"")));
    }

    void tableOfAClass_data()
    {
        QTest::addColumn<QDate>("since");
        QTest::addColumn<Cells>("cells");
        // The last name is not tied to the catalogue: a crossword that is not listed gets a column
        // when a record mentions it. Listed ones keep their column even without records, as the
        // second row of this table shows.
        const QStringList header{QStringLiteral("ученик"), QStringLiteral("Река"), QStringLiteral("Лес, поле"),
                                 QStringLiteral("Зима"), QStringLiteral("Старый")};
        // A name found on two computers makes two rows, each with its computer in brackets; a name
        // seen on one stands alone. Medians take solved crosswords only: the first column has 2
        // and 1, giving 1,5 with a decimal comma, and the third has 3 and 1, giving 2.
        QTest::newRow("every record")
            << QDate() << Cells{
                   header,
                   {QStringLiteral("ivanov"), QStringLiteral("решён с 2-й"), QStringLiteral("нет, 1 п., 2 ош."), {}, {}},
                   {QStringLiteral("petrov (pc-2)"), QStringLiteral("решён с 1-й"), {}, QStringLiteral("решён с 3-й"), {}},
                   {QStringLiteral("petrov (pc-3)"), {}, QStringLiteral("решён с 1-й"), {}, {}},
                   {QStringLiteral("Оля"), QStringLiteral("нет, 2 п., 1 ош."), {}, QStringLiteral("решён с 1-й"),
                    QStringLiteral("решён с 1-й")},
                   {QStringLiteral("решили"), QStringLiteral("2 из 3"), QStringLiteral("1 из 2"), QStringLiteral("2 из 2"),
                    QStringLiteral("1 из 1")},
                   {QStringLiteral("медиана попыток"), QStringLiteral("1,5"), QStringLiteral("1"), QStringLiteral("2"),
                    QStringLiteral("1")}};
        // The date drops records before anything is grouped, so pupils left with none lose their
        // row and the unlisted crossword its column. The first column remains with 0 of 0 and a
        // blank median, and the median of the third becomes 3, as one solver is left.
        QTest::newRow("since May 15th")
            << QDate(2024, 5, 15) << Cells{
                   {QStringLiteral("ученик"), QStringLiteral("Река"), QStringLiteral("Лес, поле"), QStringLiteral("Зима")},
                   {QStringLiteral("petrov (pc-2)"), {}, {}, QStringLiteral("решён с 3-й")},
                   {QStringLiteral("petrov (pc-3)"), {}, QStringLiteral("решён с 1-й"), {}},
                   {QStringLiteral("решили"), QStringLiteral("0 из 0"), QStringLiteral("1 из 1"), QStringLiteral("1 из 1")},
                   {QStringLiteral("медиана попыток"), {}, QStringLiteral("1"), QStringLiteral("3")}};
    }
    void tableOfAClass()
    {
        QFETCH(QDate, since);
        QFETCH(Cells, cells);
        const Class fixture = fixtureClass();
        // The fixture has one broken line. It has to be reported with its file and line number,
        // and the table is still built from the rest.
        QCOMPARE(fixture.read.warnings.size(), 1);
        QVERIFY(fixture.read.warnings[0].contains(QStringLiteral("ivanov@pc-1.csv», строка 4")));
        // A default QDate is invalid and stands for no limit, so that data row passes std::nullopt
        // and keeps the records of every day.
        const ResultsReport report = buildReport(fixture.catalogue, fixture.read.records,
                                                 since.isValid() ? std::optional(since) : std::nullopt);
        QCOMPARE(reportCells(report), cells);
    }

    void textIsAligned()
    {
        const Checks made = checks({{1, 3}, {2, 0}});
        const QString text = reportText(buildReport({QStringLiteral("x"), QStringLiteral("долгое имя")}, made));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // A column is as wide as its longest cell plus two blanks: the 15 characters of the median
        // label put the second column at offset 17. Blanks at the end of a line are cut, so the
        // pupil's row stops after its last filled cell.
        QCOMPARE(lines.mid(0, 4), (QStringList{QStringLiteral("ученик           x            долгое имя"),
                                               QStringLiteral("p                решён с 2-й"),
                                               QStringLiteral("решили           1 из 1       0 из 0"),
                                               QStringLiteral("медиана попыток  2")}));
        QVERIFY(lines[4].startsWith(QStringLiteral("«решён с N-й за T» — решён с N-й попытки")));
    }

    // An escape sequence typed as a name would clear or retitle the teacher's terminal.
    void controlCharactersInNamesShowAsCodes()
    {
        Checks made = checks({{1, 0}});
        // A hex escape in a C++ literal runs on for as long as hex digits follow. The brackets and
        // the backslash end these in time; a digit or a letter from a to f put right after one
        // would change the character.
        made[0].pupil = QStringLiteral("\x1b]0;взлом\x07\x1b[2J");
        made[0].crossword = QStringLiteral("x\ty");
        const ResultsReport report = buildReport({}, made);
        const Cells cells = reportCells(report);
        // A tab counts as a control character as well. Printed as it is, it would shift the
        // columns of the text table.
        QCOMPARE(cells[0][1], QStringLiteral("xU+0009y"));
        QCOMPARE(cells[1][0], QStringLiteral("U+001B]0;взломU+0007U+001B[2J"));
        // The same name on a second computer makes the report show the computer in brackets, which
        // brings that field into the output too. It comes from the results file just like the name
        // and needs the same treatment.
        made << made[0];
        made[1].computer = QStringLiteral("pc\x1b[31m");
        QCOMPARE(reportCells(buildReport({}, made))[2][0], QStringLiteral("U+001B]0;взломU+0007U+001B[2J (pcU+001B[31m)"));
    }

    // Whole minutes from a minute on, a half minute rounding up.
    void timeToSolveIsShownRounded_data()
    {
        QTest::addColumn<std::int64_t>("seconds");
        QTest::addColumn<QString>("shown");
        // Minutes start at 60 s exactly, so 59 is not rounded up to one. From there on the nearest
        // minute is shown: 89 s is nearer to 1, and 90 s lies halfway and goes up to 2.
        QTest::newRow("59 s stays in seconds") << std::int64_t(59) << QStringLiteral("решён с 1-й за 59 с");
        QTest::newRow("60 s is a minute") << std::int64_t(60) << QStringLiteral("решён с 1-й за 1 мин");
        QTest::newRow("89 s rounds down") << std::int64_t(89) << QStringLiteral("решён с 1-й за 1 мин");
        QTest::newRow("90 s rounds up") << std::int64_t(90) << QStringLiteral("решён с 1-й за 2 мин");
        // This row fixes the direction of rounding. Rounding halves to the even number would also
        // turn 1.5 into 2, but would make 2.5 into 2 instead of 3.
        QTest::newRow("150 s rounds up") << std::int64_t(150) << QStringLiteral("решён с 1-й за 3 мин");
    }
    void timeToSolveIsShownRounded()
    {
        QFETCH(std::int64_t, seconds);
        QFETCH(QString, shown);
        QCOMPARE(reportCells(buildReport({}, timedChecks({{5, 1, 0, seconds}})))[1][1], shown);
    }

    void theLongestTimeShowsInMinutes()
    {
        // MAX is 153722867280912930 minutes and 7 seconds, so it rounds down. Adding half a minute
        // before dividing would overflow at this value.
        const QString text = reportText(buildReport({}, timedChecks({{2, 1, 0, MAX}})));
        QVERIFY2(text.contains(QStringLiteral("решён с 1-й за 153722867280912930 мин")), qPrintable(text));
    }

    // Only a catalogue is offered a results folder: a folder chosen by mistake is named as none.
    void aFolderWithoutResults_data()
    {
        QTest::addColumn<QStringList>("made"); // files and folders ("/" at the end) made in the folder
        QTest::addColumn<QString>("inFolder"); // the folder read, inside the temporary one
        QTest::addColumn<bool>("canTurnOn");
        QTest::addColumn<QString>("refusalPart");
        // The one row in which recording may be turned on: list.txt is there as a file and just
        // the results folder is absent.
        QTest::newRow("a catalogue") << QStringList{QStringLiteral("list.txt"), QStringLiteral("Crs/")} << QString()
                                     << true << QStringLiteral("results»: результаты не записываются");
        QTest::newRow("a folder without list.txt") << QStringList{QStringLiteral("Crs/")} << QString() << false
                                                   << QStringLiteral("»: в ней нет файла «list.txt», это не каталог "
                                                                     "кроссвордов.");
        QTest::newRow("no folder at all") << QStringList{} << QStringLiteral("нет") << false
                                          << QStringLiteral("/нет»: такой папки нет.");
        // Finding the name is not enough. A folder called list.txt is refused with a reason of its
        // own, not reported as a missing file.
        QTest::newRow("list.txt is a folder") << QStringList{QStringLiteral("list.txt/")} << QString() << false
                                              << QStringLiteral("«list.txt» в ней — папка, а не файл");
    }
    void aFolderWithoutResults()
    {
        QFETCH(QStringList, made);
        QFETCH(QString, inFolder);
        QFETCH(bool, canTurnOn);
        QFETCH(QString, refusalPart);
        QTemporaryDir folder;
        // A trailing slash asks for a folder. For other names, opening a temporary QFile for
        // writing creates an empty file, which closes again at the end of the statement.
        for (const QString &name : made) {
            if (name.endsWith(u'/'))
                QVERIFY(QDir(folder.path()).mkpath(name));
            else
                QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        }
        const CatalogueResults read = readCatalogueResults(folder.filePath(inFolder));
        QCOMPARE(read.canTurnOn, canTurnOn);
        QVERIFY2(read.refusal.contains(refusalPart), qPrintable(read.refusal));
        // A refusal comes with an empty report, so a caller has no half-filled table to show
        // beside the reason.
        QCOMPARE(read.report.crosswords, QStringList());
    }

    void csvQuotesWhatNeedsIt()
    {
        const Class fixture = fixtureClass();
        // Quotes go around cells that contain a comma, which takes in the decimal comma of a
        // median. Empty cells are written as nothing between separators, so the row with two
        // blanks at its end finishes in two commas.
        const QString csv = reportCsv(buildReport(fixture.catalogue, fixture.read.records));
        QVERIFY(csv.startsWith(QStringLiteral("ученик,Река,\"Лес, поле\",Зима,Старый\n"
                                              "ivanov,решён с 2-й,\"нет, 1 п., 2 ош.\",,\n")));
        // The median is the last row here, because a class without missed words on record gets no
        // row for hard words.
        QVERIFY(csv.endsWith(QStringLiteral("медиана попыток,\"1,5\",1,2,1\n")));
    }
};

// This main creates no application object, so the tests here cannot rely on an event loop. The moc
// output is included below it because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(ResultsReportTest)
#include "tst_resultsreport.moc"
