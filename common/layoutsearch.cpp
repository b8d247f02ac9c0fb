#include "layoutsearch.h"

#include "grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace crossword {

namespace {

// The board: wide enough that a block the grid's size fits around any first word.
constexpr int SIDE = 72;
constexpr int CENTRE = SIDE / 2;
constexpr int NONE = -1;

// The search's effort: a twenty-word list takes about two thirds of a second on
// one core, a forty-word one about as long with fewer rounds.
constexpr int ROUND_WORDS = 280; // rounds times words
constexpr int FEWEST_ROUNDS = 6;
constexpr int MOST_ROUNDS = 14;
constexpr int BUILDS_PER_ROUND = 12;
constexpr int STEPS_PER_ROUND = 3000;
constexpr int MOST_TAKEN_OUT = 8;
constexpr double START_TEMPERATURE = 400.0; // in score units: a crossing is 1000

// A crossing is worth this many cells of block; the noise lets equal choices vary.
constexpr double CROSSING_WEIGHT = 100.0;
constexpr double NOISE = 60.0;
// Two words put back together: a crossing outweighs any growth of the block.
constexpr double PAIR_CROSSING_WEIGHT = 1000.0;
// Between places with as many words in the way, the noise that picks one.
constexpr double BLOCKER_NOISE = 2.0;

// For each answer, where each letter code stands in it: the places a word
// crosses a letter are found from the letter, not by comparing every pair.
using LetterPositions = std::array<std::vector<std::uint8_t>, 33>;

struct Place {
    int row;
    int column;
    Direction direction;
};

struct Step {
    int rows;
    int columns;
};

constexpr Step stepOf(Direction direction)
{
    return direction == Direction::Across ? Step{0, 1} : Step{1, 0};
}

constexpr int indexOf(Direction direction)
{
    return direction == Direction::Across ? 0 : 1;
}

constexpr Direction otherThan(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

constexpr int cellAt(int row, int column)
{
    return row * SIDE + column;
}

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

// splitmix64: small, fast, and the same sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

class Board {
public:
    Board(const std::vector<LetterCodes> &answers, const std::vector<LetterPositions> &positions)
        : answers_(&answers), positions_(&positions), at_(answers.size())
    {
        letters_.fill(0);
        for (auto &owners : owners_)
            owners.fill(NONE);
    }

    int placedCount() const { return static_cast<int>(placed_.size()); }
    int crossings() const { return crossings_; }
    const Box &box() const { return box_; }
    bool isPlaced(int word) const { return at_[word].has_value(); }
    const std::vector<int> &placedWords() const { return placed_; }
    const std::optional<Place> &placeOf(int word) const { return at_[word]; }

    // Better layouts score higher: more words, then more crossings, then a smaller block.
    long long score() const { return placedCount() * 1'000'000LL + crossings_ * 1'000LL - box_.area(); }

    // The crossings `word` would make at `place`, or nothing when it breaks a rule there.
    std::optional<int> crossingsAt(int word, Place place) const
    {
        const LetterCodes &letters = (*answers_)[word];
        const int length = static_cast<int>(letters.size());
        const Step step = stepOf(place.direction);
        const int lastRow = place.row + step.rows * (length - 1);
        const int lastColumn = place.column + step.columns * (length - 1);
        if (place.row < 1 || place.column < 1 || lastRow >= SIDE - 1 || lastColumn >= SIDE - 1)
            return std::nullopt;
        const Box grown = box_.with(place.row, place.column).with(lastRow, lastColumn);
        if (grown.height() > GRID_ROWS || grown.width() > GRID_COLUMNS)
            return std::nullopt;
        if (letters_[cellAt(place.row - step.rows, place.column - step.columns)] != 0
            || letters_[cellAt(lastRow + step.rows, lastColumn + step.columns)] != 0)
            return std::nullopt;
        const int direction = indexOf(place.direction);
        int crossings = 0;
        for (int i = 0; i < length; ++i) {
            const int row = place.row + step.rows * i;
            const int column = place.column + step.columns * i;
            const int cell = cellAt(row, column);
            if (letters_[cell] != 0) {
                if (letters_[cell] != letters[i] || owners_[direction][cell] != NONE)
                    return std::nullopt;
                ++crossings;
            } else if (letters_[cellAt(row + step.columns, column + step.rows)] != 0
                       || letters_[cellAt(row - step.columns, column - step.rows)] != 0) {
                return std::nullopt;
            }
        }
        return crossings;
    }

    // The block's area once `word` stands at `place`.
    int areaWith(int word, Place place) const
    {
        const int length = static_cast<int>((*answers_)[word].size());
        const Step step = stepOf(place.direction);
        return box_.with(place.row, place.column)
            .with(place.row + step.rows * (length - 1), place.column + step.columns * (length - 1))
            .area();
    }

    // Calls met(place) for each place where a letter of `word` lies on a letter of
    // the board that no word crosses yet, whatever else stands in its way; a place
    // comes once per letter it meets.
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
                if (owners_[indexOf(across)][cellAt(row, column)] != NONE)
                    continue;
                for (const int i : (*positions_)[word][otherLetters[k]])
                    met(Place{row - step.rows * i, column - step.columns * i, across});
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
    std::vector<Place> placesMeetingTwoLetters(int word) const
    {
        std::vector<std::pair<int, Place>> met; // key, place
        forEachLetterMeeting(word, [&](Place place) {
            met.push_back({(indexOf(place.direction) * SIDE + place.row) * SIDE + place.column, place});
        });
        std::sort(met.begin(), met.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<Place> places;
        for (std::size_t i = 1; i < met.size(); ++i) {
            if (met[i].first == met[i - 1].first && (i < 2 || met[i - 2].first != met[i].first))
                places.push_back(met[i].second);
        }
        return places;
    }

    // The words that keep `word` from `place`: all that touch its cells, except
    // those it would cross on a letter they share.
    std::vector<int> blockers(int word, Place place) const
    {
        const LetterCodes &letters = (*answers_)[word];
        const int length = static_cast<int>(letters.size());
        const Step step = stepOf(place.direction);
        const int direction = indexOf(place.direction);
        std::vector<int> found;
        auto addOwners = [&](int row, int column) {
            if (row < 0 || column < 0 || row >= SIDE || column >= SIDE)
                return;
            for (const auto &owners : owners_) {
                const int owner = owners[cellAt(row, column)];
                if (owner != NONE && std::find(found.begin(), found.end(), owner) == found.end())
                    found.push_back(owner);
            }
        };
        addOwners(place.row - step.rows, place.column - step.columns);
        addOwners(place.row + step.rows * length, place.column + step.columns * length);
        for (int i = 0; i < length; ++i) {
            const int row = place.row + step.rows * i;
            const int column = place.column + step.columns * i;
            const int cell = cellAt(row, column);
            if (letters_[cell] != 0) {
                if (letters_[cell] != letters[i] || owners_[direction][cell] != NONE)
                    addOwners(row, column);
            } else {
                addOwners(row + step.columns, column + step.rows);
                addOwners(row - step.columns, column - step.rows);
            }
        }
        return found;
    }

    void place(int word, Place place)
    {
        const LetterCodes &letters = (*answers_)[word];
        const Step step = stepOf(place.direction);
        const int direction = indexOf(place.direction);
        for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
            const int row = place.row + step.rows * i;
            const int column = place.column + step.columns * i;
            const int cell = cellAt(row, column);
            if (letters_[cell] != 0)
                ++crossings_;
            letters_[cell] = letters[i];
            owners_[direction][cell] = static_cast<std::int8_t>(word);
            box_ = box_.with(row, column);
        }
        at_[word] = place;
        placed_.push_back(word);
    }

    void remove(int word)
    {
        const Place place = *at_[word];
        const Step step = stepOf(place.direction);
        const int direction = indexOf(place.direction);
        for (int i = 0; i < static_cast<int>((*answers_)[word].size()); ++i) {
            const int cell = cellAt(place.row + step.rows * i, place.column + step.columns * i);
            owners_[direction][cell] = NONE;
            if (owners_[1 - direction][cell] == NONE)
                letters_[cell] = 0;
            else
                --crossings_;
        }
        at_[word].reset();
        placed_.erase(std::find(placed_.begin(), placed_.end(), word));
        box_ = Box{};
        for (int other : placed_) {
            const Place &at = *at_[other];
            const Step along = stepOf(at.direction);
            const int length = static_cast<int>((*answers_)[other].size());
            box_ = box_.with(at.row, at.column).with(at.row + along.rows * (length - 1), at.column + along.columns * (length - 1));
        }
    }

    // The words that cross `word`, from its first letter to its last.
    std::vector<int> crossingWords(int word) const
    {
        std::vector<int> crossing;
        const Place &at = *at_[word];
        const Step step = stepOf(at.direction);
        const int other = 1 - indexOf(at.direction);
        for (int i = 0; i < static_cast<int>((*answers_)[word].size()); ++i) {
            const int owner = owners_[other][cellAt(at.row + step.rows * i, at.column + step.columns * i)];
            if (owner != NONE)
                crossing.push_back(owner);
        }
        return crossing;
    }

    // True when every placed word is reached from the first through crossings.
    bool connected() const
    {
        if (placed_.empty())
            return true;
        std::vector<bool> reached(answers_->size(), false);
        std::vector<int> queue{placed_.front()};
        reached[placed_.front()] = true;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int word = queue[next];
            const Place &at = *at_[word];
            const Step step = stepOf(at.direction);
            const int other = 1 - indexOf(at.direction);
            for (int i = 0; i < static_cast<int>((*answers_)[word].size()); ++i) {
                const int crossing = owners_[other][cellAt(at.row + step.rows * i, at.column + step.columns * i)];
                if (crossing != NONE && !reached[crossing]) {
                    reached[crossing] = true;
                    queue.push_back(crossing);
                }
            }
        }
        return static_cast<int>(queue.size()) == placedCount();
    }

private:
    const std::vector<LetterCodes> *answers_;
    const std::vector<LetterPositions> *positions_;
    std::array<std::uint8_t, SIDE * SIDE> letters_;
    std::array<std::array<std::int8_t, SIDE * SIDE>, 2> owners_;
    std::vector<std::optional<Place>> at_;
    std::vector<int> placed_;
    Box box_;
    int crossings_ = 0;
};

class Search {
public:
    Search(const std::vector<LetterCodes> &answers, std::uint32_t seed, std::chrono::steady_clock::time_point deadline)
        : answers_(answers), positions_(answers.size()), random_(seed), deadline_(deadline)
    {
        for (std::size_t word = 0; word < answers.size(); ++word) {
            for (std::size_t i = 0; i < answers[word].size(); ++i)
                positions_[word][answers[word][i]].push_back(static_cast<std::uint8_t>(i));
        }
    }

    Board run()
    {
        const int rounds = std::clamp(ROUND_WORDS / static_cast<int>(answers_.size()), FEWEST_ROUNDS, MOST_ROUNDS);
        Board best = build();
        for (int round = 0; round < rounds && !timeIsUp(); ++round) {
            Board current = build();
            for (int b = 1; b < BUILDS_PER_ROUND && !timeIsUp(); ++b) {
                Board next = build();
                if (next.score() > current.score())
                    current = std::move(next);
            }
            Board roundBest = current;
            for (int s = 0; s < STEPS_PER_ROUND && !timeIsUp(); ++s) {
                const double temperature = START_TEMPERATURE * (1.0 - static_cast<double>(s) / STEPS_PER_ROUND);
                improve(current, temperature);
                if (current.score() > roundBest.score())
                    roundBest = current;
            }
            if (roundBest.score() > best.score())
                best = std::move(roundBest);
        }
        return best;
    }

private:
    bool timeIsUp() const { return std::chrono::steady_clock::now() >= deadline_; }

    // The first word, one of the longest, across or down in the board's middle.
    Board build()
    {
        Board board(answers_, positions_);
        std::vector<int> words(answers_.size());
        for (int i = 0; i < static_cast<int>(words.size()); ++i)
            words[i] = i;
        std::stable_sort(words.begin(), words.end(),
                         [&](int a, int b) { return answers_[a].size() > answers_[b].size(); });
        const int first = words[random_.below(std::min<int>(3, static_cast<int>(words.size())))];
        const int length = static_cast<int>(answers_[first].size());
        const Direction direction = random_.below(2) == 0 || length > GRID_COLUMNS ? Direction::Down : Direction::Across;
        const Place place = direction == Direction::Across ? Place{CENTRE, CENTRE - length / 2, direction}
                                                           : Place{CENTRE - length / 2, CENTRE, direction};
        board.place(first, place);
        fill(board);
        return board;
    }

    // Places words one at a time, each time the word and place that cross the most
    // letters for the least growth of the block, until no word left out fits.
    void fill(Board &board)
    {
        for (;;) {
            std::optional<std::pair<int, Place>> chosen;
            double bestValue = 0.0;
            const int area = board.box().area();
            for (int word = 0; word < static_cast<int>(answers_.size()); ++word) {
                if (board.isPlaced(word))
                    continue;
                board.forEachCrossingPlace(word, [&](Place place, int crossings) {
                    const double value = crossings * CROSSING_WEIGHT - (board.areaWith(word, place) - area)
                        + NOISE * random_.unit();
                    if (!chosen || value > bestValue) {
                        chosen = {word, place};
                        bestValue = value;
                    }
                });
            }
            if (!chosen)
                return;
            board.place(chosen->first, chosen->second);
        }
    }

    // Takes a few words out, puts words back greedily, and keeps the change when it
    // is no worse, or worse by chance at this temperature, and not split in two.
    void improve(Board &current, double temperature)
    {
        if (current.placedCount() < 2)
            return;
        Board trial = current;
        const int takeOut = 1 + random_.below(std::min(MOST_TAKEN_OUT, trial.placedCount() - 1));
        const int move = random_.below(4);
        if (move == 0 && !moveToTwoCrossings(trial))
            return;
        if (move == 3)
            layTwoAnew(trial);
        if (move == 1 || move == 2) {
            for (int word : move == 1 ? scattered(trial, takeOut) : neighbourhood(trial, takeOut))
                trial.remove(word);
        }
        fill(trial);
        const long long loss = current.score() - trial.score();
        const bool accepted = loss <= 0 || (temperature > 0 && random_.unit() < std::exp(-loss / temperature));
        if (accepted && trial.connected())
            current = std::move(trial);
    }

    // One word moved to a place where it meets two letters or more, the words in
    // its way taken out. False when the word has no such place.
    bool moveToTwoCrossings(Board &trial)
    {
        const int word = random_.below(static_cast<int>(answers_.size()));
        if (trial.isPlaced(word))
            trial.remove(word);
        const std::vector<Place> places = trial.placesMeetingTwoLetters(word);
        if (places.empty())
            return false;
        // The place with the fewest words in the way, give or take a couple.
        Place place = places.front();
        double bestValue = 0.0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const double value = BLOCKER_NOISE * random_.unit() - static_cast<double>(trial.blockers(word, places[i]).size());
            if (i == 0 || value > bestValue) {
                place = places[i];
                bestValue = value;
            }
        }
        for (int blocker : trial.blockers(word, place))
            trial.remove(blocker);
        if (!trial.crossingsAt(word, place))
            return false;
        trial.place(word, place);
        return true;
    }

    // A placed word and another (one it crosses, or any) taken out and put back
    // at the pair of places that crosses the most letters for the smallest block,
    // trying both orders so that either may cross the other: two words that can
    // only gain together, which putting back one at a time would not find.
    void layTwoAnew(Board &trial)
    {
        const std::vector<int> &placed = trial.placedWords();
        const int first = placed[random_.below(static_cast<int>(placed.size()))];
        const std::vector<int> crossing = trial.crossingWords(first);
        const int second = !crossing.empty() && random_.below(2) == 0
            ? crossing[random_.below(static_cast<int>(crossing.size()))]
            : random_.below(static_cast<int>(answers_.size()));
        if (second == first)
            return;
        trial.remove(first);
        if (trial.isPlaced(second))
            trial.remove(second);
        struct Pair {
            int a;
            Place atA;
            int b;
            Place atB;
        };
        std::optional<Pair> chosen;
        double bestValue = 0.0;
        std::vector<std::pair<Place, int>> places; // of the word put back first, with its crossings
        for (const std::pair<int, int> &order : {std::pair{first, second}, std::pair{second, first}}) {
            const int a = order.first;
            const int b = order.second;
            places.clear();
            trial.forEachCrossingPlace(a, [&](Place place, int crossings) { places.push_back({place, crossings}); });
            for (const std::pair<Place, int> &firstPlace : places) {
                const Place atA = firstPlace.first;
                const int crossingsA = firstPlace.second;
                trial.place(a, atA);
                trial.forEachCrossingPlace(b, [&](Place atB, int crossingsB) {
                    const double value = (crossingsA + crossingsB) * PAIR_CROSSING_WEIGHT - trial.areaWith(b, atB)
                        + NOISE * random_.unit();
                    if (!chosen || value > bestValue) {
                        chosen = Pair{a, atA, b, atB};
                        bestValue = value;
                    }
                });
                trial.remove(a);
            }
        }
        if (chosen) {
            trial.place(chosen->a, chosen->atA);
            trial.place(chosen->b, chosen->atB);
        }
    }

    // `count` placed words taken at random.
    std::vector<int> scattered(const Board &board, int count)
    {
        std::vector<int> placed = board.placedWords();
        for (int k = 0; k < count; ++k)
            std::swap(placed[k], placed[k + random_.below(static_cast<int>(placed.size()) - k)]);
        placed.resize(count);
        return placed;
    }

    // A placed word and the words nearest it through crossings, `count` in all,
    // so that one part of the block can be laid out anew.
    std::vector<int> neighbourhood(const Board &board, int count)
    {
        const std::vector<int> &placed = board.placedWords();
        std::vector<int> taken{placed[random_.below(static_cast<int>(placed.size()))]};
        for (std::size_t next = 0; next < taken.size() && static_cast<int>(taken.size()) < count; ++next) {
            for (int crossing : board.crossingWords(taken[next])) {
                if (static_cast<int>(taken.size()) < count && std::find(taken.begin(), taken.end(), crossing) == taken.end())
                    taken.push_back(crossing);
            }
        }
        return taken;
    }

    const std::vector<LetterCodes> &answers_;
    std::vector<LetterPositions> positions_;
    Random random_;
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace

SearchResult searchLayout(const std::vector<LetterCodes> &answers, std::uint32_t seed,
                          std::chrono::steady_clock::time_point deadline)
{
    if (answers.empty())
        return {};
    const Board board = Search(answers, seed, deadline).run();
    const Box &box = board.box();
    const int top = box.top - (GRID_ROWS - box.height()) / 2;
    const int left = box.left - (GRID_COLUMNS - box.width()) / 2;
    SearchResult result;
    for (int word : board.placedWords()) {
        const Place &place = *board.placeOf(word);
        result.placed.push_back({word, place.row - top, place.column - left, place.direction});
    }
    result.crossings = board.crossings();
    return result;
}

} // namespace crossword
