#pragma once
// What the editor window shows and saves, without the window: the text of the
// 460 letter and number boxes and the clue pane, which cells the preview hides,
// and whether anything changed since the last save.

#include "crossword.h"
#include "fileerror.h"
#include "grid.h"

#include <QString>

#include <bitset>
#include <optional>

namespace gridmake {

// The preview hides a cell whose letter box is empty or exactly one blank.
bool hiddenByPreview(const QString &letter);

// The clue pane's text with every line break, however typed or pasted, as CR LF;
// the pane's own paragraph and line separators count as line breaks.
QString withCrLf(const QString &paneText);

class EditorModel {
public:
    // Texts exactly as typed; the index must be 0..459 (std::out_of_range otherwise).
    void setLetter(crossword::CellIndex i, const QString &text);
    void setNumber(crossword::CellIndex i, const QString &text);
    const QString &letter(crossword::CellIndex i) const;
    const QString &number(crossword::CellIndex i) const;

    // The pane's line breaks may be '\n'; the model keeps them as CR LF.
    void setClueText(const QString &paneText);

    // Hides every cell that hiddenByPreview picks now; hides, never shows.
    void preview();
    void showAll();
    bool isHidden(crossword::CellIndex i) const;

    // What a save writes: the boxes after the blank clean-up, hidden cells included.
    crossword::Crossword crossword() const;

    // Writes crossword() to `path`, replacing an earlier file. Only when that
    // succeeds do the blank-only boxes become empty; a failed save changes nothing.
    [[nodiscard]] std::optional<crossword::FileError> save(const QString &path);

    // True when a save now would write something other than the last save did
    // (or, before any save, other than an empty crossword).
    bool isModified() const;

private:
    crossword::Crossword content_;
    crossword::Crossword saved_;
    std::bitset<crossword::CELL_COUNT> hidden_;
};

} // namespace gridmake
