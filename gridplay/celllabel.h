#pragma once
// A label of the grid that reports a click: pressed and released over it with
// the left button. It keeps the press to itself, so that a click on a cell does
// not count as a press on the window behind it. An opaque one fills its back
// colour itself.

#include <QLabel>

namespace gridplay {

class CellLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Filled here rather than through autoFillBackground: Qt clips every opaque
    // child out of its parent's paint region, and for the 460 letter labels that
    // clipping cost more than the painting.
    void setOpaque(bool opaque) { opaque_ = opaque; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool opaque_ = false;
};

} // namespace gridplay
