// The pupil's progress as a value of its own: what the operations put into it,
// what resume() brings back, and the small file that keeps it between runs.

#include "progressfile.h"
#include "puzzle.h"
#include "puzzlepicker.h"

#include "gridfixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <functional>

using namespace gridplay;
using crossword::CellIndex;
using crossword::cellAt;

// Lets a whole crossword be a column in progressOfAnotherCrosswordIsNotRead_data().
Q_DECLARE_METATYPE(crossword::Crossword)

namespace {

// "кот" across from the top left, "оса" down through its «о».
crossword::Crossword catAndWasp()
{
    // A dot is no letter cell. With 20 cells to a row, the letters lie at 0, 1, 2 and, below the
    // «о», at 21 and 41; the expected values in the tests rest on these indices. Cell 1 belongs to
    // both words.
    return crosswordOf({QStringLiteral("кот"), QStringLiteral(".с."), QStringLiteral(".а.")},
                       {{1, 1, QStringLiteral("1")}, {1, 2, QStringLiteral("2")}}, QStringLiteral("1. Мурлычет\r\n"));
}

// One step of a pupil: "type X" at the cursor, "pick X at N", "F3", "F4", "check", "back".
void play(Puzzle &puzzle, const QString &step)
{
    // "pick а at 41" splits into four words, so the letter is words[1] and the cell is words[3].
    const QStringList words = step.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("type")) {
        puzzle.typeLetter(words[1]);
    } else if (words[0] == QLatin1String("pick")) {
        // The picker has to be shown first: pickLetter() gets only a button number, so the cell
        // comes from here.
        puzzle.showPicker(static_cast<CellIndex>(words[3].toInt()));
        // value() throws for a letter without a button, such as ё, so a pick step that cannot be
        // carried out does not pass unnoticed.
        puzzle.pickLetter(pickerButtonForKey(0, words[1], puzzle.alphabet()).value());
    } else if (words[0] == QLatin1String("F3")) {
        puzzle.checkWord();
    } else if (words[0] == QLatin1String("F4")) {
        puzzle.revealLetter();
    } else if (words[0] == QLatin1String("check")) {
        puzzle.checkAnswers();
    } else if (words[0] == QLatin1String("back")) {
        puzzle.resumeEditing();
    } else {
        // Stops the whole program, since a misspelt step would otherwise leave a row testing
        // something else than its name says.
        qFatal("unknown step %s", qPrintable(step));
    }
}

// Plays the steps on a fresh puzzle and returns the progress by value, so that it outlives the
// puzzle and can be handed to another one.
PuzzleProgress progressAfter(const QStringList &steps)
{
    Puzzle puzzle;
    puzzle.load(catAndWasp());
    for (const QString &step : steps)
        play(puzzle, step);
    return puzzle.progress();
}

// The writing and the reading side must be given the same fingerprint, or parseProgress() returns
// nothing. It is built before main() runs, from the cells only.
const QByteArray FINGERPRINT = cellsFingerprint(catAndWasp().cells);

using Change = std::function<void(PuzzleProgress &)>;

} // namespace

// Change is a std::function, and with this a lambda that edits a progress can be a column in
// eachFieldReadsBack_data().
Q_DECLARE_METATYPE(Change)

