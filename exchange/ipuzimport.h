#pragma once
// A crossword taken from an ipuz file of another crossword program: plain JSON
// or wrapped as "ipuz({...})", version 1 or 2.

#include "crossword/crossword.h"
#include "files/result.h"

#include <QByteArray>
#include <QString>

namespace crossword {

// The crossword held by `bytes`, read from `path` (named in errors), to be saved
// under the file name `name`.
//
// Blocks, null and empty cells have no letter; letters are lower-cased; a grid
// smaller than 20 x 23 stands at the top left. A cell's number comes from
// "puzzle"; a word's first cell without one gets the number the usual rule
// gives it. The clue text holds the title (unless it is `name`, which the
// catalogue shows already), author, intro and notes, then the clue lists.
//
// Malformed JSON, a missing field or one of a wrong type, a grid larger than
// 20 x 23, a cell of several letters or a number of more than two characters is
// an error whose Russian reason names the field or the cell. A file of more JSON
// values than such a crossword can need is refused, with their count, before it
// is parsed; the bytes are let go once they are.
Result<Crossword> parseIpuz(QByteArray bytes, const QString &path, const QString &name);

Result<Crossword> readIpuz(const QString &path, const QString &name);

} // namespace crossword
