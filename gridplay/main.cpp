#include "appearance.h"
#include "chooserwindow.h"
#include "messenger.h"
#include "startcatalogue.h"
#include "text/qtrussian.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    crossword::installQtRussian(application);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.crosswordkit.gridplay"));
    gridplay::installFonts();
    gridplay::MessageBoxMessenger messenger;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        messenger.showError(nullptr, QStringLiteral("Запуск: gridplay [КАТАЛОГ] — папка со списком list.txt."));
        return EXIT_FAILURE;
    }
    const QString folder = arguments.size() == 2 ? arguments[1] : gridplay::firstCatalogue(gridplay::catalogueCandidates());
    if (const QString problem = gridplay::cannotOpenCatalogue(folder); arguments.size() == 2 && !problem.isEmpty()) {
        messenger.showError(nullptr, problem);
        return EXIT_FAILURE;
    }
    // The chooser, the puzzle and the results all work in the catalogue's folder.
    QDir::setCurrent(folder);
    if (!gridplay::openChooser(messenger))
        return EXIT_FAILURE;
    return QApplication::exec();
}
