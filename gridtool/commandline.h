#pragma once
// The command line of gridtool: a command, its options and its arguments.

#include <QString>
#include <QStringList>

#include <optional>

namespace gridtool {

enum class Command { Help, Show, Check, Add, Pdf };

struct Invocation {
    Command command = Command::Help;
    QStringList arguments; // the arguments after the command, options removed
    bool json = false;     // show --json
    bool replace = false;  // add --replace
    bool answers = false;  // pdf --answers
};

struct ParsedCommandLine {
    std::optional<Invocation> invocation;
    QString error; // a Russian phrase when there is no invocation
};

// `arguments` without the program's name. "--help" or "-h" anywhere asks for
// help; "--" makes every later argument plain, so a name may start with "-".
ParsedCommandLine parseCommandLine(const QStringList &arguments);

// The Russian help text, ending with a line end.
QString helpText();

} // namespace gridtool
