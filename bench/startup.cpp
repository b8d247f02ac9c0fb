// Starts one window the way its program does and ends at the window's first
// paint, so that timing the whole process measures what a user waits for:
//   startupbench bare|text|editor|chooser|puzzle|labels|lineedits
// `bare` is the floor, an empty QWidget of the size of the grid windows; `text`,
// the text floor, adds one QLabel, so that it pays for the fonts as every window
// with text does; `labels` and `lineedits` add 920 plain Qt widgets of one kind at
// the cells' places, the floor of a window that gives each box a widget of its own.

#include "benchdata.h"

// Both programs have a form1.h: the folders say which is which.
#include "../gridmake/form1.h"
#include "../gridplay/appearance.h"
#include "../gridplay/chosencrossword.h"
#include "../gridplay/form1.h"
#include "../gridplay/form3.h"
#include "../gridplay/messenger.h"

#include "grid.h"
#include "twips.h"
#include "windowlayout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int CATALOGUE_SIZE = 100;
const QString PUZZLE_NAME = QStringLiteral("полный");

// The window's first paint event starts one painting pass over it and all its
// children; the exit is queued behind it, so that the pass and its flush finish.
// exit() rather than quit(), which would first close (and so delete) the window.
class QuitAfterFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!painted_ && event->type() == QEvent::Paint) {
            painted_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool painted_ = false;
};

class StderrMessenger final : public gridplay::Messenger {
public:
    void showError(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "startupbench: %s\n", qUtf8Printable(text));
    }    // Progress left by an earlier run must not change what is shown: start afresh.
    bool askToContinue(QWidget *) override { return false; }
};

std::unique_ptr<QWidget> emptyWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(crossword::twipsToPixels(crossword::WINDOW_WIDTH), crossword::twipsToPixels(crossword::WINDOW_HEIGHT));
    return window;
}

std::unique_ptr<QWidget> bareWindow()
{
    std::unique_ptr<QWidget> window = emptyWindow();
    window->show();
    return window;
}

std::unique_ptr<QWidget> textWindow()
{
    std::unique_ptr<QWidget> window = emptyWindow();
    new QLabel(QStringLiteral("кроссворд"), window.get());
    window->show();
    return window;
}

// A letter widget and a number widget for every cell, placed as the solver places them.
template <typename Control>
std::unique_ptr<QWidget> cellsWindow()
{
    std::unique_ptr<QWidget> window = emptyWindow();
    const crossword::GridLayout &grid = crossword::SOLVER_GRID;
    for (const crossword::CellPosition &at : crossword::placeGrid(crossword::FIRST_CELL, grid.columnPitch)) {
        (new Control(window.get()))
            ->setGeometry(crossword::twipsToPixelRect(at.left, at.top, crossword::LETTER_BOX_WIDTH,
                                                      crossword::LETTER_BOX_HEIGHT));
        (new Control(window.get()))
            ->setGeometry(crossword::twipsToPixelRect(at.left, at.top, grid.numberWidth, grid.numberHeight));
    }
    window->show();
    return window;
}

std::unique_ptr<QWidget> editorWindow()
{
    auto window = std::make_unique<gridmake::Form1>();
    window->show();
    return window;
}

std::unique_ptr<QWidget> chooserWindow(const bench::BenchFolder &folder, gridplay::Messenger &messenger)
{
    folder.writeCatalogue(bench::catalogueNames(CATALOGUE_SIZE));
    gridplay::installFonts();
    if (!gridplay::openChooser(messenger))
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form3"))
            return std::unique_ptr<QWidget>(window);
    }
    return nullptr;
}

std::unique_ptr<QWidget> puzzleWindow(const bench::BenchFolder &folder, gridplay::Messenger &messenger)
{
    folder.writeCrossword(PUZZLE_NAME, bench::fullCrossword(bench::PANE_CLUE_LINES));
    gridplay::installFonts();
    gridplay::chosenCrossword = PUZZLE_NAME;
    auto window = std::make_unique<gridplay::Form1>();
    if (auto error = window->load()) {
        messenger.showError(window.get(), error->message());
        return nullptr;
    }
    window->show();
    return window;
}

std::unique_ptr<QWidget> startWindow(const QString &name, const bench::BenchFolder &folder,
                                     gridplay::Messenger &messenger)
{
    if (name == QLatin1String("bare"))
        return bareWindow();
    if (name == QLatin1String("text"))
        return textWindow();
    if (name == QLatin1String("editor"))
        return editorWindow();
    if (name == QLatin1String("chooser"))
        return chooserWindow(folder, messenger);
    if (name == QLatin1String("puzzle"))
        return puzzleWindow(folder, messenger);
    if (name == QLatin1String("labels"))
        return cellsWindow<QLabel>();
    if (name == QLatin1String("lineedits"))
        return cellsWindow<QLineEdit>();
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: startupbench bare|text|editor|chooser|puzzle|labels|lineedits\n", stderr);
        return 2;
    }
    const bench::BenchFolder folder;
    StderrMessenger messenger;
    const std::unique_ptr<QWidget> window = startWindow(arguments.at(1), folder, messenger);
    if (!window) {
        std::fprintf(stderr, "startupbench: no window \"%s\"\n", qUtf8Printable(arguments.at(1)));
        return EXIT_FAILURE;
    }
    // On the window alone, so that the filter adds nothing to the events of its controls.
    QuitAfterFirstPaint quit;
    window->installEventFilter(&quit);
    return QApplication::exec();
}
