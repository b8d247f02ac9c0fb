#pragma once
// The commands that turn a crossword (their first argument) into another file
// (their second): a sheet, a web page, an ipuz file.

#include "command.h"

#include "crossword/crossword.h"

#include <optional>

namespace gridtool {

// The crossword to turn into the output, or nothing when the output names the
// crossword itself or the crossword cannot be read; the reason is then told on
// stderr, after `notWritten` ("Лист не записан") where the output is the input.
std::optional<crossword::Crossword> crosswordToConvert(const Invocation &invocation, const QString &notWritten);

// The output's title: --title when given, else the crossword's file name.
QString titleOf(const Invocation &invocation);

} // namespace gridtool
