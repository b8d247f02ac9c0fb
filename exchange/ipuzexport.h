#pragma once
// A crossword as an ipuz 2 file for the other crossword programs: the 20 x 23
// grid, the answers, and the clue text split into the lists across and down.

#include "crossword/cluelist.h"
#include "crossword/crossword.h"
#include "files/fileerror.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace crossword {

inline constexpr char IPUZ_VERSION_2[] = "http://ipuz.org/v2";
inline constexpr char IPUZ_CROSSWORD_KIND[] = "http://ipuz.org/crossword#1";
// What stands for a block in a file that names no "block" of its own.
inline constexpr char IPUZ_DEFAULT_BLOCK[] = "#";

// The clue list that gives `clueText` back exactly (blank lines at its end
// apart), or nothing when no list does: no heading, another shape, or clues kept
// for words that are gone.
std::optional<ClueList> faithfulClueList(const QString &clueText);

// What an export must tell of `clueText` (gridtool export and the editor alike):
// that it went whole into the intro, or nothing when it is the lists.
std::optional<QString> clueTextNote(const QString &clueText);

// The ipuz object: a cell without a letter is null in "puzzle" and "solution"; a
// letter cell is its number in "puzzle" (an integer when it is one, else the
// string; 0 without one) and its letter in "solution"; when a letter is "#", the
// file names "##" its block, so that the letter comes back. The clue lists go into
// "clues" and what stands above them into "intro"; a clue text that no list
// gives back goes whole into "intro", the lists of "clues" left empty, so that
// the text is written once.
QJsonObject ipuzObject(const Crossword &crossword, const QString &title);

// The object as compact UTF-8 JSON.
QByteArray ipuzBytes(const Crossword &crossword, const QString &title);

// Replaces the file at `path` atomically; on an error nothing is written.
[[nodiscard]] std::optional<FileError> writeIpuz(const QString &path, const Crossword &crossword, const QString &title);

} // namespace crossword
