/*
 * Lays each paragraph out once and lists its lines in order, each with its paragraph's index, so
 * that callers can spread them over columns and pages. They ask fitting how far a column reaches,
 * then draw the lines chosen.
 */
#include "textlines.h"

#include <QTextLayout>

namespace sheets {

TextLines::TextLines(const QStringList &paragraphs, const QFont &font, qreal width, QPaintDevice &device)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : paragraphs) {
        auto &layout = *layouts_.emplace_back(std::make_unique<QTextLayout>(paragraph, font, &device));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            lines_.append(layout.lineAt(i));
            paragraphs_.append(static_cast<qsizetype>(layouts_.size() - 1));
        }
    }
}

TextLines::~TextLines() = default;
TextLines::TextLines(TextLines &&) noexcept = default;

qreal TextLines::total() const
{
    qreal sum = 0;
    for (const QTextLine &line : lines_)
        sum += line.height();
    return sum;
}

qsizetype TextLines::fitting(qsizetype first, qreal room) const
{
    // With three lines of 10 and a room of 25, starting from 0, the result is 2. If not even the
    // first line fits, `first` itself comes back.
    qreal used = 0;
    while (first < count() && used + height(first) <= room) {
        used += height(first);
        ++first;
    }
    return first;
}

void TextLines::draw(qsizetype i, QPainter &painter, QPointF topLeft) const
{
    // QTextLine adds the line's own y within its paragraph when drawing, so it is taken off
    // beforehand.
    lines_[i].draw(&painter, topLeft - QPointF(0, lines_[i].y()));
}

void TextLines::drawAll(QPainter &painter, QPointF topLeft) const
{
    for (qsizetype i = 0; i < count(); ++i) {
        draw(i, painter, topLeft);
        topLeft.ry() += height(i);
    }
}

} // namespace sheets
