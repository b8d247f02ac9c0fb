/*
 * Drives a shown puzzle window with mouse and key events and checks what it displays: cells,
 * letter picker, clue pane, attempts check, zoom and about box. A test builds a crossword in
 * memory, passes it to open(), which writes it through a fresh folder and waits for the window,
 * then presses on points taken from the grid's own box rectangles. Cells are counted from 0 along
 * rows of 20, so cell 45 is row 2, column 5. The tests share the folder and the window pointer,
 * which cleanup() clears between data rows. Picker buttons exist only once the picker has opened,
 * so a cell is pressed before a button is looked up.
 */
#include "chosencrossword.h"
#include "puzzlewindow.h"
#include "aboutbox.h"
#include "installedfamily.h"
#include "crossword/twips.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTimer>

using namespace gridplay;
using namespace gridplay::testing;
using crossword::twipsToPixels;

namespace {

// Must stand before SHAPES, which copies it during static initialisation; within one source file
// that runs from top to bottom. The \r\n is deliberate input: the loading test expects the pane to
// turn it into an ordinary line break.
const QString CLUES = QStringLiteral("1. Кот.\r\n2. Сом.");

// The cells whose display the loading rules tell apart.
const crossword::Crossword SHAPES = crosswordOf(
    QStringList{QStringLiteral("ко. ...............т"), QStringLiteral("с")} + QStringList(20)
        + QStringList{QStringLiteral("...................я")},
    {{1, 1, QStringLiteral("1")},
     {1, 3, QStringLiteral("7")},
     {1, 4, QStringLiteral("2")},
     {1, 20, QStringLiteral("05")},
     {2, 1, QStringLiteral("3")},
     {23, 20, QStringLiteral("4")}},
    CLUES);

// Every cell a letter cell with a number, so that any cell can be clicked.
crossword::Crossword fullGrid()
{
    // The letter and the number are the same everywhere, so "к" is the right answer in any cell
    // and each row of the grid is a single word of 20 letters.
    crossword::Crossword result;
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        result.cells(i, crossword::CellTable::LETTER) = QStringLiteral("к");
        result.cells(i, crossword::CellTable::NUMBER) = QStringLiteral("9");
    }
    return result;
}

// Converts each coordinate on its own, so that an expected position is rounded the same way as a
// single twips value.
QPoint pixels(float left, float top)
{
    return {twipsToPixels(left), twipsToPixels(top)};
}

} // namespace

