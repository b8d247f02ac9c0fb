/*
 * Checks the arithmetic of the grid and the table that stores its cells. Cells are numbered row by
 * row, 20 to a row in 23 rows, and the tests follow that numbering from index to row and column
 * and on to a position in twips; the conversion to pixels is checked by itself. The editor's and
 * the solver's column pitches go through the same checks, with the same origin and the same row
 * pitch of 480. The table is checked for the order of its two columns and for throwing when an
 * index is out of range.
 */
#include "crossword/celltable.h"
#include "crossword/grid.h"
#include "crossword/twips.h"

#include <QTest>

#include <stdexcept>

using namespace crossword;

class GridTest : public QObject {
    Q_OBJECT

private:
    static std::array<CellPosition, CELL_COUNT> placeAll(float columnPitch)
    {
        return placeGrid({60.0f, 80.0f}, columnPitch);
    }

private slots:
    void edgeCells_data()
    {
        QTest::addColumn<float>("pitch");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        for (float pitch : {editorColumnPitch, solverColumnPitch}) {
            const QByteArray program = pitch == editorColumnPitch ? "editor" : "solver";
            QTest::newRow(program + " cell 0 is the layout's") << pitch << 0 << 60.0f << 80.0f;
            QTest::newRow(program + " cell 19 ends row 0") << pitch << 19 << 60 + 19 * pitch << 80.0f;
            QTest::newRow(program + " cell 20 starts row 1") << pitch << 20 << 60.0f << 560.0f;
            // 459 = 22 * 20 + 19, so this is the last column of the last row, and its top is 80 +
            // 22 * 480 = 10640.
            QTest::newRow(program + " cell 459 ends row 22") << pitch << 459 << 60 + 19 * pitch << 80.0f + 22 * 480;
        }
    }
    void edgeCells()
    {
        QFETCH(float, pitch);
        QFETCH(int, index);
        QFETCH(float, left);
        QFETCH(float, top);
        const CellPosition at = placeAll(pitch)[index];
        QCOMPARE(at.left, left);
        QCOMPARE(at.top, top);
    }

    void wholeGridMatchesClosedFormula_data()
    {
        QTest::addColumn<float>("pitch");
        QTest::newRow("editor") << editorColumnPitch;
        QTest::newRow("solver") << solverColumnPitch;
    }
    void wholeGridMatchesClosedFormula()
    {
        QFETCH(float, pitch);
        const auto positions = placeAll(pitch);
        for (int i = 0; i < CELL_COUNT; ++i) {
            const CellIndex index = static_cast<CellIndex>(i);
            const CellPosition expected{60 + pitch * columnOf(index), 80.0f + 480 * rowOf(index)};
            // The comparison is exact, with no tolerance, so a position must not drift from the
            // product in any of the 460 cells.
            QVERIFY2(positions[i] == expected, qPrintable(QString::number(i)));
        }
    }

    void cellAtIsTheInverseOfRowAndColumn()
    {
        for (int i = 0; i < CELL_COUNT; ++i) {
            const auto cell = static_cast<CellIndex>(i);
            QVERIFY(onGrid(rowOf(cell), columnOf(cell)));
            QCOMPARE(cellAt(rowOf(cell), columnOf(cell)), cell);
        }
    }

    void onGridKeepsToTheGrid_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("on");
        QTest::newRow("first") << 0 << 0 << true;
        QTest::newRow("last") << 22 << 19 << true;
        QTest::newRow("row above") << -1 << 0 << false;
        QTest::newRow("row below") << 23 << 0 << false;
        QTest::newRow("column left") << 0 << -1 << false;
        // With 20 cells to a row, row 0 and column 20 would work out as index 20, a cell that
        // exists, so the column has to be checked by itself.
        QTest::newRow("column right, not the next row") << 0 << 20 << false;
    }
    void onGridKeepsToTheGrid()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QTEST(onGrid(row, column), "on");
    }

    void rowStartMovesOnlyWithTheRowAbove()
    {
        // A row start ignores its predecessor's Left but keeps its Top.
        const CellPosition next = placeCell({5000.0f, 1000.0f}, 40, solverColumnPitch);
        QCOMPARE(next, (CellPosition{60.0f, 1480.0f}));
    }

    // Fifteen twips make a pixel, rounded to the nearest: 430 / 15 = 28.67 gives 29, and 80 / 15 =
    // 5.33 gives 5.
    void twipsToPixels_data()
    {
        QTest::addColumn<float>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("row pitch") << 480.0f << 32;
        QTest::newRow("editor pitch") << 465.0f << 31;
        QTest::newRow("letter width rounds up") << 430.0f << 29;
        QTest::newRow("top of the grid rounds down") << 80.0f << 5;
        QTest::newRow("window width") << 15240.0f << 1016;
    }
    void twipsToPixels()
    {
        QFETCH(float, twips);
        QFETCH(int, pixels);
        // The qualified name is needed, because inside the class the bare name finds this slot
        // first.
        QCOMPARE(crossword::twipsToPixels(twips), pixels);
        // The way back starts from rounded pixels, so 430 twips return as 29 * 15 = 435; the
        // result is therefore compared with the pixels and not with the twips.
        QCOMPARE(pixelsToTwips(pixels), pixels * 15.0f);
    }

    void cellTableRefusesOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("column");
        QTest::newRow("index -1") << -1 << 0;
        QTest::newRow("index 460") << 460 << 1;
        QTest::newRow("column 2") << 0 << 2;
        QTest::newRow("column -1") << 459 << -1;
    }
    void cellTableRefusesOutOfRange()
    {
        QFETCH(int, index);
        QFETCH(int, column);
        CellTable table;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, table(index, column));
    }

    void cellTableColumnsAreLetterAndNumber()
    {
        CellTable table;
        QVERIFY(table(459, 0).isEmpty() && table(0, 1).isEmpty());
        table(459, CellTable::LETTER) = QStringLiteral("я");
        table(459, CellTable::NUMBER) = QStringLiteral("05");
        QCOMPARE(table.cell(459), (Cell{QStringLiteral("я"), QStringLiteral("05")}));
    }
};

QTEST_APPLESS_MAIN(GridTest)
#include "tst_grid.moc"
