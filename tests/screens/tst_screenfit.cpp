// The windows on the screen they open on, as a pupil with low vision sets it up:
// every control inside the screen and every caption whole inside its control.
// Run on Qt's offscreen desktop and, through CMake, on a virtual X screen at
// 200 % and 150 % and with a large font only.

#include "windowtesting.h"

#include "aboutbox.h"
#include "appearance.h"
#include "chooserwindow.h"
#include "editorwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>

using namespace gridplay::testing;

namespace {

// A word in the last row, so that the picker opens at its lowest.
crossword::Crossword lastRowCrossword()
{
    return crosswordOf(QStringList{QStringLiteral("кот")} + QStringList(21) + QStringList{QStringLiteral("мышь")},
                       {{1, 1, QStringLiteral("1")}, {23, 1, QStringLiteral("2")}},
                       QStringLiteral("1. Мурлычет.\r\n2. Боится кота."));
}

// The width a push button leaves its caption.
int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    std::unique_ptr<CrosswordFolder> folder_;

    // The controls of `window` a pupil reaches, whole inside the screen.
    static void controlsInsideScreen(QWidget *window)
    {
        const QRect screen = window->screen()->availableGeometry();
        const auto controls = window->findChildren<QWidget *>();
        int checked = 0;
        for (QWidget *control : controls) {
            const bool reached = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                                 || qobject_cast<QPlainTextEdit *>(control) || qobject_cast<gridwidgets::CellGrid *>(control);
            if (!reached || !control->isVisible())
                continue;
            const QRect global(control->mapToGlobal(QPoint()), control->size());
            QVERIFY2(screen.contains(global), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside the screen %6x%7")
                                                             .arg(control->objectName())
                                                             .arg(global.x()).arg(global.y())
                                                             .arg(global.width()).arg(global.height())
                                                             .arg(screen.width()).arg(screen.height())));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // Every caption of a button or label as wide as its text at most.
    static void captionsWhole(QWidget *window)
    {
        for (auto *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= captionRoom(button),
                         qPrintable(QStringLiteral("«%1» is cut").arg(button->text())));
        }
        for (auto *label : window->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            const QRect room = label->contentsRect();
            const bool whole = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                                 : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
            QVERIFY2(whole, qPrintable(QStringLiteral("«%1» is cut").arg(label->text())));
        }
    }

    // A letter whole inside its cell: no ink on the cell's bottom row or left column.
    static void letterWhole(gridplay::PuzzleWindow *puzzle, int cell)
    {
        const QImage box = puzzle->grab(gridOf(puzzle)->boxRect(letterAt(cell))).toImage();
        const QColor back = box.pixelColor(0, 0);
        for (int x = 0; x < box.width(); ++x)
            QVERIFY2(box.pixelColor(x, box.height() - 1) == back, "the letter is cut at the bottom");
        for (int y = 0; y < box.height(); ++y)
            QVERIFY2(box.pixelColor(0, y) == back, "the letter is cut at the left");
    }

    static void show(QWidget *window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void initTestCase()
    {
        // The pupil's settings of this run alone, «Крупно и контрастно» off.
        qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
        gridplay::installFonts();
    }

    void init() { folder_ = std::make_unique<CrosswordFolder>(); }

    void cleanup()
    {
        closeAllWindows();
        folder_.reset();
    }

    void chooser()
    {
        folder_->writeCatalogue(QStringList{QStringLiteral("кроссворд")});
        RecordingMessenger messenger;
        QVERIFY(gridplay::openChooser(messenger));
        QWidget *chooser = shownWindow(QStringLiteral("ChooserWindow"));
        QVERIFY(chooser);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        controlsInsideScreen(chooser);
        captionsWhole(chooser);
    }

    void puzzle()
    {
        gridplay::PuzzleWindow *puzzle = openPuzzleWindow(*folder_, lastRowCrossword());
        QVERIFY(puzzle);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle));
        controlsInsideScreen(puzzle);
        captionsWhole(puzzle);
        // «ж», the widest letter, in a cell with no number and without the cursor's frame.
        typeText(gridOf(puzzle), QStringLiteral("кжо"));
        letterWhole(puzzle, 1);
        // The picker at its lowest, on the last row's first cell.
        QTest::mouseClick(gridOf(puzzle), Qt::LeftButton, {},
                          gridOf(puzzle)->boxRect(letterAt(440)).center() - gridOf(puzzle)->pos());
        QVERIFY(controlOf(puzzle, QStringLiteral("letterPicker"))->isVisible());
        controlsInsideScreen(puzzle);
        captionsWhole(puzzle);
    }

    // Whatever the scale, the grey line between two neighbouring cells stays: a
    // pupil counts a word's letters by it. Every column and every row meets its next.
    void neighbouringCellsApart()
    {
        QStringList rows{QString(20, u'а')};
        for (int row = 1; row < 23; ++row)
            rows << QStringLiteral("а") + QString(19, u'.');
        gridplay::PuzzleWindow *puzzle = openPuzzleWindow(*folder_, crosswordOf(rows, {{1, 1, QStringLiteral("1")}}, ONE_CLUE));
        QVERIFY(puzzle);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle));
        const auto *grid = gridOf(puzzle);
        const QImage shown = puzzle->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        // From the middle of one cell to the middle of the next, near its far edge, clear
        // of the number and of the cursor's frame, over nothing but the cells' white.
        const auto lineBetween = [&](int from, int to, bool across) {
            const QRect a = grid->boxRect(letterAt(from));
            const QRect b = grid->boxRect(letterAt(to));
            const QPoint start = across ? QPoint(a.center().x(), a.bottom() - 3) : QPoint(a.right() - 3, a.center().y());
            const QPoint end = across ? QPoint(b.center().x(), a.bottom() - 3) : QPoint(a.right() - 3, b.center().y());
            const QColor back = shown.pixelColor(a.center() * ratio);
            for (int step = 0; across ? start.x() + step <= end.x() : start.y() + step <= end.y(); ++step) {
                for (int device = 0; device < qCeil(ratio); ++device) {
                    const QPoint at = (start + (across ? QPoint(step, 0) : QPoint(0, step))) * ratio
                                      + (across ? QPoint(device, 0) : QPoint(0, device));
                    if (shown.pixelColor(at) != back)
                        return true;
                }
            }
            return false;
        };
        for (int column = 0; column + 1 < 20; ++column)
            QVERIFY2(lineBetween(column, column + 1, true), qPrintable(QStringLiteral("no line after column %1").arg(column + 1)));
        for (int row = 0; row + 1 < 23; ++row)
            QVERIFY2(lineBetween(row * 20, (row + 1) * 20, false), qPrintable(QStringLiteral("no line after row %1").arg(row + 1)));
    }

    void aboutBox()
    {
        gridplay::showAbout();
        QWidget *about = shownWindow(QStringLiteral("AboutBox"));
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(about->screen()->availableGeometry().contains(about->geometry()));
        captionsWhole(about);
    }

    void editor()
    {
        gridmake::EditorWindow editor;
        show(&editor);
        controlsInsideScreen(&editor);
        captionsWhole(&editor);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
