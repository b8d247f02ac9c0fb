// Solving from the keyboard in the puzzle window: the cursor's frame, the keys on
// the grid, where the focus goes, and what a screen reader is told.

#include "chosencrossword.h"
#include "puzzlewindow.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"
#include "crossword/twips.h"
#include "windowtesting.h"
#include "crossword/wordruns.h"

#include <QAccessible>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// "кот" across from cell 0, "ток" down from cell 2, and "л" alone past a gap.
const QList<int> CELLS{0, 1, 2, 22, 42, 5};

// A dot is a gap. Cells count from 0 in rows of 20, so row 2, column 3 is 20 + 2 = 22 and row 3,
// column 3 is 42. The numbers are given as row and column from 1: {1, 6} is cell 5, the lone
// letter, which has a number but no clue.
crossword::Crossword catAndCurrent()
{
    return crosswordOf({QStringLiteral("кот..л"), QStringLiteral("..о"), QStringLiteral("..к")},
                       {{1, 1, QStringLiteral("1")}, {1, 3, QStringLiteral("2")}, {1, 6, QStringLiteral("3")}},
                       QStringLiteral("1. Зверь.\r\n2. Бежит по проводам."));
}

const QColor FRAME(Qt::black);
const QString PRAISE = QStringLiteral("Молодец!\nТы разгадал весь кроссворд.");

// Keys as the tables write them: arrows, ⇥ Tab, ⇤ Shift+Tab, ⌫ Backspace,
// ⌦ Delete, ⏎ Enter, ␣ Space, ⎋ Escape; any other character is typed.
void pressKeys(const QString &keys)
{
    // Shift+Tab is sent as Backtab with Shift, the form in which Qt delivers it. Each symbol is
    // one QChar, so the loop below can look keys up one at a time.
    static const QHash<QChar, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {u'←', {Qt::Key_Left, {}}},      {u'→', {Qt::Key_Right, {}}},   {u'↑', {Qt::Key_Up, {}}},
        {u'↓', {Qt::Key_Down, {}}},      {u'⇥', {Qt::Key_Tab, {}}},     {u'⇤', {Qt::Key_Backtab, Qt::ShiftModifier}},
        {u'⌫', {Qt::Key_Backspace, {}}}, {u'⌦', {Qt::Key_Delete, {}}}, {u'⏎', {Qt::Key_Return, {}}},
        {u'␣', {Qt::Key_Space, {}}},     {u'⎋', {Qt::Key_Escape, {}}},
    };
    for (QChar key : keys) {
        // Asked anew for each key, since a key can move the focus: in "⏎к" Enter opens the picker,
        // and "к" must go there and not to the grid. A failed check leaves this function, while
        // the calling case runs on and is still reported as failed.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "no focus for the keys");
        const auto found = named.find(key);
        if (found == named.end())
            typeText(focus, QString(key));
        else
            QTest::keyClick(focus, found->first, found->second);
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CrosswordFolder> folder_;
    QPointer<PuzzleWindow> form_;
    QList<std::pair<int, int>> focusEvents_; // (event kind, child), as a reader is told
    QList<int> nameEvents_; // the children whose names a reader is told changed

    void open(const crossword::Crossword &crossword)
    {
        // The new folder is built before the assignment drops an old one; two don't overlap
        // because cleanup() has already reset folder_.
        folder_ = std::make_unique<CrosswordFolder>();
        form_ = openPuzzleWindow(*folder_, crossword);
        QVERIFY(form_);
        // QApplication::focusWidget() is null until a window of the program is active, and
        // pressKeys() needs it.
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }

    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        return controlOf<Widget>(form_, name);
    }
    gridwidgets::CellGrid *grid() const { return gridOf(form_); }
    QRect letterRect(int i) const { return grid()->boxRect(letterAt(i)); }
    QWidget *frame() const { return control(QStringLiteral("letterPicker")); }
    QString pane() const { return control<QPlainTextEdit>(QStringLiteral("cluePane"))->toPlainText(); }
    QPushButton *button(const char *name) const { return control<QPushButton>(QLatin1String(name)); }

    QStringList shown(const QList<int> &cells) const
    {
        QStringList texts;
        for (int i : cells)
            texts << grid()->text(letterAt(i));
        return texts;
    }

    // The letter cells whose edges a grab shows in the frame's colour.
    QList<int> framedCells() const
    {
        const QImage image = form_->grab().toImage();
        QList<int> framed;
        for (int i = 0; i < crossword::CELL_COUNT; ++i) {
            const QRect box = letterRect(i);
            const int middle = box.center().y();
            if (grid()->isShown(letterAt(i)) && image.pixelColor(box.left(), middle) == FRAME
                && image.pixelColor(box.right(), middle) == FRAME && image.pixelColor(box.center().x(), box.bottom()) == FRAME)
                framed << i;
        }
        return framed;
    }

    void pick(int cell, const QString &letter)
    {
        // Clicking the window instead of the grid lets Qt find the widget under the point, as with
        // a real click. This opens the picker and moves the cursor to the cell.
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, letterRect(cell).center());
        for (auto *candidate : frame()->findChildren<QPushButton *>()) {
            if (candidate->text() == letter) {
                QTest::mouseClick(candidate, Qt::LeftButton);
                return;
            }
        }
        // Reached when no button bears the letter, as for "ё" or a capital. It ends pick() and
        // marks the case as failed.
        QFAIL(qPrintable(letter));
    }

    static void recordFocus(QAccessibleEvent *event);
    static void recordNames(QAccessibleEvent *event);
    // The accessibility handler is a plain function pointer with no room for an object, so the
    // recorders find the running test through this pointer. Set it before installing a handler,
    // because they dereference it.
    static KeyboardTest *recording;

