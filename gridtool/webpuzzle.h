#pragma once
// The crossword as a web page carries it: the cells to fill with their numbers,
// each answer letter hidden as a code the page's check compares against, and the
// clue text. The same rules are written in the page's script (web/rules.js):
// changing one means changing both.

#include "crossword/crossword.h"
#include "crossword/pickeralphabet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace gridtool {

// Sixteen hex digits from a digest of the whole crossword: the page's name for
// its kept entries and the salt of its codes.
QString pageId(const crossword::Crossword &crossword);

// FNV-1a over the UTF-16 code units of `text`.
std::uint32_t fnv1a(const QString &text);

// The answer's place among the entries a pupil can make: 0..31 for the letter of
// the picker of `alphabet` it stands for (lower case, «ё» as «е»), 32 for a blank,
// which the empty cell matches; none when no key or button can enter it (a letter
// of the other alphabet, a digit).
std::optional<int> answerPlace(const QString &answer, crossword::Alphabet alphabet);

// The place shifted by a number that the id and the cell give, modulo 33, so that
// every entry has a code of its own and equal letters look unlike.
int answerCode(const QString &id, int cell, int place);

// The JSON object the page's script reads: "id", "clues", "letters" (the
// picker's letters of the crossword's alphabet, in order), "cells", one array
// per letter cell: [index, number, code], or [index, number, null, letter] for a
// cell whose answer cannot be entered, given filled; and "words", the clue of
// each word that the clue text numbers: [start, "across" or "down", number, clue].
QByteArray puzzleJson(const crossword::Crossword &crossword);

} // namespace gridtool
