#include "editorwindow.h"
#include "installedfamily.h"
#include "text/qtrussian.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    crossword::installQtRussian(app);
    gridwidgets::installApplicationFont();
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.crosswordkit.gridmake"));
    // Qt titles a window whose title is empty with the display name, or with the
    // program's file name when none is set (a null name sets none): an empty,
    // not null, display name keeps the editor's title empty under a window manager.
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
    gridmake::EditorWindow form;
    form.show();
    // "gridmake FILE" starts with FILE open, or new under that name.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        form.openOrStart(arguments.at(1));
    return app.exec();
}
