/*
 * Turns a left press and release into clicked(), and paints the label's back when opaque.
 */
#include "celllabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace gridplay {

void CellLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A release after dragging off the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void CellLabel::paintEvent(QPaintEvent *event)
{
    // Filled first, so that the text lands on top.
    if (opaque_)
        QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
    QLabel::paintEvent(event);
}

} // namespace gridplay
