/*
 * Keeps one on/off view choice in the user's settings and looks for a high-contrast theme name in
 * the environment.
 */
#include "largecontrast.h"

#include <QSettings>
#include <QString>

namespace gridplay {

namespace {

QSettings solverSettings()
{
    return QSettings(QStringLiteral("crossword-kit"), QStringLiteral("gridplay"));
}

const QString LARGE_AND_CONTRAST_KEY = QStringLiteral("view/largeAndContrast");

} // namespace

bool largeAndContrastChosen()
{
    // Until a choice has been stored, the default given here makes the answer false.
    return solverSettings().value(LARGE_AND_CONTRAST_KEY, false).toBool();
}

void chooseLargeAndContrast(bool on)
{
    solverSettings().setValue(LARGE_AND_CONTRAST_KEY, on);
}

bool desktopAsksHighContrast()
{
    return qEnvironmentVariable("GTK_THEME").contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
}

} // namespace gridplay
