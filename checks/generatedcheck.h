#pragma once
// What a crossword a program writes (the sample catalogue, a laid-out word list)
// must be beyond the teacher's checks:
//  - every word's number is the one the reading-order rule gives (wordruns.h);
//  - every number of a word across stands under "По горизонтали:" ("Across:"),
//    every number of a word down under "По вертикали:" ("Down:"), once each and in
//    ascending order, and no other; every other line of the clue text is blank.
// And, for the sample catalogue, whether the clue text fits the clue pane.

#include "crosswordproblem.h"

#include "crossword/crossword.h"

#include <QList>

namespace crossword {

// The teacher's checks (crosswordcheck.h), then the numbers, then the clue text.
QList<CrosswordProblem> checkGeneratedCrossword(const Crossword &crossword);

// What the clue pane (5775 x 10215 twips, Times New Roman 12 pt) shows without
// scrolling, as seen at 96 dpi: 35 lines of about 50 characters, less a little for
// lines that wrap before a long word.
inline constexpr int CLUE_PANE_LINES = 35;
inline constexpr int CLUE_PANE_LINE_LENGTH = 48;

// About how many lines of the clue pane the text fills once long lines wrap.
int paneLinesFilled(const QString &clueText);

// A CluesOverflowPane problem when the text fills more than CLUE_PANE_LINES.
QList<CrosswordProblem> checkCluePaneFit(const QString &clueText);

} // namespace crossword
