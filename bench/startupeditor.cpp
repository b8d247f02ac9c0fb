// gridmake's Form1, as gridmake's main shows it, linked as gridmake is.

#include "firstpaint.h"

#include "form1.h"
#include "installedfamily.h"

int main(int argc, char *argv[])
{
    return bench::runToFirstPaint(argc, argv, "editor",
                                  [](const QString &name, const bench::BenchFolder &) -> std::unique_ptr<QWidget> {
                                      // Any other name yields a null window.
                                      if (name != QLatin1String("editor"))
                                          return nullptr;
                                      // This comes before the form is constructed, so that the
                                      // application font is in place when its widgets are created.
                                      gridwidgets::installApplicationFont();
                                      auto window = std::make_unique<gridmake::Form1>();
                                      // The window is shown here, so the runner receives it
                                      // already visible.
                                      window->show();
                                      return window;
                                  });
}
