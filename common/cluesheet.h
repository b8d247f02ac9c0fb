#pragma once
// The clue text of a crossword a program lays out, as the solver's clue pane shows it:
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

namespace crossword {

struct NumberedClue {
    int number;
    QString text;
};

inline const QString CLUE_LINE_BREAK = QStringLiteral("\r\n");

// "По горизонтали:" or "По вертикали:".
QString headingOf(Direction direction);

QString formatClueSheet(const QList<NumberedClue> &across, const QList<NumberedClue> &down);

} // namespace crossword
