#pragma once
// The printed worksheet: an A4 sheet with the crossword's letter cells as empty
// boxes big enough to write in, their numbers in the corners, and the clue text
// wrapped below, continued on further pages when long. The answer key is the
// same sheet with the letters filled in.

#include "crossword.h"
#include "fileerror.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace gridtool {

// The smallest block of rows and columns (0-based) that holds every letter cell.
struct GridBox {
    int firstRow = 0;
    int firstColumn = 0;
    int rows = 0;
    int columns = 0;
    friend bool operator==(const GridBox &, const GridBox &) = default;
};

// Nothing when no cell holds a letter.
std::optional<GridBox> letterBox(const crossword::CellTable &cells);

// The sheet as PDF bytes, headed by `title` (and "— ответы" on the key).
// Needs a QGuiApplication (fonts).
QByteArray worksheetPdf(const crossword::Crossword &crossword, const QString &title, bool answers);

// The sheet written atomically to `path`.
[[nodiscard]] std::optional<crossword::FileError> writeWorksheet(const QString &path, const crossword::Crossword &crossword,
                                                                 const QString &title, bool answers);

} // namespace gridtool
