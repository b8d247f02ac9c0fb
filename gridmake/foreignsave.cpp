/*
 * Picks a foreign format from a file name's ending and hands the crossword to that format's
 * writer, whose result is returned unchanged.
 */
#include "foreignsave.h"

#include "ipuzexport.h"
#include "files/textfile.h"
#include "webpage.h"
#include "worksheet.h"

#include <QFileInfo>

namespace gridmake {

std::optional<ForeignKind> foreignKindOf(const QString &path)
{
    // Only what follows the last dot counts: "a.ipuz.PDF" gives "pdf", and a name without a dot
    // matches nothing below.
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("ipuz"))
        return ForeignKind::Ipuz;
    if (ending == QLatin1String("html") || ending == QLatin1String("htm"))
        return ForeignKind::WebPage;
    if (ending == QLatin1String("pdf"))
        return ForeignKind::Worksheet;
    return std::nullopt;
}

std::optional<crossword::FileError> writeAs(ForeignKind kind, const QString &path, const crossword::Crossword &crossword,
                                            const QString &title)
{
    switch (kind) {
    case ForeignKind::Ipuz:
        return crossword::writeIpuz(path, crossword, title);
    case ForeignKind::WebPage:
        return crossword::saveFileAtomically(path, gridtool::puzzlePage(crossword, title));
    case ForeignKind::Worksheet:
        break;
    }
    // Worksheet breaks out to here, so the function ends in a return whatever value `kind` holds.
    return sheets::writeWorksheet(path, crossword, {title, false, false});
}

} // namespace gridmake
