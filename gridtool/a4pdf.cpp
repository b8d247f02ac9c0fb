/*
 * Renders an A4 PDF in memory: a writer is set up over a buffer, the caller's function paints the
 * pages, and the finished bytes are returned.
 */
#include "a4pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace gridtool {

QByteArray a4Pdf(const A4Page &page, const std::function<void(QPdfWriter &, QPainter &)> &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(page.dotsPerInch);
        const qreal margin = page.marginMillimetres;
        // The layout goes in before the painter starts on the writer, so that the first page
        // already has it.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.orientation,
                                         QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
        writer.setTitle(page.title);
        writer.setCreator(QStringLiteral("gridtool"));
        QPainter painter(&writer);
        draw(writer, painter);
    } // the painter and the writer end the document before the bytes are taken
    return buffer.data();
}

} // namespace gridtool
