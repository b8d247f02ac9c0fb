#pragma once
// Qt's print preview of one of the kit's sheets, drawn by the same code as the
// PDF files gridtool writes: printed on any printer the system has, or into a
// PDF file through the print dialog. Choices of the caller's (the worksheet or
// its key) stand in a row of their own above the preview's tool bar and redraw it.

#include "a4pdf.h"

#include <QPrintPreviewDialog>

class QHBoxLayout;
class QPrintPreviewWidget;

namespace gridmake {

class SheetPreview : public QPrintPreviewDialog {
    Q_OBJECT

public:
    // `draw` paints the pages onto the printer, set to `paper` first: its page and
    // its resolution, so that text breaks into the lines and pages of the PDF.
    // `title` is the window's, and the document's name until setDocumentName().
    SheetPreview(const sheets::A4Page &paper, sheets::DrawPages draw, const QString &title, QWidget *parent);

    // Puts `choice` into the row above the tool bar, after those put there before.
    void addChoice(QWidget *choice);
    // Draws the pages again, after a choice changed.
    void redraw();
    QPrintPreviewWidget *pages() const;

    // The PDF's title and the file name the print dialog offers for it, less the
    // characters FAT sticks and Windows shares refuse in a name (a colon among them).
    void setDocumentName(const QString &name);

private:
    sheets::DrawPages draw_;
    QHBoxLayout *choices_ = nullptr; // made with the first choice
};

} // namespace gridmake
