#pragma once
// "Составить из списка слов": the clue pane's lines read as a word list ("ответ —
// вопрос" a line) and laid out by the core's layout engine.

#include "crossword.h"
#include "layout.h"

#include <QString>

#include <optional>

namespace gridmake {

struct PaneLayout {
    // The laid-out grid with its numbered clue list; none when the pane holds no
    // word, none could be placed or the layout failed, so that the pane and the
    // grid stay as they are.
    std::optional<crossword::Crossword> crossword;
    // The refused lines and the words left out, for one message; empty when
    // every line made it into the grid.
    QString report;
};

PaneLayout layOutPane(const QString &paneText, const crossword::LayoutSettings &settings);

} // namespace gridmake
