#pragma once
// The one program-wide value of the solver: the catalogue entry the student
// selected last in the chooser. Empty at start; the puzzle window reads it once.

#include <QString>

namespace gridplay {

extern QString chosenCrossword;

} // namespace gridplay
