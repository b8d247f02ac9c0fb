#include "sheetpreview.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

namespace gridmake {

SheetPreview::SheetPreview(const sheets::A4Page &paper, sheets::DrawPages draw, const QString &title, QWidget *parent)
    : QPrintPreviewDialog(parent), draw_(std::move(draw))
{
    setWindowTitle(title);
    resize(900, 850); // the tool bar whole, the print button in it, and a page large enough to read
    printer()->setPageLayout(sheets::a4Layout(paper));
    printer()->setResolution(paper.dotsPerInch);
    setDocumentName(title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *printer) {
        QPainter painter(printer);
        draw_(*printer, painter);
    });
}

void SheetPreview::setDocumentName(const QString &name)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    printer()->setDocName(QString(name).replace(refused, QStringLiteral(" ")).simplified());
}

// In the tool bar, the choices would push Qt's own tools, the print button
// last, behind its «››» at the dialog's width.
void SheetPreview::addChoice(QWidget *choice)
{
    if (!choices_) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("choices"));
        choices_ = new QHBoxLayout(row);
        choices_->setContentsMargins(6, 6, 6, 0);
        choices_->setSpacing(12);
        choices_->addStretch();
        if (auto *rows = qobject_cast<QBoxLayout *>(layout()))
            rows->insertWidget(0, row);
    }
    choices_->insertWidget(choices_->count() - 1, choice);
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
