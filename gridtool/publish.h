#pragma once
// Publishing a saved crossword: the copy into "Crs" and the new line of
// "list.txt" that the teacher would otherwise make by hand.

#include "problem.h"

#include "crossword/crossword.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace gridtool {

struct PublishRequest {
    QString file;   // the saved crossword, e.g. "crossword"; not read when `crossword` is given
    QString name;   // its name in the catalogue
    QString folder; // the catalogue folder holding "list.txt" and "Crs"
    bool replace = false; // allow overwriting an existing Crs/NAME
    // The crossword as an editor shows it, published as a save would write it,
    // so that publishing needs no file of the editor's written first.
    std::optional<crossword::Crossword> crossword = std::nullopt;
    // The folder whose words.txt holds the words the teacher accepted as known
    // («Добавить в мои слова»); those among the answers go into the catalogue's
    // words.txt too. None when empty.
    QString wordsFolder = {};
};

struct PublishOutcome {
    QString refusal;         // a Russian sentence; empty when published
    QList<Problem> warnings; // the crossword's problems and answer typos, published anyway
    bool listed = false;     // true when the name was added to "list.txt"
    QString spellingNote;    // why the spelling was not checked; empty when it was
    bool taken = false;      // refused only because the name is listed or its file is there

    bool published() const { return refusal.isEmpty(); }
};

// Reads `file` (or the bytes `crossword` would be saved as) as the solver would
// and refuses on any read error, a crossword without a letter or one that cannot be written, a name that is
// not plain or cannot be written into "list.txt", or a name already listed or
// already in "Crs" (unless `replace`). The list is changed under its lock, so
// that publications at once all get in. Nothing is written before every check
// has passed, the targets' included; then Crs/NAME and "list.txt" are each
// replaced atomically, "Crs" being created when missing. A name already listed
// is not listed again; success means the name is in the list as read back.
// The answers are spelled with the catalogue's words.txt once the lock is let go,
// the teacher's words of `wordsFolder` among them added to it first.
PublishOutcome publishCrossword(const PublishRequest &request);

// What is told of a publication, line by line, by gridtool add and the editor
// alike: the warnings, why the spelling was not checked, where the crossword
// went, and how many warnings there are to fix.
QStringList publishedLines(const PublishRequest &request, const PublishOutcome &outcome);

} // namespace gridtool
