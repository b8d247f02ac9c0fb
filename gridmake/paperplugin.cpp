/*
 * Forwards the calls of the EditorPaper interface to the preview dialogs and the workbook writer,
 * keeping no state between calls.
 */
#include "paperplugin.h"

#include "reportworkbook.h"
#include "sheetpreview.h"
#include "worksheetpreview.h"

namespace gridmake {

QDialog *PaperPlugin::worksheetPreview(const crossword::Crossword &crossword, const QString &title, QWidget *parent)
{
    return new WorksheetPreview(crossword, title, parent);
}

// The preview keeps draw and calls it for each paint request, so whatever it captures must stay
// valid as long as the dialog lives.
QDialog *PaperPlugin::sheetPreview(const sheets::A4Page &paper, sheets::DrawPages draw, const QString &title,
                                   QWidget *parent)
{
    return new SheetPreview(paper, std::move(draw), title, parent);
}

std::optional<crossword::FileError> PaperPlugin::writeReportWorkbook(const QString &path,
                                                                     const classresults::ResultsReport &report)
{
    return classresults::writeReportWorkbook(path, report);
}

} // namespace gridmake
