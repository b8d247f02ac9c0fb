#pragma once
// Where a pupil's progress is kept between runs: one small file per catalogue
// folder, crossword and (where pupils share a login) typed name, in the user's
// data folder. Each change replaces the file whole, so that a killed program
// leaves the progress of its last change.

#include "crossword/celltable.h"
#include "files/fileerror.h"
#include "puzzleprogress.h"

#include <QString>

#include <optional>

namespace gridplay {

// The folder progress is kept in when nothing else is asked for:
// QStandardPaths::AppDataLocation, then "progress".
QString defaultProgressFolder();

// A test (the catalogue's "no-hints") keeps its progress apart from practice
// with hints, so that letters a hint opened never come into it.
enum class HintsMode { Allowed, Off };

class ProgressFile {
public:
    // `pupil` is empty unless the chooser asks for names; names the same pupil
    // writes differently (case, blanks around) are told apart by the caller.
    ProgressFile(const QString &folder, const QString &catalogueFolder, const QString &crossword,
                 const QString &pupil, const crossword::CellTable &cells, HintsMode hints = HintsMode::Allowed);

    const QString &path() const { return path_; }

    // The saved progress when the file holds one made on these cells; nothing for
    // no file, a damaged one, or a crossword changed since.
    std::optional<PuzzleProgress> load() const;
    // Creates the folder when needed.
    [[nodiscard]] std::optional<crossword::FileError> save(const PuzzleProgress &progress) const;
    // No file afterwards; none before is no fault.
    [[nodiscard]] std::optional<crossword::FileError> remove() const;

private:
    QString path_;
    QByteArray fingerprint_;
};

} // namespace gridplay
