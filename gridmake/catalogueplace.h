#pragma once
// Where a catalogue typed into the publishing dialog is: a path as written, "~/"
// the home folder; a bare name such as «5б» beside the catalogue published to
// last, where a teacher's classes stand side by side, or in the home folder the
// first time.

#include <QString>

namespace gridmake {

// The cleaned absolute path; empty when nothing but blanks was typed.
QString cataloguePlace(const QString &typed, const QString &lastCatalogue, const QString &home);

} // namespace gridmake
