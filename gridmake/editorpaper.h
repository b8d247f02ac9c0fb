#pragma once
// What the editor prints and saves for Excel, behind an interface: Qt
// PrintSupport and libxlsxwriter (with libcrypto and libminizip) cost the start
// of every run their binding, so they live in a module loaded on first use.

#include "a4pdf.h"
#include "crossword/crossword.h"
#include "files/fileerror.h"
#include "resultsreport.h"

#include <QString>
#include <QtPlugin>

#include <optional>
#include <variant>

class QDialog;
class QWidget;

namespace gridmake {

class EditorPaper {
public:
    virtual ~EditorPaper() = default;

    // The «Печать…» preview of `crossword` (a copy), or of its key; owned by `parent`, not shown.
    virtual QDialog *worksheetPreview(const crossword::Crossword &crossword, const QString &title, QWidget *parent) = 0;
    // A preview of pages that `draw` paints, set to `paper`; owned by `parent`, not shown.
    virtual QDialog *sheetPreview(const sheets::A4Page &paper, sheets::DrawPages draw, const QString &title,
                                  QWidget *parent) = 0;
    [[nodiscard]] virtual std::optional<crossword::FileError>
    writeReportWorkbook(const QString &path, const classresults::ResultsReport &report) = 0;
};

// The module, loaded once a run: a plugin linked into the program if there is
// one, else the module file beside the program or in the programs' library
// folder. The error names the file and why it could not be loaded.
std::variant<EditorPaper *, crossword::FileError> editorPaper();

// The same from `folders` only, in order; the file is kept loaded once found.
std::variant<EditorPaper *, crossword::FileError> loadEditorPaper(const QStringList &folders);

} // namespace gridmake

#define GRIDMAKE_EDITORPAPER_IID "org.example.crosswordkit.EditorPaper/1"
Q_DECLARE_INTERFACE(gridmake::EditorPaper, GRIDMAKE_EDITORPAPER_IID)
