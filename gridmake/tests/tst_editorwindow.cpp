/*
 * Drives the crossword editor window with simulated mouse and key input and checks what it shows,
 * what it writes to disk and what it asks on closing. init() builds a new window for each test or
 * data row and cleanup() destroys it, so no text, focus or saved file carries over. Boxes are
 * reached by clicking, which moves the focus, so the order of clicks and key presses within a test
 * matters. Appearance is read from pixels grabbed from the window, and saving is checked byte by
 * byte in the file "crossword". Dialogs go to a recording object: a test sets its answer
 * beforehand and counts the errors and questions afterwards.
 */
#include "editortesting.h"
#include "editorwindow.h"
#include "installedfamily.h"

#include "crossword/twips.h"
#include "text/windows1251.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace gridmake;
using Answer = EditorDialogs::CloseAnswer;

namespace {

// One record is seven bytes: quoted letter, comma, quoted number, CR LF. A whole grid is 460 of
// them, so tests that fill some cells pass 460 less the records they spell out.
QByteArray emptyRecords(int count)
{
    return QByteArray("\"\",\"\"\r\n").repeated(count);
}

// The relative name is resolved against the current directory. Without QIODevice::Text the CR LF
// pairs arrive untouched on every platform, and the "<no file>" marker keeps a missing file
// distinct from an empty one.
QByteArray savedBytes()
{
    QFile file(QStringLiteral("crossword"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// QTest::keyClicks sends one byte a key; a Cyrillic key press must carry its text.
void type(QWidget *widget, const QString &text)
{
    // Works on UTF-16 code units, so a surrogate pair would go out as two key presses; tests with
    // such text send it whole instead. All keys go to the given widget even if the focus moves on,
    // so a letter box is given one character per call.
    for (QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Lets the enum travel through QVariant, which addColumn<Answer>() and QFETCH need. It has to
// stand at global scope and before the first use in the class.
Q_DECLARE_METATYPE(Answer)

class EditorWindowTest : public QObject {
    Q_OBJECT

private:
    // The window and dialog pointers below are obtained from this object and set again by every
    // init(); do not use them once cleanup() has reset it.
    std::unique_ptr<testing::EditorInTemporaryFolder> editor_;
    EditorWindow *form_ = nullptr;
    testing::RecordingDialogs *dialogs_ = nullptr;

    // A box by its element name is reached as the user reaches it: clicked into.
    template <typename T = QLineEdit>
    T *control(const QString &name) const
    {
        // Looking up a box is not passive: it clicks, so the focus moves there. A type other than
        // the line edit's own would make qobject_cast return null. Names that are not boxes are
        // looked up without a click.
        if (const auto box = testing::boxNamed(name))
            return qobject_cast<T *>(testing::clickBox(form_, *box));
        T *found = form_->findChild<T *>(name);
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer,
        // so a missing control ends the whole test program here.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Cells are numbered along the rows, 20 to a row, from 0: cell 21 is the second cell of the
    // second row.
    static gridwidgets::BoxAt letterAt(int i) { return {static_cast<crossword::CellIndex>(i), gridwidgets::Box::Letter}; }
    static gridwidgets::BoxAt numberAt(int i) { return {static_cast<crossword::CellIndex>(i), gridwidgets::Box::Number}; }
    // Clicks again on every call. Typing a letter moves the focus to another box, so tests call
    // this anew before they look at the same box.
    QLineEdit *letterBox(int i) const { return testing::clickBox(form_, letterAt(i)); }
    QLineEdit *numberBox(int i) const { return testing::clickBox(form_, numberAt(i)); }
    // Reads must leave the focus alone: lettersAreTypedInFlow() reads all 460 letters before it
    // checks which box is focused.
    QString letterText(int i) const { return testing::boxText(form_, letterAt(i)); }
    QString numberText(int i) const { return testing::boxText(form_, numberAt(i)); }
    QString textOf(const QString &name) const
    {
        if (const auto box = testing::boxNamed(name))
            return testing::boxText(form_, *box);
        // Every name that is not a box is taken to be a plain text pane; a button's name would not
        // do here.
        return control<QPlainTextEdit>(name)->toPlainText();
    }
    QPlainTextEdit *cluePane() const { return control<QPlainTextEdit>(QStringLiteral("cluePane")); }
    void press(const char *button) const
    {
        QTest::mouseClick(control<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }
    // Shown: the grid holds both boxes and paints the letter box white; hidden: the grey shows.
    QColor paintedIn(int i) const
    {
        // Samples two pixels in from the letter box's bottom left corner. The number box covers
        // only the top left and the letter is aligned right, so neither gets in the way. Grid
        // rectangles are used as window coordinates, which needs the grid to start at the window's
        // top left.
        const QPoint at = testing::gridOf(form_)->boxRect(letterAt(i)).bottomLeft() + QPoint(2, -2);
        return form_->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
    }
    bool cellVisible(int i) const
    {
        auto *grid = testing::gridOf(form_);
        return grid->isShown(letterAt(i)) && grid->isShown(numberAt(i)) && paintedIn(i) == QColor(Qt::white);
    }
    bool cellHidden(int i) const
    {
        // Not the plain opposite of cellVisible(): a cell with just one of its boxes shown, or
        // with the wrong colour, satisfies neither. The grey is the window background that
        // windowIsAsDesigned() checks.
        auto *grid = testing::gridOf(form_);
        return !grid->isShown(letterAt(i)) && !grid->isShown(numberAt(i)) && paintedIn(i) == QColor(128, 128, 128);
    }

private slots:
    void init()
    {
        editor_ = std::make_unique<testing::EditorInTemporaryFolder>();
        // A failed QVERIFY in init() makes Qt Test skip the test function, so nothing goes on to
        // save a file when this check fails.
        QVERIFY(editor_->inFolder());
        form_ = editor_->form();
        dialogs_ = editor_->dialogs();
        // Grabbed pixels, clicks and focus checks need a window that is really on screen, so the
        // wait belongs here and not in single tests.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    // Destroys the old editor before the next init(). Left to the assignment there, the new one
    // would be built while the old one still existed.
    void cleanup() { editor_.reset(); }

    void windowIsAsDesigned()
    {
        QCOMPARE(form_->objectName(), QStringLiteral("EditorWindow"));
        QCOMPARE(form_->windowTitle(), QString());
        QCOMPARE(form_->size(), QSize(1016, 741));
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(128, 128, 128));
        QVERIFY(form_->autoFillBackground());
        const QPoint offCentre = form_->geometry().center() - form_->screen()->availableGeometry().center();
        // Within a pixel or two: halving an odd width or height rounds.
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // The QRect only carries four numbers, left, top, width and height in twips (1/1440 inch).
        // The test converts them with twipsToPixelRect, so it checks the placement and takes the
        // conversion as given.
        QTest::newRow("clue pane") << QStringLiteral("cluePane") << QRect(9480, 80, 5775, 10455);
        QTest::newRow("back") << QStringLiteral("backButton") << QRect(9480, 10650, 1215, 435);
        QTest::newRow("show") << QStringLiteral("showButton") << QRect(10800, 10650, 1215, 435);
        QTest::newRow("save") << QStringLiteral("saveButton") << QRect(14010, 10650, 1215, 435);
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QCOMPARE(control<QWidget>(name)->geometry(),
                 crossword::twipsToPixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void buttonsCarryTheirCaptions()
    {
        QCOMPARE(control<QPushButton>(QStringLiteral("backButton"))->text(), QStringLiteral("назад"));
        QCOMPARE(control<QPushButton>(QStringLiteral("showButton"))->text(), QStringLiteral("показать"));
        QCOMPARE(control<QPushButton>(QStringLiteral("saveButton"))->text(), QStringLiteral("записать"));
    }

    void cellStandsOnTheGrid_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("cell 0, from the layout") << 0 << 60.0f << 80.0f;
        QTest::newRow("cell 19, end of row 0") << 19 << 60.0f + 19 * 465 << 80.0f;
        QTest::newRow("cell 20, start of row 1") << 20 << 60.0f << 560.0f;
        // Columns are 465 twips apart and rows 480. Cell 459 is 22 * 20 + 19, so it lies at left
        // 60 + 19 * 465 = 8895 and top 80 + 22 * 480 = 10640.
        QTest::newRow("cell 459, the last") << 459 << 60.0f + 19 * 465 << 80.0f + 22 * 480;
    }

    void cellStandsOnTheGrid()
    {
        QFETCH(int, cell);
        QFETCH(float, left);
        QFETCH(float, top);
        auto *grid = testing::gridOf(form_);
        const QRect letter = grid->boxRect(letterAt(cell));
        const QRect number = grid->boxRect(numberAt(cell));
        // A letter box of 430 by 460 twips in steps of 465 by 480 leaves gaps of 35 and 20 twips
        // between neighbours. The number box shares its top left corner.
        QCOMPARE(letter, crossword::twipsToPixelRect(left, top, 430, 460));
        QCOMPARE(number, crossword::twipsToPixelRect(left, top, 175, 210));
        QVERIFY(cellVisible(cell));
        // The number box lies in front of its letter box, which shows around it; a
        // click goes to the box it lands on, even while the letter box is edited.
        QCOMPARE(grid->boxAt(number.center()), numberAt(cell));
        QCOMPARE(grid->boxAt(letter.bottomRight() - QPoint(2, 2)), letterAt(cell));
        QCOMPARE(letterBox(cell)->objectName(), QStringLiteral("letterBox(%1)").arg(cell));
        // While the letter box is edited, the widget over the number box is still the grid, so the
        // editor does not cover it and the next click can reach the number box. The letter box
        // must therefore be clicked first and the number box after this check.
        QCOMPARE(form_->childAt(number.center())->objectName(), QStringLiteral("Grid"));
        QCOMPARE(numberBox(cell)->objectName(), QStringLiteral("numberBox(%1)").arg(cell));
        QCOMPARE(form_->childAt(number.center())->geometry(), number);
    }

    void boxesLookAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("right");
        // In the families installed for the Windows fonts the boxes name.
        const QString times = gridwidgets::installedFamily(QStringLiteral("Times New Roman"));
        const QString courier = gridwidgets::installedFamily(QStringLiteral("Courier New"));
        // The first and the last cell stand for the whole grid: number text is small, regular and
        // left aligned, letter text large, bold and right aligned.
        QTest::newRow("first number box") << QStringLiteral("numberBox(0)") << times << 8.25
                                          << false << false;
        QTest::newRow("last number box") << QStringLiteral("numberBox(459)") << times << 8.25
                                         << false << false;
        QTest::newRow("first letter box") << QStringLiteral("letterBox(0)") << courier << 20.25
                                          << true << true;
        QTest::newRow("last letter box") << QStringLiteral("letterBox(459)") << courier << 20.25
                                         << true << true;
    }

    void boxesLookAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(bool, right);
        QLineEdit *box = control(name);
        // QTEST compares with the data column of the given name, which is why family, points and
        // bold are not fetched above.
        QTEST(box->font().family(), "family");
        QTEST(box->font().pointSizeF(), "points");
        QTEST(box->font().bold(), "bold");
        QCOMPARE(bool(box->alignment() & Qt::AlignRight), right);
        QVERIFY(!box->hasFrame());
        QVERIFY(box->text().isEmpty());
    }

    void lettersAreBlue_data()
    {
        QTest::addColumn<int>("cell");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 459;
    }
    void lettersAreBlue()
    {
        QFETCH(int, cell);
        // Typing moves the focus on to the next box, so the next line has to click this box again
        // before it reads the palette. In cell 459 there is no next box and the focus stays.
        type(letterBox(cell), QStringLiteral("Ж"));
        QCOMPARE(letterBox(cell)->palette().color(QPalette::Text), QColor(0, 0, 255));
        numberBox(cell); // the letter drawn by the grid, not by the line edit
        const QImage box = form_->grab(testing::gridOf(form_)->boxRect(letterAt(cell))).toImage();
        int blue = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x)
                blue += box.pixelColor(x, y) == QColor(0, 0, 255);
        }
        // Smoothed edges of the letter blend into white and do not count as pure blue, so the test
        // asks for a modest number of exact matches and not for the letter's full area.
        QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
    }

    void cluePaneIsTimesWithAVerticalScrollBar()
    {
        QPlainTextEdit *pane = cluePane();
        QCOMPARE(pane->font().family(), gridwidgets::installedFamily(QStringLiteral("Times New Roman")));
        QCOMPARE(pane->font().pointSizeF(), 12.0);
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(pane->toPlainText().isEmpty());
    }

    // The keys go where the controls stood in the chain: the first cell's boxes, the
    // buttons, the pane, then every other cell's boxes; hidden cells are passed over.
    void tabFollowsTheDesignedOrder_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("all shown") << false
                                   << QStringList{"numberBox(0)", "letterBox(0)", "backButton", "showButton", "saveButton",
                                                  "cluePane",    "numberBox(1)", "letterBox(1)", "numberBox(2)"};
        // Only cells 0 and 5 hold a letter, so the other cells are hidden: after the pane, Tab
        // jumps to cell 5 and then wraps round to the first number box.
        QTest::newRow("preview") << true
                                 << QStringList{"numberBox(0)", "letterBox(0)", "backButton", "showButton", "saveButton",
                                                "cluePane",    "numberBox(5)", "letterBox(5)", "numberBox(0)"};
    }
    void tabFollowsTheDesignedOrder()
    {
        QFETCH(bool, preview);
        QFETCH(QStringList, order);
        if (preview) {
            type(letterBox(0), QStringLiteral("а"));
            type(letterBox(5), QStringLiteral("б"));
            press("showButton");
        }
        // Both rows start from a click on the first number box, since the preview row has just
        // left the focus on a button.
        numberBox(0);
        QStringList forward{QApplication::focusWidget()->objectName()};
        for (qsizetype n = 1; n < order.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, order);
        // Walks back from the last box reached and prepends each name, so the list ends up in
        // forward order and can be compared with the same expectation. In the preview row the
        // first step back also crosses the wrap.
        QStringList backward{forward.last()};
        for (qsizetype n = 1; n < order.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backward, order);
    }

    // The first key typed is the first cell's letter, and a screen reader hears where.
    void windowOpensWithTheFirstLetterBox()
    {
        // Reads the focus as the window left it. Calling letterBox(0) here would click the box and
        // hide a wrong starting focus.
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused->objectName(), QStringLiteral("letterBox(0)"));
        QCOMPARE(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name),
                 QStringLiteral("Буква, строка 1, столбец 1"));
        type(focused, QStringLiteral("к"));
        QCOMPARE(letterText(0), QStringLiteral("к"));
        // The focused widget is asked for again because typing has moved on to cell 1. Spoken rows
        // and columns count from one, so that cell is column 2.
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
                 QStringLiteral("Буква, строка 1, столбец 2"));
    }

    // A letter box holds one character as the user sees it, whatever its code units.
    void letterBoxHoldsOneWholeCharacter_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
        // Each emoji takes two UTF-16 code units, so four units go in and the first two stay.
        // Counting units instead of characters would give a wrong cut here and in the breve row.
        QTest::newRow("two emoji") << QStringLiteral("\U0001F600\U0001F601") << QStringLiteral("\U0001F600");
        QTest::newRow("letter and combining breve") << QStringLiteral("и\u0306") << QStringLiteral("и\u0306");
        QTest::newRow("two letters") << QStringLiteral("аб") << QStringLiteral("а");
    }
    void letterBoxHoldsOneWholeCharacter()
    {
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        QLineEdit *box = letterBox(7);
        // The text enters by two routes, the clipboard and then a key event, and both must keep
        // the same first character. The box is cleared in between so that the second result does
        // not rest on the first.
        QApplication::clipboard()->setText(entered);
        box->paste();
        QTEST(letterText(7), "kept");
        box->clear();
        // Sends the whole text in one key event. type() would split it into code units and so
        // never offer a complete surrogate pair.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, entered, Qt::NoModifier);
        QTEST(letterText(7), "kept");
    }

