#pragma once
// The command line of gridtool: a command, its options and its arguments.

#include "command.h"

#include <optional>

namespace gridtool {

struct ParsedCommandLine {
    std::optional<Invocation> invocation;
    QString error; // a Russian phrase when there is no invocation
};

// `arguments` without the program's name. "--help" or "-h" anywhere asks for
// help; "--" makes every later argument plain, so a name may start with "-".
// An option with a value takes it as the next argument or after "=".
ParsedCommandLine parseCommandLine(const QStringList &arguments);

// The Russian help text, ending with a line end.
QString helpText();

} // namespace gridtool
