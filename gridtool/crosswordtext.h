#pragma once
// A crossword as the teacher reads it in a terminal, and as JSON for scripts.

#include "crossword/crossword.h"

#include <QByteArray>
#include <QString>

namespace gridtool {

// One compact JSON object and a line end: "cells", 460 [letter, number] pairs in
// cell order, and "clues", the clue text with its CR LF pairs, exactly as read.
QByteArray crosswordJson(const crossword::Crossword &crossword);

// The grid with row and column numbers (a letter per cell, "." for a cell
// without a letter, "?" for one whose letter is a blank or several signs), the
// numbered cells with their row and column, then the clue text with LF line ends.
QString crosswordText(const crossword::Crossword &crossword);

} // namespace gridtool
