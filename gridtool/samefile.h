#pragma once
// A slip of the fingers must not turn a command's input into its output: the
// commands that read one file and write another refuse when both name the same.

#include <QString>

namespace gridtool {

// True when `out` names the existing file `in`, under the same path or another
// (a link, "./", "..").
bool isSameFile(const QString &in, const QString &out);

} // namespace gridtool
