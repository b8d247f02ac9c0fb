#pragma once
// Possible typos: the words of a grid, and those of its clue text, that neither
// the dictionary of their alphabet nor the teacher's own list knows. A speller
// without that dictionary finds none; its unavailableReason() tells the teacher why.

#include "speller.h"

#include "crossword/celltable.h"
#include "layout/wordlist.h"
#include "crossword/wordruns.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace crossword {

struct PossibleTypo {
    QString word;               // as the grid, the list or the clue text has it
    QStringList suggestions;    // up to three; none for a name, or none close
    std::optional<WordRun> run; // a word of the grid: its number, direction and first cell
    int clueLine = 0;           // a word of the clue text: its line, from 1; 0 otherwise
    bool sought = true;         // suggestions were looked for

    // A Russian phrase without a final full stop, the place apart from the cell:
    // "слово 1 по горизонтали «медвед» — возможно, опечатка; в словаре есть: медведь, медоед, медведка",
    // or without suggestions "«Гвидон» — нет в словаре — если это имя или термин, добавьте его в words.txt",
    // or, none sought, "«медвед» — нет в словаре".
    QString text() const;

    friend bool operator==(const PossibleTypo &, const PossibleTypo &) = default;
};

// One answer as written, checked in lower case and capitalised (hunspell knows
// «Пушкин» only so); nothing when it is known, or when it splits into known
// words of three letters or more, as the kit joins «Царевна-Лебедь» into
// «царевналебедь» for the grid. Suggestions are offered for a word
// written in lower case only: one with a capital is most likely a name. An answer
// with anything but the letters of one picker (in any case, «ё» too) is not looked
// up: the letter picker cannot enter it, and the teacher's checks already say so.
std::optional<PossibleTypo> misspelledAnswer(const QString &answer, Speller &speller);

// The answer of a list's line, looked up by the words it was written as
// («Царевна», «Лебедь» for «Царевна-Лебедь»), never as the joined word.
QList<PossibleTypo> misspelledListedWord(const ListedWord &word, Speller &speller);

// The grid's words in the order of findWordRuns, each checked as an answer.
QList<PossibleTypo> misspelledAnswers(const CellTable &cells, Speller &speller);

// The Russian words of a clue text (letters, maybe joined by hyphens, two or more
// of them), checked as written; each word once, at its first line. A capitalised
// word inside a sentence is a name: no suggestions for it. Words with other
// letters, and endings written after a figure ("5-й"), are not looked up.
QList<PossibleTypo> misspelledClueWords(const QString &clueText, Speller &speller);

// The same, suggestions looked for only while `suggestionsLeft` (counted down by
// each word that is no name) lasts: each search costs about as much as looking
// up a thousand words.
QList<PossibleTypo> misspelledClueWords(const QString &clueText, Speller &speller, qsizetype &suggestionsLeft);

// "Орфография не проверена: …." when the speller has no dictionary of `alphabet`;
// empty otherwise.
QString spellingNote(Speller &speller, Alphabet alphabet);

} // namespace crossword
