#pragma once
// "Записать как" by the name's ending: our file, or the crossword turned into
// the file gridtool export, html or pdf would write, the open file unchanged.

#include "crossword/crossword.h"
#include "files/fileerror.h"

#include <QString>

#include <optional>

namespace gridmake {

enum class ForeignKind { Ipuz, WebPage, Worksheet };

// By the ending (.ipuz, .html or .htm, .pdf, in any case); nothing for any other
// name, which is our file.
std::optional<ForeignKind> foreignKindOf(const QString &path);

// Writes `crossword` as `kind`, titled `title`.
// Needs a QGuiApplication (the worksheet's fonts).
[[nodiscard]] std::optional<crossword::FileError> writeAs(ForeignKind kind, const QString &path,
                                                          const crossword::Crossword &crossword, const QString &title);

} // namespace gridmake
