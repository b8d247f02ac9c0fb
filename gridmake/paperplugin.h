/*
 * Declares the Qt plugin through which the editor reaches its previews and workbook writer by way
 * of the EditorPaper interface.
 */
#pragma once
// The module that holds the editor's printing and its Excel workbooks.

#include "editorpaper.h"

#include <QObject>

namespace gridmake {

// QObject must stay the first base, as moc requires. Q_INTERFACES lets qobject_cast find
// EditorPaper in the loaded object.
class PaperPlugin : public QObject, public EditorPaper {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GRIDMAKE_EDITORPAPER_IID)
    Q_INTERFACES(gridmake::EditorPaper)

public:
    QDialog *worksheetPreview(const crossword::Crossword &crossword, const QString &title, QWidget *parent) override;
    QDialog *sheetPreview(const sheets::A4Page &paper, sheets::DrawPages draw, const QString &title,
                          QWidget *parent) override;
    // An empty result means the workbook was written.
    std::optional<crossword::FileError> writeReportWorkbook(const QString &path,
                                                            const classresults::ResultsReport &report) override;
};

} // namespace gridmake
