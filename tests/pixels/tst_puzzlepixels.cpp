// The puzzle window in each of its states, drawn as the references show it.

#include "pixelreference.h"
#include "windowtesting.h"

#include "appearance.h"
#include "chosencrossword.h"
#include "puzzlewindow.h"

#include <QPushButton>

using namespace gridplay::testing;

namespace {

// Words across and down, numbers of one and two digits, a number
// without a letter, and cells in the picker's lower bands.
crossword::Crossword puzzleCrossword()
{
    // Rows are strings with a dot for a cell without a letter; 3 + 18 empty + 2 make 23 rows. The
    // numbers give row and column from 1, so {22, 1} is cell 21 × 20 + 0 = 420, the «м», and {1,
    // 7} falls on a dot: the number without a letter. ANSWERS must be kept in step with these
    // rows.
    return crosswordOf(QStringList{QStringLiteral("кот.л..............ш"),
                                   QStringLiteral("..о................ы"), QStringLiteral("..к")}
                           + QStringList(18)
                           + QStringList{QStringLiteral("мю"), QStringLiteral("...................я")},
                       {{1, 1, QStringLiteral("1")},
                        {1, 3, QStringLiteral("2")},
                        {1, 5, QStringLiteral("3")},
                        {1, 7, QStringLiteral("7")},
                        {1, 20, QStringLiteral("15")},
                        {22, 1, QStringLiteral("99")},
                        {23, 20, QStringLiteral("4")}},
                       QStringLiteral("1. Домашнее животное.\r\n2. Бежит по проводам."));
}

// Each cell with its answer, and the one letter the solver gets wrong.
const QList<std::pair<int, QString>> ANSWERS{{0, QStringLiteral("к")},  {1, QStringLiteral("о")},
                                             {2, QStringLiteral("т")},  {22, QStringLiteral("о")},
                                             {42, QStringLiteral("к")}, {4, QStringLiteral("л")}, {19, QStringLiteral("ш")},
                                             {39, QStringLiteral("ы")}, {420, QStringLiteral("м")},
                                             {421, QStringLiteral("ю")}, {459, QStringLiteral("я")}};
// Row 2, column 3: 1 × 20 + 2 = 22. The right letter there is «о», and fill() puts «а» when a
// mistake is wanted.
constexpr int WRONG_CELL = 22;

} // namespace

// Each state gets its own folder, crossword file and window. Letters are entered as a player
// would: a click on the cell opens the picker, a click on a picker button chooses the letter. The
// state then adds its last clicks, and the window is compared with the picture named after it.
class PuzzlePixelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CrosswordFolder> folder_;
    // Does not own the window: init() creates it with new and cleanup() leaves it to
    // closeAllWindows(). The pointer turns null once the window is deleted.
    QPointer<gridplay::PuzzleWindow> form_;

    static QRect letterBox(int cell)
    {
        // The number size is passed only because cellBoxes() wants both; the letter box does not
        // depend on it.
        return pixels::cellBoxes(cell, crossword::solverColumnPitch, {430, 460}, {180, 180}).letter;
    }

    void clickCell(int cell) { pixels::clickAt(form_, letterBox(cell).center()); }

    void clickButton(const QString &name)
    {
        auto *button = form_->findChild<QPushButton *>(name);
        QVERIFY(button);
        pixels::clickAt(form_, button->mapTo(form_, button->rect().center()));
    }

    void pick(int cell, const QString &letter)
    {
        clickCell(cell);
        // The picker is looked up after the click on the cell, which is what brings it up. Its
        // buttons are told apart by their text, so the letter must match exactly, case included.
        for (auto *button : form_->findChild<QWidget *>(QStringLiteral("letterPicker"))->findChildren<QPushButton *>()) {
            if (button->text() == letter) {
                pixels::clickAt(form_, button->mapTo(form_, button->rect().center()));
                // Leaves before the QFAIL below, which is reached only when no button bears the
                // letter.
                return;
            }
        }
        QFAIL(qPrintable(letter));
    }

    void fill(bool withMistake)
    {
        // ANSWERS covers all 11 letters of the crossword, so without the mistake the grid is
        // completely and correctly filled, as "solved" needs.
        for (const auto &[cell, letter] : ANSWERS)
            pick(cell, withMistake && cell == WRONG_CELL ? QStringLiteral("а") : letter);
    }

private slots:
    void initTestCase()
    {
        // Comes first because the application font read below is the one this call sets up.
        gridplay::installFonts();
        const QString courier = QStringLiteral("Courier New");
        const QString times = QStringLiteral("Times New Roman");
        QVERIFY2(pixels::sameFonts(QStringLiteral("puzzle"),
                                   pixels::fontsInUse({{QStringLiteral("MS Sans Serif"), QApplication::font()},
                                                       {courier, gridplay::pointFont(courier, 21.75)},
                                                       {times, gridplay::pointFont(times, 12)}})),
                 "the fonts differ from the references'");
    }

    void init()
    {
        folder_ = std::make_unique<CrosswordFolder>();
        // The file must exist and its name be chosen before load() is called on the window. The
        // chosen name goes without the "Crs/" in front.
        folder_->writeCrossword(QStringLiteral("Crs/кроссворд"), puzzleCrossword());
        gridplay::chosenCrossword = QStringLiteral("кроссворд");
        form_ = new gridplay::PuzzleWindow;
        // A true result stands for a failure to load, hence the negation.
        QVERIFY(!form_->load());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    void cleanup()
    {
        // Windows are closed while their folder still exists; only then is it removed.
        closeAllWindows();
        folder_.reset();
    }

    void states_data()
    {
        QTest::addColumn<QString>("state");
        for (const char *state : {"empty", "filled", "picker", "picker-bottom", "checked", "back", "solved", "font"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }

    void states()
    {
        QFETCH(QString, state);
        // Only "solved" is filled without the mistake. The other filled states, "checked" and
        // "back" among them, have the wrong «а» in cell 22.
        if (state != QLatin1String("empty"))
            fill(state != QLatin1String("solved"));
        // Cell 42 already holds «к»; the click opens the picker once more and nothing is chosen,
        // so it stays open for the grab.
        if (state == QLatin1String("picker"))
            clickCell(42);
        // The last cell, in the lower right corner of the grid, where the picker has the least
        // room below and to the right.
        if (state == QLatin1String("picker-bottom"))
            clickCell(459);
        // The same button serves three states: with the mistake for "checked" and "back", without
        // it for "solved".
        if (state == QLatin1String("checked") || state == QLatin1String("back") || state == QLatin1String("solved"))
            clickButton(QStringLiteral("checkButton"));
        if (state == QLatin1String("back"))
            clickButton(QStringLiteral("backButton"));
        if (state == QLatin1String("font")) {
            // Mouse events of a scroll area go to its viewport, a child widget to which Qt gives
            // this object name, so the double click must be sent there and not to the pane.
            QWidget *viewport = form_->findChild<QWidget *>(QStringLiteral("cluePane"))->findChild<QWidget *>(
                QStringLiteral("qt_scrollarea_viewport"));
            QVERIFY(viewport);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        }
        // Drops the focus before grabbing, so no caret shows. "picker-bottom", for example, is
        // compared with puzzle-picker-bottom.png.
        pixels::compareWithReference(form_, QStringLiteral("puzzle-") + state);
    }
};

QTEST_MAIN(PuzzlePixelsTest)
#include "tst_puzzlepixels.moc"
