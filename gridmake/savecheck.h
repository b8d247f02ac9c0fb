#pragma once
// What the editor tells the teacher before a save writes: whatever the checks of
// a crossword find in it, each problem one line with its row and column.

#include "crossword.h"

#include <QStringList>

namespace gridmake {

// Every problem the checks find in `crossword`, as it would be written, one
// line each in cell order; none for a crossword fit for the pupil.
QStringList problemsBeforeSave(const crossword::Crossword &crossword);

// The question that lists `problems` (a short list) and asks to save anyway.
QString saveDespiteProblemsQuestion(const QStringList &problems);

} // namespace gridmake