private slots:
    void cleanup()
    {
        // The windows go first, so the folder they were opened from still exists while they close.
        closeAllWindows();
        folder_.reset();
    }

    void keysMoveAndType_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("framed");
        QTest::addColumn<QStringList>("entries"); // cells 0, 1, 2, 22, 42, 5
        QTest::addColumn<QString>("log");         // the attempts log's text part
        const QStringList none{"", "", "", "", "", ""};
        QTest::newRow("starts on the first letter cell") << "" << 0 << none << QString();
        QTest::newRow("right across the gap") << "→→→" << 5 << none << QString();
        QTest::newRow("right stays at the last") << "→→→→" << 5 << none << QString();
        QTest::newRow("left stays at the first") << "←" << 0 << none << QString();
        QTest::newRow("down the word") << "→→↓↓" << 42 << none << QString();
        QTest::newRow("up from a cell below the row") << "→→↓↓↑↑↑" << 2 << none << QString();
        QTest::newRow("letters step along the word") << "кот" << 2 << QStringList{"к", "о", "т", "", "", ""} << QString();
        QTest::newRow("Tab to the next word, typed down") << "⇥ток" << 42 << QStringList{"", "", "т", "о", "к", ""} << QString();
        QTest::newRow("Tab round to the first word") << "⇥⇥" << 0 << none << QString();
        QTest::newRow("Shift+Tab round to the last word") << "⇤" << 2 << none << QString();
        QTest::newRow("the last arrow's axis down a crossing") << "→→↓↑т" << 22 << QStringList{"", "", "т", "", "", ""} << QString();
        QTest::newRow("ё enters е, a capital its lower case") << "ЁК" << 2 << QStringList{"е", "к", "", "", "", ""} << QString();
        QTest::newRow("Latin letters enter the Russian ones on their keys, and the log says so")
            << "rjn" << 2 << QStringList{"к", "о", "т", "", "", ""} << QString::fromUtf8("ЙЦУКЕН: r→к");
        QTest::newRow("a key with no letter enters nothing") << "1/" << 0 << none << QString();
        QTest::newRow("Backspace empties and steps back") << "кот⌫" << 1 << QStringList{"к", "о", "", "", "", ""} << QString();
        QTest::newRow("Backspace on an empty cell empties the one before") << "ко⌫" << 1 << QStringList{"к", "", "", "", "", ""} << QString();
        QTest::newRow("Delete empties and stays") << "к←⌦" << 0 << none << QString();
        QTest::newRow("the lone cell takes a letter") << "→→→л" << 5 << QStringList{"", "", "", "", "", "л"} << QString();
    }
    void keysMoveAndType()
    {
        QFETCH(QString, keys);
        QFETCH(int, framed);
        QFETCH(QStringList, entries);
        QFETCH(QString, log);
        open(catAndCurrent());
        pressKeys(keys);
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(framedCells(), QList<int>{framed});
        QCOMPARE(shown(CELLS), entries);
        // The log's line, where the keys went before, is untouched but for the note
        // of the other layout.
        QCOMPARE(control<QComboBox>(QStringLiteral("attemptsLog"))->currentText(), log);
        QVERIFY(!frame()->isVisible());
    }

    // The frame lies on the box's edge: inside it, the grab with the focus is the
    // grab without, back colour and letter alike.
    void frameKeepsTheCellsColours_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("back");
        QTest::newRow("white, with a blue letter") << false << QColor(Qt::white);
        QTest::newRow("yellow after a check") << true << QColor(Qt::yellow);
    }
    void frameKeepsTheCellsColours()
    {
        QFETCH(bool, checked);
        QFETCH(QColor, back);
        open(catAndCurrent());
        pressKeys(QStringLiteral("ка←")); // "а" is wrong in cell 1
        if (checked) {
            QTest::mouseClick(button("checkButton"), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // from "назад" on to the grid
            QCOMPARE(QApplication::focusWidget(), grid());
        }
        QCOMPARE(framedCells(), QList<int>{1});
        const QRect box = letterRect(1);
        const QImage focused = form_->grab(box).toImage();
        grid()->clearFocus();
        const QImage unfocused = form_->grab(box).toImage();
        QVERIFY(framedCells().isEmpty());
        int blue = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const bool edge = x < 2 || y < 2 || x >= box.width() - 2 || y >= box.height() - 2;
                const QColor colour = focused.pixelColor(x, y);
                QCOMPARE(colour, edge ? FRAME : unfocused.pixelColor(x, y));
                blue += colour == QColor(Qt::blue);
            }
        }
        QCOMPARE(focused.pixelColor(2, box.height() - 3), back);
        QVERIFY2(blue > 20, "the letter shows");
    }

    void ctrlTabLeavesTheGrid_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("reached");
        QTest::newRow("Ctrl+Tab: round to the first control") << Qt::KeyboardModifiers(Qt::ControlModifier) << "attemptsLog";
        // "назад" is disabled while solving.
        QTest::newRow("Ctrl+Shift+Tab: back to \"закончить\"")
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "checkButton";
    }
    void ctrlTabLeavesTheGrid()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, reached);
        open(catAndCurrent());
        QTest::keyClick(grid(), Qt::Key_Tab, modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), reached);
        QVERIFY(framedCells().isEmpty());
        QCOMPARE(grid()->text(letterAt(0)), QString());
    }

    void spaceOrEnterOpensThePickerAtTheCursor_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("entries");
        // The arrows go 0, 1, 2, 22; Space opens the picker there and "т" lands in 22, the fourth
        // of CELLS.
        QTest::newRow("Space, then a letter") << "→→↓␣т" << 22 << QStringList{"", "", "", "т", "", ""};
        QTest::newRow("Enter, then a letter") << "⏎к" << 0 << QStringList{"к", "", "", "", "", ""};
        QTest::newRow("Escape closes it") << "⇥⏎⎋" << 2 << QStringList{"", "", "", "", "", ""};
    }
    void spaceOrEnterOpensThePickerAtTheCursor()
    {
        QFETCH(QString, keys);
        QFETCH(int, cell);
        QFETCH(QStringList, entries);
        open(catAndCurrent());
        // All keys but the last open the picker, and the last one closes it, by a letter or by
        // Escape, so the open picker can be examined in between.
        pressKeys(keys.chopped(1));
        QVERIFY(frame()->isVisible());
        QCOMPARE(QApplication::focusWidget(), frame());
        // Where a click on the cell puts it.
        const crossword::CellPosition at = pickerPosition(cell);
        QCOMPARE(frame()->pos(), QPoint(crossword::twipsToPixels(at.left), crossword::twipsToPixels(at.top)));
        pressKeys(keys.right(1));
        QVERIFY(!frame()->isVisible());
        QCOMPARE(shown(CELLS), entries);
        QCOMPARE(QApplication::focusWidget(), grid());
        // A letter from the picker leaves the cursor on its cell, unlike a letter typed on the
        // grid, which steps on.
        QCOMPARE(framedCells(), QList<int>{cell});
    }

    // After every step the keys go on where the pupil goes on, and never into the log.
    void focusFollowsThePupil()
    {
        open(catAndCurrent());
        QCOMPARE(QApplication::focusWidget(), grid());
        pick(1, QStringLiteral("о"));
        QCOMPARE(QApplication::focusWidget(), grid());
        // The click moved the cursor there, and the keys go on from it.
        pressKeys(QStringLiteral("→т"));
        QCOMPARE(shown(CELLS).mid(0, 3), (QStringList{"", "о", "т"}));
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, letterRect(0).center());
        QTest::keyClick(frame(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), grid());
        QTest::mouseClick(button("checkButton"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), button("backButton"));
        QTest::keyClick(button("backButton"), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(pane(), QStringLiteral("1. Зверь.\n2. Бежит по проводам.\n"));
        QCOMPARE(control<QComboBox>(QStringLiteral("attemptsLog"))->currentText(), QStringLiteral("      1     -      4"));
    }

    // The model refuses entries then; the window shows none either.
    void keysEnterNothingWhileAResultIsShown_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<QString>("pane"); // also after Space on a cell
        QTest::newRow("after a failed check") << false << QStringLiteral("Для дальнейшего редактирования нажми кнопку [назад]");
        QTest::newRow("after the praise") << true << PRAISE;
    }
    void keysEnterNothingWhileAResultIsShown()
    {
        QFETCH(bool, solved);
        open(catAndCurrent());
        pressKeys(solved ? QStringLiteral("кот⇥ток↑↑→л") : QStringLiteral("к"));
        const QStringList before = shown(CELLS);
        QTest::mouseClick(button("checkButton"), Qt::LeftButton);
        grid()->setFocus();
        pressKeys(QStringLiteral("⇤⌦⌫↓ж␣"));
        QCOMPARE(shown(CELLS), before);
        QVERIFY(!frame()->isVisible());
        QTEST(pane(), "pane");
    }

    // Nothing can be typed once solved: the grid keeps the focus, but no box is
    // framed, and the last cell's number shows as it does without a cursor.
    void noCursorAfterThePraise()
    {
        open(catAndCurrent());
        pressKeys(QStringLiteral("кот⇥ток↑↑→л"));
        QCOMPARE(framedCells(), QList<int>{5});
        QTest::mouseClick(button("checkButton"), Qt::LeftButton);
        QCOMPARE(pane(), PRAISE);
        QCOMPARE(QApplication::focusWidget(), grid());
        QVERIFY(framedCells().isEmpty());
        const QRect box = letterRect(5).united(grid()->boxRect(numberAt(5)));
        const QImage painted = form_->grab(box).toImage();
        grid()->clearFocus();
        QCOMPARE(painted, form_->grab(box).toImage());
        grid()->setFocus();
        pressKeys(QStringLiteral("⇥⇤←↑"));
        QVERIFY(framedCells().isEmpty());
    }

    void cursorIsTheAccessibleFocus()
    {
        open(catAndCurrent());
        // As a screen reader would, once it is running.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        recording = this;
        QAccessible::installUpdateHandler(recordFocus);
        pressKeys(QStringLiteral("→"));
        QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(grid());
        const int cell1 = gridwidgets::accessibleIndexOf(*grid(), letterAt(1));
        QCOMPARE(focusEvents_.value(focusEvents_.size() - 1), std::pair(int(QAccessible::Focus), cell1));
        QCOMPARE(cells->focusChild(), cells->child(cell1));
        QVERIFY(cells->child(cell1)->state().focused);
        QCOMPARE(cells->child(cell1)->text(QAccessible::Name), QStringLiteral("пусто, буква 2 из 3"));
        // The word was said on its first cell.
        QCOMPARE(cells->child(cell1)->text(QAccessible::Description), QString());
        // Back from another control, the reader ends on the cell again.
        QTest::keyClick(grid(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!cells->child(cell1)->state().focused);
        focusEvents_.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), grid());
        QCoreApplication::processEvents();
        QCOMPARE(focusEvents_.value(focusEvents_.size() - 1), std::pair(int(QAccessible::Focus), cell1));
        QCOMPARE(cells->child(cell1)->text(QAccessible::Description), QStringLiteral("1 по горизонтали, 3 буквы"));
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
    }

    // Names are read when a reader asks: one that has been told a cell changed
    // reads the letter just typed.
    void typedLetterRenamesTheCell()
    {
        open(catAndCurrent());
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        recording = this;
        QAccessible::installUpdateHandler(recordNames);
        pressKeys(QStringLiteral("ж"));
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
        QCOMPARE(nameEvents_, QList<int>{0});
        QCOMPARE(QAccessible::queryAccessibleInterface(grid())->child(0)->text(QAccessible::Name),
                 QStringLiteral("ж, буква 1 из 3"));
    }

    // Opening tells a reader nothing of the cells, which it reads once shown;
    // a check tells it of the cells it marked.
    void onlyChangedCellsAreTold()
    {
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        recording = this;
        nameEvents_.clear();
        QAccessible::installUpdateHandler(recordNames);
        open(catAndCurrent());
        QCoreApplication::processEvents();
        const QList<int> opened = nameEvents_;
        pressKeys(QStringLiteral("кот"));
        nameEvents_.clear();
        QTest::keyClick(grid(), Qt::Key_Return, Qt::ControlModifier);
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
        QCOMPARE(opened, QList<int>{});
        // «л», «о» and «к» below are wrong: cells 5, 22 and 42 of the table's 3, 4 and 5.
        QCOMPARE(nameEvents_, (QList<int>{3, 4, 5}));
        QCOMPARE(QAccessible::queryAccessibleInterface(grid())->child(4)->text(QAccessible::Name),
                 QStringLiteral("ошибка, пусто, буква 2 из 3"));
    }

    // A cell no picker button makes is shown filled, and the pane says so once.
    void givenCellsAreNotedInThePane()
    {
        crossword::Crossword crossword = catAndCurrent();
        crossword.cells(1, crossword::CellTable::LETTER) = QStringLiteral("Z");
        open(crossword);
        QCOMPARE(grid()->text(letterAt(1)), QStringLiteral("Z"));
        QCOMPARE(pane(), givenCellsNote() + QStringLiteral("\n\n1. Зверь.\n2. Бежит по проводам.\n"));
        pressKeys(QStringLiteral("кт")); // passes the given cell by
        QCOMPARE(shown(CELLS).mid(0, 3), (QStringList{"к", "Z", "т"}));
    }

    // A sample crossword solved from start to praise with the keys alone: each
    // word in number order after a Tab, then "закончить" reached by Ctrl+Shift+Tab.
    void sampleSolvedWithTheKeysAlone()
    {
        const QString sample = QStringLiteral(EXAMPLES_FOLDER "/Crs/Животные");
        crossword::Result<crossword::Crossword> read = crossword::readCrossword(sample);
        QVERIFY2(read, qPrintable(sample));
        open(read.value());
        const QList<crossword::WordRun> words = crossword::findWordRuns(read.value().cells);
        QVERIFY(words.size() > 10);
        for (qsizetype k = 0; k < words.size(); ++k)
            pressKeys((k == 0 ? QString() : QStringLiteral("⇥")) + words[k].word);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button("checkButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(pane(), PRAISE);
        QCOMPARE(control<QComboBox>(QStringLiteral("attemptsLog"))->currentText(), QStringLiteral("      1     -      0"));
    }

    // The picker has no «ё» and no capitals: «е» and the lower case answer them.
    void answersWithYoAndCapitalsSolvedWithThePicker()
    {
        open(crosswordOf({QStringLiteral("Ёж"), QStringLiteral("лёН")},
                         {{1, 1, QStringLiteral("1")}, {2, 1, QStringLiteral("2")}}));
        const QList<std::pair<int, QString>> picks{
            {0, "е"}, {1, "ж"}, {20, "л"}, {21, "е"}, {22, "н"}};
        for (const auto &[cell, letter] : picks)
            pick(cell, letter);
        QTest::mouseClick(button("checkButton"), Qt::LeftButton);
        QCOMPARE(pane(), PRAISE);
        QCOMPARE(letterBackColour(form_, 21), QColor(Qt::white));
    }
};

// Null until a case that listens for accessibility events sets it.
KeyboardTest *KeyboardTest::recording = nullptr;

void KeyboardTest::recordFocus(QAccessibleEvent *event)
{
    // Focus events of other widgets, such as the controls the focus passes through, are dropped.
    // child() then tells which cell of the grid is meant.
    if (event->type() == QAccessible::Focus && event->object() == gridOf(recording->form_))
        recording->focusEvents_.append({int(event->type()), event->child()});
}

void KeyboardTest::recordNames(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged && recording->form_ && event->object() == gridOf(recording->form_))
        recording->nameEvents_.append(event->child());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
