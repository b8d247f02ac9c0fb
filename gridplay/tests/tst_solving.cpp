/*
 * Plays one small crossword from start to finish with mouse and keyboard, and checks what the
 * pupil sees at each stage. The test writes a catalogue, opens the chooser and takes the puzzle
 * window from it; the helpers look for controls and cells inside puzzle_, so they work only once
 * it is set. One long test carries its state along: a check with two errors, the return to
 * editing, the corrected letters, the locked puzzle. Each stage relies on the letters, colours and
 * log lines left by the one before, so the steps cannot be reordered.
 */
#include "chooserwindow.h"
#include "windowtesting.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// "кот" across from cell 0, "ток" down from cell 2.
const QList<int> LETTER_CELLS{0, 1, 2, 22, 42};
const QString CLUES = QStringLiteral("По горизонтали:\r\n1. Домашнее животное.\r\nПо вертикали:\r\n2. Бежит по проводам.");

// The words share "т", so they take five cells, not six; a row is 20 cells wide, which puts the
// lower two at 22 and 42. Clue numbers are placed by row and column counted from 1, so {1, 3} is
// cell 2.
crossword::Crossword catAndCurrent()
{
    return crosswordOf({QStringLiteral("кот"), QStringLiteral("..о"), QStringLiteral("..к")},
                       {{1, 1, QStringLiteral("1")}, {1, 3, QStringLiteral("2")}}, CLUES);
}

// After a check yellow marks a wrong or empty cell and white a right one.
const QColor PAINTED_YELLOW(255, 255, 0);
const QColor PAINTED_WHITE(255, 255, 255);

} // namespace

// One student's way from the catalogue to the praise, through the windows alone.
class SolvingTest : public QObject {
    Q_OBJECT

    QWidget *puzzle_ = nullptr;

    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        Widget *widget = puzzle_->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QRect cell(int i) const { return gridOf(puzzle_)->boxRect(letterAt(i)); }
    QString cellText(int i) const { return gridOf(puzzle_)->text(letterAt(i)); }
    QPushButton *button(const char *name) const { return control<QPushButton>(QLatin1String(name)); }
    QString pane() const { return control<QPlainTextEdit>(QStringLiteral("cluePane"))->toPlainText(); }
    QComboBox *log() const { return control<QComboBox>(QStringLiteral("attemptsLog")); }

    void click(QWidget *widget)
    {
        QTest::mouseClick(puzzle_->windowHandle(), Qt::LeftButton, {}, widget->mapTo(puzzle_, widget->rect().center()));
    }
    // Takes a rectangle already in window coordinates, as cell() gives it, while the overload
    // above has to map the widget's centre first.
    void click(const QRect &inWindow) { QTest::mouseClick(puzzle_->windowHandle(), Qt::LeftButton, {}, inWindow.center()); }

    // Fills `cells` with `letters` through the picker, one letter each.
    void fill(const QList<int> &cells, const QString &letters)
    {
        // Letter n goes into cells[n]: {0, 1, 2, 22} with "като" puts "а" into cell 1 and "о" into
        // cell 22.
        for (int n = 0; n < cells.size(); ++n) {
            click(cell(cells[n]));
            QPushButton *letterButton = nullptr;
            for (auto *candidate : control(QStringLiteral("letterPicker"))->findChildren<QPushButton *>()) {
                if (candidate->text() == letters.mid(n, 1))
                    letterButton = candidate;
            }
            QVERIFY2(letterButton, qPrintable(letters.mid(n, 1)));
            click(letterButton);
        }
    }

