#pragma once
// What the start-up benchmarks share. Each starts one window the way its program
// does and ends at the window's first paint, so that timing the whole process
// measures what a user waits for. The floors, the editor and the solver's windows
// are three programs, each linked with what its program links, so that no window's
// figure pays for loading another program's libraries:
//   startupfloors bare|text|labels|lineedits
//   startupeditor editor
//   startupsolver chooser|puzzle|puzzle-460
// Under callgrind, the count stops where the first paint has finished, so that
// what the window costs to tear down is left out of its figure.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace bench {

class BenchFolder;

// The window of that name, shown, with its fixtures written into `folder`; nullptr
// for a name the program does not start.
using WindowStart = std::function<std::unique_ptr<QWidget>(const QString &name, const BenchFolder &folder)>;

// The program's main: starts the window named on the command line and runs until
// it has been painted once. `names` is shown in the usage line.
int runToFirstPaint(int argc, char *argv[], const char *names, const WindowStart &start);

// An empty window of the size of the grid windows, not shown yet.
std::unique_ptr<QWidget> emptyWindow();

} // namespace bench
