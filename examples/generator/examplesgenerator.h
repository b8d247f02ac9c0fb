#pragma once
// Writes the sample catalogue from its sources. The source folder holds
// "catalogue.txt", the crossword names in catalogue order (UTF-8, one a line), and
// for every name the source "<name>.txt" (see puzzlesource.h). The output folder
// receives "list.txt" with those names in Windows-1251 and, in its folder "Crs",
// one crossword file per name, all through the crossword kit's own writers.

#include "crossword/crossword.h"

#include <QString>
#include <QStringList>

namespace crossword::examples {

inline constexpr char SOURCE_CATALOGUE_NAME[] = "catalogue.txt";

// The problems found, each naming its file. When there is any, nothing is written,
// so a faulty source never replaces a good sample.
QStringList generateExamples(const QString &sourceFolder, const QString &outputFolder);

// What keeps a sample from the catalogue, each problem a Russian sentence naming
// its cell or clue line: the checks of a generated crossword (generatedcheck.h)
// and the clue pane's size. Empty when the crossword passes.
QStringList checkSample(const Crossword &crossword);

} // namespace crossword::examples
