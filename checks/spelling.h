#pragma once
// Possible typos: the words of a grid, and those of its clue text, that neither
// the Russian dictionary nor the teacher's own list knows. A speller without its
// dictionary finds none; its unavailableReason() tells the teacher why.

#include "speller.h"

#include "celltable.h"
#include "wordruns.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace crossword {

struct PossibleTypo {
    QString word;               // as the grid or the clue text has it
    QStringList suggestions;    // up to three
    std::optional<WordRun> run; // a word of the grid: its number, direction and first cell
    int clueLine = 0;           // a word of the clue text: its line, from 1; 0 otherwise

    // A Russian phrase without a final full stop, the place apart from the cell:
    // "слово 1 по горизонтали «медвед» — возможно, опечатка; в словаре есть: медведь, медоед, медведка".
    QString text() const;

    friend bool operator==(const PossibleTypo &, const PossibleTypo &) = default;
};

// One answer, checked in lower case, a capitalised name passing too since the grid
// has no capitals; nothing when it is known. An answer with anything but Russian
// letters other than «ё» is not looked up: the letter picker cannot enter it, and
// the teacher's checks already say so.
std::optional<PossibleTypo> misspelledAnswer(const QString &answer, Speller &speller);

// The grid's words in the order of findWordRuns, each checked as an answer.
QList<PossibleTypo> misspelledAnswers(const CellTable &cells, Speller &speller);

// The Russian words of a clue text (letters, maybe joined by hyphens, two or more
// of them), checked as written; each word once, at its first line. Words with
// other letters, and endings written after a figure ("5-й"), are not looked up.
QList<PossibleTypo> misspelledClueWords(const QString &clueText, Speller &speller);

// "Орфография не проверена: …." when the speller has no dictionary; empty otherwise.
QString spellingNote(const Speller &speller);

} // namespace crossword
