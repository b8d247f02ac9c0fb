#pragma once
// A label of the grid that reports a click: pressed and released over it with
// the left button. It keeps the press to itself, so that a click on a cell does
// not count as a press on the window behind it.

#include <QLabel>

namespace gridplay {

class CellLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace gridplay
