// gridmake's EditorWindow, as gridmake's main shows it, linked as gridmake is.

#include "firstpaint.h"

#include "editorwindow.h"
#include "installedfamily.h"

int main(int argc, char *argv[])
{
    // The return type is spelled out because nullptr and the pointer to EditorWindow would not
    // deduce to one type.
    return bench::runToFirstPaint(argc, argv, "editor",
                                  [](const QString &name, const bench::BenchFolder &) -> std::unique_ptr<QWidget> {
                                      if (name != QLatin1String("editor"))
                                          return nullptr;
                                      // Done here because runToFirstPaint has built the
                                      // QApplication by now, and before the window so that its
                                      // widgets start with the font.
                                      gridwidgets::installApplicationFont();
                                      auto window = std::make_unique<gridmake::EditorWindow>();
                                      window->show();
                                      return window;
                                  });
}
