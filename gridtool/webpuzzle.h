#pragma once
// The crossword as a web page carries it: the cells to fill with their numbers,
// each answer letter hidden as a code the page's check compares against, and the
// clue text. The same rules are written in the page's script (web/rules.js):
// changing one means changing both.

#include "crossword.h"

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

// The letter a pupil enters for an answer: lower case, «ё» as «е»; none when no
// key or picker button can enter it (a Latin letter, a digit, a blank).
std::optional<QChar> enterableLetter(const QString &answer);

// The answer's place in the picker's alphabet (0..31), shifted by a number that
// the id and the cell give, modulo 33; the empty entry takes place 32, so every
// entry has a code of its own.
int answerCode(const QString &id, int cell, QChar letter);

// The JSON object the page's script reads: "id", "clues", and "cells", one array
// per letter cell: [index, number, code], or [index, number, null, letter] for a
// cell whose answer cannot be entered, shown filled.
QByteArray puzzleJson(const crossword::Crossword &crossword);

} // namespace gridtool
