#pragma once
// Paragraphs broken into lines of one width, at word boundaries, or anywhere in
// a word longer than the width, so that no text is cut: what the sheets measure
// and then draw.

#include <QFont>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QTextLine>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace sheets {

class TextLines {
public:
    TextLines(const QStringList &paragraphs, const QFont &font, qreal width, QPaintDevice &device);
    ~TextLines();
    TextLines(TextLines &&) noexcept;

    qsizetype count() const { return lines_.size(); }
    qreal height(qsizetype i) const { return lines_[i].height(); }
    // The index of the paragraph line `i` is a part of.
    qsizetype paragraphOf(qsizetype i) const { return paragraphs_[i]; }
    qreal total() const;
    // The first line after those from `first` that fit in `room`.
    qsizetype fitting(qsizetype first, qreal room) const;
    // Line `i` with its top left at `topLeft`.
    void draw(qsizetype i, QPainter &painter, QPointF topLeft) const;
    // Every line, one below the other from `topLeft`.
    void drawAll(QPainter &painter, QPointF topLeft) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> layouts_; // the lines are handles into these
    QList<QTextLine> lines_;
    QList<qsizetype> paragraphs_; // by line
};

} // namespace sheets
