// Makes the README's and the metainfo's pictures of the real windows: runs the
// chooser, the puzzle and the editor on a sample crossword, clicking and typing as
// a student and a teacher would, and saves each window as grab() draws it.
//   screenshots OUTPUT_FOLDER CATALOGUE_FOLDER
// The catalogue folder holds "list.txt" and "Crs"; its first entry is the one shown.

#include "appearance.h"
#include "catalogue/catalogue.h"
#include "cellgrid.h"
#include "chosencrossword.h"
#include "crossword/crosswordfile.h"
#include "editordialogs.h"
#include "gridmake/editorwindow.h"
#include "installedfamily.h"
#include "chooserwindow.h"
#include "messenger.h"
#include "crossword/wordruns.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(why));
    std::exit(EXIT_FAILURE);
}

// A message box would wait for a person: any message means the pictures are wrong.
class FailingMessenger final : public gridplay::Messenger {
public:
    void showError(QWidget *, const QString &text) override { giveUp(text); }    // Progress left by an earlier run must not change what is shown: start afresh.
    bool askToContinue(QWidget *) override { return false; }
};

class DiscardingDialogs final : public gridmake::EditorDialogs {
public:
    void showError(QWidget *, const QString &message) override { giveUp(message); }
    void showNote(QWidget *, const QString &text) override { giveUp(text); }
    CloseAnswer askSaveBeforeClose(QWidget *, const QString &) override { return CloseAnswer::Discard; }
    SaveAnswer askSaveDespiteProblems(QWidget *, const QString &problems, bool) override { giveUp(problems); }
    bool askReplaceGrid(QWidget *) override { return true; }
    QString askOpenPath(QWidget *) override { giveUp(QStringLiteral("no file to open")); }
    QString askSavePath(QWidget *) override { giveUp(QStringLiteral("no file to save")); }
    QString askCatalogueFolder(QWidget *, const QString &) override { giveUp(QStringLiteral("no catalogue")); }
    std::optional<gridmake::PublishTarget> askPublishTarget(QWidget *, const gridmake::PublishTarget &) override
    {
        giveUp(QStringLiteral("no catalogue"));
    }
    bool askCreateCatalogue(QWidget *, const QString &folder) override { giveUp(folder); }
    bool askReplacePublished(QWidget *, const QString &question) override { giveUp(question); }
    QString askSpreadsheetPath(QWidget *, const QString &) override { giveUp(QStringLiteral("no spreadsheet")); }
    gridmake::ClassSettingsAnswer askClassSettings(QWidget *, const QString &folder,
                                                   const classresults::ClassSettings &) override
    {
        giveUp(folder);
    }
};

QWidget *shownWindow(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            if (!QTest::qWaitForWindowExposed(widget))
                giveUp(name + QStringLiteral(" is not drawn"));
            return widget;
        }
    }
    giveUp(QStringLiteral("no window ") + name);
}

template <typename Widget = QWidget>
Widget *control(QWidget *window, const QString &name)
{
    auto *widget = window->findChild<Widget *>(name);
    if (!widget)
        giveUp(QStringLiteral("no control ") + name);
    return widget;
}

void save(QWidget *window, const QDir &output, const QString &fileName)
{
    QApplication::processEvents();
    if (!window->grab().save(output.filePath(fileName)))
        giveUp(QStringLiteral("cannot write ") + output.filePath(fileName));
}

// A click where the student's mouse would land, through the window.
void click(QWidget *window, QPoint at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void click(QWidget *window, QWidget *target)
{
    click(window, target->mapTo(window, target->rect().center()));
}

// The middle of a box of cell i.
QPoint boxCentre(QWidget *window, int i, gridwidgets::Box box)
{
    return control<gridwidgets::CellGrid>(window, QStringLiteral("Grid"))
        ->boxRect({static_cast<crossword::CellIndex>(i), box})
        .center();
}

QPushButton *pickerButton(QWidget *puzzle, const QString &letter)
{
    for (auto *button : control(puzzle, QStringLiteral("letterPicker"))->findChildren<QPushButton *>()) {
        if (button->text() == letter)
            return button;
    }
    return nullptr;
}

// Fills cell i through the letter picker; a letter the picker lacks leaves it empty.
void fillCell(QWidget *puzzle, int i, const QString &letter)
{
    click(puzzle, boxCentre(puzzle, i, gridwidgets::Box::Letter));
    QPushButton *button = pickerButton(puzzle, letter);
    click(puzzle, button ? button : pickerButton(puzzle, QStringLiteral("закрыть")));
}

// A letter of the picker other than `answer`, for the cells the student gets wrong.
QString wrongLetter(const QString &answer)
{
    return answer == QStringLiteral("о") ? QStringLiteral("а") : QStringLiteral("о");
}

QList<int> letterCells(const crossword::Crossword &crossword)
{
    QList<int> cells;
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        if (!crossword.cells.cell(static_cast<crossword::CellIndex>(i)).letter.trimmed().isEmpty())
            cells << i;
    }
    return cells;
}

