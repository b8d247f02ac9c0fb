#pragma once
// "Составить из списка слов": the clue pane's lines read as a word list ("ответ —
// вопрос" a line) and laid out by the core's layout engine.

#include "crossword/crossword.h"
#include "layout/layout.h"

#include <QString>

#include <optional>

namespace gridmake {

struct PaneLayout {
    // The laid-out grid with its numbered clue list, and below it, under the
    // heading «Не вошли в кроссворд:», every line refused or left out, as written,
    // so that nothing typed is lost; none when the pane holds no word, none could
    // be placed or the layout failed, so that the pane and the grid stay as they are.
    std::optional<crossword::Crossword> crossword;
    // What became of the lines (listreport.h), for one message; empty when every
    // line went into the grid as written.
    QString report;
};

// The pane read as a word list. After a layout it holds the clue list of the grid
// `cells`, maybe with the lines that did not go in below «Не вошли в кроссворд:»:
// then each clue line stands for its word, "answer — clue", so that mended lines
// are laid out again with the rest.
PaneLayout layOutPane(const QString &paneText, const crossword::CellTable &cells,
                      const crossword::LayoutSettings &settings);

} // namespace gridmake
