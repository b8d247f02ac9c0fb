#pragma once
// "Составить из списка слов": the clue pane's lines read as a word list ("ответ —
// вопрос" a line) and laid out by the core's layout engine.

#include "crossword.h"
#include "layout.h"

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

PaneLayout layOutPane(const QString &paneText, const crossword::LayoutSettings &settings);

} // namespace gridmake
