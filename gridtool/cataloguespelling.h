#pragma once
// The spelling of a catalogue's crosswords as gridtool check reports it: possible
// typos in the answers are problems; unknown words of the clue texts are hints,
// since clues hold names and rare words more often. The dictionary is opened and
// the teacher's "words.txt" read once for the whole catalogue.

#include "problem.h"

#include "crossword/crossword.h"
#include "speller.h"

#include <QList>
#include <QSet>
#include <QString>

namespace gridtool {

class CatalogueSpelling {
public:
    // The teacher's list is `folder`/words.txt; clue texts are checked only when
    // `clues` is set.
    CatalogueSpelling(const QString &folder, bool clues);

    // The problem of an unreadable words.txt, if any.
    const QList<Problem> &listProblems() const { return listProblems_; }

    // Possible typos in the answers of `crossword`, listed as `name`.
    QList<Problem> answerProblems(const crossword::Crossword &crossword, const QString &name);

    // The clues of `crossword` that give their answers away, at the words' first cells.
    QList<Problem> giveaways(const crossword::Crossword &crossword, const QString &name);

    // Unknown words of its clue text; none unless clue texts are checked. Corrections
    // are looked for the first CLUE_SUGGESTIONS of them in the catalogue that are no
    // names, since each search costs about as much as looking up a thousand words:
    // answers, which the pupil must type, always get theirs.
    QList<Problem> clueHints(const crossword::Crossword &crossword, const QString &name);

    // Said below the hints once corrections were looked for no more; empty before.
    QString unsoughtNote() const;

    static constexpr qsizetype CLUE_SUGGESTIONS = 50;

    bool checksClues() const { return clues_; }

    // crossword::spellingNote() of its speller for each alphabet of the crosswords
    // checked so far (Russian before any), one line each.
    QString uncheckedNote();

private:
    crossword::Speller speller_;
    QSet<crossword::Alphabet> alphabets_;
    bool clues_;
    QList<Problem> listProblems_;
    qsizetype suggestionsLeft_ = CLUE_SUGGESTIONS;
    int unsought_ = 0; // hints without the corrections looked for
};

} // namespace gridtool
