/*
 * Tests the puzzle without a window: each test loads a small crossword, acts on it through
 * Puzzle's public calls and compares the entries, colours, clue pane, log and signals that result.
 * A check takes the puzzle from Solving to Marked when there are errors or to Solved when there
 * are none, and resumeEditing leads from Marked back to Solving; many tests walk part of that
 * path. Cells are numbered along the rows, 20 to a row, so a one-line answer starts at cell 0 and
 * the cell below cell 2 is 22.
 */
#include "puzzle.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"

#include "gridfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace gridplay;
using crossword::CellIndex;

namespace {

const QString CLUES = QStringLiteral("По горизонтали:\r\n1. Домашнее животное.\r\n");

// Every letter cell of the 460 filled in, for tests that click anywhere.
crossword::Crossword fullGrid()
{
    return crosswordOf(QStringList(crossword::GRID_ROWS, QString(crossword::GRID_COLUMNS, u'к')), {}, CLUES);
}

// Types `entries` into cells 0, 1, 2, … through the picker; "." leaves a cell alone.
void pick(Puzzle &puzzle, const QString &entries)
{
    // Key 0 is neither Delete, Backspace nor Escape, so the text alone picks the button. A
    // character without a button makes value() throw, which keeps a mistyped test from passing
    // unnoticed. The place in the string is the cell index, so gaps and given cells need a "." to
    // keep the later letters in step.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] == u'.')
            continue;
        puzzle.showPicker(static_cast<CellIndex>(i));
        puzzle.pickLetter(pickerButtonForKey(0, entries.mid(i, 1), puzzle.alphabet()).value());
    }
}

// The cells come in rising order, so a test can compare the list with a literal one.
QList<CellIndex> cellsColoured(const Puzzle &puzzle, CellColour colour)
{
    QList<CellIndex> cells;
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        if (puzzle.colour(static_cast<CellIndex>(i)) == colour)
            cells << static_cast<CellIndex>(i);
    }
    return cells;
}

} // namespace

