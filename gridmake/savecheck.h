#pragma once
// What the editor tells the teacher before a save writes: whatever the checks of
// a crossword find in it and the possible typos among its answers, each problem
// one line with its row and column.

#include "crossword/crossword.h"
#include "speller.h"

#include <QString>
#include <QStringList>

namespace gridmake {

struct SaveCheck {
    QStringList problems; // one line each, in cell order, those without a cell last
    QString spellingNote; // why the spelling was not checked; empty when it was
    QStringList unknownWords; // the answers neither the dictionary nor words.txt knows, each once

    bool foundNothing() const { return problems.isEmpty(); }
};

// Every problem the checks find in `crossword`, as it would be written into
// `folder`, and each answer that neither `speller` nor the teacher's words.txt
// in that folder knows, with the dictionary's suggestions; none for a crossword
// fit for the pupil.
SaveCheck problemsBeforeSave(const crossword::Crossword &crossword, crossword::Speller &speller, const QString &folder);

// The question that lists the problems (a short list), says why the spelling was
// not checked if it was not, and asks to save anyway.
QString saveDespiteProblemsQuestion(const SaveCheck &check);

} // namespace gridmake
