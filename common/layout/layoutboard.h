#pragma once
// The board the layout search (layoutsearch.h) works on, and the rules of a
// crossword on it: letters agree where words cross, no two words touch elsewhere,
// nothing extends a word, and the block of letters is no larger than the grid.
// The board is wider than the grid, so that a block the grid's size fits around
// any first word; words are given as letter codes, and `place` and `remove` keep
// the letters, the word at each cell each way, the block and the crossings.

#include "crossword/grid.h"
#include "crossword/gridstep.h"
#include "layout/leftoutreason.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace crossword::layout {

using LetterCodes = std::vector<std::uint8_t>;

// For each answer, where each letter code stands in it: the places a word
// crosses a letter are found from the letter, not by comparing every pair.
using LetterPositions = std::array<std::vector<std::uint8_t>, 33>;

inline constexpr int SIDE = 72;
inline constexpr int CENTRE = SIDE / 2;

struct Place {
    int row;
    int column;
    Direction direction;
};

// The bounding box of the letters, edges included.
struct Box {
    int top = SIDE;
    int left = SIDE;
    int bottom = -1;
    int right = -1;

    int height() const { return bottom < top ? 0 : bottom - top + 1; }
    int width() const { return right < left ? 0 : right - left + 1; }
    int area() const { return height() * width(); }

    Box with(int row, int column) const
    {
        return {std::min(top, row), std::min(left, column), std::max(bottom, row), std::max(right, column)};
    }
};

class Board {
public:
    Board(const std::vector<LetterCodes> &answers, const std::vector<LetterPositions> &positions);

    int placedCount() const { return static_cast<int>(placed_.size()); }
    int crossings() const { return crossings_; }
    const Box &box() const { return box_; }
    bool isPlaced(int word) const { return at_[word].has_value(); }
    const std::vector<int> &placedWords() const { return placed_; }
    const std::optional<Place> &placeOf(int word) const { return at_[word]; }