// QtTest runs each private slot as a test, and a slot with a _data partner once for each row of
// it. Each test makes its own Puzzle, so none depends on what another left behind.
class PuzzleTest : public QObject {
    Q_OBJECT

private slots:
    void revealRule_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("letterShown");
        QTest::addColumn<bool>("numberShown");
        QTest::newRow("neither: hidden") << "" << "" << false << false;
        QTest::newRow("a number without a letter shows nothing") << "" << "7" << false << false;
        QTest::newRow("a letter without a number") << "к" << "" << true << false;
        QTest::newRow("a letter with a number") << "к" << "12" << true << true;
        QTest::newRow("one blank is a letter") << " " << "1" << true << true;
        QTest::newRow("a blank number is a number") << "к" << " " << true << true;
    }
    void revealRule()
    {
        QFETCH(QString, letter);
        QFETCH(QString, number);
        QFETCH(bool, letterShown);
        QFETCH(bool, numberShown);
        const CellDisplay display = revealCell({letter, number});
        QCOMPARE(display.letterShown, letterShown);
        QCOMPARE(display.numberShown, numberShown);
        // A hidden number must also have an empty caption: in the row with "7" and no letter, the
        // "7" may not come back.
        QCOMPARE(display.numberCaption, numberShown ? number : QString());
    }

    void loadStartsSolvingWithEmptyCells()
    {
        Puzzle puzzle;
        // The fixture counts rows and columns from 1, so {1, 3, "2"} puts the number 2 on cell 2.
        puzzle.load(crosswordOf({"кот"}, {{1, 1, "1"}, {1, 3, "2"}}, CLUES));
        QCOMPARE(puzzle.state(), PuzzleState::Solving);
        QVERIFY(puzzle.finishEnabled());
        QVERIFY(!puzzle.backEnabled());
        QVERIFY(puzzle.cellsEnabled());
        QVERIFY(!puzzle.pickerOpen());
        QCOMPARE(puzzle.cellTable()(1, crossword::CellTable::LETTER), QString("о"));
        QCOMPARE(puzzle.entry(0), QString());
        QCOMPARE(puzzle.entry(1), QString());
        QCOMPARE(puzzle.display(2).numberCaption, QString("2"));
        QCOMPARE(puzzle.colour(0), CellColour::SystemWindow);
        // Cell 0 starts in the system window colour and the other 459 in white, whether or not
        // they hold a letter.
        QCOMPARE(cellsColoured(puzzle, CellColour::White).size(), crossword::CELL_COUNT - 1);
        QCOMPARE(puzzle.cluePane().text, CLUES);
        QCOMPARE(puzzle.cluePane().presentation, CLUES_PRESENTATION);
        QCOMPARE(puzzle.attemptCount(), 0);
        QCOMPARE(puzzle.errorCount(), 0);
        QVERIFY(puzzle.log().isEmpty());
    }

    void pickerOpensAtTheClickedCell_data()
    {
        QTest::addColumn<int>("cell");
        // These cells stand at the edges where the picker's lift changes: 379 ends row 18, the
        // last without a lift, 380 begins row 19, 439 ends row 21 and 459 is the last cell of the
        // grid.
        for (int cell : {0, 379, 380, 439, 459})
            QTest::addRow("cell %d", cell) << cell;
    }
    void pickerOpensAtTheClickedCell()
    {
        QFETCH(int, cell);
        Puzzle puzzle;
        puzzle.load(fullGrid());
        puzzle.showPicker(static_cast<CellIndex>(cell));
        QVERIFY(puzzle.pickerOpen());
        QCOMPARE(puzzle.selectedCell(), cell);
        // The expected place comes from the free function, so this tests that the puzzle passes on
        // the right cell, not the twips themselves.
        QCOMPARE(puzzle.pickerPosition(), pickerPosition(static_cast<CellIndex>(cell)));
    }

    void movingThePickerFillsOnlyTheNewCell()
    {
        Puzzle puzzle;
        puzzle.load(fullGrid());
        puzzle.showPicker(3);
        puzzle.showPicker(250);
        QVERIFY(puzzle.pickerOpen());
        QCOMPARE(puzzle.pickerPosition(), pickerPosition(250));
        // Button 5 is "д", the fifth letter. It must land in cell 250, where the picker was opened
        // last, and leave cell 3 empty.
        puzzle.pickLetter(5);
        QCOMPARE(puzzle.entry(250), QString("д"));
        QCOMPARE(puzzle.entry(3), QString());
    }

    void hiddenCellsOpenNothing()
    {
        Puzzle puzzle;
        // Cell 0 has a number but no letter, so it stays hidden, and a click on it must change
        // neither the picker nor the clue text.
        puzzle.load(crosswordOf({".к"}, {{1, 1, "1"}}, CLUES));
        puzzle.showPicker(0);
        QVERIFY(!puzzle.pickerOpen());
        QCOMPARE(puzzle.cluePane().text, CLUES);
    }

    void pickButtons_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("entry");
        QTest::newRow("a letter overwrites") << 1 << "а";
        QTest::newRow("32 writes я") << 32 << "я";
        QTest::newRow("33 empties") << 33 << "";
        QTest::newRow("закрыть leaves the cell alone") << 34 << "б";
    }
    void pickButtons()
    {
        QFETCH(int, k);
        QFETCH(QString, entry);
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        // Cell 1 starts with "б", so that overwriting it, emptying it and leaving it alone give
        // three different results.
        pick(puzzle, ".б");
        puzzle.showPicker(1);
        puzzle.pickLetter(k);
        // QString compares a null string equal to an empty one, so the "" of the row for button 33
        // matches either.
        QCOMPARE(puzzle.entry(1), entry);
        // Each of the four buttons closes the picker, and none of them recolours the cell: only a
        // check does that.
        QVERIFY(!puzzle.pickerOpen());
        QCOMPARE(puzzle.colour(1), CellColour::White);
    }

    void picksNeedAnOpenPickerAndAButton_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("k");
        // The first row names a real button with the picker closed; the other two open the picker
        // and take the numbers just outside 1 to 34.
        QTest::newRow("closed picker") << false << 1;
        QTest::newRow("no button 0") << true << 0;
        QTest::newRow("no button 35") << true << 35;
    }
    void picksNeedAnOpenPickerAndAButton()
    {
        QFETCH(bool, open);
        QFETCH(int, k);
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        puzzle.showPicker(1);
        if (!open)
            puzzle.hidePicker();
        puzzle.pickLetter(k);
        QCOMPARE(puzzle.entry(1), QString());
        // A number that is no button leaves an open picker open, so the pupil can still choose.
        QCOMPARE(puzzle.pickerOpen(), open);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("yellow"); // "y" marks a yellow cell, by index
        // Entries are matched to answers by cell index, and a "." in the answers is a cell without
        // a letter. Here cells 0 to 2 and 4 to 6 are wrong and cell 3 stays out of the count.
        QTest::newRow("all empty: every letter cell wrong")
            << "кот.дом" << "" << 6 << "yyy.yyy";
        QTest::newRow("all right") << "кот.дом" << "кот.дом" << 0 << "";
        QTest::newRow("one wrong, hidden cell untouched") << "кот.дом" << "кит.дом" << 1 << ".y";
        // The picker has no ё, so a pupil could not answer one if е did not count for it.
        QTest::newRow("ё is answered by е") << "ёж.Ёж" << "еж.еж" << 0 << "";
        QTest::newRow("a capital is answered by its lower case") << "Кот" << "кот" << 0 << "";
        QTest::newRow("a wrong letter for ё is wrong") << "ёж" << "аж" << 1 << "y";
        // The middle letter is the Latin a, which looks like the Cyrillic one. No button makes it,
        // so the cell is filled beforehand and the entries skip it with a ".".
        QTest::newRow("a Latin letter is given and passed by") << "кaт" << "к.т" << 0 << "";
        QTest::newRow("a digit is given and passed by") << "к1т" << "к.т" << 0 << "";
        QTest::newRow("a blank answer is answered by the blank button") << "к т" << "к.т" << 0 << "";
        QTest::newRow("a letter in a blank answer's cell is wrong") << "к т" << "кот" << 1 << ".y";
        // Of the three cells, "л" in cell 0 is wrong, the given cell 1 is passed by and "т" is
        // right, which makes one error.
        QTest::newRow("beside a given cell a wrong letter still counts") << "кaт" << "л.т" << 1 << "y";
    }
    void checks()
    {
        QFETCH(QString, answers);
        QFETCH(QString, entries);
        QFETCH(int, errors);
        QFETCH(QString, yellow);
        Puzzle puzzle;
        puzzle.load(crosswordOf({answers}, {}, CLUES));
        pick(puzzle, entries);
        // The spies start after the letters are picked, so they count just the signals of the
        // check.
        QSignalSpy logged(&puzzle, &Puzzle::logLineAdded);
        QSignalSpy states(&puzzle, &Puzzle::stateChanged);
        puzzle.checkAnswers();

        QCOMPARE(puzzle.errorCount(), errors);
        // The whole grid is walked, not just the word, so a colour changed outside the answers
        // would show up too.
        for (int i = 0; i < crossword::CELL_COUNT; ++i) {
            const auto cell = static_cast<CellIndex>(i);
            const bool letterCell = i < answers.size() && answers[i] != u'.';
            const CellColour expected = i < yellow.size() && yellow[i] == u'y' ? CellColour::Yellow
                : i == 0 && !letterCell                                         ? CellColour::SystemWindow
                                                                                : CellColour::White;
            QCOMPARE(puzzle.colour(cell), expected);
        }
        const QString line = logLine(1, static_cast<std::int16_t>(errors));
        QCOMPARE(puzzle.log(), QStringList{line});
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged[0][0].toString(), line);
        QCOMPARE(puzzle.cluePane().presentation, RESULT_PRESENTATION);
        QVERIFY(!puzzle.finishEnabled());
        QCOMPARE(states.size(), 1);
        // The state sent with the signal must be the one the puzzle is in afterwards.
        QCOMPARE(states[0][0].value<PuzzleState>(), puzzle.state());
        // A solved puzzle is final: there is no way back and its cells are off. With errors the
        // cells stay enabled and the back button leads on to another try.
        if (errors == 0) {
            QCOMPARE(puzzle.state(), PuzzleState::Solved);
            QCOMPARE(puzzle.cluePane().text, praiseMessage());
            QVERIFY(!puzzle.backEnabled());
            QVERIFY(!puzzle.cellsEnabled());
        } else {
            QCOMPARE(puzzle.state(), PuzzleState::Marked);
            QCOMPARE(puzzle.cluePane().text, failureMessage(static_cast<std::int16_t>(errors)));
            QVERIFY(puzzle.backEnabled());
            QVERIFY(puzzle.cellsEnabled());
        }
    }

    void givenCellsAreFilledAndSaidOnce()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кaт1"}, {}, CLUES));
        // Given cells hold their answer from the moment of loading: the Latin "a" in cell 1 and
        // "1" in cell 3.
        QCOMPARE(puzzle.entry(1), QString("a"));
        QCOMPARE(puzzle.entry(3), QString("1"));
        QVERIFY(puzzle.isGiven(1) && !puzzle.isGiven(0));
        const QString withNote = givenCellsNote() + QStringLiteral("\r\n\r\n") + CLUES;
        QCOMPARE(puzzle.cluePane().text, withNote);
        puzzle.showPicker(1); // a given cell opens no picker
        QVERIFY(!puzzle.pickerOpen());
        // Cells 0 and 2 are still empty, so this check finds errors and resumeEditing has
        // something to return from. The note must come back with the clues and the given cell keep
        // its letter.
        puzzle.checkAnswers();
        puzzle.resumeEditing();
        QCOMPARE(puzzle.cluePane().text, withNote);
        QCOMPARE(puzzle.entry(1), QString("a"));

        // Loading again into the same puzzle must drop the note, as the new crossword has no given
        // cell.
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        QCOMPARE(puzzle.cluePane().text, CLUES);
    }

    // ← → ↑ ↓ arrows, ⇥ and ⇤ next and previous word, ⌫ Backspace, ⌦ Delete; any
    // other character is typed.
    void keyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("cursor");
        // across: кот (1); down: тон (2), starting on the т
        const QStringList none{".", ".", "."};
        QTest::newRow("letters fill the word and stop at its end") << "кот" << QStringList{".кот", "..", ".."} << 3;
        QTest::newRow("ё enters е, capitals their lower case") << "Ёё" << QStringList{".ее", "..", ".."} << 3;
        QTest::newRow("digits and signs enter nothing") << "1/ " << none << 1;
        // Typing "т" in cell 3 leaves the cursor there, as the word ends. Backspace therefore
        // empties cell 3 itself and then steps to cell 2.
        QTest::newRow("Backspace on a letter empties it and steps back") << "кот⌫" << QStringList{".ко.", "..", ".."} << 2;
        // After "ко" the cursor waits on the empty cell 3, so Backspace steps to cell 2 first and
        // empties that one.
        QTest::newRow("Backspace on an empty cell empties the one before") << "ко⌫" << QStringList{".к..", "..", ".."} << 2;
        QTest::newRow("Backspace at the start of a word stays") << "⌫⌫" << none << 1;
        QTest::newRow("Delete empties and stays") << "кот←⌦" << QStringList{".к.т", "..", ".."} << 2;
        // The arrows go from cell 1 to 2 and down to 22, so "о" enters cell 22 and "н" cell 42,
        // where the word ends.
        QTest::newRow("after a down arrow typing goes down") << "→↓он" << QStringList{"...", "..о", "..н"} << 42;
        // The up arrow returns to cell 2, which lies in both words. The last arrow was a vertical
        // one, so typing runs down through 2, 22 and 42.
        QTest::newRow("a word of one way is typed that way") << "→↓↑тон" << QStringList{"..т", "..о", "..н"} << 42;
        // The second word starts at cell 2 and runs down, so after "т" the cursor stands on 22.
        QTest::newRow("Tab goes to the next word") << "⇥т" << QStringList{"..т", "..", ".."} << 22;
        // There are two words, so going back from the first wraps round to the second, the same
        // one that Tab reaches.
        QTest::newRow("Shift+Tab from the first word to the last") << "⇤о" << QStringList{"..о", "..", ".."} << 22;
    }
    void keyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, entries);
        QFETCH(int, cursor);
        Puzzle puzzle;
        crossword::Crossword crossword;
        // The across word fills cells 1 to 3 and the down word cells 2, 22 and 42; they cross at
        // cell 2. Cell 0 is empty, so the cursor starts at 1.
        crossword.cells = gridOf({QStringLiteral(".кот"), QStringLiteral("..о"), QStringLiteral("..н")});
        puzzle.load(crossword);
        QCOMPARE(puzzle.cursorCell(), CellIndex(1));
        for (QChar key : keys) {
            switch (key.unicode()) {
            case u'←': puzzle.moveCursor(Arrow::Left); break;
            case u'→': puzzle.moveCursor(Arrow::Right); break;
            case u'↑': puzzle.moveCursor(Arrow::Up); break;
            case u'↓': puzzle.moveCursor(Arrow::Down); break;
            case u'⇥': puzzle.cursorToNextWord(); break;
            case u'⇤': puzzle.cursorToPreviousWord(); break;
            case u'⌫': puzzle.eraseBackward(); break;
            case u'⌦': puzzle.eraseAtCursor(); break;
            default: puzzle.typeLetter(QString(key)); break;
            }
        }
        for (int row = 0; row < entries.size(); ++row) {
            for (int column = 0; column < entries[row].size(); ++column) {
                const QChar expected = entries[row][column];
                const CellIndex cell = crossword::cellAt(row, column);
                QCOMPARE(puzzle.entry(cell), expected == u'.' ? QString() : QString(expected));
            }
        }
        QCOMPARE(puzzle.cursorCell(), CellIndex(cursor));
    }

    void typingGoesPastGivenCells()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кa1т"}, {}, CLUES));
        puzzle.typeLetter(QStringLiteral("к"));
        // Typing in cell 0 jumps over the given cells 1 and 2 to cell 3.
        QCOMPARE(puzzle.cursorCell(), CellIndex(3));
        // An arrow, unlike typing, does stop on a given cell: from 3 it goes to 2.
        puzzle.moveCursor(Arrow::Left);
        QVERIFY(puzzle.typeLetter(QStringLiteral("к"))); // a letter, but a given cell takes none
        QCOMPARE(puzzle.entry(2), QString("1"));
    }

    void backspaceGoesBackPastGivenCells_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("entries"); // of cells 0 and 3, around the given "a" and "1"
        QTest::addColumn<int>("cursor");
        // "т" ends the word in cell 3, so Backspace empties that cell and then passes both given
        // cells on its way to 0.
        QTest::newRow("from a letter after them") << "кт⌫" << QStringList{"к", ""} << 0;
        // Cell 3 is empty here, so the letter erased is the nearest one before it that the pupil
        // entered, "к" in cell 0.
        QTest::newRow("from an empty cell after them") << "к⌫" << QStringList{"", ""} << 0;
        // From the given cell 2 Backspace empties cell 0 and leaves the "т" behind the cursor
        // alone.
        QTest::newRow("from one of them") << "кт←⌫" << QStringList{"", "т"} << 0;
    }
    void backspaceGoesBackPastGivenCells()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, entries);
        QFETCH(int, cursor);
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кa1т"}, {}, CLUES));
        for (QChar key : keys) {
            if (key == u'⌫')
                puzzle.eraseBackward();
            else if (key == u'←')
                puzzle.moveCursor(Arrow::Left);
            else
                puzzle.typeLetter(QString(key));
        }
        QCOMPARE(QStringList({puzzle.entry(0), puzzle.entry(3)}), entries);
        QCOMPARE(puzzle.entry(1), QString("a"));
        QCOMPARE(puzzle.cursorCell(), CellIndex(cursor));
    }

    void keysEnterNothingWhileAResultIsShown()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        puzzle.typeLetter(QStringLiteral("л"));
        puzzle.checkAnswers(); // Marked
        // Typing "л" had moved the cursor to cell 1, so one step left brings it to 0.
        puzzle.moveCursor(Arrow::Left);
        QCOMPARE(puzzle.cursorCell(), CellIndex(0)); // the cursor still moves
        puzzle.typeLetter(QStringLiteral("к"));
        puzzle.eraseAtCursor();
        puzzle.eraseBackward();
        // Typing "к" and both ways of erasing leave the wrong "л" standing while the result is
        // shown.
        QCOMPARE(puzzle.entry(0), QString("л"));
        puzzle.resumeEditing();
        QCOMPARE(puzzle.cursorCell(), CellIndex(0));
        // Resuming emptied the wrong cell 0 and kept the cursor on it, so the whole word can be
        // typed from there.
        for (const char *letter : {"к", "о", "т"})
            puzzle.typeLetter(QString::fromUtf8(letter));
        puzzle.checkAnswers(); // Solved
        puzzle.moveCursor(Arrow::Left);
        puzzle.eraseBackward();
        puzzle.eraseAtCursor();
        puzzle.showPickerAtCursor();
        QCOMPARE(QStringList({puzzle.entry(0), puzzle.entry(1), puzzle.entry(2)}), QStringList({"к", "о", "т"}));
        QVERIFY(!puzzle.pickerOpen());
    }

    void spaceOpensThePickerAtTheCursorAndAClickMovesIt()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        QSignalSpy moved(&puzzle, &Puzzle::cursorChanged);
        puzzle.showPicker(2);
        QCOMPARE(puzzle.cursorCell(), CellIndex(2));
        // The cursor stood on cell 0, so opening the picker at 2 is one move and gives one signal.
        QCOMPARE(moved.size(), 1);
        puzzle.hidePicker();
        puzzle.moveCursor(Arrow::Left);
        puzzle.showPickerAtCursor();
        QVERIFY(puzzle.pickerOpen());
        QCOMPARE(puzzle.selectedCell(), CellIndex(1));
    }

    void checkClosesThePickerAndPlacesNothing()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        puzzle.showPicker(0);
        puzzle.checkAnswers();
        QVERIFY(!puzzle.pickerOpen());
        // Button 11 is "к", the right answer for cell 0, so a pick that still got through would
        // show in the entry.
        puzzle.pickLetter(11);
        QCOMPARE(puzzle.entry(0), QString());
        QCOMPARE(puzzle.errorCount(), 3);
    }

    void resumeEmptiesOnlyYellowCells()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        pick(puzzle, "кит");
        puzzle.checkAnswers();
        puzzle.resumeEditing();

        QCOMPARE(puzzle.state(), PuzzleState::Solving);
        QVERIFY(puzzle.finishEnabled());
        QVERIFY(!puzzle.backEnabled());
        // The error count goes back to 0 on resuming, while the log keeps its line and the wrong
        // cell its yellow as a reminder.
        QCOMPARE(puzzle.errorCount(), 0);
        QCOMPARE(puzzle.entry(0), QString("к"));
        QCOMPARE(puzzle.entry(1), QString());
        QCOMPARE(puzzle.entry(2), QString("т"));
        QCOMPARE(cellsColoured(puzzle, CellColour::Yellow), QList<CellIndex>{1});
        QCOMPARE(puzzle.cluePane().text, CLUES);
        QCOMPARE(puzzle.cluePane().presentation, CLUES_PRESENTATION);
        QCOMPARE(puzzle.log().size(), 1);
    }

    void refilledYellowCellStaysYellowUntilTheNextCheck()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        pick(puzzle, "кит");
        puzzle.checkAnswers();
        puzzle.resumeEditing();
        pick(puzzle, ".о");
        // Even the right letter does not clear the yellow at once, which would tell the pupil the
        // answer before the next check.
        QCOMPARE(puzzle.colour(1), CellColour::Yellow);
        puzzle.checkAnswers();
        QCOMPARE(puzzle.colour(1), CellColour::White);
        QCOMPARE(puzzle.state(), PuzzleState::Solved);
    }

    void attemptsContinueAcrossResume()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        for (int attempt = 1; attempt <= 10; ++attempt) {
            // Only cell 0 is right in each round, so each check finds 2 errors, and resuming leads
            // to the next attempt without starting the count again.
            pick(puzzle, "к");
            puzzle.checkAnswers();
            QCOMPARE(puzzle.attemptCount(), attempt);
            puzzle.resumeEditing();
        }
        QCOMPARE(puzzle.log().size(), 10);
        QCOMPARE(puzzle.log()[0], QString("      1     -      2"));
        QCOMPARE(puzzle.log()[8], QString("      9     -      2"));
        // Numbers are not padded, so the line for attempt 10 is one character longer than the line
        // for 9.
        QCOMPARE(puzzle.log()[9], QString("      10     -      2"));
    }

    void hintInsteadOfThePickerWhileMarked()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        puzzle.checkAnswers();
        QSignalSpy pickerMoves(&puzzle, &Puzzle::pickerChanged);
        // A click while Marked still selects the cell, but the hint takes the place of the picker.
        // Two different cells are tried, so the selection is seen to follow the click.
        for (CellIndex cell : {CellIndex(2), CellIndex(0)}) {
            puzzle.showPicker(cell);
            QCOMPARE(puzzle.selectedCell(), cell);
            QVERIFY(!puzzle.pickerOpen());
            QCOMPARE(puzzle.cluePane().text, editingHint());
            QCOMPARE(puzzle.cluePane().presentation, RESULT_PRESENTATION);
        }
        QCOMPARE(pickerMoves.size(), 0);
        puzzle.resumeEditing();
        QCOMPARE(puzzle.cluePane().text, CLUES);
    }

    void nothingRespondsWhenSolved()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        pick(puzzle, "кот");
        puzzle.checkAnswers();
        // None of these five calls may have an effect once the puzzle is solved. A second check
        // that counted would make the attempts 2, and a pick that worked would put "а" into cell
        // 1.
        puzzle.showPicker(1);
        puzzle.pickLetter(1);
        puzzle.resumeEditing();
        puzzle.checkAnswers();
        puzzle.cycleClueFont();
        QCOMPARE(puzzle.state(), PuzzleState::Solved);
        QVERIFY(!puzzle.pickerOpen());
        QCOMPARE(puzzle.entry(1), QString("о"));
        QCOMPARE(puzzle.cluePane().text, praiseMessage());
        QCOMPARE(puzzle.cluePane().presentation, RESULT_PRESENTATION);
        QCOMPARE(puzzle.attemptCount(), 1);
        QCOMPARE(puzzle.log().size(), 1);
    }

    void fontCycleHidesThePickerAndSteps()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        QList<float> sizes;
        // Four steps go once round the sizes, from the starting 12 through 14, 16 and 18 back to
        // 12. The picker is opened anew each time, so each step has one to close.
        for (int step = 0; step < 4; ++step) {
            puzzle.showPicker(0);
            puzzle.cycleClueFont();
            QVERIFY(!puzzle.pickerOpen());
            sizes << puzzle.cluePane().presentation.fontSize;
        }
        QCOMPARE(sizes, (QList<float>{14.0f, 16.0f, 18.0f, 12.0f}));
    }

    void fontSizeChosenBeforeACheckIsNotRestored()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        // This sets the clues to 14. Once a result has been shown, resuming goes back to the
        // starting 12 and not to that choice.
        puzzle.cycleClueFont();
        puzzle.checkAnswers();
        puzzle.cycleClueFont();
        QCOMPARE(puzzle.cluePane().presentation.fontSize, 22.0f);
        puzzle.resumeEditing();
        QCOMPARE(puzzle.cluePane().presentation.fontSize, 12.0f);
    }

    void signalsNameTheChangedCell()
    {
        Puzzle puzzle;
        puzzle.load(crosswordOf({"кот"}, {}, CLUES));
        QSignalSpy cells(&puzzle, &Puzzle::cellChanged);
        pick(puzzle, "..т");
        // Opening the picker and choosing a letter gives one signal, for the cell that was filled.
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells[0][0].toInt(), 2);
        cells.clear();
        puzzle.checkAnswers(); // cells 0 and 1 turn yellow; cell 2 stays white
        QCOMPARE(cells.size(), 2);
        cells.clear();
        puzzle.resumeEditing(); // they were empty already
        // The signal stands for a visible change: the two cells stay empty and yellow on resuming,
        // so nothing is sent.
        QCOMPARE(cells.size(), 0);
    }
};

// This main makes no application object, so the tests here must do without windows and a running
// event loop.
QTEST_APPLESS_MAIN(PuzzleTest)
#include "tst_puzzle.moc"
