#include "appearance.h"
#include "chooserwindow.h"
#include "messenger.h"
#include "text/qtrussian.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    crossword::installQtRussian(application);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.crosswordkit.gridplay"));
    gridplay::installFonts();
    gridplay::MessageBoxMessenger messenger;
    if (!gridplay::openChooser(messenger))
        return EXIT_FAILURE;
    return QApplication::exec();
}
