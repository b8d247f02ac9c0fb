#include "celllabel.h"

#include <QMouseEvent>

namespace gridplay {

void CellLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace gridplay