// Keys with the text they carry, as a Russian keyboard layout sends them.
void type(QWidget *widget, const QString &text)
{
    for (QChar character : text) {
        const auto key = character == u'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

// Without a window manager nothing makes a window active, and the keys would go nowhere.
void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
        giveUp(window->objectName() + QStringLiteral(" is not drawn"));
}

// The word that starts at the first letter cell: across or down, whichever it is.
QString firstWord(const crossword::Crossword &answers)
{
    const QList<crossword::WordRun> runs = crossword::findWordRuns(answers.cells);
    if (runs.isEmpty())
        giveUp(QStringLiteral("no word in the crossword"));
    return runs.first().word;
}

// What a student first sees, the chooser as it opens and the puzzle as it loads;
// then the first word typed from the keyboard but for its last letter, the puzzle
// half solved with the picker open, and after a check that found two wrong cells.
void solverShots(const QDir &output)
{
    FailingMessenger messenger;
    if (!gridplay::openChooser(messenger))
        giveUp(QStringLiteral("no chooser"));
    QWidget *chooser = shownWindow(QStringLiteral("ChooserWindow"));
    save(chooser, output, QStringLiteral("gridplay-chooser.png"));
    QTest::keyClick(control<QComboBox>(chooser, QStringLiteral("crosswordList")), Qt::Key_Down);
    QTest::mouseClick(control(chooser, QStringLiteral("nextButton")), Qt::LeftButton);

    QWidget *puzzle = shownWindow(QStringLiteral("PuzzleWindow"));
    save(puzzle, output, QStringLiteral("gridplay-puzzle-start.png"));
    crossword::Result<crossword::Crossword> answers = crossword::readCrossword(crossword::crosswordPath(gridplay::chosenCrossword));
    if (!answers)
        giveUp(answers.error().message());
    const QList<int> cells = letterCells(answers.value());

    // The keyboard's frame starts on the first letter cell; typing goes on along its word.
    showActive(puzzle);
    type(control(puzzle, QStringLiteral("Grid")), firstWord(answers.value()).chopped(1));
    save(puzzle, output, QStringLiteral("gridplay-keyboard.png"));
    auto answer = [&](int i) { return answers.value().cells.cell(static_cast<crossword::CellIndex>(i)).letter; };

    const qsizetype half = cells.size() / 2;
    for (qsizetype n = 0; n < half; ++n)
        fillCell(puzzle, cells[n], answer(cells[n]));
    click(puzzle, boxCentre(puzzle, int(cells[half]), gridwidgets::Box::Letter));
    save(puzzle, output, QStringLiteral("gridplay-puzzle.png"));
    click(puzzle, pickerButton(puzzle, answer(cells[half])));

    for (qsizetype n = half + 1; n < cells.size(); ++n) {
        const bool mistaken = n == half + 2 || n == cells.size() - 1;
        fillCell(puzzle, cells[n], mistaken ? wrongLetter(answer(cells[n])) : answer(cells[n]));
    }
    click(puzzle, control(puzzle, QStringLiteral("checkButton")));
    save(puzzle, output, QStringLiteral("gridplay-checked.png"));
    puzzle->close();
}

crossword::Crossword firstCrossword()
{
    crossword::Result<QStringList> names = crossword::readCatalogue(QLatin1String(crossword::CATALOGUE_FILE_NAME));
    if (!names || names.value().isEmpty())
        giveUp(QStringLiteral("no crossword in the catalogue"));
    crossword::Result<crossword::Crossword> first = crossword::readCrossword(crossword::crosswordPath(names.value().first()));
    if (!first)
        giveUp(first.error().message());
    return first.value();
}

// The editor as it starts, empty, then with the upper half of the same crossword
// typed in and its clues.
void editorShot(const QDir &output, const crossword::Crossword &crossword)
{
    gridmake::EditorWindow editor(std::make_unique<DiscardingDialogs>());
    showActive(&editor);
    save(&editor, output, QStringLiteral("gridmake-start.png"));
    for (int i = 0; i < crossword::CELL_COUNT / 2; ++i) {
        const crossword::Cell &cell = crossword.cells.cell(static_cast<crossword::CellIndex>(i));
        for (gridwidgets::Box box : {gridwidgets::Box::Letter, gridwidgets::Box::Number}) {
            click(&editor, boxCentre(&editor, i, box) + (box == gridwidgets::Box::Letter ? QPoint(8, 8) : QPoint()));
            type(QApplication::focusWidget(), box == gridwidgets::Box::Letter ? cell.letter : cell.number);
        }
    }
    type(control<QPlainTextEdit>(&editor, QStringLiteral("cluePane")), QString(crossword.clueText).remove(u'\r'));
    save(&editor, output, QStringLiteral("gridmake-editor.png"));
    editor.close();
}

// The editor after a word list was pasted into the clue pane and laid out with Ctrl+G.
void wordListShot(const QDir &output)
{
    QFile list(QStringLiteral("words/Лес.txt"));
    if (!list.open(QIODevice::ReadOnly))
        giveUp(QStringLiteral("no word list words/Лес.txt"));
    gridmake::EditorWindow editor(std::make_unique<DiscardingDialogs>());
    showActive(&editor);
    auto *pane = control<QPlainTextEdit>(&editor, QStringLiteral("cluePane"));
    QApplication::clipboard()->setText(QString::fromUtf8(list.readAll()));
    click(&editor, pane);
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(pane, Qt::Key_G, Qt::ControlModifier);
    save(&editor, output, QStringLiteral("gridmake-wordlist.png"));
    editor.close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        giveUp(QStringLiteral("usage: screenshots OUTPUT_FOLDER CATALOGUE_FOLDER"));
    const QDir output(QDir(arguments[1]).absolutePath());
    if (!QDir::setCurrent(arguments[2]))
        giveUp(QStringLiteral("no folder ") + arguments[2]);

    // The editor first, with gridmake's font set-up: the solver's is program-wide too.
    gridwidgets::installApplicationFont();
    editorShot(output, firstCrossword());
    wordListShot(output);
    gridplay::installFonts();
    solverShots(output);
    return EXIT_SUCCESS;
}
