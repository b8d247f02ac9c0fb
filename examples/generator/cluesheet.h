#pragma once
// The clue text of a sample crossword, as the solver's clue pane shows it:
//
//   По горизонтали:
//   1. Домашнее животное, ловит мышей.
//   ...
//
//   По вертикали:
//   2. ...
//
// Lines are joined by CR LF and the last has none: the crossword writer adds it.

#include "wordruns.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace crossword::examples {

struct NumberedClue {
    int number;
    QString text;
};

// "По горизонтали:" or "По вертикали:".
QString headingOf(Direction direction);

QString formatClueSheet(const QList<NumberedClue> &across, const QList<NumberedClue> &down);

// The clue numbers listed under each heading, in the order they stand.
struct ClueNumbers {
    QList<int> across;
    QList<int> down;
};

// Reads a clue text back. A line that is neither blank, a heading nor "N. text"
// under a heading, and a lone CR or LF, are added to `problems`.
ClueNumbers readClueSheet(const QString &clueText, QStringList &problems);

// About how many lines of the clue pane the text fills once long lines wrap.
int paneLinesFilled(const QString &clueText);

// What the clue pane (5775 x 10215 twips, Times New Roman 12 pt) shows without
// scrolling, as seen at 96 dpi: 35 lines of about 50 characters, less a little for
// lines that wrap before a long word.
inline constexpr int CLUE_PANE_LINES = 35;
inline constexpr int CLUE_PANE_LINE_LENGTH = 48;

} // namespace crossword::examples
