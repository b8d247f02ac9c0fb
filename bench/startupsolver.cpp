// gridplay's windows, linked as gridplay is: `chooser`, ChooserWindow through openChooser
// on a catalogue of 100 names; `puzzle`, PuzzleWindow loaded with the sample crossword
// «Школа»; `puzzle-460`, PuzzleWindow loaded with a crossword whose 460 cells all hold a
// letter and a number.

#include "benchdata.h"
#include "firstpaint.h"

#include "appearance.h"
#include "chosencrossword.h"
#include "puzzlewindow.h"
#include "chooserwindow.h"
#include "messenger.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int CATALOGUE_SIZE = 100;
const QString PUZZLE_NAME = QStringLiteral("кроссворд");

class StderrMessenger final : public gridplay::Messenger {
public:
    void showError(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "startupsolver: %s\n", qUtf8Printable(text));
    }
    // Progress left by an earlier run must not change what is shown: start afresh.
    bool askToContinue(QWidget *) override { return false; }
};

std::unique_ptr<QWidget> chooserWindow(const bench::BenchFolder &folder, gridplay::Messenger &messenger)
{
    folder.writeCatalogue(bench::catalogueNames(CATALOGUE_SIZE));
    gridplay::installFonts();
    if (!gridplay::openChooser(messenger))
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("ChooserWindow"))
            return std::unique_ptr<QWidget>(window);
    }
    return nullptr;
}

std::unique_ptr<QWidget> puzzleWindow(const bench::BenchFolder &folder, const crossword::Crossword &crossword,
                                     gridplay::Messenger &messenger)
{
    folder.writeCrossword(PUZZLE_NAME, crossword);
    gridplay::installFonts();
    gridplay::chosenCrossword = PUZZLE_NAME;
    auto window = std::make_unique<gridplay::PuzzleWindow>();
    if (auto error = window->load()) {
        messenger.showError(window.get(), error->message());
        return nullptr;
    }
    window->show();
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    StderrMessenger messenger;
    return bench::runToFirstPaint(
        argc, argv, "chooser|puzzle|puzzle-460",
        [&](const QString &name, const bench::BenchFolder &folder) -> std::unique_ptr<QWidget> {
            if (name == QLatin1String("chooser"))
                return chooserWindow(folder, messenger);
            if (name == QLatin1String("puzzle"))
                return puzzleWindow(folder, bench::readSample(QStringLiteral(SAMPLE_CROSSWORD)), messenger);
            if (name == QLatin1String("puzzle-460"))
                return puzzleWindow(folder, bench::fullCrossword(bench::PANE_CLUE_LINES), messenger);
            return nullptr;
        });
}