    void unwritableWholeCharacterIsNamedOnSave()
    {
        QLineEdit *box = letterBox(0);
        QApplication::clipboard()->setText(QStringLiteral("\U0001F600"));
        box->paste();
        press("saveButton");
        QCOMPARE(dialogs_->errors.size(), 1);
        // The message must give the full code point; the two surrogate halves handled one by one
        // would show other numbers.
        QVERIFY2(dialogs_->errors[0].contains(QStringLiteral("«\U0001F600» (U+1F600)")), qPrintable(dialogs_->errors[0]));
    }

    // Й and Ё rise above the box's top at the box's baseline: they are lowered to show whole.
    void capitalsWithMarksShowWhole_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("Й") << QStringLiteral("Й");
        QTest::newRow("Ё") << QStringLiteral("Ё");
        QTest::newRow("И") << QStringLiteral("И");
    }
    void capitalsWithMarksShowWhole()
    {
        QFETCH(QString, letter);
        type(letterBox(21), letter);
        // The click matters as well as the font: typing had moved the focus away, and this puts
        // the line edit back on cell 21 for the first pass of the loop.
        const QFontMetrics metrics(letterBox(21)->font());
        // The edited state must be looked at first, because the click on number box 40 in the
        // second pass takes the line edit away from cell 21.
        for (bool edited : {true, false}) {
            if (edited)
                cluePane()->setFocus(); // the line edit stays on the box, without a caret
            else
                numberBox(40); // the letter drawn by the grid
            const QImage box = form_->grab(testing::gridOf(form_)->boxRect(letterAt(21))).toImage();
            // The starting values make an empty picture fail: with no ink in a box 30 rows high,
            // the count below is -1 - 30 + 1 = -30, less than any letter's height.
            int firstInk = box.height(), lastInk = -1;
            for (int y = 0; y < box.height(); ++y) {
                for (int x = 0; x < box.width(); ++x) {
                    if (box.pixelColor(x, y) != QColor(Qt::white)) {
                        firstInk = std::min(firstInk, y);
                        lastInk = y;
                    }
                }
            }
            const int inkRows = lastInk - firstInk + 1;
            // The font gives the height of the whole letter with its mark. Rows cut off at the top
            // of the box would leave fewer rows of ink than that.
            QVERIFY2(inkRows >= metrics.tightBoundingRect(letter).height(),
                     qPrintable(QStringLiteral("%1 rows of ink, edited %2").arg(inkRows).arg(edited)));
        }
    }

    void editMenuOpensOnTheBox()
    {
        type(letterBox(3), QStringLiteral("ж"));
        const QPoint at = testing::pointIn(form_, letterAt(3));
        // The click goes to the window, which passes it to whatever lies under the point. Only
        // after it does childAt() below find the line edit on this box, so the menu event has to
        // follow the click.
        QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, form_->mapToGlobal(at));
        QApplication::sendEvent(form_->childAt(at), &menuEvent);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("qt_edit_menu"));
        QCOMPARE(menu->parentWidget()->objectName(), QStringLiteral("letterBox(3)"));
        menu->close();
    }

    void hiddenCellTakesNoClick()
    {
        type(letterBox(0), QStringLiteral("а"));
        press("showButton");
        // Clicks the window at the place of cell 1, which the preview hides because it has no
        // letter. The focus must stay on the button, so the key sent next must not put a letter in
        // that cell.
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, testing::pointIn(form_, letterAt(1)));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("showButton"));
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QStringLiteral("б"), Qt::NoModifier);
        QCOMPARE(letterText(1), QString());
    }

    void eachBoxIsAnAccessibleTextBox()
    {
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(testing::gridOf(form_));
        // Every cell contributes two children, its number and its letter box, 920 in all, whether
        // or not a line edit stands on them.
        QCOMPARE(grid->childCount(), 2 * crossword::CELL_COUNT);
        type(numberBox(459), QStringLiteral("12"));
        QAccessibleInterface *number = grid->child(gridwidgets::childIndex(numberAt(459)));
        QCOMPARE(number->role(), QAccessible::EditableText);
        QCOMPARE(number->text(QAccessible::Value), QStringLiteral("12"));
        // 459 is 22 * 20 + 19, counted from zero, which is read out as row 23, column 20.
        QCOMPARE(number->text(QAccessible::Name), QStringLiteral("Номер, строка 23, столбец 20"));
        QVERIFY(number->state().editable);
        QCOMPARE(grid->child(gridwidgets::childIndex(letterAt(21)))->text(QAccessible::Name),
                 QStringLiteral("Буква, строка 2, столбец 2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form_)->text(QAccessible::Name), QStringLiteral("Редактор кроссворда"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->findChild<QWidget *>(QStringLiteral("cluePane")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Вопросы"));
    }

    void boxRefusesCharactersBeyondItsLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("third digit") << QStringLiteral("numberBox(0)") << QStringLiteral("123") << QStringLiteral("12");
        // A blank counts towards the two characters, so " 5x" loses the x and not the blank.
        // Unlike a letter box, a number box keeps the focus while it is typed into, so several
        // keys can go to one box.
        QTest::newRow("third character in a run-time box") << QStringLiteral("numberBox(459)") << QStringLiteral(" 5x")
                                                           << QStringLiteral(" 5");
    }

    void boxRefusesCharactersBeyondItsLength()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QLineEdit *box = control(name);
        type(box, typed);
        QTEST(box->text(), "kept");
    }

    // Keys after a click into a letter box: → ← ↑ ↓ arrows, ⌫ Backspace, ⌦ Delete,
    // ⇄ the key between a cell's boxes, any other character typed. What the
    // letter boxes show then ("cell:letter"), and which box has the focus.
    void lettersAreTypedInFlow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QString>("focus");
        QTest::newRow("a word types across") << 0 << "кот" << QStringList{"0:к", "1:о", "2:т"} << "letterBox(3)";
        // The last arrow sets the way typing runs: from cell 1 down to 21, then each letter steps
        // 20 cells on, through 41 and 61, to leave the focus on 81.
        QTest::newRow("after the down arrow, down") << 1 << "↓кот" << QStringList{"21:к", "41:о", "61:т"}
                                                    << "letterBox(81)";
        // A left arrow moves back but does not make typing run backwards: from box 2 two arrows
        // reach box 0, ж replaces the a, and the focus goes right to box 1.
        QTest::newRow("a typed letter replaces the one there") << 0 << "ab←←ж" << QStringList{"0:ж", "1:b"}
                                                               << "letterBox(1)";
        // Typing does not wrap into the next row: а goes to box 18, б to 19, and в replaces б
        // because the focus has stayed there.
        QTest::newRow("the last box stays at the edge") << 18 << "абв" << QStringList{"18:а", "19:в"} << "letterBox(19)";
        // After the word, box 3 is focused and empty. Backspace in an empty box steps back and
        // empties the box it reaches, so two presses remove т and then о.
        QTest::newRow("backspace empties, then goes back") << 0 << "кот⌫⌫" << QStringList{"0:к"} << "letterBox(1)";
        // Here the arrow has returned to a box that holds a letter, so Backspace empties that box
        // and does not step back.
        QTest::newRow("backspace on a letter stays") << 0 << "ко←⌫" << QStringList{"0:к"} << "letterBox(1)";
        QTest::newRow("delete empties and stays") << 0 << "кот←⌦" << QStringList{"0:к", "1:о"} << "letterBox(2)";
        QTest::newRow("a blank is typed as a letter") << 0 << "к о" << QStringList{"0:к", "1: ", "2:о"}
                                                     << "letterBox(3)";
        QTest::newRow("capitals are typed as they are") << 0 << "Ёж" << QStringList{"0:Ё", "1:ж"} << "letterBox(2)";
        QTest::newRow("the switch key goes to the number box") << 4 << "⇄" << QStringList{} << "numberBox(4)";
        QTest::newRow("and back") << 4 << "⇄⇄д" << QStringList{"4:д"} << "letterBox(5)";
        // From number box 4 the down arrow leads to 24 and the right arrow to 25; the kind of box
        // is kept on the way.
        QTest::newRow("arrows in number boxes stay in number boxes") << 4 << "⇄↓→" << QStringList{} << "numberBox(25)";
        QTest::newRow("the arrow stops at the top") << 4 << "↑" << QStringList{} << "letterBox(4)";
    }

    void lettersAreTypedInFlow()
    {
        QFETCH(int, start);
        QFETCH(QString, keys);
        letterBox(start);
        for (QChar key : keys) {
            // Asked for afresh at every key, because each one may have moved the focus and the
            // next must go where a user's key would go.
            QWidget *focus = QApplication::focusWidget();
            static const QHash<QChar, Qt::Key> named{{u'→', Qt::Key_Right}, {u'←', Qt::Key_Left},
                                                     {u'↑', Qt::Key_Up},    {u'↓', Qt::Key_Down},
                                                     {u'⌫', Qt::Key_Backspace}, {u'⌦', Qt::Key_Delete},
                                                     {u'⇄', Qt::Key_F2}};
            if (named.contains(key))
                QTest::keyClick(focus, named[key]);
            else
                type(focus, QString(key));
        }
        QStringList letters;
        // Goes through the whole grid, so a letter that landed in a wrong cell fails the row too.
        // A blank is not empty and is listed, as in "1: ".
        for (int i = 0; i < crossword::CELL_COUNT; ++i) {
            if (!letterText(i).isEmpty())
                letters << QStringLiteral("%1:%2").arg(i).arg(letterText(i));
        }
        QTEST(letters, "letters");
        QTEST(QApplication::focusWidget()->objectName(), "focus");
    }

    void previewHidesCellsWithoutALetterAndBackShowsAll()
    {
        type(letterBox(0), QStringLiteral("а"));
        // Cells 1 and 2 are the cases that must be hidden: a blank alone does not count as a
        // letter, and neither does a number without one.
        type(letterBox(1), QStringLiteral(" "));
        type(numberBox(2), QStringLiteral("5"));
        type(letterBox(3), QStringLiteral("Б"));
        type(numberBox(3), QStringLiteral(" 1"));

        press("backButton"); // before any preview: nothing to show
        for (int i : {0, 1, 2, 3, 459})
            QVERIFY(cellVisible(i));

        press("showButton");
        QVERIFY(cellVisible(0));
        QVERIFY(cellHidden(1));
        QVERIFY(cellHidden(2));
        QVERIFY(cellVisible(3));
        QVERIFY(cellHidden(459));
        // Hiding a cell takes nothing away from it: the number stays in the box and can still be
        // read.
        QCOMPARE(numberText(2), QStringLiteral("5"));

        // Emptied during the preview: stays until the next press of "показать".
        letterBox(0)->clear();
        // Clicks away from the emptied box, so that cell 0 is no longer being edited when its
        // visibility is checked. Cell 3 is used because it is still shown in the preview.
        numberBox(3);
        QVERIFY(cellVisible(0));
        press("showButton");
        QVERIFY(cellHidden(0));

        press("backButton");
        for (int i = 0; i < crossword::CELL_COUNT; ++i)
            QVERIFY2(cellVisible(i), qPrintable(QString::number(i)));
        QCOMPARE(letterText(3), QStringLiteral("Б"));
    }

    void savedFileHoldsWhatWasTyped()
    {
        type(letterBox(0), QStringLiteral("а"));
        type(numberBox(0), QStringLiteral("12"));
        type(letterBox(459), QStringLiteral("Я"));
        type(numberBox(459), QStringLiteral("05"));
        type(cluePane(), QStringLiteral("1. Река"));
        QTest::keyClick(cluePane(), Qt::Key_Return);
        type(cluePane(), QStringLiteral("2. Море"));
        // Shift+Return puts a line separator in the pane instead of a new paragraph, yet the file
        // must have CR LF for both.
        QTest::keyClick(cluePane(), Qt::Key_Return, Qt::ShiftModifier);
        // QPlainTextEdit::toPlainText() turns a no-break space into an ordinary one, so the
        // expected bytes below hold the no-break space to show that saving keeps it.
        type(cluePane(), QStringLiteral("3.\u00A0Нил"));
        press("saveButton");

        QVERIFY(dialogs_->errors.isEmpty());
        // The letter comes first in a record although the box order on screen starts with the
        // number. One record, 458 empty ones and the last make 460; the clue lines follow in
        // Windows-1251, each closed by CR LF, the last one too.
        const QByteArray expected = QByteArray("\x22\xE0\x22\x2C\x22\x31\x32\x22\x0D\x0A") + emptyRecords(458)
                                    + QByteArray("\"\xDF\",\"05\"\r\n")
                                    + crossword::windows1251::encode(QStringLiteral("1. Река\r\n2. Море\r\n3.\u00A0Нил\r\n"));
        QCOMPARE(savedBytes(), expected);
    }

    void saveDuringAPreviewWritesHiddenCells()
    {
        type(letterBox(0), QStringLiteral("а"));
        type(numberBox(1), QStringLiteral("7"));
        press("showButton");
        press("saveButton");

        // Cell 1 is hidden and still writes its 7. The final CR LF is the clue text: an empty pane
        // is saved as one empty line.
        QCOMPARE(savedBytes(), QByteArray("\"\xE0\",\"\"\r\n\"\",\"7\"\r\n") + emptyRecords(458) + "\r\n");
        // Saving does not end the preview: the cells shown and hidden before are the same
        // afterwards.
        QVERIFY(cellHidden(1));
        QVERIFY(cellVisible(0));
    }

    void saveEmptiesBlankOnlyBoxes()
    {
        type(letterBox(3), QStringLiteral(" "));
        type(numberBox(3), QStringLiteral("  "));
        type(numberBox(4), QStringLiteral(" "));
        type(numberBox(5), QStringLiteral(" 5"));
        QLineEdit *edited = numberBox(5);
        // Puts the cursor between the blank and the digit. Setting the text anew on save would
        // move it to the end, position 2, which the check further down would catch.
        edited->setCursorPosition(1);
        press("saveButton");

        QCOMPARE(letterText(3), QString());
        QCOMPARE(numberText(3), QString());
        QCOMPARE(numberText(4), QString());
        QCOMPARE(numberText(5), QStringLiteral(" 5"));
        // The box still edited keeps its text and its cursor where it was.
        QCOMPARE(edited->objectName(), QStringLiteral("numberBox(5)"));
        QCOMPARE(edited->text(), QStringLiteral(" 5"));
        QCOMPARE(edited->cursorPosition(), 1);
        // An emptied box shows empty.
        QCOMPARE(paintedIn(3), QColor(Qt::white));
        // Five empty records for cells 0 to 4, the kept " 5" of cell 5 and 454 more make 460. The
        // blank in front of the digit is written as typed; only boxes with nothing but blanks are
        // emptied.
        QCOMPARE(savedBytes(), emptyRecords(5) + "\"\",\" 5\"\r\n" + emptyRecords(454) + "\r\n");
    }

    void secondSaveReplacesTheFirst()
    {
        type(letterBox(0), QStringLiteral("а"));
        type(cluePane(), QStringLiteral("длинный первый вопрос"));
        press("saveButton");
        letterBox(0)->clear();
        cluePane()->clear();
        press("saveButton");

        // The second file is shorter than the first, so any bytes left over from the long clue
        // would show at its end.
        QCOMPARE(savedBytes(), emptyRecords(460) + "\r\n");
    }

    void failedSaveKeepsEverything()
    {
        // A directory with the file's name makes writing fail without any change to permissions.
        // It has to exist before the button is pressed.
        QVERIFY(QDir().mkdir(QStringLiteral("crossword")));
        type(letterBox(0), QStringLiteral("а"));
        type(letterBox(1), QStringLiteral(" "));
        press("saveButton");

        QCOMPARE(dialogs_->errors.size(), 1);
        // Only the beginning is compared, since the reason after the colon may differ between
        // systems.
        QVERIFY2(dialogs_->errors[0].startsWith(QStringLiteral("Не удалось записать файл «crossword»: ")),
                 qPrintable(dialogs_->errors[0]));
        QVERIFY(form_->isVisible());
        QCOMPARE(letterText(0), QStringLiteral("а"));
        // A successful save would have emptied this blank, as saveEmptiesBlankOnlyBoxes() shows; a
        // failed one must leave even that alone.
        QCOMPARE(letterText(1), QStringLiteral(" "));
    }

    void unwritableCharacterIsNamedAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("place");
        // Cell 42 is 2 * 20 + 2, so the message names row 3 and column 3, counted from one.
        QTest::newRow("letter outside Windows-1251") << QStringLiteral("letterBox(42)") << QStringLiteral("中")
                                                     << QStringLiteral("строка 3, столбец 3), в поле буквы");
        // A double quote can be encoded, but it also closes a field in the file, so it is refused
        // in both kinds of box.
        QTest::newRow("double quote as a letter") << QStringLiteral("letterBox(0)") << QStringLiteral("\"")
                                                  << QStringLiteral("строка 1, столбец 1), в поле буквы");
        QTest::newRow("double quote in a number") << QStringLiteral("numberBox(459)") << QStringLiteral("1\"")
                                                  << QStringLiteral("строка 23, столбец 20), в поле номера");
        QTest::newRow("clue outside Windows-1251") << QStringLiteral("cluePane") << QStringLiteral("ok\n中")
                                                   << QStringLiteral("в строке 2 текста вопросов");
    }

    void unwritableCharacterIsNamedAndNothingIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, place);
        press("saveButton");
        // The first save, with everything empty, gives a file to compare with. If the refused save
        // had emptied or partly rewritten it, the bytes would differ at the end.
        const QByteArray earlier = savedBytes();

        if (name == QLatin1String("cluePane"))
            cluePane()->setPlainText(typed);
        else
            type(control(name), typed);
        press("saveButton");

        // Counts the errors of both saves, so the first one must have raised none.
        QCOMPARE(dialogs_->errors.size(), 1);
        QVERIFY2(dialogs_->errors[0].contains(place), qPrintable(dialogs_->errors[0]));
        QCOMPARE(savedBytes(), earlier);
        QCOMPARE(textOf(name), typed);
    }

    void closeAsksOnlyAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("savedAfterTyping");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("fileWritten");
        // Where no question is expected the answer is Cancel: a question asked by mistake would
        // keep the window open and fail the "closed" column as well.
        QTest::newRow("nothing typed: closes at once") << false << false << false << Answer::Cancel << 0 << true << false;
        QTest::newRow("saved since the change: closes at once") << true << true << false << Answer::Cancel << 0 << true
                                                                << true;
        QTest::newRow("unsaved, save") << true << false << false << Answer::Save << 1 << true << true;
        QTest::newRow("unsaved, do not save") << true << false << false << Answer::Discard << 1 << true << false;
        QTest::newRow("unsaved, cancel") << true << false << false << Answer::Cancel << 1 << false << false;
        // Choosing to save is not enough to close: when the write fails the window must stay, or
        // the typed text would be lost.
        QTest::newRow("unsaved, save fails: stays open") << true << false << true << Answer::Save << 1 << false << false;
    }

    void closeAsksOnlyAboutUnsavedChanges()
    {
        QFETCH(bool, typed);
        QFETCH(bool, savedAfterTyping);
        QFETCH(bool, saveFails);
        QFETCH(Answer, answer);
        if (saveFails)
            QVERIFY(QDir().mkdir(QStringLiteral("crossword")));
        if (typed)
            type(letterBox(0), QStringLiteral("а"));
        if (savedAfterTyping)
            press("saveButton");
        // Has to be set before close(), which puts the question and takes the answer before it
        // returns.
        dialogs_->answer = answer;

        QTEST(form_->close(), "closed");
        QTEST(int(dialogs_->closeQuestions.size()), "questions");
        // A failure is reported once, by the save that the close question started; every other row
        // must finish without an error.
        QCOMPARE(dialogs_->errors.size(), saveFails ? 1 : 0);
        // isFile() is false for a directory, so the row in which a directory blocks the name
        // correctly counts as nothing written.
        QTEST(QFileInfo(QStringLiteral("crossword")).isFile(), "fileWritten");
    }
};

// Creates the application object the widgets need and runs all the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorWindowTest)
#include "tst_editorwindow.moc"