// QtTest runs the private slots as tests. A slot named X_data runs once to fill a table, then X
// runs once for each row, with cleanup() after each. A test therefore opens its own window and
// can't rely on what an earlier row left behind.
class PuzzleWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CrosswordFolder> folder_;
    // A QPointer, because the window can be closed and destroyed during a test; it then turns null
    // instead of dangling.
    QPointer<PuzzleWindow> form_;

    // The puzzle window loaded with `crossword` and shown.
    void open(const crossword::Crossword &crossword)
    {
        folder_ = std::make_unique<CrosswordFolder>();
        form_ = openPuzzleWindow(*folder_, crossword);
        QVERIFY(form_);
        // Waiting for activation matters: QApplication::focusWidget() is null while no window of
        // the program is active, and several tests send keys to it or compare it.
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }

    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        // The name is the widget's object name. The default type QWidget serves where only
        // geometry, visibility or focus is needed.
        return controlOf<Widget>(form_, name);
    }
    gridwidgets::CellGrid *grid() const { return gridOf(form_); }
    QString letterText(int i) const { return grid()->text(letterAt(i)); }
    // Box rectangles are used throughout as window coordinates: pressAt() takes points from them
    // directly and the accessibility test maps them to the screen with the window's mapToGlobal().
    QRect letterRect(int i) const { return grid()->boxRect(letterAt(i)); }
    QRect numberRect(int i) const { return grid()->boxRect(numberAt(i)); }
    // k runs from 1 to 34: 1 to 32 are the letters "а" to "я" without "ё", 33 is the blank and 34
    // closes the picker. In an English crossword 1 to 26 are "a" to "z".
    QPushButton *picker(int k) const { return control<QPushButton>(QStringLiteral("pickerButton(%1)").arg(k)); }
    QWidget *frame() const { return control(QStringLiteral("letterPicker")); }
    QPlainTextEdit *pane() const { return control<QPlainTextEdit>(QStringLiteral("cluePane")); }

    // A press where the student would make it: Qt finds the control under the point.
    // A right click opens the window's context menu, which is closed again.
    void pressAt(QPoint inWindow, Qt::MouseButton button = Qt::LeftButton)
    {
        // The timer has to be queued before the click. A menu that runs its own event loop holds
        // up the click call until it closes, and the zero timer fires inside that loop.
        if (button == Qt::RightButton)
            QTimer::singleShot(0, form_, [] {
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
        QTest::mouseClick(form_->windowHandle(), button, {}, inWindow);
    }
    void pressOn(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        // mapTo() requires the window to be an ancestor of the widget, so this works for the
        // window's own controls but not for the about box.
        pressAt(widget->mapTo(form_, widget->rect().center()), button);
    }
    void pressOnCell(int cell) { pressAt(letterRect(cell).center()); }
    void pickInto(int cell, int k)
    {
        // The order is needed: the press opens the picker and sets the cell it acts on, and before
        // the first opening there are no buttons to find. The cell must be a letter cell, as
        // hidden ones open nothing.
        pressOnCell(cell);
        QTest::mouseClick(picker(k), Qt::LeftButton);
    }

private slots:
    void cleanup()
    {
        // Windows go first, the folder they were opened from after them. Closing every window also
        // removes an about box, which has no parent to take it down.
        closeAllWindows();
        folder_.reset();
    }

    void cellsShowOnlyTheirLetterCellsEmpty_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("letterShown");
        QTest::addColumn<bool>("numberShown");
        QTest::addColumn<QString>("numberCaption");
        QTest::newRow("letter and number") << 0 << true << true << "1";
        QTest::newRow("letter without a number") << 1 << true << false << "";
        // SHAPES gives row 1, column 3 the number "7" but a dot as its letter; counted from 0 that
        // is cell 2. The number alone must not bring the cell into view.
        QTest::newRow("number without a letter shows nothing") << 2 << false << false << "";
        // The fourth character of the first row is a space, not a dot. Only the dot, or a row that
        // is too short, leaves a cell without a letter.
        QTest::newRow("a blank is a letter") << 3 << true << true << "2";
        QTest::newRow("number kept as text") << 19 << true << true << "05";
        QTest::newRow("neither") << 40 << false << false << "";
        // Row 23, column 20 of the data, counted from 1, is 22 * 20 + 19 = 459.
        QTest::newRow("last cell") << 459 << true << true << "4";
    }
    void cellsShowOnlyTheirLetterCellsEmpty()
    {
        QFETCH(int, cell);
        QFETCH(bool, letterShown);
        QFETCH(bool, numberShown);
        QFETCH(QString, numberCaption);
        open(SHAPES);
        QCOMPARE(grid()->isShown(letterAt(cell)), letterShown);
        // Checked for shown and hidden cells alike: the solution's letter must never appear on
        // loading.
        QCOMPARE(letterText(cell), QString());
        QCOMPARE(grid()->isShown(numberAt(cell)), numberShown);
        if (numberShown)
            QCOMPARE(grid()->text(numberAt(cell)), numberCaption);
        // A hidden cell leaves the window's grey.
        QCOMPARE(letterBackColour(form_, cell) == QColor(128, 128, 128), !letterShown);
    }

    void crosswordWithoutLettersShowsNoCell()
    {
        // The number sits at row 1, column 6, which is cell 5, and no letters are given, so even
        // that cell has to stay hidden.
        open(crosswordOf({}, {{1, 6, QStringLiteral("1")}}));
        for (int i = 0; i < crossword::CELL_COUNT; ++i)
            QVERIFY2(!grid()->isShown(letterAt(i)) && !grid()->isShown(numberAt(i)), qPrintable(QString::number(i)));
    }

    void cellsStandOnTheGrid_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // Cells repeat every 450 twips across and 480 down, starting at (60, 80). Cell 459 is
        // column 19, row 22, so its corner is at 60 + 8550 = 8610 and 80 + 10560 = 10640. A letter
        // box of 430 by 460 leaves 20 twips between neighbours.
        QTest::newRow("first") << 0 << 60.0f << 80.0f;
        QTest::newRow("end of row 0") << 19 << 60.0f + 19 * 450 << 80.0f;
        QTest::newRow("start of row 1") << 20 << 60.0f << 560.0f;
        QTest::newRow("last") << 459 << 60.0f + 19 * 450 << 80.0f + 22 * 480;
    }
    void cellsStandOnTheGrid()
    {
        QFETCH(int, cell);
        QFETCH(float, left);
        QFETCH(float, top);
        open(SHAPES);
        QCOMPARE(letterRect(cell), crossword::twipsToPixelRect(left, top, 430, 460));
        QCOMPARE(numberRect(cell), crossword::twipsToPixelRect(left, top, 180, 180));
        // The number stands in front of its letter.
        QCOMPARE(grid()->boxAt(numberRect(cell).center()), numberAt(cell));
        // The number box covers only the top left 180 by 180 twips, so the opposite corner must
        // still hit the letter.
        QCOMPARE(grid()->boxAt(letterRect(cell).bottomRight()), letterAt(cell));
    }

    void cellsArePaintedInTheirColours_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QColor>("colour");
        const QColor grey(128, 128, 128);
        // Until the first check, cell 0 takes the platform's base colour while other letter cells
        // are plain white. The two differ on a dark theme, so the expected value is read from the
        // palette and not written as white.
        QTest::newRow("cell 0 before a check: the platform's base")
            << false << "0" << QGuiApplication::palette().color(QPalette::Base);
        QTest::newRow("letter cell") << false << "1" << QColor(Qt::white);
        QTest::newRow("cell without a letter") << false << "40" << grey;
        QTest::newRow("gap between cells") << false << "gap" << grey;
        QTest::newRow("wrong cell after a check") << true << "1" << QColor(Qt::yellow);
        QTest::newRow("right cell after a check") << true << "0" << QColor(Qt::white);
        QTest::newRow("gap after a check") << true << "gap" << grey;
    }
    void cellsArePaintedInTheirColours()
    {
        QFETCH(bool, checked);
        QFETCH(QString, where);
        open(SHAPES);
        // Both picks are made even for rows that don't check, which shows that a wrong letter is
        // not coloured before the check button is pressed.
        pickInto(0, 11); // "к", right
        pickInto(1, 1);  // "а" for "о", wrong
        if (checked)
            QTest::mouseClick(control<QPushButton>(QStringLiteral("checkButton")), Qt::LeftButton);
        // QRect::topRight() is the last pixel inside the box, so one pixel further right is the
        // first pixel of the gap.
        const QColor painted = where == QLatin1String("gap") ? paintedAt(form_, letterRect(0).topRight() + QPoint(1, 5))
                                                             : letterBackColour(form_, where.toInt());
        QTEST(painted, "colour");
    }

    // Pressed and released over the same cell; moved off before the release, no click.
    void clickCountsWhenReleasedOverTheSameCell_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("released");
        QTest::addColumn<bool>("opens");
        QTest::newRow("same letter") << 45 << "45" << true;
        // The number is a box of its own in front of the letter, so releasing over it is a
        // different target although it belongs to the same cell.
        QTest::newRow("from the letter to its number") << 45 << "number 45" << false;
        QTest::newRow("to another cell") << 45 << "46" << false;
        QTest::newRow("to the gap") << 45 << "gap" << false;
    }
    void clickCountsWhenReleasedOverTheSameCell()
    {
        QFETCH(int, pressed);
        QFETCH(QString, released);
        open(fullGrid());
        // Starts as the gap point and is replaced for the other targets, so the "gap" row needs no
        // branch of its own.
        QPoint end = letterRect(pressed).topRight() + QPoint(1, 5);
        if (released.startsWith(QLatin1String("number")))
            end = numberRect(pressed).center();
        else if (released != QLatin1String("gap"))
            end = letterRect(released.toInt()).center();
        // Press, move and release are sent separately because a mouseClick would put both ends on
        // one point. The centre of a letter box lies outside its number box, so the press lands on
        // the letter.
        QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, letterRect(pressed).center());
        QTest::mouseMove(form_->windowHandle(), end);
        QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, end);
        QTEST(frame()->isVisible(), "opens");
    }

    // Only the letter cells, as a table of the grid's rows and columns; the
    // cursor's cell says its word as well.
    void theGridIsATableOfItsLetterCells()
    {
        open(SHAPES);
        QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(grid());
        QVERIFY(cells);
        QCOMPARE(cells->role(), QAccessible::Table);
        // The letter cells of SHAPES are 0, 1, 3, 19, 20 and 459. Their order here is the child
        // index, so cell 19 is child 3 and cell 459 is child 5.
        QCOMPARE(cells->childCount(), 6);
        QAccessibleTableInterface *table = cells->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), crossword::GRID_ROWS);
        QCOMPARE(table->columnCount(), crossword::GRID_COLUMNS);
        QAccessibleInterface *letter0 = cells->child(0);
        QCOMPARE(letter0->role(), QAccessible::Cell);
        // The cursor starts in cell 0. Its word across is "ко", ended by the dot in cell 2, hence
        // letter 1 of 2. Cell 19 is not under the cursor and reports only that it is empty.
        QCOMPARE(letter0->text(QAccessible::Name), QStringLiteral("пусто, буква 1 из 2"));
        QCOMPARE(letter0->text(QAccessible::Description), QStringLiteral("1 по горизонтали, 2 буквы"));
        QCOMPARE(letter0->rect(), QRect(form_->mapToGlobal(letterRect(0).topLeft()), letterRect(0).size()));
        QCOMPARE(cells->indexOfChild(letter0), 0);
        QCOMPARE(table->cellAt(0, 0), letter0);
        QAccessibleInterface *letter19 = table->cellAt(0, 19);
        QVERIFY(letter19);
        QCOMPARE(letter19->text(QAccessible::Name), QStringLiteral("пусто"));
        QCOMPARE(letter19->text(QAccessible::Description), QString());
        QCOMPARE(letter19->tableCellInterface()->rowIndex(), 0);
        QCOMPARE(letter19->tableCellInterface()->columnIndex(), 19);
        QCOMPARE(cells->indexOfChild(letter19), 3);
        // Row 2 of SHAPES is empty. A position without a letter cell gives null although it lies
        // within the 23 by 20 table, so a caller has to check the result of cellAt().
        QVERIFY(!table->cellAt(2, 0));
        QCOMPARE(table->cellAt(22, 19), cells->child(5));
        const QPoint inNumber = form_->mapToGlobal(numberRect(0).center());
        // The number is not a child of its own: a point on it resolves to the letter cell it
        // belongs to.
        QCOMPARE(cells->childAt(inNumber.x(), inNumber.y()), letter0);
    }

    void loadLeavesTheWindowSolving()
    {
        open(SHAPES);
        QCOMPARE(form_->windowTitle(), QStringLiteral("кроссворд — кроссворд"));
        // The text ends in a line break that CLUES does not have, since the pane closes the last
        // clue like the others.
        QCOMPARE(pane()->toPlainText(), QStringLiteral("1. Кот.\n2. Сом.\n"));
        QVERIFY(pane()->isReadOnly());
        QCOMPARE(pane()->document()->defaultTextOption().alignment(), Qt::AlignLeft);
        QCOMPARE(pane()->font().pointSizeF(), 12.0);
        QCOMPARE(pane()->font().family(), gridwidgets::installedFamily(QStringLiteral("Times New Roman")));
        QCOMPARE(pane()->palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(!control<QPushButton>(QStringLiteral("backButton"))->isEnabled());
        QVERIFY(control<QPushButton>(QStringLiteral("checkButton"))->isEnabled());
        QCOMPARE(control<QComboBox>(QStringLiteral("attemptsLog"))->count(), 0);
        QVERIFY(!frame()->isVisible());
        QCOMPARE(letterBackColour(form_, 0), QGuiApplication::palette().color(QPalette::Base));
        QCOMPARE(letterBackColour(form_, 1), QColor(Qt::white));
        // The grid has the focus from the start, so a student can type without clicking first.
        QCOMPARE(QApplication::focusWidget(), grid());
        // The picker, built when it first opens, shows the last letter too.
        pressOnCell(0);
        QVERIFY(frame()->isVisible());
        QCOMPARE(picker(32)->text(), QStringLiteral("я"));
    }

    // Built when the picker first opens, its buttons still come in the tab order
    // after «назад» and before the grid, in their order.
    void pickerButtonsKeepTheirTabOrder()
    {
        open(SHAPES);
        pressOnCell(0);
        QVERIFY(frame()->isVisible());
        // The next widget after `from` that takes the focus.
        const auto after = [](QWidget *from) {
            // The focus chain is a ring that also holds widgets taking no focus, such as labels,
            // and these are stepped over. Hidden and disabled widgets are not skipped, only those
            // with the NoFocus policy.
            QWidget *next = from->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            return next;
        };
        QWidget *next = control<QPushButton>(QStringLiteral("backButton"));
        // Each step starts from the button just found, so one button out of place, or a foreign
        // widget among them, fails at that k.
        for (int k = 1; k <= 34; ++k) {
            next = after(next);
            QCOMPARE(next, picker(k));
        }
        QCOMPARE(after(next), grid());
    }

    // A click on the number label opens the picker where one on its letter does.
    void pickerOpensAtTheCell_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("onNumber");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        const float column19 = 60.0f + 19 * 450;
        QTest::newRow("0") << 0 << false << 60.0f << 80.0f;
        QTest::newRow("0 by its number") << 0 << true << 60.0f << 80.0f;
        // Down to row 18 the picker's corner is the cell's corner. Lower rows lift it so that it
        // stays in the window: rows 19 and 20 by 1125 twips, row 21 by 1125 + 450 and row 22 by
        // 1125 + 630. For cell 440 that gives 80 + 10560 - 1755 = 8885. The left edge follows the
        // cell in every row of the table.
        QTest::newRow("379, last above the bands") << 379 << false << column19 << 80.0f + 18 * 480;
        QTest::newRow("380") << 380 << true << 60.0f << 80.0f + 19 * 480 - 1125;
        QTest::newRow("419") << 419 << false << column19 << 80.0f + 20 * 480 - 1125;
        QTest::newRow("420") << 420 << false << 60.0f << 80.0f + 21 * 480 - 1125 - 450;
        QTest::newRow("439 by its number") << 439 << true << column19 << 80.0f + 21 * 480 - 1125 - 450;
        QTest::newRow("440") << 440 << false << 60.0f << 80.0f + 22 * 480 - 1125 - 630;
        QTest::newRow("459") << 459 << false << column19 << 80.0f + 22 * 480 - 1125 - 630;
    }
    void pickerOpensAtTheCell()
    {
        QFETCH(int, cell);
        QFETCH(bool, onNumber);
        QFETCH(float, left);
        QFETCH(float, top);
        open(fullGrid());
        // Two pixels inside the number's corner hits the number label, while the centre of the
        // letter box misses it.
        pressAt(onNumber ? numberRect(cell).topLeft() + QPoint(2, 2) : letterRect(cell).center());
        QVERIFY(frame()->isVisible());
        QCOMPARE(frame()->pos(), pixels(left, top));
        // In front of the cells it covers.
        QCOMPARE(form_->childAt(frame()->geometry().center())->parentWidget(), frame());
    }

    void pickFillsOnlyTheCellClickedLast()
    {
        open(fullGrid());
        pressOnCell(0);
        // The second press comes while the picker is open for cell 0. It must move the picker to
        // cell 45, so that the pick lands there and cell 0 stays empty.
        pressOnCell(45);
        QTest::mouseClick(picker(1), Qt::LeftButton);
        QCOMPARE(letterText(45), QStringLiteral("а"));
        QCOMPARE(letterText(0), QString());
        QVERIFY(!frame()->isVisible());
        // Cell 45 is in column 5 counted from 0, so it is the sixth letter of a word that fills
        // the row.
        QCOMPARE(accessibleNameOf(form_, letterAt(45)), QStringLiteral("а, буква 6 из 20"));
    }

    void pickerButtonsActOnTheCell_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caption");
        QTest::newRow("last letter") << 32 << "я";
        QTest::newRow("blank button empties") << 33 << "";
        QTest::newRow("close leaves the cell") << 34 << "б";
    }
    void pickerButtonsActOnTheCell()
    {
        QFETCH(int, k);
        QFETCH(QString, caption);
        open(fullGrid());
        // Puts "б" in the cell first; without it, emptying the cell and leaving it alone would
        // look the same.
        pickInto(21, 2);
        pickInto(21, k);
        QCOMPARE(letterText(21), caption);
        QVERIFY(!frame()->isVisible());
    }

    // With the picker open, the keyboard reaches it wherever the focus was.
    void keysActAsPickerButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("stillOpen");
        // Qt reports a Cyrillic key by the code of its upper-case letter, whichever case is typed:
        // 0x416 is "Ж" while the text is "ж". The case is carried by the text alone.
        QTest::newRow("lower-case letter") << 0x416 << "ж" << "ж" << false;
        QTest::newRow("upper-case letter") << 0x42F << "Я" << "я" << false;
        QTest::newRow("Delete empties") << int(Qt::Key_Delete) << "" << "" << false;
        QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << "" << "" << false;
        QTest::newRow("Escape closes") << int(Qt::Key_Escape) << "" << "б" << false;
        QTest::newRow("ё is no button") << 0x401 << "ё" << "б" << true;
        // With a Latin layout active, the A key yields "a", yet the picker takes the Russian
        // letter on the same physical key, "ф". The slash key carries no letter there, so the
        // picker stays open and the cell keeps "б".
        QTest::newRow("a Latin key is the button of the letter on it") << int(Qt::Key_A) << "a" << "ф" << false;
        QTest::newRow("a sign with no letter on its key is no button") << int(Qt::Key_Slash) << "/" << "б" << true;
    }
    void keysActAsPickerButtons()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(bool, stillOpen);
        open(fullGrid());
        pickInto(21, 2);
        pressOnCell(21);
        // sendKeyEvent() takes key and text separately, which these rows need because the two
        // don't follow from each other. It goes to whichever widget has the focus after the press.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(key), text, Qt::NoModifier);
        QCOMPARE(letterText(21), caption);
        QCOMPARE(frame()->isVisible(), stillOpen);
        // The key must not end up in the log as well.
        QCOMPARE(control<QComboBox>(QStringLiteral("attemptsLog"))->currentText(), QString());
    }

    // An English crossword: nothing given, the 26 letters in the same frame with
    // the blank and "закрыть" where they stand, typing in either case; a check
    // right after loading finds every cell empty, as in a Russian one.
    void anEnglishCrosswordIsSolvedFromThePickerAndTheKeys()
    {
        open(crosswordOf({QStringLiteral("cat")}, {{1, 1, QStringLiteral("1")}}, QStringLiteral("1. A pet.")));
        for (int i : {0, 1, 2})
            QCOMPARE(letterText(i), QString());
        pressOnCell(0);
        QVERIFY(frame()->isVisible());
        QCOMPARE(picker(1)->text(), QStringLiteral("a"));
        QCOMPARE(picker(26)->text(), QStringLiteral("z"));
        QCOMPARE(picker(34)->text(), QStringLiteral("закрыть"));
        // 750 / 375 = 2 and 1875 / 375 = 5: the blank keeps its place two buttons across and five
        // down, although the buttons before it from 27 to 32 are hidden.
        QCOMPARE(picker(33)->geometry(), crossword::twipsToPixelRect(750, 1875, 375, 375));
        // Where the Russian picker has «ъ» to «я», the frame paints nothing.
        const QImage painted = frame()->grab().toImage();
        // Button geometry is relative to the frame, as is the grabbed image. Two pixels are
        // trimmed on each side so that borders don't count as something painted.
        const QRect hidden = picker(27)->geometry().adjusted(2, 2, -2, -2);
        QVERIFY(!picker(27)->isVisible());
        for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
            for (int x = hidden.left(); x <= hidden.right(); ++x)
                QCOMPARE(painted.pixelColor(x, y), painted.pixelColor(hidden.topLeft()));
        }
        // The counterpart to the empty area: a visible button must show at least two colours.
        // Otherwise a grab that painted nothing would pass the check above.
        const QRect shown = picker(26)->geometry().adjusted(2, 2, -2, -2);
        bool drawn = false;
        for (int y = shown.top(); y <= shown.bottom() && !drawn; ++y) {
            for (int x = shown.left(); x <= shown.right() && !drawn; ++x)
                drawn = painted.pixelColor(x, y) != painted.pixelColor(shown.topLeft());
        }
        QVERIFY2(drawn, "the letter z is painted on its button");
        QTest::mouseClick(picker(3), Qt::LeftButton);
        QCOMPARE(letterText(0), QStringLiteral("c"));

        QTest::mouseClick(control<QPushButton>(QStringLiteral("checkButton")), Qt::LeftButton);
        // Cell 0 holds the right "c" and the other two cells are empty, so empty cells count as
        // mistakes and the total is 2.
        QVERIFY2(pane()->toPlainText().contains(QStringLiteral("Допущено ошибок -  2")), qPrintable(pane()->toPlainText()));
        // The check leaves solving mode, so the back button is pressed before more letters are
        // entered.
        QTest::mouseClick(control<QPushButton>(QStringLiteral("backButton")), Qt::LeftButton);
        // Sets the cursor on cell 1, then closes the picker so that the keys go to the grid
        // itself. Typing "At" fills cell 1 and moves on to cell 2, and the capital is stored as
        // "a".
        pressOnCell(1);
        QTest::mouseClick(picker(34), Qt::LeftButton);
        typeText(QApplication::focusWidget(), QStringLiteral("At"));
        QCOMPARE(letterText(1), QStringLiteral("a"));
        QCOMPARE(letterText(2), QStringLiteral("t"));
        QTest::mouseClick(control<QPushButton>(QStringLiteral("checkButton")), Qt::LeftButton);
        QVERIFY2(pane()->toPlainText().startsWith(QStringLiteral("Молодец!")), qPrintable(pane()->toPlainText()));
        QCOMPARE(letterBackColour(form_, 1), QColor(Qt::white));
    }

    void pressesElsewhereCloseThePicker_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("closes");
        QTest::newRow("gap between cells") << "gap" << Qt::LeftButton << true;
        QTest::newRow("hidden cell") << "hidden" << Qt::LeftButton << true;
        QTest::newRow("right button on the window") << "gap" << Qt::RightButton << true;
        QTest::newRow("clue pane") << "cluePane" << Qt::LeftButton << true;
        QTest::newRow("log caption, middle button") << "logCaption" << Qt::MiddleButton << true;
        // The one control in the table that leaves the picker open.
        QTest::newRow("attempts log") << "attemptsLog" << Qt::LeftButton << false;
    }
    void pressesElsewhereCloseThePicker()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, closes);
        // Letters stand in cells 0, 10 and 11. The gap point is x = 60 + 4500 + 430 + 10 = 5000,
        // midway between cell 10, ending at 4990, and cell 11, starting at 5010. The hidden point,
        // x = 7010, lies inside cell 15. Both are well to the right of the picker opened at cell
        // 0.
        open(crosswordOf({QStringLiteral("к.........от")}));
        pressOnCell(0);
        QVERIFY(frame()->isVisible());
        if (target == QLatin1String("gap"))
            pressAt(pixels(60 + 10 * 450 + 430 + 10, 300), button);
        else if (target == QLatin1String("hidden"))
            pressAt(pixels(60 + 15 * 450 + 200, 300), button);
        else
            pressOn(control(target), button);
        QCOMPARE(frame()->isVisible(), !closes);
        QCOMPARE(letterText(0), QString());
    }

    void doubleClicksStepTheClueFont()
    {
        open(SHAPES);
        pressOnCell(0);
        QWidget *viewport = pane()->viewport();
        QList<qreal> sizes;
        for (int step = 0; step < 4; ++step) {
            // Sent to the viewport because a scroll area such as QPlainTextEdit gets its mouse
            // events there. Four steps from 12 give 14, 16, 18 and back to 12: double clicks wrap
            // around, whereas the zoom keys stop at either end.
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
            sizes << pane()->font().pointSizeF();
            QVERIFY(!frame()->isVisible());
        }
        QCOMPARE(sizes, (QList<qreal>{14, 16, 18, 12}));
    }

    void zoomKeysStepTheClueFont_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QList<qreal>>("sizes");
        const QKeySequence larger(Qt::CTRL | Qt::Key_Equal);
        const QKeySequence plus(Qt::CTRL | Qt::Key_Plus);
        const QKeySequence smaller(Qt::CTRL | Qt::Key_Minus);
        QTest::newRow("Ctrl+= steps up and stops at 18")
            << false << "Grid" << QList{larger, larger, larger, larger} << QList<qreal>{14, 16, 18, 18};
        QTest::newRow("Ctrl++ is Ctrl+=") << false << "Grid" << QList{plus} << QList<qreal>{14};
        // From 12 the sizes go 14, 16, then back to 14 and 12, and the last key changes nothing.
        QTest::newRow("Ctrl+− steps down and stops at 12")
            << false << "Grid" << QList{larger, larger, smaller, smaller, smaller} << QList<qreal>{14, 16, 14, 12, 12};
        QTest::newRow("from the pane itself") << false << "cluePane" << QList{larger, smaller} << QList<qreal>{14, 12};
        QTest::newRow("from the log") << false << "attemptsLog" << QList{larger} << QList<qreal>{14};
        // After a check the pane shows the result at 22 points, which is outside the 12 to 18
        // range of the clues, and the keys must leave it alone.
        QTest::newRow("the result's size stays") << true << "Grid" << QList{larger, smaller} << QList<qreal>{22, 22};
    }
    void zoomKeysStepTheClueFont()
    {
        QFETCH(bool, checked);
        QFETCH(QString, focus);
        QFETCH(QList<QKeySequence>, keys);
        open(SHAPES);
        if (checked)
            QTest::mouseClick(control<QPushButton>(QStringLiteral("checkButton")), Qt::LeftButton);
        control(focus)->setFocus();
        QList<qreal> sizes;
        for (const QKeySequence &key : keys) {
            // Keys go to the widget that has the focus in the window, so the zoom has to work from
            // each of them and not just from the pane.
            QTest::keySequence(form_->focusWidget(), key);
            sizes << pane()->font().pointSizeF();
        }
        QTEST(sizes, "sizes");
    }

    void aboutBoxIsOneOwnerlessWindow()
    {
        open(SHAPES);
        QLabel *caption = control<QLabel>(QStringLiteral("logCaption"));
        QTest::mouseDClick(caption, Qt::LeftButton);
        // The second double click must bring back the existing box and not create another.
        // topLevelWidgets() lists hidden windows too, so a duplicate would be counted even if it
        // were not visible.
        QTest::mouseDClick(caption, Qt::LeftButton);
        QList<QWidget *> abouts;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("AboutBox"))
                abouts << widget;
        }
        QCOMPARE(abouts.size(), 1);
        QWidget *about = abouts[0];
        QVERIFY(about->isVisible());
        QVERIFY(!about->parentWidget());
        QCOMPARE(about->windowTitle(), QStringLiteral("дополнительно"));
        // The words the program was built with; with no contact, the team alone.
        const QString contact = QStringLiteral(GRIDPLAY_ABOUT_CONTACT);
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("aboutLabel"))->text(),
                 QStringLiteral(GRIDPLAY_ABOUT_TEAM) + (contact.isEmpty() ? QString() : QStringLiteral("\r\n") + contact));
        // Its text has the focus, where a screen reader reads it.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), about->findChild<QLabel *>(QStringLiteral("aboutLabel")));
    }

    void aboutTextShowsAContactOnlyWhenThereIsOne_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QString() << QStringLiteral("Школа 5");
        // Blanks count as no contact; otherwise the text would end in an empty second line.
        QTest::newRow("blanks only") << QStringLiteral("  ") << QStringLiteral("Школа 5");
        QTest::newRow("an address") << QStringLiteral("kab5@school.ru") << QStringLiteral("Школа 5\r\nkab5@school.ru");
    }
    void aboutTextShowsAContactOnlyWhenThereIsOne()
    {
        QFETCH(QString, contact);
        QFETCH(QString, text);
        // Calls the text function directly with its own values, as the words built into the
        // program are fixed for a whole run.
        QCOMPARE(aboutText(QStringLiteral("Школа 5"), contact), text);
    }

    // The program ends when its last window closes, so the about box outlives the puzzle.
    void programRunsUntilTheAboutBoxCloses()
    {
        open(SHAPES);
        showAbout();
        QPointer<QWidget> about = shownWindow(QStringLiteral("AboutBox"));
        // The spy has to exist before either window closes, or the signal would go uncounted.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Starting at -1 makes the test fail if the timer's function never runs.
        int afterPuzzle = -1;
        int afterAbout = -1;
        // A zero timer runs only once exec() has started the event loop. The function uses locals
        // by reference, which is sound because they live until exec() returns. The count is taken
        // after each close: 0 while the about box is still open, then 1.
        QTimer::singleShot(0, qApp, [&] {
            form_->close();
            afterPuzzle = static_cast<int>(lastClosed.count());
            about->close();
            afterAbout = static_cast<int>(lastClosed.count());
            QCoreApplication::quit(); // in case the about box failed to end the loop
        });
        QApplication::exec();
        QCOMPARE(afterPuzzle, 0);
        QCOMPARE(afterAbout, 1);
    }
};

// Creates the QApplication and runs the tests. CLUES and SHAPES are built before that, so they may
// hold only plain data and nothing that needs an application, such as fonts or palettes.
QTEST_MAIN(PuzzleWindowTest)
#include "tst_puzzlewindow.moc"
