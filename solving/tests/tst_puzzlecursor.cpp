/*
 * Checks the typing cursor on a small grid, apart from the puzzle that uses it. A test resets the
 * cursor with the grid, puts it on a cell, plays a string of one-character moves and compares the
 * final cell and direction. Arrows move over the whole grid and skip gaps, steps stay inside the
 * current word, and word jumps go round all the words in the order of their first cells.
 */
#include "puzzlecursor.h"

#include "gridfixture.h"

#include <QTest>

using namespace gridplay;
using crossword::CellIndex;
using crossword::Direction;

namespace {

// кот and тон cross at row 0, column 2, counting from 0. Column 3 has letters in rows 0 and 4 with
// gaps between them, which gives the arrows a gap to jump, and я belongs to no word.
const QStringList GRID{ // across: кот (1), ель (3); down: тон (2); a lone я
    QStringLiteral(".кот......"),
    QStringLiteral("..о......."),
    QStringLiteral("..н......."),
    QStringLiteral(".........."),
    QStringLiteral("...ель.я.."),
};

CellIndex at(int row, int column)
{
    return crossword::cellAt(row, column);
}

// l r u d: arrows; > <: next and previous word; f b: a step along the word.
void play(PuzzleCursor &cursor, const QString &keys)
{
    // QFAIL marks the test as failed but returns from this helper only, so the caller still goes
    // on to its comparisons.
    for (QChar key : keys) {
        switch (key.unicode()) {
        case 'l': cursor.move(Arrow::Left); break;
        case 'r': cursor.move(Arrow::Right); break;
        case 'u': cursor.move(Arrow::Up); break;
        case 'd': cursor.move(Arrow::Down); break;
        case '>': cursor.nextWord(); break;
        case '<': cursor.previousWord(); break;
        case 'f': cursor.stepForward(); break;
        case 'b': cursor.stepBack(); break;
        default: QFAIL("unknown key in the test table");
        }
    }
}

} // namespace

class PuzzleCursorTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheFirstLetterCell()
    {
        PuzzleCursor cursor;
        cursor.reset(gridOf(GRID));
        QCOMPARE(cursor.cell(), at(0, 1));
        QCOMPARE(cursor.direction(), Direction::Across);
        // A grid without letters leaves the cursor at -1, and every kind of move has to cope with
        // that.
        cursor.reset({});
        QCOMPARE(cursor.cell(), CellIndex(-1));
        play(cursor, QStringLiteral("lrud><fb")); // nothing to move to, nothing breaks
        QCOMPARE(cursor.cell(), CellIndex(-1));
    }

    void moves_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("end");
        QTest::addColumn<Direction>("direction");
        QTest::newRow("right along a word") << int(at(0, 1)) << "r" << int(at(0, 2)) << Direction::Across;
        // The first two moves reach column 3, and the other two find no letter further right. The
        // cursor does not wrap to the next row.
        QTest::newRow("right stops at the last letter of the row") << int(at(0, 1)) << "rrrr" << int(at(0, 3)) << Direction::Across;
        QTest::newRow("left stops at the grid's edge") << int(at(4, 3)) << "lll" << int(at(4, 3)) << Direction::Across;
        QTest::newRow("right skips a gap") << int(at(4, 5)) << "r" << int(at(4, 7)) << Direction::Across;
        QTest::newRow("down at the last letter of its column stays") << int(at(2, 2)) << "d" << int(at(2, 2)) << Direction::Down;
        QTest::newRow("down from a cell in two words") << int(at(0, 2)) << "d" << int(at(1, 2)) << Direction::Down;
        // The gaps in rows 1 to 3 are jumped. The cell reached is part of an across word only, so
        // the direction turns to Across in spite of the down arrow.
        QTest::newRow("down across a gap to the next letter") << int(at(0, 3)) << "d" << int(at(4, 3)) << Direction::Across;
        QTest::newRow("up back to the top") << int(at(2, 2)) << "uuu" << int(at(0, 2)) << Direction::Down;
        // Column 2 is in both words. Having come by a horizontal arrow, the cursor takes the
        // across one.
        QTest::newRow("a crossing cell follows the last arrow's axis") << int(at(0, 1)) << "r" << int(at(0, 2)) << Direction::Across;
        QTest::newRow("a cell of one word takes that word's way") << int(at(1, 2)) << "" << int(at(1, 2)) << Direction::Down;
        QTest::newRow("step forward along the word") << int(at(0, 1)) << "ff" << int(at(0, 3)) << Direction::Across;
        QTest::newRow("step forward stops at the word's end") << int(at(0, 1)) << "ffff" << int(at(0, 3)) << Direction::Across;
        // The first step back reaches the crossing at row 0 and the second has nowhere to go. The
        // direction stays Down, though кот runs through that cell too.
        QTest::newRow("steps keep the word through a crossing") << int(at(1, 2)) << "bb" << int(at(0, 2)) << Direction::Down;
        // Left and right bring the cursor back to the crossing facing across. Down then changes
        // the axis, and the step back returns to the crossing without changing it again.
        QTest::newRow("down word typed on into its crossing keeps down") << int(at(0, 2)) << "lrdb" << int(at(0, 2)) << Direction::Down;
        QTest::newRow("step back at the start stays") << int(at(4, 3)) << "b" << int(at(4, 3)) << Direction::Across;
        QTest::newRow("a lone letter has no word to step along") << int(at(4, 7)) << "fb" << int(at(4, 7)) << Direction::Across;
        QTest::newRow("next word: across 1, then down 1") << int(at(0, 1)) << ">" << int(at(0, 2)) << Direction::Down;
        // Words are ordered by where they start: кот at column 1 of row 0, тон at column 2 of the
        // same row, then ель in row 4.
        QTest::newRow("next word after down 1: across 2") << int(at(0, 1)) << ">>" << int(at(4, 3)) << Direction::Across;
        QTest::newRow("next word wraps round to the first") << int(at(4, 4)) << ">" << int(at(0, 1)) << Direction::Across;
        QTest::newRow("previous word wraps round to the last") << int(at(0, 3)) << "<" << int(at(4, 3)) << Direction::Across;
        // The jump goes to the word before the current one, not to the start of the current one:
        // from the end of тон to the start of кот.
        QTest::newRow("previous word from the middle of down 1") << int(at(2, 2)) << "<" << int(at(0, 1)) << Direction::Across;
        // я stands after the start of ель, the last word, so the next word wraps round to кот,
        // while the previous word is ель.
        QTest::newRow("next word from a lone letter") << int(at(4, 7)) << ">" << int(at(0, 1)) << Direction::Across;
        QTest::newRow("previous word from a lone letter") << int(at(4, 7)) << "<" << int(at(4, 3)) << Direction::Across;
    }
    void moves()
    {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(int, end);
        QFETCH(Direction, direction);
        PuzzleCursor cursor;
        cursor.reset(gridOf(GRID));
        cursor.moveTo(static_cast<CellIndex>(start));
        // A move to a gap is ignored, so a wrong start in the table would show here and not as a
        // puzzling result later.
        QCOMPARE(cursor.cell(), static_cast<CellIndex>(start));
        play(cursor, keys);
        QCOMPARE(cursor.cell(), static_cast<CellIndex>(end));
        QCOMPARE(cursor.direction(), direction);
    }

    void aClickOnAGapLeavesTheCursor()
    {
        PuzzleCursor cursor;
        cursor.reset(gridOf(GRID));
        // Row 3 has no letters, so the cursor stays on its first cell.
        cursor.moveTo(at(3, 3));
        QCOMPARE(cursor.cell(), at(0, 1));
    }
};

// Creates a core application without a GUI for the tests.
QTEST_GUILESS_MAIN(PuzzleCursorTest)
#include "tst_puzzlecursor.moc"
