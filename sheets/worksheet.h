#pragma once
// The printed worksheet: an A4 sheet headed by a line for the pupil's name, form
// and date and by the title, the crossword's letter cells as empty boxes with
// their numbers in the corners (only the rows and columns it uses, scaled to the
// page), on request the answers in alphabetical order as a word bank, and the
// clue text below, in two columns when one would not fit. Cells, clue size and
// columns are chosen so that the sheet fits one page where it can; a longer clue
// text goes on over further pages. The answer key is the same sheet with the
// letters filled in and its title marked.

#include "a4pdf.h"
#include "crossword/crossword.h"
#include "files/fileerror.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace sheets {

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

// The answers of the grid's words, each once, in alphabetical order.
QStringList wordBank(const crossword::CellTable &cells);

struct WorksheetOptions {
    QString title;
    bool answers = false;  // the key
    bool wordBank = false; // the answers listed for younger pupils
};

// A4 portrait with the sheet's margins and resolution, for a printer to be set
// to: text is laid out at the resolution, so that a printer's pages are the PDF's.
A4Page worksheetPaper();

// The sheet on `device` (a PDF writer or a printer set to worksheetPaper()).
void drawWorksheet(QPagedPaintDevice &device, QPainter &painter, const crossword::Crossword &crossword,
                   const WorksheetOptions &options);

// The sheet as PDF bytes. Needs a QGuiApplication (fonts).
QByteArray worksheetPdf(const crossword::Crossword &crossword, const WorksheetOptions &options);

// The sheet written atomically to `path`.
[[nodiscard]] std::optional<crossword::FileError> writeWorksheet(const QString &path, const crossword::Crossword &crossword,
                                                                 const WorksheetOptions &options);

} // namespace sheets
