#pragma once
// The clue text as two numbered lists: the lines under "По горизонтали" and
// under "По вертикали", each "N. clue". Other crossword programs keep clues
// this way, one list per direction.

#include <QList>
#include <QString>
#include <QStringList>

namespace crossword {

struct NumberedClue {
    QString number; // empty for a clue that has none
    QString text;
    friend bool operator==(const NumberedClue &, const NumberedClue &) = default;
};

struct ClueLists {
    QList<NumberedClue> across;
    QList<NumberedClue> down;
    friend bool operator==(const ClueLists &, const ClueLists &) = default;
};

// The numbered lines found under each heading; a heading is the direction's
// name alone on its line, in any case, with or without a colon. Lines of any
// other shape are passed over.
ClueLists splitClueText(QStringView clueText);

// The lines of a clue text: the heading of each list that has clues, with a
// colon, then its "N. clue" lines; a blank line between the two lists.
QStringList clueLines(const ClueLists &lists);

// True when `clueText` is exactly what its lists give back (trailing line ends
// apart), so that the lists alone lose nothing of it.
bool isPlainClueText(QStringView clueText);

// `lines` joined by CR LF, the line ends of the clue text.
QString joinedClueText(const QStringList &lines);

} // namespace crossword
