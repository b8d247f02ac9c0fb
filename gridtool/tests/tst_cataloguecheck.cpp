/*
 * Builds small catalogue folders on disk, runs checkCatalogue over them and compares the report
 * with what a teacher should be told. The table test turns each Problem into a short tag, so its
 * rows fix kinds, cells and order without repeating Russian sentences; the other tests compare the
 * sentences themselves. Crosswords pass through crosswordBytes and writeBytes, so the check reads
 * real files. A test makes its own temporary folder, and a table row does too, so none depends on
 * what another left. The cases about typos need the Russian spelling dictionary.
 */
#include "cataloguecheck.h"
#include "cataloguespelling.h"
#include "fixture.h"
#include "utf8text.h"

#include <QTemporaryDir>
#include <QTest>

using namespace gridtool;
using Kind = Problem::Kind;
using Files = QMap<QString, QByteArray>; // path in the folder -> bytes

namespace {

// Builds "crossword: kind row,column" and leaves out the parts a problem does not have: a Latin
// letter in the first cell of ошибки gives "ошибки: letter 1,1", a missing list just "unreadable
// list". A kind in neither table gives empty text, which then fails the comparison.
QString tag(const Problem &problem)
{
    static const QHash<Kind, QString> names{
        {Kind::CatalogueUnreadable, QStringLiteral("unreadable list")},
        {Kind::CatalogueEmpty, QStringLiteral("empty list")},
        {Kind::NotPlainName, QStringLiteral("not plain")},
        {Kind::DuplicateName, QStringLiteral("duplicate")},
        {Kind::CrosswordUnreadable, QStringLiteral("unreadable")},
        {Kind::PossibleTypo, QStringLiteral("typo")},
        {Kind::TeacherWordsUnreadable, QStringLiteral("unreadable words")},
        {Kind::SwitchLookalike, QStringLiteral("lookalike")},
    };
    using Found = crossword::CrosswordProblem::Kind;
    // A second table, because a problem inside a crossword has the kind InCrossword and says in
    // problem.found what it is.
    static const QHash<Found, QString> found{
        {Found::UnenterableLetter, QStringLiteral("letter")},
        {Found::NumberWithoutLetter, QStringLiteral("number")},
        {Found::LoneLetter, QStringLiteral("lone")},
        {Found::WordWithoutNumber, QStringLiteral("unnumbered")},
        {Found::EmptyClues, QStringLiteral("clues")},
    };
    QString text = problem.kind == Kind::InCrossword ? found.value(problem.found) : names.value(problem.kind);
    // A null name marks a problem of the catalogue as a whole, which gets no prefix.
    if (!problem.crossword.isNull())
        text.prepend(problem.crossword + QStringLiteral(": "));
    // Rows and columns count from 1, so row 0 means that the problem has no cell, as with empty
    // clues.
    if (problem.row > 0)
        text += QStringLiteral(" %1,%2").arg(problem.row).arg(problem.column);
    return text;
}

// One crossword with one problem of each kind a crossword can have.
crossword::Crossword faultyCrossword()
{
    // The "x" in row 1 is Latin; the 3 stands at row 2, column 5, where there is no letter; "я" in
    // row 3 has no neighbour; "ум" in row 5 has no number; the clue text is empty. The empty rows
    // between keep the words from touching and causing further problems.
    return crosswordOf({n("xот"), n(""), n("....я"), n(""), n("ум")}, {{1, 1, n("1")}, {2, 5, n("3")}}, n(""));
}

} // namespace

class CatalogueCheckTest : public QObject {
    Q_OBJECT

private slots:
    // The expected tags are in the order of the report: by the list, then within a crossword.
    // "listed" counts names with their repeats, "read" the crosswords that could be read.
    void catalogues_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("read");

