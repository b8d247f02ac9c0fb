/*
 * Gathers the command specs, which are defined in separate files, into one table of pointers. The
 * specs are reached through extern declarations, so a new command needs both a declaration and an
 * entry in the list, whose order is the order of the help.
 */
#include "commands.h"

namespace gridtool {

// Defined each in its own file; a new command is one more line here.
extern const CommandSpec showCommand;
extern const CommandSpec checkCommand;
extern const CommandSpec addCommand;
extern const CommandSpec pdfCommand;
extern const CommandSpec htmlCommand;
extern const CommandSpec siteCommand;
extern const CommandSpec scormCommand;
extern const CommandSpec reportCommand;
extern const CommandSpec exportCommand;
extern const CommandSpec importCommand;
extern const CommandSpec makeCommand;
extern const CommandSpec wordsCommand;
extern const CommandSpec settingsCommand;

const QList<const CommandSpec *> &commands()
{
    // Built once, on the first call; it holds addresses only, so no spec is copied.
    static const QList<const CommandSpec *> all{
        &showCommand,
        &checkCommand,
        &addCommand,
        &pdfCommand,
        &htmlCommand,
        &siteCommand,
        &scormCommand,
        &reportCommand,
        &exportCommand,
        &importCommand,
        &makeCommand,
        &wordsCommand,
        &settingsCommand,
    };
    return all;
}

} // namespace gridtool
