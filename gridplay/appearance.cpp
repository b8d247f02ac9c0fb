/*
 * Resolves font families to installed ones, for single controls and the application default alike.
 */
#include "appearance.h"

#include "installedfamily.h"

#include <QApplication>

namespace gridplay {

void installFonts()
{
    QApplication::setFont(pointFont(QStringLiteral("MS Sans Serif"), 8));
}

QFont pointFont(const QString &family, qreal points, QFont::Weight weight)
{
    QFont font(gridwidgets::installedFamily(family));
    // Accepts fractions, so 9.75 points is not rounded.
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace gridplay
