#pragma once
// The usual shape of a clue text: the heading "По горизонтали:" with one line
// "N. clue" per word across, a blank line, then "По вертикали:" and the words
// down the same way; an English crossword's headings are "Across:" and "Down:".
// Read back from whatever a teacher typed in that shape, under either pair, so
// that numbering and exchange can keep each clue with its word.

#include "crossword/gridstep.h"
#include "crossword/pickeralphabet.h"

#include <QList>
#include <QString>

#include <optional>

namespace crossword {

struct Clue {
    int number = 0; // 0: a line under a heading that gave no number
    QString text; // without its number; lines that continued it joined by "\r\n"
    friend bool operator==(const Clue &, const Clue &) = default;
};

struct ClueList {
    QString preamble;   // whatever stood before the first heading, line breaks as CR LF
    QList<Clue> across; // in the order written
    QList<Clue> down;
    QList<Clue> orphans; // clues kept for words that are gone, listed last under their own heading
    Alphabet headings = Alphabet::Russian; // the language of the headings: as read, to be written
    friend bool operator==(const ClueList &, const ClueList &) = default;
};

// A line that starts a clue: its number of 1 to 4 digits, then "." or ")" (or
// nothing), blanks allowed around each, then the clue's text.
struct ClueLine {
    int number = 0;
    QString text;        // without the blanks around it
    bool strict = false; // exactly "N. text": no blank but the one after the point, the text not empty
};

// The clue `line` starts (a line without its line end), or nothing when it does
// not start with a number.
std::optional<ClueLine> readClueLine(const QString &line);

// The list in `text` (line breaks CR LF, LF or CR), or nothing when the text has
// neither heading; its headings' language is that of the first heading. A heading
// of either pair is recognised in any case, with or without its colon;
// a clue line is one readClueLine reads. A line that is neither continues the
// clue above it; blank lines end nothing and are dropped.
std::optional<ClueList> parseClueList(const QString &text);

// The text of `list`, lines ended by CR LF; "N. " alone for a clue still empty.
// What parseClueList reads back as the same list.
QString formatClueList(const ClueList &list);

// True for a heading as parseClueList recognises it: across, down, or the clues of words gone.
bool isClueHeading(QStringView line);

QString acrossHeading(Alphabet language = Alphabet::Russian); // "По горизонтали:" or "Across:"
QString downHeading(Alphabet language = Alphabet::Russian);   // "По вертикали:" or "Down:"

// The direction whose heading, of either pair, `line` is exactly; none otherwise.
std::optional<Direction> headingDirection(QStringView line);

} // namespace crossword
