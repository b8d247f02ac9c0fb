#pragma once
// Text from outside shown where a control character would act instead of show:
// a terminal, a table. An escape in a pupil's name must not clear or retitle the
// teacher's terminal.

#include <QString>
#include <QStringView>

namespace crossword {

// `text` with each control character (a tab, an escape, a line end) as its code, "U+001B".
QString withControlsAsCodes(QStringView text);

// The same for a text of several lines, as a terminal shows it: its line feeds
// are kept, every other control character (a CR too) is its code.
QString linesWithControlsAsCodes(QStringView text);

} // namespace crossword
