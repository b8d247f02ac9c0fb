#pragma once
// An A4 sheet as the kit prints it: the page, its margins, the resolution and the
// title set once, the pages drawn by the caller onto any paged device, so that a
// printer gets the same drawing as the PDF file.

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace sheets {

struct A4Page {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal marginMillimetres = 0;
    int dotsPerInch = 0;
    QString title;
};

using DrawPages = std::function<void(QPagedPaintDevice &, QPainter &)>;

// A4 in the page's orientation, with its margins.
QPageLayout a4Layout(const A4Page &page);

// Needs a QGuiApplication when `draw` paints text (fonts).
QByteArray a4Pdf(const A4Page &page, const DrawPages &draw);

// A length on `device`, which may be a PDF writer or a printer of any resolution.
qreal millimetres(const QPaintDevice &device, qreal length);

} // namespace sheets
