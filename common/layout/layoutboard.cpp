/*
 * Carries out changes to the board and answers the questions that need a walk over its words.
 * Placing a word writes its letters, its ownership of the cells it covers and the running counts
 * of crossings and stray pairs; removing it undoes them step by step, except the block, which is
 * measured again. The queries read this state and leave it alone. Placing tests no rule, so a
 * caller asks crossingsAt first.
 */
#include "layout/layoutboard.h"

namespace crossword::layout {

// Keeps pointers to both lists, so they must outlive the board and its copies. A letter of 0 marks
// an empty cell, so no letter code may be 0.
Board::Board(const std::vector<LetterCodes> &answers, const std::vector<LetterPositions> &positions)
    : answers_(&answers), positions_(&positions), at_(answers.size())
{
    letters_.fill(0);
    for (auto &owners : owners_)
        owners.fill(NONE);
}

int Board::areaWith(int word, Place place) const
{
    const Step step = stepOf(place.direction);
    const int last = lengthOf(word) - 1;
    // A word is straight, so its two end cells stretch the box as far as all its cells would.
    return box_.with(place.row, place.column).with(place.row + step.rows * last, place.column + step.columns * last).area();
}

std::vector<Place> Board::placesMeetingTwoLetters(int word) const
{
    std::vector<std::pair<int, Place>> met; // key, place
    forEachLetterMeeting(word, [&](Place place) {
        // Rows and columns stay below SIDE, so no two places share a key: Down at row 2, column 5
        // gives (1 * 72 + 2) * 72 + 5 = 5333.
        met.push_back({(indexOf(place.direction) * SIDE + place.row) * SIDE + place.column, place});
    });
    std::sort(met.begin(), met.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Place> places;
    for (std::size_t i = 1; i < met.size(); ++i) {
        // Takes the second of a run of equal keys, so a place met by three letters is still listed
        // once.
        if (met[i].first == met[i - 1].first && (i < 2 || met[i - 2].first != met[i].first))
            places.push_back(met[i].second);
    }
    return places;
}

std::vector<int> Board::blockers(int word, Place place) const
{
    std::vector<int> found;
    walk(word, place, [&](int row, int column) {
        for (const auto &owners : owners_) {
            const int owner = owners[boardCellAt(row, column)];
            if (owner != NONE && std::find(found.begin(), found.end(), owner) == found.end())
                found.push_back(owner);
        }
        // Going on after a hit collects all the blockers, where crossingsAt stops at the first.
        return true;
    });
    return found;
}

void Board::place(int word, Place place)
{
    const LetterCodes &letters = (*answers_)[word];
    const Step step = stepOf(place.direction);
    const int direction = indexOf(place.direction);
    for (int i = 0; i < lengthOf(word); ++i) {
        const int row = place.row + step.rows * i;
        const int column = place.column + step.columns * i;
        const int cell = boardCellAt(row, column);
        // The cell before has already been written by this loop, so its letter can't tell whether
        // it was a crossing; the owner the other way can.
        if (letters_[cell] != 0) {
            ++crossings_;
            // Two crossings in a row can only be letters a word taken out left side by side.
            if (i > 0 && owners_[1 - direction][boardCellAt(row - step.rows, column - step.columns)] != NONE)
                --strayPairs_;
        }
        letters_[cell] = letters[i];
        owners_[direction][cell] = static_cast<std::int16_t>(word);
        box_ = box_.with(row, column);
    }
    at_[word] = place;
    placed_.push_back(word);
}

// The word must be on the board, as its place is read unchecked.
void Board::remove(int word)
{
    const Place place = *at_[word];
    const Step step = stepOf(place.direction);
    const int direction = indexOf(place.direction);
    // Letters kept side by side become a stray pair; a letter gone from beside
    // another across the word's way ends one (beside a word's own letter, only
    // a stray letter stands).
    bool keptBefore = false;
    for (int i = 0; i < lengthOf(word); ++i) {
        const int row = place.row + step.rows * i;
        const int column = place.column + step.columns * i;
        const int cell = boardCellAt(row, column);
        // Cleared before the letter is judged: the letter stays if a word the other way still owns
        // the cell. Three kept in a row add two stray pairs.
        owners_[direction][cell] = NONE;
        const bool kept = owners_[1 - direction][cell] != NONE;
        if (kept) {
            --crossings_;
            strayPairs_ += keptBefore ? 1 : 0;
        } else {
            letters_[cell] = 0;
            // Swapping the step's row and column gives the cells on either side of the word;
            // onBoard's margin keeps them inside the arrays.
            strayPairs_ -= (letters_[boardCellAt(row + step.columns, column + step.rows)] != 0)
                           + (letters_[boardCellAt(row - step.columns, column - step.rows)] != 0);
        }
        keptBefore = kept;
    }
    at_[word].reset();
    placed_.erase(std::find(placed_.begin(), placed_.end(), word));
    // A box can grow by a cell but not shrink by one, so it is rebuilt from the ends of the words
    // that remain.
    box_ = Box{};
    for (int other : placed_) {
        const Place &at = *at_[other];
        const Step along = stepOf(at.direction);
        const int last = lengthOf(other) - 1;
        box_ = box_.with(at.row, at.column).with(at.row + along.rows * last, at.column + along.columns * last);
    }
}

std::vector<int> Board::crossingWords(int word) const
{
    std::vector<int> crossing;
    const Place &at = *at_[word];
    const Step step = stepOf(at.direction);
    const int other = 1 - indexOf(at.direction);
    for (int i = 0; i < lengthOf(word); ++i) {
        const int owner = owners_[other][boardCellAt(at.row + step.rows * i, at.column + step.columns * i)];
        if (owner != NONE)
            crossing.push_back(owner);
    }
    return crossing;
}

bool Board::connected() const
{
    // An empty board has no pieces and counts as connected.
    return pieces().count <= 1;
}

Board::Pieces Board::pieces() const
{
    Pieces pieces;
    std::vector<bool> reached(answers_->size(), false);
    std::vector<int> queue;
    for (const int first : placed_) {
        if (reached[first])
            continue;
        reached[first] = true;
        queue.assign(1, first);
        // Nothing is taken off the queue, so at the end its size is that of the piece. Two words
        // crossing and a third apart give count 2, lone 1.
        for (std::size_t next = 0; next < queue.size(); ++next) {
            for (const int crossing : crossingWords(queue[next])) {
                if (!reached[crossing]) {
                    reached[crossing] = true;
                    queue.push_back(crossing);
                }
            }
        }
        ++pieces.count;
        pieces.lone += queue.size() == 1 ? 1 : 0;
    }
    return pieces;
}

LeftOutReason Board::reasonLeftOut(int word) const
{
    const bool sharesALetter = std::any_of(placed_.begin(), placed_.end(), [&](int other) {
        const LetterCodes &letters = (*answers_)[other];
        return std::any_of(letters.begin(), letters.end(),
                           [&](std::uint8_t letter) { return !(*positions_)[word][letter].empty(); });
    });
    if (!sharesALetter)
        return LeftOutReason::NoSharedLetter;
    bool onlyTheGridInTheWay = false;
    forEachLetterMeeting(word, [&](Place place) {
        bool keptOut = false;
        walk(word, place, [&](int, int) {
            keptOut = true;
            return false;
        });
        onlyTheGridInTheWay = onlyTheGridInTheWay || !keptOut;
    });
    // walk ignores the grid's size, so a meeting it lets through can fail only by outgrowing the
    // grid. With no meeting at all, as when the shared letters are already crossed, the answer is
    // OnlyTouching.
    return onlyTheGridInTheWay ? LeftOutReason::NoRoom : LeftOutReason::OnlyTouching;
}

} // namespace crossword::layout
