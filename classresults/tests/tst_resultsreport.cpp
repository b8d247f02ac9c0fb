// The teacher's table over a class's results.

#include "catalogue.h"
#include "resultsfolder.h"
#include "resultsreport.h"

#include <QTest>

using namespace classresults;

using Cells = QList<QStringList>;
using Checks = QList<ResultRecord>;

Q_DECLARE_METATYPE(Checks)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Checks of one crossword, a minute apart: attempt and errors each.
Checks checks(std::initializer_list<std::pair<std::int64_t, int>> made)
{
    Checks result;
    QDateTime time = QDateTime::fromString(QStringLiteral("2024-05-14T10:00:00+03:00"), Qt::ISODate);
    for (auto [attempt, errors] : made) {
        result << ResultRecord{time, QStringLiteral("x"), attempt, errors, errors == 0, QStringLiteral("p"),
                               QStringLiteral("c")};
        time = time.addSecs(60);
    }
    return result;
}

struct Class {
    QStringList catalogue;
    FolderRecords read;
};

Class fixtureClass()
{
    const QString folder = QFINDTESTDATA("class");
    const auto catalogue = crossword::readCatalogue(folder + QStringLiteral("/list.txt"));
    if (!catalogue)
        qFatal("no fixture catalogue");
    return {catalogue.value(), readResultsFolder(folder + QStringLiteral("/results"))};
}

} // namespace

class ResultsReportTest : public QObject {
    Q_OBJECT

private slots:
    void outcomeOfChecks_data()
    {
        QTest::addColumn<Checks>("made");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("solved at once") << checks({{1, 0}}) << Outcome{true, 1, 0};
        QTest::newRow("solved on the second attempt") << checks({{1, 4}, {2, 0}}) << Outcome{true, 2, 0};
        QTest::newRow("not solved: the errors of the last") << checks({{1, 4}, {2, 1}}) << Outcome{false, 2, 1};
        QTest::newRow("attempts run on when opened again") << checks({{1, 4}, {2, 1}, {1, 0}}) << Outcome{true, 3, 0};
        QTest::newRow("opened again after a single check") << checks({{1, 4}, {1, 0}}) << Outcome{true, 2, 0};
        QTest::newRow("a check not recorded still counts") << checks({{1, 4}, {3, 0}}) << Outcome{true, 3, 0};
        QTest::newRow("checks after solving are not counted") << checks({{1, 0}, {1, 3}, {2, 0}}) << Outcome{true, 1, 0};
    }
    void outcomeOfChecks()
    {
        QFETCH(Checks, made);
        QFETCH(Outcome, outcome);
        QCOMPARE(outcomeOf(made), outcome);
    }

    void tableOfAClass_data()
    {
        QTest::addColumn<QDate>("since");
        QTest::addColumn<Cells>("cells");
        const QStringList header{QStringLiteral("ученик"), QStringLiteral("Река"), QStringLiteral("Лес, поле"),
                                 QStringLiteral("Зима"), QStringLiteral("Старый")};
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
        QCOMPARE(fixture.read.warnings.size(), 1);
        QVERIFY(fixture.read.warnings[0].contains(QStringLiteral("ivanov@pc-1.csv», строка 4")));
        const ResultsReport report = buildReport(fixture.catalogue, fixture.read.records,
                                                 since.isValid() ? std::optional(since) : std::nullopt);
        QCOMPARE(reportCells(report), cells);
    }

    void textIsAligned()
    {
        const Checks made = checks({{1, 3}, {2, 0}});
        const QString text = reportText(buildReport({QStringLiteral("x"), QStringLiteral("долгое имя")}, made));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, 4), (QStringList{QStringLiteral("ученик           x            долгое имя"),
                                               QStringLiteral("p                решён с 2-й"),
                                               QStringLiteral("решили           1 из 1       0 из 0"),
                                               QStringLiteral("медиана попыток  2")}));
        QVERIFY(lines[4].startsWith(QStringLiteral("«решён с N-й» — решён с N-й попытки")));
    }

    void csvQuotesWhatNeedsIt()
    {
        const Class fixture = fixtureClass();
        const QString csv = reportCsv(buildReport(fixture.catalogue, fixture.read.records));
        QVERIFY(csv.startsWith(QStringLiteral("ученик,Река,\"Лес, поле\",Зима,Старый\n"
                                              "ivanov,решён с 2-й,\"нет, 1 п., 2 ош.\",,\n")));
        QVERIFY(csv.endsWith(QStringLiteral("медиана попыток,\"1,5\",1,2,1\n")));
    }
};

QTEST_APPLESS_MAIN(ResultsReportTest)
#include "tst_resultsreport.moc"
