/*
 * Checks the list of problems drawn up before a crossword is saved, and the question built from
 * it. problemsBeforeSave() gets the crossword, a Speller and the folder of the file, where a
 * words.txt may add words of the teacher's; its SaveCheck goes on to
 * saveDespiteProblemsQuestion(). One Speller over a dictionary of three words is set up in
 * initTestCase() and shared by the tests, so nothing learned for one folder may linger in it for
 * the next.
 */
#include "savecheck.h"

#include "gridfixture.h"
#include "testdictionary.h"
#include "utf8text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using crossword::Crossword;
using crossword::Speller;
using gridmake::problemsBeforeSave;
using gridmake::SaveCheck;
using gridmake::saveDespiteProblemsQuestion;

namespace {

// «медвед» is the dictionary's «медведь» without its last letter. Some tests compare this text
// whole and others use it as the start of a problem.
const QString TYPO = n("строка 1, столбец 1: слово 1 по горизонтали «медвед» — возможно, опечатка; в словаре есть: медведь");

// A QVERIFY that fails in here marks the test as failed but returns just from this helper, so the
// caller carries on. The file is closed, and with that flushed, when the function ends, before the
// check reads it.
void writeTeacherWords(const QString &folder, const QString &words)
{
    QFile file(QDir(folder).filePath(QStringLiteral("words.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(words.toUtf8()) >= 0);
}

} // namespace

class SaveCheckTest : public QObject {
    Q_OBJECT

private:
    // Declared before speller_ and therefore destroyed after it, so the dictionary's folder
    // outlasts the speller that was built on it.
    QTemporaryDir dictionary_;
    std::unique_ptr<Speller> speller_;

private slots:
    // Runs once before all tests; if it fails, none of them is run. An answer passes the spelling
    // check just when it is one of these three words or stands in words.txt.
    void initTestCase()
    {
        QVERIFY(dictionary_.isValid());
        writeDictionary(dictionary_.path(), {n("кот"), n("оса"), n("медведь")});
        speller_ = std::make_unique<Speller>(QStringList{dictionary_.path()});
        QVERIFY2(speller_->isReady(crossword::Alphabet::Russian), qPrintable(speller_->unavailableReason(crossword::Alphabet::Russian)));
    }

    // Each problem with its row and column, in cell order, a cell's own problems
    // before the typo of its word, the clue text and words.txt last.
    void problemsAreListedByRowAndColumn_data()
    {
        QTest::addColumn<Crossword>("crossword");
        QTest::addColumn<QString>("teacherWords"); // words.txt beside the file; none when null
        QTest::addColumn<QStringList>("starts");
        // Row, column and text of a number, with row and column counted from 1 as in the messages.
        const QList<NumberAt> one{{1, 1, n("1")}};
        QTest::newRow("fit for the pupil") << crosswordOf({"кот"}, one, ONE_CLUE) << QString() << QStringList{};
        QTest::newRow("a capital, which the pupil types all the same")
            << crosswordOf({"кОт"}, one, ONE_CLUE) << QString() << QStringList{};
        QTest::newRow("«ё», which the pupil types as «е»")
            << crosswordOf({"осё"}, one, ONE_CLUE) << QString()
            << QStringList{n("строка 1, столбец 1: слово 1 по горизонтали «осё» — возможно, опечатка")};
        // The number of problems is compared too, so this row also says that a word with a letter
        // that can't be entered is not reported as a typo on top of that.
        QTest::newRow("a letter no key enters") << crosswordOf({"кіт"}, one, ONE_CLUE) << QString()
                                                << QStringList{n("строка 1, столбец 2: этот ответ не ввести: буквы «і» нет")};
        QTest::newRow("a Latin letter and a digit")
            << crosswordOf({"кo7"}, one, ONE_CLUE) << QString()
            << QStringList{n("строка 1, столбец 2: этот ответ"), n("строка 1, столбец 3: этот ответ")};
        QTest::newRow("a number without a letter")
            << crosswordOf({"кот"}, {{1, 1, n("1")}, {3, 4, n("2")}}, ONE_CLUE) << QString()
            << QStringList{n("строка 3, столбец 4: номер «2»")};
        QTest::newRow("a word without a number") << crosswordOf({"кот"}, {}, ONE_CLUE) << QString() << QStringList{n("строка 1, столбец 1: слово")};
        QTest::newRow("an empty clue text") << crosswordOf({"кот"}, one, QString()) << QString() << QStringList{""};
        QTest::newRow("a typo, with the dictionary's suggestion")
            << crosswordOf({"медвед"}, one, ONE_CLUE) << QString() << QStringList{TYPO};
        // Without a number the word's first cell has a problem of its own, which must come before
        // the typo found at the same cell.
        QTest::newRow("a typo after its cell's own problem, before the clue text")
            << crosswordOf({"медвед"}, {}, QString()) << QString()
            << QStringList{n("строка 1, столбец 1: слово по горизонтали «медвед» начинается здесь, но"),
                           n("строка 1, столбец 1: слово 1 по горизонтали «медвед» — возможно, опечатка"), ""};
        // The problem in row 1, column 2 comes before the typo in row 3, column 1: rows are
        // compared before columns, and spelling problems are not gathered at the end.
        QTest::newRow("typos in cell order among the other problems")
            << crosswordOf({"к7т", "", "медвед"}, {{1, 1, n("1")}, {3, 1, n("2")}}, ONE_CLUE) << QString()
            << QStringList{n("строка 1, столбец 2: этот ответ"), n("строка 3, столбец 1: слово 2 по горизонтали «медвед»")};
        QTest::newRow("a clue that gives its answer away, a warning among the problems")
            << crosswordOf({"кот"}, one, n("По горизонтали:\r\n1. Кот мурлычет.\r\n")) << QString()
            << QStringList{n("строка 1, столбец 1: вопрос 1 по горизонтали выдаёт ответ «кот»: в нём «Кот»")};
        // «Который» begins with the letters of «кот», but it is a different word and must not
        // count as giving the answer away.
        QTest::newRow("a clue that merely shares letters with its answer")
            << crosswordOf({"кот"}, one, n("По горизонтали:\r\n1. Который час, скажет он.\r\n")) << QString() << QStringList{};
        // The list has the word with a capital and the grid without; the two must still match.
        QTest::newRow("a word from words.txt")
            << crosswordOf({"лукоморье"}, one, ONE_CLUE) << n("Лукоморье\n") << QStringList{};
        // With nothing similar in the dictionary, the message advises adding the word to words.txt
        // instead of offering a suggestion.
        QTest::newRow("a word words.txt lacks")
            << crosswordOf({"лукоморье"}, one, ONE_CLUE) << n("Алёнушка\n")
            << QStringList{n("строка 1, столбец 1: слово 1 по горизонтали «лукоморье» — нет в словаре — если это имя или "
                             "термин, добавьте его в words.txt")};
    }

    void problemsAreListedByRowAndColumn()
    {
        QFETCH(Crossword, crossword);
        QFETCH(QString, teacherWords);
        QFETCH(QStringList, starts);
        // A new folder for each row, so that the words.txt of one can't excuse a word in the next.
        const QTemporaryDir folder;
        // A null string means that no words.txt exists, which differs from an empty file.
        if (!teacherWords.isNull())
            writeTeacherWords(folder.path(), teacherWords);
        const SaveCheck check = problemsBeforeSave(crossword, *speller_, folder.path());
        QCOMPARE(check.spellingNote, QString());
        // Has to come before the loop: it catches surplus problems and keeps the index below
        // within the list.
        QCOMPARE(check.problems.size(), starts.size());
        for (qsizetype k = 0; k < starts.size(); ++k)
            QVERIFY2(check.problems[k].startsWith(starts[k]), qPrintable(check.problems[k]));
    }

    // The words of one folder's list are not taken along to a save elsewhere.
    void teacherWordsAreThoseBesideTheFile()
    {
        const QTemporaryDir withList;
        const QTemporaryDir withoutList;
        writeTeacherWords(withList.path(), n("медвед"));
        const Crossword crossword = crosswordOf({"медвед"}, {{1, 1, n("1")}}, ONE_CLUE);
        // The folder with the list goes first on purpose. The same speller then checks the other
        // folder, where the typo must be reported again.
        QCOMPARE(problemsBeforeSave(crossword, *speller_, withList.path()).problems, QStringList{});
        QCOMPARE(problemsBeforeSave(crossword, *speller_, withoutList.path()).problems, QStringList{TYPO});
    }

    // A words.txt that cannot be read is named, and the answers are spelled all the same.
    void unreadableTeacherWordsAreNamed()
    {
        const QTemporaryDir folder;
        // A folder named words.txt exists but can't be read as a file, which sets it apart from
        // having no list at all.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("words.txt")));
        const SaveCheck check = problemsBeforeSave(crosswordOf({"медвед"}, {{1, 1, n("1")}}, ONE_CLUE), *speller_, folder.path());
        QCOMPARE(check.problems.size(), 2);
        // The typo is still found and stands first; the complaint about words.txt follows it and
        // gives the full path.
        QCOMPARE(check.problems[0], TYPO);
        QVERIFY2(check.problems[1].contains(QDir(folder.path()).filePath(QStringLiteral("words.txt"))), qPrintable(check.problems[1]));
    }

    // Without the dictionary the other problems are listed, the missing spelling
    // said once below them, and it alone asks nothing.
    void missingDictionaryIsSaidOnce()
    {
        const QTemporaryDir empty;
        // The folder has no dictionary files, so this speller can't check any word.
        Speller without(QStringList{empty.path()});
        const SaveCheck sound = problemsBeforeSave(crosswordOf({"медвед"}, {{1, 1, n("1")}}, ONE_CLUE), without, empty.path());
        // The misspelt answer goes unnoticed, and the missing dictionary by itself does not count
        // as a problem, so there would be no reason to ask.
        QVERIFY(sound.foundNothing());
        // Two words, both without a number, give exactly two problems, and neither may be called a
        // typo.
        const SaveCheck check = problemsBeforeSave(crosswordOf({"медвед", "", "ленвый"}, {}, ONE_CLUE), without, empty.path());
        QCOMPARE(check.problems.size(), 2);
        QVERIFY(!check.problems.join(u'\n').contains(n("опечатка")));
        const QString question = saveDespiteProblemsQuestion(check);
        const QString note = n("Орфография не проверена: нет словаря ru_RU (файлов ru_RU.aff и ru_RU.dic) в папке «%1»; "
                               "его ставит пакет hunspell-ru.")
                                 .arg(empty.path());
        // Two words went unchecked, but the note must appear once and not once per word.
        QCOMPARE(question.count(n("Орфография не проверена")), 1);
        // Fixes the order of the last parts: the final problem, a blank line, the note, a blank
        // line, the question itself.
        QVERIFY2(question.contains(check.problems.last() + n("\n\n") + note + n("\n\nЗаписать кроссворд как есть?")),
                 qPrintable(question));
    }

    // The first ten and how many more.
    void questionListsTenAndCountsTheRest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("more");
        QTest::newRow("one") << 1 << 1 << QString();
        QTest::newRow("ten") << 10 << 10 << QString();
        // Eleven is the first count to be cut: ten are shown and 11 - 10 = 1 is counted. With
        // thirty the rest is 20.
        QTest::newRow("eleven") << 11 << 10 << n("…и ещё 1.");
        QTest::newRow("thirty") << 30 << 10 << n("…и ещё 20.");
    }

    void questionListsTenAndCountsTheRest()
    {
        QFETCH(int, count);
        // Filled by hand, without a crossword or a speller. The spelling note is never set, so the
        // question must not mention spelling, as the last check confirms.
        SaveCheck check;
        for (int k = 1; k <= count; ++k)
            check.problems << n("строка %1, столбец 1: проблема").arg(k);
        const QString question = saveDespiteProblemsQuestion(check);
        // Each problem contains this text once, so its count is the number of problems listed. The
        // cast matches the int column that QTEST compares with.
        QTEST(int(question.count(n(": проблема"))), "shown");
        QFETCH(QString, more);
        // The line about the rest must be missing when everything is shown, so ten problems must
        // not produce a "0 more".
        QCOMPARE(question.contains(n("ещё")), !more.isEmpty());
        if (!more.isEmpty())
            QVERIFY2(question.contains(more), qPrintable(question));
        QVERIFY(question.contains(n("строка 1, столбец 1: проблема")));
        QVERIFY(!question.contains(n("Орфография")));
    }
};

// Creates no application object, so the tests in this class have to do without widgets.
QTEST_APPLESS_MAIN(SaveCheckTest)
#include "tst_savecheck.moc"
