#pragma once
// A pupil's progress on one crossword, apart from what the window shows of it:
// the entries and their colours, the attempts and the log, the hints and the
// time spent. It is what a killed
// window leaves behind and what "Продолжить" brings back; the cursor, the picker
// and a result on display are not part of it.

#include "crossword/grid.h"
#include "puzzlecolours.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace crossword {
class CellTable;
}

namespace gridplay {

struct PuzzleProgress {
    std::array<QString, crossword::CELL_COUNT> entries; // given cells hold their answer
    std::array<CellColour, crossword::CELL_COUNT> colours{};
    std::int64_t attempts = 0;
    QStringList log; // one line per check, oldest first
    int wordChecks = 0;   // «Проверить слово» used
    int lettersShown = 0; // «Открыть букву» used on a cell not yet right
    int hintsUsed() const { return wordChecks + lettersShown; }
    // Checks made with no letter entered: the window's log counts them, the
    // records do not, as a press by mistake is no attempt of the pupil's.
    std::int64_t blankChecks = 0;
    std::int64_t recordedAttempts() const { return attempts - blankChecks; }
    // Over every session up to the last save; the window keeps it, as only it has a clock.
    std::int64_t seconds = 0;
    friend bool operator==(const PuzzleProgress &, const PuzzleProgress &) = default;
};

// What the crossword's cells (answers and numbers) hash to: saved progress is
// restored only into the crossword it was made on.
QByteArray cellsFingerprint(const crossword::CellTable &cells);

// The progress as a small JSON document, marked with the fingerprint.
QByteArray progressBytes(const PuzzleProgress &progress, const QByteArray &fingerprint);

// Nothing when `bytes` is no progress document, a damaged one, or one made on
// cells of another fingerprint.
std::optional<PuzzleProgress> parseProgress(const QByteArray &bytes, const QByteArray &fingerprint);

} // namespace gridplay
