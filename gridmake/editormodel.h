#pragma once
// What the editor window shows and saves, without the window: the text of the
// 460 letter and number boxes and the clue pane, which cells the preview hides,
// the file open, whether anything changed since it was read or saved, and the
// steps that undo and redo go through.

#include "crossword/crossword.h"
#include "editorhistory.h"
#include "files/fileerror.h"
#include "crossword/grid.h"

#include <QString>

#include <bitset>
#include <optional>

namespace gridmake {

// A file of another crossword program, told by its extension ".ipuz".
bool isIpuzPath(const QString &path);

// The preview hides a cell whose letter box is empty or exactly one blank.
bool hiddenByPreview(const QString &letter);

// The clue pane's text with every line break, however typed or pasted, as CR LF;
// the pane's own paragraph and line separators count as line breaks.
QString withCrLf(const QString &paneText);

class EditorModel {
public:
    // Texts exactly as typed; the index must be 0..459 (std::out_of_range otherwise).
    // Typing into one box, or into the pane, is one undo step until something else
    // changes.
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
    // The open file, if any, stays the one open.
    [[nodiscard]] std::optional<crossword::FileError> save(const QString &path);
    // Saves to `path` and makes it the open file ("сохранить как"), also for the
    // steps undo goes back to since the file was opened.
    [[nodiscard]] std::optional<crossword::FileError> saveAs(const QString &path);

    // The file open, or empty when none is: a save then writes "crossword" in the
    // current folder, as the editor always has.
    const QString &openPath() const { return documentPaths_[history_.current().document]; }
    QString savePath() const;

    // Reads `path` into the boxes and the pane and makes it the open file, every
    // cell shown. A file that cannot be read changes nothing. An ipuz file
    // (isIpuzPath) is imported instead: its grid comes in unsaved, no file open.
    [[nodiscard]] std::optional<crossword::FileError> open(const QString &path);
    // An empty grid and pane, with `path` as the file a save writes (none: no
    // file open).
    void clear(const QString &path = {});
    // The whole content at once (numbering, a laid-out word list): one step.
    void setContent(const crossword::Crossword &content);
    // As typed, before the blank clean-up; crossword() is what a save writes.
    const crossword::Crossword &content() const { return history_.current().content; }

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    void undo();
    void redo();

    // True when a save now would write something other than what the open file
    // holds as last read or saved here (with no file open: other than the last
    // save, or an empty crossword before any).
    bool isModified() const;

private:
    void change(const crossword::Crossword &content, const QString &run);
    void startDocument(const crossword::Crossword &content, const QString &path, const crossword::Crossword &saved);
    std::optional<crossword::FileError> import(const QString &path);

    EditorHistory history_;
    // Of each document: its file (empty: none), and what it holds as last read or saved.
    QList<QString> documentPaths_{QString()};
    QList<crossword::Crossword> documentsSaved_{crossword::Crossword{}};
    std::bitset<crossword::CELL_COUNT> hidden_;
};

} // namespace gridmake