class PuzzleProgressTest : public QObject {
    Q_OBJECT

private slots:
    void progressHoldsWhatThePupilDid_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("entries"); // cells 0, 1, 2, then 21 and 41
        QTest::addColumn<QString>("yellow");  // the same cells
        QTest::addColumn<int>("attempts");
        QTest::newRow("nothing done") << QStringList{} << "....." << "....." << 0;
        QTest::newRow("typed along the word") << QStringList{"type к", "type о"} << "ко..." << "....." << 0;
        QTest::newRow("a pick") << QStringList{"pick а at 41"} << "....а" << "....." << 0;
        // A failed check colours wrong and empty cells alike: к is right, у is wrong and three
        // cells are empty, which gives .yyyy.
        QTest::newRow("a failed check") << QStringList{"type к", "type у", "check"} << "ку..." << ".yyyy" << 1;
        // Going back removes the letter у but not the colours, so the yellow pattern is the same
        // as in the row before.
        QTest::newRow("back empties the yellow cells") << QStringList{"type к", "type у", "check", "back"} << "к...." << ".yyyy" << 1;
        QTest::newRow("solved") << QStringList{"type к", "type о", "type т", "pick с at 21", "pick а at 41", "check"}
                                << "котса" << "....." << 1;
    }
    void progressHoldsWhatThePupilDid()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, entries);
        QFETCH(QString, yellow);
        QFETCH(int, attempts);
        const PuzzleProgress progress = progressAfter(steps);
        const QList<int> cells{0, 1, 2, cellAt(1, 1), cellAt(2, 1)};
        // The two strings are read side by side with the cell list, so character c always
        // describes cells[c]: a dot is an empty entry, and y a yellow cell.
        for (qsizetype c = 0; c < cells.size(); ++c) {
            QCOMPARE(progress.entries[cells[c]], entries[c] == u'.' ? QString() : QString(entries[c]));
            QCOMPARE(progress.colours[cells[c]] == CellColour::Yellow, yellow[c] == u'y');
        }
        QCOMPARE(progress.attempts, attempts);
        // Each check adds one line to the log, so its length must keep up with the attempts.
        QCOMPARE(progress.log.size(), attempts);
    }

    void resumeBringsTheProgressBackWhileSolving_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("typed only") << QStringList{"type к", "type о"};
        // Here the progress is taken before going back, while the wrong letters are still entered.
        // Resuming must bring them back but land in Solving, not in the display of the failure.
        QTest::newRow("saved with the failure on display") << QStringList{"type к", "check"};
        QTest::newRow("after back") << QStringList{"type к", "check", "back", "type о", "check", "back"};
        // Kept only where dropping it failed.
        QTest::newRow("solved") << QStringList{"type к", "type о", "type т", "pick с at 21", "pick а at 41", "check"};
        QTest::newRow("hints used") << QStringList{"type к", "type у", "F3", "F4", "F4"};
        QTest::newRow("a check with nothing entered") << QStringList{"check", "back", "type к"};
    }
    void resumeBringsTheProgressBackWhileSolving()
    {
        QFETCH(QStringList, steps);
        const PuzzleProgress saved = progressAfter(steps);
        Puzzle puzzle;
        puzzle.load(catAndWasp());
        // The spies are set up after load(), so they count only what resume() emits.
        QSignalSpy lines(&puzzle, &Puzzle::logLineAdded);
        QSignalSpy changed(&puzzle, &Puzzle::progressChanged);
        puzzle.resume(saved);
        QCOMPARE(puzzle.progress(), saved);
        QCOMPARE(puzzle.state(), PuzzleState::Solving);
        // Yellow cells may have come back with the progress, but the error count of the earlier
        // check does not.
        QCOMPARE(puzzle.errorCount(), 0);
        // Each saved line is announced again, so a view listening to logLineAdded can rebuild its
        // log, while the whole resume counts as a single change of progress.
        QCOMPARE(lines.size(), saved.log.size());
        QCOMPARE(changed.size(), 1);
        // The cursor is no part of what is compared as progress; after resuming it stands on the
        // first cell.
        QCOMPARE(puzzle.cursorCell(), 0);
        // Attempts go on from the saved count; a praise takes the cursor away.
        puzzle.checkAnswers();
        QCOMPARE(puzzle.attemptCount(), saved.attempts + 1);
        // Compares two conditions, so it holds for both outcomes: a negative cursor exactly when
        // the check solved the puzzle, and a cell otherwise. Only the row named solved takes the
        // first way.
        QCOMPARE(puzzle.cursorCell() < 0, puzzle.state() == PuzzleState::Solved);
    }

    void resumePassesOverEntriesNoPupilMade()
    {
        PuzzleProgress saved = progressAfter({});
        // The entries are written straight into the saved value, past typeLetter() and
        // pickLetter(), which is how a file could bring in something a pupil cannot enter.
        saved.entries[3] = QStringLiteral("к");  // no letter cell
        saved.entries[1] = QStringLiteral("Q");  // no picker letter
        saved.entries[2] = QStringLiteral("т");
        Puzzle puzzle;
        puzzle.load(catAndWasp());
        puzzle.resume(saved);
        QCOMPARE(puzzle.entry(3), QString());
        QCOMPARE(puzzle.entry(1), QString());
        // Bad entries are passed over one at a time; the good one beside them still comes back.
        QCOMPARE(puzzle.entry(2), QStringLiteral("т"));
    }

    void progressChangesOncePerOperation_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("changes");
        QTest::newRow("a letter typed") << QStringList{"type к"} << 1;
        // The first step changes cell 0 and the second puts the same letter there again, so the
        // count stays at 1.
        QTest::newRow("the same letter again") << QStringList{"type к", "pick к at 0"} << 1;
        // The signal belongs to the operation, not to the cell: five cells turn yellow and one
        // change is told.
        QTest::newRow("a check colouring five cells") << QStringList{"check"} << 1;
        QTest::newRow("a key that types nothing") << QStringList{"type 7"} << 0;
    }
    void progressChangesOncePerOperation()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, changes);
        Puzzle puzzle;
        puzzle.load(catAndWasp());
        QSignalSpy changed(&puzzle, &Puzzle::progressChanged);
        for (const QString &step : steps)
            play(puzzle, step);
        QCOMPARE(changed.size(), changes);
    }

    void bytesReadBack()
    {
        const PuzzleProgress progress =
            progressAfter({"type к", "type у", "check", "back", "pick а at 41", "type м", "F3", "F4"});
        // Both counters must be 1 before the round trip, or the comparison could pass with fields
        // that still hold their defaults.
        QCOMPARE(progress.wordChecks, 1);
        QCOMPARE(progress.lettersShown, 1);
        QCOMPARE(parseProgress(progressBytes(progress, FINGERPRINT), FINGERPRINT), progress);
    }

    // Every field, and every value of the colours, written and read back alone:
    // a value the reader does not know throws the whole progress away.
    void eachFieldReadsBack_data()
    {
        QTest::addColumn<Change>("change");
        // These helpers each build a change to one field and leave the rest as in an untouched
        // puzzle, so a failing row points at the field it names.
        const auto colour = [](CellColour c) { return Change([c](PuzzleProgress &p) { p.colours[1] = c; }); };
        const auto entry = [](const QString &e) { return Change([e](PuzzleProgress &p) { p.entries[0] = e; }); };
        // Takes a pointer to a member, so one helper serves attempts, blankChecks and seconds. The
        // hint counts are plain int and need a helper of their own below.
        const auto count = [](std::int64_t PuzzleProgress::*field, std::int64_t n) {
            return Change([field, n](PuzzleProgress &p) { p.*field = n; });
        };
        const auto hints = [](int PuzzleProgress::*field, int n) {
            return Change([field, n](PuzzleProgress &p) { p.*field = n; });
        };
        const auto log = [](const QStringList &lines) { return Change([lines](PuzzleProgress &p) { p.log = lines; }); };
        constexpr std::int64_t exact = std::int64_t(1) << 53; // the largest count a JSON number holds exactly
        QTest::newRow("colour: system window") << colour(CellColour::SystemWindow);
        QTest::newRow("colour: white") << colour(CellColour::White);
        QTest::newRow("colour: yellow") << colour(CellColour::Yellow);
        QTest::newRow("colour: checked word") << colour(CellColour::WordChecked);
        QTest::newRow("entry: none") << entry({});
        QTest::newRow("entry: a letter") << entry(QStringLiteral("к"));
        QTest::newRow("entry: a blank") << entry(QStringLiteral(" "));
        QTest::newRow("entry: a Latin letter") << entry(QStringLiteral("z"));
        QTest::newRow("attempts: 0") << count(&PuzzleProgress::attempts, 0);
        QTest::newRow("attempts: 1") << count(&PuzzleProgress::attempts, 1);
        QTest::newRow("attempts: 2^53") << count(&PuzzleProgress::attempts, exact);
        QTest::newRow("log: none") << log({});
        QTest::newRow("log: one line") << log({QStringLiteral("  1 - 3")});
        // A quote and a line end have to be escaped in JSON and must come back as they were.
        QTest::newRow("log: quotes and a line end") << log({QStringLiteral("\"a\"\n"), QStringLiteral("2 - 0")});
        QTest::newRow("word checks: 0") << hints(&PuzzleProgress::wordChecks, 0);
        QTest::newRow("word checks: 1") << hints(&PuzzleProgress::wordChecks, 1);
        QTest::newRow("word checks: most") << hints(&PuzzleProgress::wordChecks, INT_MAX);
        QTest::newRow("letters shown: 0") << hints(&PuzzleProgress::lettersShown, 0);
        QTest::newRow("letters shown: 1") << hints(&PuzzleProgress::lettersShown, 1);
        QTest::newRow("letters shown: most") << hints(&PuzzleProgress::lettersShown, INT_MAX);
        QTest::newRow("blank checks: 0") << count(&PuzzleProgress::blankChecks, 0);
        // Sets attempts as well, because a document with more blank checks than attempts is
        // refused. With both at 3 it is just inside the limit.
        QTest::newRow("blank checks: every attempt") << Change([](PuzzleProgress &p) { p.attempts = p.blankChecks = 3; });
        QTest::newRow("seconds: 0") << count(&PuzzleProgress::seconds, 0);
        QTest::newRow("seconds: 1") << count(&PuzzleProgress::seconds, 1);
        QTest::newRow("seconds: 2^53") << count(&PuzzleProgress::seconds, exact);
    }
    void eachFieldReadsBack()
    {
        QFETCH(Change, change);
        PuzzleProgress progress = progressAfter({});
        change(progress);
        QCOMPARE(parseProgress(progressBytes(progress, FINGERPRINT), FINGERPRINT), progress);
    }

    // Progress kept before checks with nothing entered and the time were counted.
    void progressWithoutBlankChecksOrTimeReadsAsNone()
    {
        // A letter was typed before the check, so blankChecks is 0 and cutting the field out loses
        // nothing; the result can be compared with the whole progress.
        PuzzleProgress progress = progressAfter({"type к", "check"});
        QByteArray bytes = progressBytes(progress, FINGERPRINT);
        // The patterns include the comma in front, so what is left is still valid JSON.
        bytes.replace(",\"blankChecks\":0", "").replace(",\"seconds\":0", "");
        // If the written form changed, replace() would find nothing and the comparison would pass
        // without testing old files. This makes such a change fail here.
        QVERIFY(!bytes.contains("blankChecks") && !bytes.contains("seconds"));
        QCOMPARE(parseProgress(bytes, FINGERPRINT), progress);
    }

    // A check with no letter entered in a cell the pupil fills is one of the
    // window's attempts but none of the records'.
    void blankChecksAreCountedApart_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("lastBlank");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("recorded");
        QTest::newRow("nothing entered") << QStringList{"check"} << true << 1 << 0;
        QTest::newRow("a letter typed") << QStringList{"type у", "check"} << false << 1 << 1;
        // A letter shown as a hint counts as entered, although the pupil did not type it.
        QTest::newRow("a letter shown") << QStringList{"F4", "check"} << false << 1 << 1;
        // The first check has у in the first cell, which is wrong, so going back empties it. The
        // second check then finds nothing entered: two attempts, one recorded.
        QTest::newRow("back emptied every cell") << QStringList{"type у", "check", "back", "check"} << true << 2 << 1;
        // The same numbers in the other order: lastCheckBlank() tells only of the latest check, so
        // it is false although the first one was blank.
        QTest::newRow("a blank check, then a letter") << QStringList{"check", "back", "type к", "check"} << false << 2 << 1;
    }
    void blankChecksAreCountedApart()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, lastBlank);
        QFETCH(int, attempts);
        QFETCH(int, recorded);
        Puzzle puzzle;
        puzzle.load(catAndWasp());
        for (const QString &step : steps)
            play(puzzle, step);
        QCOMPARE(puzzle.lastCheckBlank(), lastBlank);
        QCOMPARE(puzzle.progress().attempts, attempts);
        QCOMPARE(puzzle.progress().recordedAttempts(), recorded);
    }

    // A given cell is filled from the start, by no pupil.
    void aGivenCellIsNothingEntered()
    {
        Puzzle puzzle;
        // The 7 in the row makes the middle cell a given one, as isGiven(1) confirms before the
        // check is made.
        puzzle.load(crosswordOf({QStringLiteral("к7т")}, {{1, 1, QStringLiteral("1")}}));
        QVERIFY(puzzle.isGiven(1));
        puzzle.checkAnswers();
        QVERIFY(puzzle.lastCheckBlank());
        QCOMPARE(puzzle.progress().recordedAttempts(), 0);
    }

    void progressWithoutHintCountsReadsAsNoneUsed()
    {
        QByteArray bytes = progressBytes(progressAfter({"type к"}), FINGERPRINT);
        bytes.replace(",\"lettersShown\":0", "").replace(",\"wordChecks\":0", "");
        // Guards against a pattern that no longer matches, as the text would then still hold the
        // count.
        QVERIFY(!bytes.contains("wordChecks"));
        const auto read = parseProgress(bytes, FINGERPRINT);
        // Has to come before the next line, which would otherwise read an empty optional.
        QVERIFY(read);
        QCOMPARE(read->hintsUsed(), 0);
    }

    // What a check's record names: every word with a wrong or empty letter.
    void missedWordsOfACheck_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("missed");
        QTest::newRow("nothing entered") << QStringList{"check"} << QStringList{"1→", "2↓"};
        // The wrong у lies in cell 1, which both words share, so both are missed although с and а
        // are right.
        QTest::newRow("a wrong letter at the crossing") << QStringList{"type к", "type у", "type т", "pick с at 21", "pick а at 41", "check"}
                                                       << QStringList{"1→", "2↓"};
        // The across word is complete, but the down word has only its first letter; an empty cell
        // counts as a miss like a wrong one.
        QTest::newRow("one word right") << QStringList{"type к", "type о", "type т", "check"} << QStringList{"2↓"};
        QTest::newRow("solved") << QStringList{"type к", "type о", "type т", "pick с at 21", "pick а at 41", "check"}
                                << QStringList{};
    }
    void missedWordsOfACheck()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, missed);
        Puzzle puzzle;
        puzzle.load(catAndWasp());
        for (const QString &step : steps)
            play(puzzle, step);
        QCOMPARE(puzzle.missedWords(), missed);
    }

    void progressOfAnotherCrosswordIsNotRead_data()
    {
        QTest::addColumn<crossword::Crossword>("changed");
        crossword::Crossword letter = catAndWasp();
        // Each variant differs from the fixture in cell 2 only, once in the answer and once in the
        // number, so either column alone must change the fingerprint.
        letter.cells(2, crossword::CellTable::LETTER) = QStringLiteral("м");
        crossword::Crossword number = catAndWasp();
        number.cells(2, crossword::CellTable::NUMBER) = QStringLiteral("3");
        QTest::newRow("an answer changed") << letter;
        QTest::newRow("a number added") << number;
    }
    void progressOfAnotherCrosswordIsNotRead()
    {
        QFETCH(crossword::Crossword, changed);
        const QByteArray bytes = progressBytes(progressAfter({"type к"}), FINGERPRINT);
        QVERIFY(!parseProgress(bytes, cellsFingerprint(changed.cells)));
        // The clues are no part of it: a mended clue keeps the letters.
        crossword::Crossword clues = catAndWasp();
        // Only the clue text differs here, and the fingerprint is taken from the cells, so the
        // progress is still read.
        clues.clueText = QStringLiteral("1. Мяукает\r\n");
        QVERIFY(parseProgress(bytes, cellsFingerprint(clues.cells)));
    }

    void damagedDocumentsAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One check with a letter entered gives attempts 1 and blankChecks 0, which the patterns
        // below look for. A pattern that no longer matches leaves a good document, and its row
        // then fails instead of passing unnoticed.
        const QByteArray good = progressBytes(progressAfter({"type к", "check"}), FINGERPRINT);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        // replace() edits in place, so each row works on its own copy of the good bytes.
        QTest::newRow("an entry of two letters") << QByteArray(good).replace("[\"к\"", "[\"кк\"");
        QTest::newRow("an unknown colour") << QByteArray(good).replace("\"colours\":\"w", "\"colours\":\"q");
        QTest::newRow("negative attempts") << QByteArray(good).replace("\"attempts\":1", "\"attempts\":-1");
        QTest::newRow("attempts not whole") << QByteArray(good).replace("\"attempts\":1", "\"attempts\":1.5");
        QTest::newRow("a log line not text") << QByteArray(good).replace("\"log\":[", "\"log\":[7,");
        // This is 2^53 + 2, the next number a double can hold; 2^53 + 1 would be rounded to the
        // limit, which is still accepted.
        QTest::newRow("attempts past 2^53") << QByteArray(good).replace("\"attempts\":1", "\"attempts\":9007199254740994");
        // One more than the largest 32-bit int, so storing it without a check would change the
        // value.
        QTest::newRow("word checks past an int") << QByteArray(good).replace("\"wordChecks\":0", "\"wordChecks\":2147483648");
        // Two blank checks in a single attempt: each number is fine alone, and only the two
        // together give the damage away.
        QTest::newRow("more blank checks than attempts") << QByteArray(good).replace("\"blankChecks\":0", "\"blankChecks\":2");
        QTest::newRow("negative seconds") << QByteArray(good).replace("\"seconds\":0", "\"seconds\":-1");
        QTest::newRow("seconds not a number") << QByteArray(good).replace("\"seconds\":0", "\"seconds\":\"0\"");
    }
    void damagedDocumentsAreNotRead()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseProgress(bytes, FINGERPRINT));
    }

    void filesKeepEachCatalogueCrosswordAndPupilApart()
    {
        QTemporaryDir data;
        QTemporaryDir classA;
        QTemporaryDir classB;
        const auto cells = catAndWasp().cells;
        // A file is told apart by class folder, crossword name and pupil; the lookups below change
        // one of them at a time.
        const ProgressFile masha(data.path(), classA.path(), QStringLiteral("кот"), QStringLiteral("маша"), cells);
        const PuzzleProgress progress = progressAfter({"type к"});
        // save() and remove() return an error or nothing, so the negation here means success. With
        // load() it means that no progress was found.
        QVERIFY(!masha.save(progress));
        QCOMPARE(masha.load(), progress);
        // The same folder spelled with a trailing /. must lead to the same file, so the folder
        // cannot be compared as raw text.
        QCOMPARE(ProgressFile(data.path(), classA.path() + QStringLiteral("/."), QStringLiteral("кот"),
                              QStringLiteral("маша"), cells).load(),
                 progress);
        QVERIFY(!ProgressFile(data.path(), classA.path(), QStringLiteral("кот"), QStringLiteral("петя"), cells).load());
        // An empty pupil name is a case of its own and does not find the file of a named pupil.
        QVERIFY(!ProgressFile(data.path(), classA.path(), QStringLiteral("кот"), {}, cells).load());
        QVERIFY(!ProgressFile(data.path(), classB.path(), QStringLiteral("кот"), QStringLiteral("маша"), cells).load());
        QVERIFY(!ProgressFile(data.path(), classA.path(), QStringLiteral("оса"), QStringLiteral("маша"), cells).load());
        QVERIFY(!masha.remove());
        QVERIFY(!masha.load());
        // The file is already gone, and removing it again is no error.
        QVERIFY(!masha.remove());
    }

    void saveMakesTheFolderAndTellsWhenItCannot()
    {
        QTemporaryDir data;
        const auto cells = catAndWasp().cells;
        // Neither a nor a/b exists yet, so save() has to make both levels.
        const ProgressFile nested(data.filePath(QStringLiteral("a/b")), data.path(), QStringLiteral("кот"), {}, cells);
        QVERIFY(!nested.save(progressAfter({})));
        QVERIFY(nested.load());
        // A file where the folder should be.
        QFile blocker(data.filePath(QStringLiteral("file")));
        // Opening for writing creates the empty file; a folder below a plain file cannot be made,
        // which forces the error without touching permissions.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const ProgressFile blocked(data.filePath(QStringLiteral("file/progress")), data.path(), QStringLiteral("кот"),
                                   {}, cells);
        const auto error = blocked.save(progressAfter({}));
        // Checked before the message is read, as there is nothing to ask for one if save()
        // succeeded.
        QVERIFY(error);
        // The message has to name the path, so that whoever sees it can tell which file was not
        // written.
        QVERIFY(error->message().contains(blocked.path()));
    }
};

QTEST_APPLESS_MAIN(PuzzleProgressTest)
#include "tst_puzzleprogress.moc"