        const QByteArray sound = crossword::crosswordBytes(soundCrossword());
        // Seven names are listed, the repeat among them, and three are read: хороший, "лес, поле"
        // and ошибки. The file вне is sound and in its place, so the name alone gets it refused.
        // короткий has 100 records where a grid needs 460.
        QTest::newRow("one problem of each kind")
            << Files{{n("list.txt"), cp1251(n("хороший\r\n\"лес, поле\"\r\nхороший\r\n../вне\r\nнет\r\nкороткий\r\nошибки\r\n"))},
                     {n("Crs/хороший"), sound},
                     {n("Crs/лес, поле"), sound},
                     {n("вне"), sound},
                     {n("Crs/короткий"), QByteArray("\"\",\"\"\r\n").repeated(100)},
                     {n("Crs/ошибки"), crossword::crosswordBytes(faultyCrossword())}}
            << QStringList{n("хороший: duplicate"), n("../вне: not plain"), n("нет: unreadable"),
                           n("короткий: unreadable"), n("ошибки: letter 1,1"),
                           n("ошибки: number 2,5"), n("ошибки: lone 3,5"), n("ошибки: unnumbered 5,1"),
                           n("ошибки: clues")}
            << 7 << 3;
        // The crossword in Crs does not make up for the missing list: one problem, and nothing
        // counted.
        QTest::newRow("no list.txt") << Files{{n("Crs/хороший"), sound}} << QStringList{n("unreadable list")} << 0 << 0;
        QTest::newRow("list.txt names nothing")
            << Files{{n("list.txt"), QByteArray("\r\n\r\n")}} << QStringList{n("empty list")} << 0 << 0;
        // Neither медвед nor лукоморье is a word the dictionary passes; the second is let through
        // by words.txt, although it is written there with a capital.
        const QByteArray typos = crossword::crosswordBytes(
            crosswordOf({n("медвед"), n(""), n("лукоморье")}, {{1, 1, n("1")}, {3, 1, n("2")}}, n("1. Зверь\r\n2. Сказка\r\n")));
        QTest::newRow("a possible typo; a word of the teacher's list passes")
            << Files{{n("list.txt"), cp1251(n("звери\r\n"))}, {n("Crs/звери"), typos}, {n("words.txt"), n("Лукоморье\n").toUtf8()}}
            << QStringList{n("звери: typo 1,1")} << 1 << 1;
        // Writing words.txt/x makes words.txt a folder, which exists but cannot be read as a file.
        QTest::newRow("words.txt unreadable")
            << Files{{n("list.txt"), cp1251(n("хороший\r\n"))}, {n("Crs/хороший"), sound}, {n("words.txt/x"), QByteArray()}}
            << QStringList{n("unreadable words")} << 1 << 1;
        // Three ways to miss: capitals, an added extension, and capitals in the results folder.
        QTest::newRow("switches spelled almost right")
            << Files{{n("list.txt"), cp1251(n("хороший\r\n"))}, {n("Crs/хороший"), sound}, {n("No-Hints"), {}},
                     {n("no-hints.txt"), {}}, {n("results/Ask-Name"), {}}}
            << QStringList{n("lookalike"), n("lookalike"), n("lookalike")} << 1 << 1;
        QTest::newRow("the switches themselves are no problem")
            << Files{{n("list.txt"), cp1251(n("хороший\r\n"))}, {n("Crs/хороший"), sound}, {n("no-hints"), {}},
                     {n("results/ask-name"), {}}}
            << QStringList() << 1 << 1;
        QTest::newRow("a UTF-8 list of sound crosswords")
            << Files{{n("list.txt"), n("хороший\nлес\n").toUtf8()}, {n("Crs/хороший"), sound}, {n("Crs/лес"), sound}}
            << QStringList() << 2 << 2;
    }
    void catalogues()
    {
        QFETCH(Files, files);
        QFETCH(QStringList, expected);
        QFETCH(int, listed);
        QFETCH(int, read);
        QTemporaryDir dir;
        // Keys are paths within the folder; writeBytes creates Crs and results on the way.
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            writeBytes(dir.filePath(file.key()), file.value());

        const CatalogueReport report = checkCatalogue(dir.path());
        QStringList tags;
        for (const Problem &problem : report.problems)
            tags.append(tag(problem));
        // Joined into one string, so that a failure shows both lists whole and not just the first
        // differing element.
        QCOMPARE(tags.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
        QCOMPARE(report.listed, listed);
        QCOMPARE(report.read, read);
        // The full stop is part of the search, so a summary with 10 problems does not pass for 1.
        QVERIFY(report.summary().contains(QStringLiteral("проблем: %1.").arg(expected.size())));
    }

    // Hints stay on, and the teacher is told why.
    void aSwitchLinkLeadingNowhereIsAProblem()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath(n("list.txt")), cp1251(n("хороший\r\n")));
        writeBytes(dir.filePath(n("Crs/хороший")), crossword::crosswordBytes(soundCrossword()));
        // The target does not exist, so a plain test for existence, which follows the link, finds
        // no switch here; the check has to look at the link itself.
        QVERIFY(QFile::link(n("/nowhere/no-hints"), dir.filePath(n("no-hints"))));
        const CatalogueReport report = checkCatalogue(dir.path());
        QCOMPARE(report.problems.size(), 1);
        QCOMPARE(report.problems.first().line(),
                 n("«%1/no-hints» — символьная ссылка, которая никуда не ведёт, и не действует: выключает подсказки "
                   "только «no-hints» рядом с list.txt.")
                     .arg(dir.path()));
    }

    // A clue that gives its answer away is a warning, not a problem; a joined
    // answer, as make writes «Царевна-Лебедь», is no typo.
    void cluesGivingAnswersAwayAreWarnings()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath(n("list.txt")), cp1251(n("лиса\r\n")));
        // The first clue holds its own answer as a word. The second answer is no dictionary word,
        // yet the report must have no problem for it.
        writeBytes(dir.filePath(n("Crs/лиса")),
                   crossword::crosswordBytes(crosswordOf(
                       {n("лиса"), n(""), n("царевналебедь")}, {{1, 1, n("1")}, {3, 1, n("2")}},
                       n("По горизонтали:\r\n1. Рыжая лиса живёт в лесу.\r\n2. Героиня сказки о царе Салтане.\r\n"))));
        const CatalogueReport report = checkCatalogue(dir.path());
        QCOMPARE(report.problems.size(), 0);
        QCOMPARE(report.warnings.size(), 1);
        QCOMPARE(report.warnings[0].line(),
                 n("«лиса»: строка 1, столбец 1: вопрос 1 по горизонтали выдаёт ответ «лиса»: в нём «лиса»."));
    }

    // Corrections are looked for the first unknown clue words of a catalogue only;
    // the rest are named, and a note says so.
    void cluesWordsPastTheFirstAreNamedWithoutCorrections()
    {
        // Takes the limit from the program, so the test follows when it changes.
        const qsizetype sought = CatalogueSpelling::CLUE_SUGGESTIONS;
        QStringList unknown;
        // Makes two words more than the limit, each different: k = 12 gives "ыъбв". Ten letters
        // for each of two places allow up to 100 words.
        for (qsizetype k = 0; k < sought + 2; ++k)
            unknown.append(n("ыъ") + n("абвгдежзий")[k / 10] + n("абвгдежзий")[k % 10]);
        QTemporaryDir dir;
        writeBytes(dir.filePath(n("list.txt")), cp1251(n("кот\r\n")));
        // All the words stand in one clue, so the hints come in the order of the list and can be
        // checked by index.
        writeBytes(dir.filePath(n("Crs/кот")),
                   crossword::crosswordBytes(crosswordOf({n("кот")}, {{1, 1, n("1")}},
                                                         n("По горизонтали:\r\n1. ") + unknown.join(u' ') + n(".\r\n"))));
        const CatalogueReport report = checkCatalogue(dir.path(), true);
        QCOMPARE(report.hints.size(), sought + 2);
        // Index sought - 1 is the last word corrections were looked for, and its line has the
        // advice about names.
        QVERIFY2(report.hints[sought - 1].line().contains(n("если это имя")), qPrintable(report.hints[sought - 1].line()));
        // Index sought is the first word past the limit: its line ends right after saying that the
        // word is not in the dictionary.
        QVERIFY2(report.hints[sought].line().endsWith(n("«") + unknown[sought] + n("» — нет в словаре.")),
                 qPrintable(report.hints[sought].line()));
        QVERIFY2(report.unsoughtNote.contains(n("для остальных 2 — нет")), qPrintable(report.unsoughtNote));
    }

    // The line a teacher reads names the crossword, then the cell, then the problem.
    void linesNameCrosswordAndCell()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath(n("list.txt")), cp1251(n("ошибки\r\nнет\r\n")));
        writeBytes(dir.filePath(n("Crs/ошибки")), crossword::crosswordBytes(faultyCrossword()));
        const CatalogueReport report = checkCatalogue(dir.path());
        // Guards first() and last() below, and makes sure that they come from different
        // crosswords' problems.
        QVERIFY(report.problems.size() > 2);
        QCOMPARE(report.problems.first().line(),
                 n("«ошибки»: строка 1, столбец 1: этот ответ не ввести: латинская буква «x», а кроссворд русский: на кнопках "
                   "только русские буквы."));
        // The missing crossword is listed second, so its problem is the last one. Its line is
        // compared by both ends, because the path in the middle changes with the temporary folder.
        const QString missing = report.problems.last().line();
        QVERIFY2(missing.startsWith(n("«нет»: Не удалось прочитать файл «")), qPrintable(missing));
        QVERIFY2(missing.endsWith(n("такого файла нет.")), qPrintable(missing));
    }

    // A tab or an escape in a letter or a name would act on the terminal.
    void controlCharactersShowAsCodes()
    {
        QTemporaryDir dir;
        // The quotes belong to the list's format and not to the name; the escape character is
        // inside the name.
        writeBytes(dir.filePath(n("list.txt")), "\"a\x1B[2J\"\r\n");
        writeBytes(dir.filePath(n("Crs/a\x1B[2J")), crossword::crosswordBytes(crosswordOf({n("\t")}, {}, ONE_CLUE)));
        const CatalogueReport report = checkCatalogue(dir.path());
        QVERIFY(!report.problems.isEmpty());
        // The escape becomes U+001B and the printable "[2J" after it stays; the tab in the grid
        // becomes U+0009.
        QCOMPARE(report.problems.first().line(),
                 n("«aU+001B[2J»: строка 1, столбец 1: этот ответ не ввести: знак «U+0009», а на кнопках только буквы."));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(CatalogueCheckTest)
#include "tst_cataloguecheck.moc"
