#include "sheetpreview.h"

#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace gridmake {

SheetPreview::SheetPreview(const QPageLayout &layout, sheets::DrawPages draw, const QString &title, QWidget *parent)
    : QPrintPreviewDialog(parent), draw_(std::move(draw))
{
    setWindowTitle(title);
    resize(900, 850); // the tool bar whole, the print button in it, and a page large enough to read
    printer()->setPageLayout(layout);
    printer()->setDocName(title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *printer) {
        QPainter painter(printer);
        draw_(*printer, painter);
    });
}

void SheetPreview::addChoice(QWidget *choice)
{
    if (auto *tools = findChild<QToolBar *>()) {
        QAction *first = tools->actions().value(0);
        tools->insertWidget(first, choice);
        tools->insertSeparator(first);
    }
}

void SheetPreview::redraw()
{
    pages()->updatePreview();
}

QPrintPreviewWidget *SheetPreview::pages() const
{
    return findChild<QPrintPreviewWidget *>();
}

} // namespace gridmake
