#include "appearance.h"

#include "installedfamily.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace gridplay {

void installFonts()
{
    QApplication::setFont(pointFont(QStringLiteral("MS Sans Serif"), 8));
}

QFont pointFont(const QString &family, qreal points, QFont::Weight weight)
{
    QFont font(gridwidgets::installedFamily(family));
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace gridplay
