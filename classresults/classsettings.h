#pragma once
// The class's switches in a catalogue folder, each a name that gridplay, the web
// pages and gridtool read where they stand: recording the results (the folder
// "results"), asking each pupil's name (an empty file "results/ask-name") and the
// hints (on unless an empty file "no-hints" stands beside "list.txt"). The editor's
// «Настройки класса…» and gridtool settings change them here.

#include "files/fileerror.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace classresults {

struct ClassSettings {
    bool results = false;
    bool askName = false; // only ever true with results
    bool hints = true;
};

// The switches as the programs read them in `catalogue`.
ClassSettings readClassSettings(const QString &catalogue);

// Each switch given is set; those not given stay. Asking the name needs the
// results on. Turning the results off keeps what was recorded: a folder "results"
// holding records is renamed "results-YYYY-MM-DD" (the day recording stopped),
// one holding none is removed. A link or an empty folder standing under a switch's
// name is replaced by the file. The first fault, naming its file, when a change
// could not be made; the changes before it stay.
struct ClassSettingsChange {
    std::optional<bool> results;
    std::optional<bool> askName;
    std::optional<bool> hints;
};
[[nodiscard]] std::optional<crossword::FileError> changeClassSettings(const QString &catalogue,
                                                                      const ClassSettingsChange &change);

// Names in `catalogue` and its "results" that look like a switch but are none
// («no-hints.txt», «No-Hints», «ask-name» beside list.txt, a «no-hints» link leading
// nowhere), so that the teacher learns the switch is not on; one Russian sentence each.
QStringList lookalikeSwitches(const QString &catalogue);

} // namespace classresults