    QList<int> cellsColoured(const QColor &colour) const
    {
        // Keeps the order of LETTER_CELLS, so a full match can be compared with that list itself.
        QList<int> cells;
        for (int i : LETTER_CELLS) {
            if (letterBackColour(puzzle_, i) == colour)
                cells << i;
        }
        return cells;
    }

private slots:
    void fromTheCatalogueToThePraise()
    {
        CrosswordFolder folder;
        folder.writeCatalogue(QStringList{QStringLiteral("кот")});
        folder.writeCrossword(QStringLiteral("Crs/кот"), catAndCurrent());
        RecordingMessenger messenger;
        QVERIFY(openChooser(messenger));
        QWidget *chooser = shownWindow(QStringLiteral("ChooserWindow"));
        QTest::keyClick(chooser->findChild<QComboBox *>(QStringLiteral("crosswordList")), Qt::Key_Down);
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("nextButton")), Qt::LeftButton);
        puzzle_ = shownWindow(QStringLiteral("PuzzleWindow"));
        QVERIFY(puzzle_);
        QVERIFY(QTest::qWaitForWindowExposed(puzzle_));

        // Wrong letter in cell 1, cell 42 left empty.
        fill({0, 1, 2, 22}, QStringLiteral("като"));
        click(button("checkButton"));
        // Errors are counted by cell: "а" in place of "о" is one and the empty cell 42 the other,
        // hence the 2 in the pane and in the log.
        QCOMPARE(cellsColoured(PAINTED_YELLOW), (QList<int>{1, 42}));
        QCOMPARE(cellsColoured(PAINTED_WHITE), (QList<int>{0, 2, 22}));
        QCOMPARE(pane(), QStringLiteral("К сожалению, ты не смог разгадать весь кроссворд.\n\nДопущено ошибок -  2\n\n"
                                        "Для дальнейшего редактирования нажми кнопку [назад]"));
        QCOMPARE(log()->currentText(), QStringLiteral("      1     -      2"));
        QVERIFY(!button("checkButton")->isEnabled());

        // While the result is shown a cell opens no picker, only the hint.
        click(cell(0));
        QCOMPARE(pane(), QStringLiteral("Для дальнейшего редактирования нажми кнопку [назад]"));
        QVERIFY(!control(QStringLiteral("letterPicker"))->isVisible());

        click(button("backButton"));
        // Going back empties the wrong cell only; the right letters stay.
        QCOMPARE(cellText(1), QString());
        QCOMPARE(cellText(0), QStringLiteral("к"));
        // The pane gives back plain "\n" line ends, and one more is expected after the last clue.
        // The QString(...) makes a copy, as replace() changes the string in place.
        QCOMPARE(pane(), QString(CLUES + QStringLiteral("\r\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(control<QPlainTextEdit>(QStringLiteral("cluePane"))->document()->defaultTextOption().alignment(), Qt::AlignLeft);

        fill({1, 42}, QStringLiteral("ок"));
        // New letters do not repaint their cells: the yellow is left from the last check and goes
        // only with the next one.
        QCOMPARE(cellsColoured(PAINTED_YELLOW), (QList<int>{1, 42}));
        click(button("checkButton"));
        QCOMPARE(pane(), QStringLiteral("Молодец!\nТы разгадал весь кроссворд."));
        QCOMPARE(cellsColoured(PAINTED_WHITE), LETTER_CELLS);
        QCOMPARE(log()->currentText(), QStringLiteral("      2     -      0"));
        QCOMPARE(log()->count(), 2);
        QVERIFY(!button("backButton")->isEnabled());
        QVERIFY(!button("checkButton")->isEnabled());

        // Locked: a cell no longer answers, the about box still opens.
        click(cell(0));
        QVERIFY(!control(QStringLiteral("letterPicker"))->isVisible());
        // Unlike the click on this cell after the first check, this one leaves the text as it was.
        QCOMPARE(pane(), QStringLiteral("Молодец!\nТы разгадал весь кроссворд."));
        QTest::mouseDClick(control(QStringLiteral("logCaption")), Qt::LeftButton);
        QVERIFY(shownWindow(QStringLiteral("AboutBox")));
        QVERIFY(messenger.messages.isEmpty());
        // Closed here, while the messenger and the folder, both local to this function, still
        // exist.
        closeAllWindows();
    }
};

QTEST_MAIN(SolvingTest)
#include "tst_solving.moc"
