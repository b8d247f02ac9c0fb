/*
 * Turns a page description and a drawing callback into the bytes of a PDF, built in memory.
 */
#include "a4pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace sheets {

QPageLayout a4Layout(const A4Page &page)
{
    const qreal margin = page.marginMillimetres;
    return QPageLayout(QPageSize(QPageSize::A4), page.orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

QByteArray a4Pdf(const A4Page &page, const DrawPages &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(page.dotsPerInch);
        writer.setPageLayout(a4Layout(page));
        writer.setTitle(page.title);
        writer.setCreator(QStringLiteral("crossword-kit"));
        // Begun after the layout is set, so that the first page already has it.
        QPainter painter(&writer);
        draw(writer, painter);
    } // the painter and the writer end the document before the bytes are taken
    return buffer.data();
}

qreal millimetres(const QPaintDevice &device, qreal length)
{
    // 25.4 mm make an inch: at 300 dots per inch, 12 mm come to about 142 dots.
    return length * device.logicalDpiY() / 25.4;
}

} // namespace sheets
