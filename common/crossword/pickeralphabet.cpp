/*
 * Decides a crossword's alphabet by vote: each one-character letter is folded, looked up in both
 * pickers and tallied.
 */
#include "crossword/pickeralphabet.h"

#include "crossword/grid.h"

namespace crossword {

std::optional<Alphabet> alphabetOfLetter(QChar c)
{
    const QString folded = pickerFolded(QStringView(&c, 1));
    for (Alphabet alphabet : {Alphabet::Russian, Alphabet::English}) {
        if (isPickerLetter(folded, alphabet))
            return alphabet;
    }
    return std::nullopt;
}

Alphabet alphabetOf(const CellTable &cells)
{
    int russian = 0;
    int english = 0;
    for (int i = 0; i < CELL_COUNT; ++i) {
        const QString &letter = cells(i, CellTable::LETTER);
        // Empty cells and longer entries cast no vote.
        if (letter.size() != 1)
            continue;
        const std::optional<Alphabet> alphabet = alphabetOfLetter(letter.front());
        // Each comparison adds 0 or 1; an empty optional equals neither alphabet, so a digit adds
        // nothing.
        russian += alphabet == Alphabet::Russian;
        english += alphabet == Alphabet::English;
    }
    return english > russian ? Alphabet::English : Alphabet::Russian;
}

} // namespace crossword
