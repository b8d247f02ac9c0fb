#pragma once
// One gridtool command: its name, its help, what it accepts and how it runs.
// Each command is defined in a file of its own and listed in commands.cpp.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace gridtool {

// The exit status of every command: 0 all is well, 1 problems were found or a
// file failed, 2 the command line is wrong. Problems found give 1 even where the
// command did its work (add publishes a crossword it warns about), so that a
// crossword gives the same status to add and to check.
enum ExitStatus { Success = 0, Problems = 1, Usage = 2 };

struct Invocation;

struct OptionSpec {
    QString name;      // "--json"
    QString valueName; // "N" for "--seed N"; empty for a plain flag
};

struct CommandSpec {
    QString name;        // "show"
    QString synopsis;    // "gridtool show [--json] ФАЙЛ"
    QString description; // the help lines under the synopsis, each ending with a line end
    QList<OptionSpec> options;
    int fewest = 0;      // the number of arguments it takes, options apart
    int most = 0;
    bool needsGui = false; // it draws with fonts, so it needs a QGuiApplication
    int (*run)(const Invocation &) = nullptr;
};

struct Invocation {
    const CommandSpec *command = nullptr; // none: the help was asked for
    QStringList arguments;                // the arguments after the command, options removed
    QHash<QString, QString> options;      // each option given, with its value ("" for a flag)

    bool has(const QString &option) const { return options.contains(option); }
    QString value(const QString &option) const { return options.value(option); }
};

} // namespace gridtool
