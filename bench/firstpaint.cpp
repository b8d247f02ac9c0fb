#include "firstpaint.h"

#include "benchdata.h"

#include "crossword/twips.h"
#include "crossword/windowlayout.h"

#include <QApplication>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// The window's first paint event starts one painting pass over it and all its
// children; the exit is queued behind it, so that the pass and its flush finish.
// exit() rather than quit(), which would first close (and so delete) the window.
class QuitAfterFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!painted_ && event->type() == QEvent::Paint) {
            painted_ = true;
            QTimer::singleShot(0, qApp, [] {
                CALLGRIND_TOGGLE_COLLECT;
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

} // namespace

std::unique_ptr<QWidget> emptyWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(crossword::twipsToPixels(crossword::WINDOW_WIDTH), crossword::twipsToPixels(crossword::WINDOW_HEIGHT));
    return window;
}

int runToFirstPaint(int argc, char *argv[], const char *names, const WindowStart &start)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s %s\n", qUtf8Printable(QCoreApplication::applicationName()), names);
        return 2;
    }
    const BenchFolder folder;
    const std::unique_ptr<QWidget> window = start(arguments.at(1), folder);
    if (!window) {
        std::fprintf(stderr, "%s: no window \"%s\"\n", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(arguments.at(1)));
        return EXIT_FAILURE;
    }
    // On the window alone, so that the filter adds nothing to the events of its controls.
    QuitAfterFirstPaint quit;
    window->installEventFilter(&quit);
    return QApplication::exec();
}

} // namespace bench
