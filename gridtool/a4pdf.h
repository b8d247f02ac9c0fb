#pragma once
// An A4 PDF as gridtool prints its sheets: the page, its margins, the resolution
// and the title set once, the pages drawn by the caller, the bytes in memory.

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;

namespace gridtool {

struct A4Page {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal marginMillimetres = 0;
    int dotsPerInch = 0;
    QString title;
};

// Needs a QGuiApplication when `draw` paints text (fonts).
QByteArray a4Pdf(const A4Page &page, const std::function<void(QPdfWriter &, QPainter &)> &draw);

} // namespace gridtool