    // Better layouts score higher: more words, then more crossings, then a smaller block.
    long long score() const { return placedCount() * 1'000'000LL + crossings_ * 1'000LL - box_.area(); }

    // The crossings `word` would make at `place`, or nothing when it breaks a rule there.
    std::optional<int> crossingsAt(int word, Place place) const;

    // The block's area once `word` stands at `place`.
    int areaWith(int word, Place place) const;

    // Calls met(place) for each place on the board where a letter of `word` lies on
    // a letter of the board that no word crosses yet, whatever else stands in its
    // way; a place comes once per letter it meets.
    template <typename Met>
    void forEachLetterMeeting(int word, Met met) const
    {
        for (int other : placed_) {
            const Place &at = *at_[other];
            const Step along = stepOf(at.direction);
            const Direction across = otherThan(at.direction);
            const Step step = stepOf(across);
            const LetterCodes &otherLetters = (*answers_)[other];
            for (int k = 0; k < static_cast<int>(otherLetters.size()); ++k) {
                const int row = at.row + along.rows * k;
                const int column = at.column + along.columns * k;
                if (owners_[indexOf(across)][boardCellAt(row, column)] != NONE)
                    continue;
                for (const int i : (*positions_)[word][otherLetters[k]]) {
                    const Place place{row - step.rows * i, column - step.columns * i, across};
                    if (onBoard(word, place))
                        met(place);
                }
            }
        }
    }

    // Calls found(place, crossings) for every place where `word` crosses a letter
    // on the board and breaks no rule; a place may come once per letter it crosses.
    template <typename Found>
    void forEachCrossingPlace(int word, Found found) const
    {
        forEachLetterMeeting(word, [&](Place place) {
            if (const std::optional<int> crossings = crossingsAt(word, place))
                found(place, *crossings);
        });
    }

    // Every place where `word` would meet at least two letters it agrees with,
    // whatever else stands in its way.
    std::vector<Place> placesMeetingTwoLetters(int word) const;

    // The words that keep `word` from `place` (one of the board's): all that touch
    // its cells, except those it would cross on a letter they share.
    std::vector<int> blockers(int word, Place place) const;

    void place(int word, Place place);
    void remove(int word);

    // The words that cross `word`, from its first letter to its last.
    std::vector<int> crossingWords(int word) const;

    // True when every placed word is reached from the first through crossings.
    bool connected() const;

    // True when every run of letters is a placed word. A word taken out where it
    // crossed two words on neighbouring letters leaves those letters side by side,
    // a run that is no word, until a word is put back across them.
    bool runsAreWords() const { return strayPairs_ == 0; }

    // The groups of placed words reached from one another through crossings,
    // and how many of them are a word alone, crossing none.
    struct Pieces {
        int count = 0;
        int lone = 0;
    };
    Pieces pieces() const;

    // Why `word`, not placed, has no place on the board as it stands: no letter
    // in common with a placed word, or every place where it crosses one touches
    // another word, or else the block would outgrow the grid.
    LeftOutReason reasonLeftOut(int word) const;

private:
    static constexpr int NONE = -1;

    static constexpr int boardCellAt(int row, int column) { return row * SIDE + column; }
    static constexpr int indexOf(Direction direction) { return direction == Direction::Across ? 0 : 1; }

    int lengthOf(int word) const { return static_cast<int>((*answers_)[word].size()); }
    // True when the word's cells and the cells around them are on the board.
    bool onBoard(int word, Place place) const;

    template <typename Kept>
    int walk(int word, Place place, Kept kept) const;

    const std::vector<LetterCodes> *answers_;
    const std::vector<LetterPositions> *positions_;
    std::array<std::uint8_t, SIDE * SIDE> letters_;
    std::array<std::array<std::int16_t, SIDE * SIDE>, 2> owners_;
    std::vector<std::optional<Place>> at_;
    std::vector<int> placed_;
    Box box_;
    int crossings_ = 0;
    int strayPairs_ = 0; // neighbouring letters along a way no word runs
};

// Inline: the search asks these for every place it weighs.

inline bool Board::onBoard(int word, Place place) const
{
    const Step step = stepOf(place.direction);
    const int last = lengthOf(word) - 1;
    return place.row >= 1 && place.column >= 1 && place.row + step.rows * last < SIDE - 1
        && place.column + step.columns * last < SIDE - 1;
}

// The placement rule, walked once for both questions it answers (crossingsAt,
// blockers): calls kept(row, column) for each letter on the board that keeps
// `word` from `place` (one just before or after it, one of its cells holding
// another letter or a word the same way, one beside a cell it would fill) and
// goes on while kept returns true. Returns the crossings it would make.
template <typename Kept>
int Board::walk(int word, Place place, Kept kept) const
{
    const LetterCodes &letters = (*answers_)[word];
    const int length = lengthOf(word);
    const Step step = stepOf(place.direction);
    const int direction = indexOf(place.direction);
    auto keptBy = [&](int row, int column) { return letters_[boardCellAt(row, column)] != 0 && !kept(row, column); };
    if (keptBy(place.row - step.rows, place.column - step.columns)
        || keptBy(place.row + step.rows * length, place.column + step.columns * length))
        return 0;
    int crossings = 0;
    for (int i = 0; i < length; ++i) {
        const int row = place.row + step.rows * i;
        const int column = place.column + step.columns * i;
        const int cell = boardCellAt(row, column);
        if (letters_[cell] != 0) {
            if (letters_[cell] == letters[i] && owners_[direction][cell] == NONE)
                ++crossings;
            else if (!kept(row, column))
                return crossings;
        } else if (keptBy(row + step.columns, column + step.rows) || keptBy(row - step.columns, column - step.rows)) {
            return crossings;
        }
    }
    return crossings;
}

inline std::optional<int> Board::crossingsAt(int word, Place place) const
{
    if (!onBoard(word, place))
        return std::nullopt;
    const Step step = stepOf(place.direction);
    const int last = lengthOf(word) - 1;
    const Box grown = box_.with(place.row, place.column).with(place.row + step.rows * last, place.column + step.columns * last);
    if (grown.height() > GRID_ROWS || grown.width() > GRID_COLUMNS)
        return std::nullopt;
    bool keptOut = false;
    const int crossings = walk(word, place, [&](int, int) {
        keptOut = true;
        return false;
    });
    if (keptOut)
        return std::nullopt;
    return crossings;
}

} // namespace crossword::layout
