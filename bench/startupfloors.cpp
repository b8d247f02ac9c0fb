// The floors, linked with Qt alone: `bare`, an empty QWidget of the size of the
// grid windows; `text`, the text floor, which adds one QLabel, so that it pays for
// the fonts as every window with text does; `labels` and `lineedits`, which add 920
// plain Qt widgets of one kind at the cells' places, the floor of a window that
// gives each box a widget of its own.

#include "firstpaint.h"

#include "crossword/grid.h"
#include "crossword/twips.h"
#include "crossword/windowlayout.h"

#include <QLabel>
#include <QLineEdit>

namespace {

std::unique_ptr<QWidget> textWindow()
{
    std::unique_ptr<QWidget> window = bench::emptyWindow();
    new QLabel(QStringLiteral("кроссворд"), window.get());
    return window;
}

// A letter widget and a number widget for every cell, placed as the solver places them.
template <typename Control>
std::unique_ptr<QWidget> cellsWindow()
{
    std::unique_ptr<QWidget> window = bench::emptyWindow();
    const crossword::GridLayout &grid = crossword::SOLVER_GRID;
    for (const crossword::CellPosition &at : crossword::placeGrid(crossword::FIRST_CELL, grid.columnPitch)) {
        (new Control(window.get()))
            ->setGeometry(crossword::twipsToPixelRect(at.left, at.top, crossword::LETTER_BOX_WIDTH,
                                                      crossword::LETTER_BOX_HEIGHT));
        (new Control(window.get()))
            ->setGeometry(crossword::twipsToPixelRect(at.left, at.top, grid.numberWidth, grid.numberHeight));
    }
    return window;
}

std::unique_ptr<QWidget> floorWindow(const QString &name)
{
    if (name == QLatin1String("bare"))
        return bench::emptyWindow();
    if (name == QLatin1String("text"))
        return textWindow();
    if (name == QLatin1String("labels"))
        return cellsWindow<QLabel>();
    if (name == QLatin1String("lineedits"))
        return cellsWindow<QLineEdit>();
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::runToFirstPaint(argc, argv, "bare|text|labels|lineedits",
                                  [](const QString &name, const bench::BenchFolder &) {
                                      std::unique_ptr<QWidget> window = floorWindow(name);
                                      if (window)
                                          window->show();
                                      return window;
                                  });
}
