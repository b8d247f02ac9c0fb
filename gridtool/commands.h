#pragma once
// Every gridtool command, in the order the help lists them.

#include "command.h"

namespace gridtool {

const QList<const CommandSpec *> &commands();

} // namespace gridtool
