#include "layout/layoutsearch.h"

#include "crossword/grid.h"
#include "layout/layoutboard.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>

namespace crossword {

namespace {

using layout::Board;
using layout::Box;
using layout::CENTRE;
using layout::LetterPositions;
using layout::Place;

// The search's work, counted in rounds and steps, never in time, so that a seed
// gives one layout on any machine: a list of twenty words takes about as long as
// one of forty with fewer rounds; past forty words a step weighs more words, and
// a round takes fewer steps.
constexpr int ROUND_WORDS = 400; // rounds times words
constexpr int FEWEST_ROUNDS = 6;
constexpr int MOST_ROUNDS = 20;
constexpr int BUILDS_PER_ROUND = 12;
constexpr int STEPS_PER_ROUND = 3000;
constexpr int STEPS_FULL_UP_TO = 40; // words
constexpr int SKETCH_STEPS = 8; // enough for each kind of move to come up
constexpr int MOST_TAKEN_OUT = 8;
constexpr double START_TEMPERATURE = 400.0; // in score units: a crossing is 1000

// A crossing is worth this many cells of block; the noise lets equal choices vary.
constexpr double CROSSING_WEIGHT = 100.0;
constexpr double NOISE = 60.0;
// Two words put back together: a crossing outweighs any growth of the block.
constexpr double PAIR_CROSSING_WEIGHT = 1000.0;
// Between places with as many words in the way, the noise that picks one.
constexpr double BLOCKER_NOISE = 2.0;
// Where further pieces are allowed, each costs half a word: a word more is worth
// a piece more, and as many words in fewer pieces are better.
constexpr long long PIECE_COST = 500'000;
// A piece is started this far beside the block: one empty line between.
constexpr int PIECE_GAP = 2;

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

// What the rounds share: the answers, where their letters stand, and when to stop.
struct Shared {
    const std::vector<LetterCodes> &answers;
    std::vector<LetterPositions> positions;
    std::chrono::steady_clock::time_point deadline;
    bool pieces; // words may stand in further pieces, apart from the first
    std::atomic<bool> cut{false}; // the deadline came before the work was done
};

// The board's score, where a word alone in a piece of its own counts for nothing
// and each further piece costs PIECE_COST.
long long scoreOf(const Board &board, bool piecesAllowed)
{
    if (!piecesAllowed)
        return board.score();
    const Board::Pieces pieces = board.pieces();
    const int grouped = pieces.count - pieces.lone;
    return board.score() - pieces.lone * 1'000'000LL - std::max(0, grouped - 1) * PIECE_COST;
}

// One round of the search, on its own random sequence: a few greedy builds, the
// best of them improved step by step with a cooling temperature. Rounds share
// nothing they write, so that any number of them can run at once.
class Round {
public:
    Round(Shared &shared, std::uint64_t seed, int builds, int steps)
        : shared_(shared), answers_(shared.answers), positions_(shared.positions), random_(seed), builds_(builds),
          steps_(steps)
    {
    }

    Board run()
    {
        Board current = build();
        for (int b = 1; b < builds_ && !timeIsUp(); ++b) {
            Board next = build();
            if (score(next) > score(current))
                current = std::move(next);
        }
        Board best = current;
        for (int s = 0; s < steps_ && !timeIsUp(); ++s) {
            const double temperature = START_TEMPERATURE * (1.0 - static_cast<double>(s) / steps_);
            improve(current, temperature);
            if (score(current) > score(best))
                best = current;
        }
        return best;
    }

private:
    long long score(const Board &board) const { return scoreOf(board, shared_.pieces); }

    bool timeIsUp() const
    {
        if (std::chrono::steady_clock::now() < shared_.deadline)
            return false;
        shared_.cut = true;
        return true;
    }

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
    // Where further pieces are allowed, a word that crosses none starts one beside
    // the block, and goes again if no word comes to cross it.
    void fill(Board &board)
    {
        std::vector<int> started; // the words that started a piece, in turn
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
            if (!chosen && shared_.pieces)
                chosen = newPiece(board, started);
            if (!chosen)
                break;
            board.place(chosen->first, chosen->second);
        }
        for (int word : started) {
            if (board.crossingWords(word).empty())
                board.remove(word);
        }
    }

    // A word not yet tried as a piece's first, right of the block or below it,
    // across or down: the longest, for the least growth of the block.
    std::optional<std::pair<int, Place>> newPiece(const Board &board, std::vector<int> &started)
    {
        const Box &box = board.box();
        std::optional<std::pair<int, Place>> chosen;
        double bestValue = 0.0;
        for (int word = 0; word < static_cast<int>(answers_.size()); ++word) {
            if (board.isPlaced(word) || std::find(started.begin(), started.end(), word) != started.end())
                continue;
            for (const Place place : {Place{box.top, box.right + PIECE_GAP, Direction::Across},
                                      Place{box.top, box.right + PIECE_GAP, Direction::Down},
                                      Place{box.bottom + PIECE_GAP, box.left, Direction::Across},
                                      Place{box.bottom + PIECE_GAP, box.left, Direction::Down}}) {
                if (!board.crossingsAt(word, place))
                    continue;
                const double value = static_cast<double>(answers_[word].size()) * CROSSING_WEIGHT
                    - board.areaWith(word, place) + NOISE * random_.unit();
                if (!chosen || value > bestValue) {
                    chosen = {word, place};
                    bestValue = value;
                }
            }
        }
        if (chosen)
            started.push_back(chosen->first);
        return chosen;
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
        const long long loss = score(current) - score(trial);
        const bool accepted = loss <= 0 || (temperature > 0 && random_.unit() < std::exp(-loss / temperature));
        if (accepted && (shared_.pieces || trial.connected()) && trial.runsAreWords())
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

    Shared &shared_;
    const std::vector<LetterCodes> &answers_;
    const std::vector<LetterPositions> &positions_;
    Random random_;
    int builds_;
    int steps_;
};

// The same seed and round give the same sequence, whichever thread runs the round.
std::uint64_t roundSeed(std::uint32_t seed, int round)
{
    return (static_cast<std::uint64_t>(seed) << 32) | static_cast<std::uint32_t>(round);
}

struct Best {
    bool piecesAllowed;
    std::optional<Board> board;
    int round = 0;

    // Ties go to the earlier round, so that the best is the same in any order.
    void offer(Board candidate, int from)
    {
        const long long score = scoreOf(candidate, piecesAllowed);
        const long long bestScore = board ? scoreOf(*board, piecesAllowed) : 0;
        if (!board || score > bestScore || (score == bestScore && from < round)) {
            board = std::move(candidate);
            round = from;
        }
    }
};

// Runs rounds 0 to rounds - 1 on `threads` threads (the calling one among them),
// each taking the next round not yet taken, and keeps the best. A fault in any
// thread (out of memory) stops them all and comes back to the caller.
Board runRounds(Shared &shared, std::uint32_t seed, int rounds, int builds, int steps, int threads)
{
    std::atomic<int> next{0};
    const std::size_t count = static_cast<std::size_t>(std::max(1, threads));
    std::vector<Best> bests(count, Best{shared.pieces, std::nullopt});
    std::vector<std::exception_ptr> faults(count);
    auto work = [&](std::size_t t) {
        try {
            for (int round = next++; round < rounds; round = next++) {
                if (round > 0 && shared.cut)
                    break;
                bests[t].offer(Round(shared, roundSeed(seed, round), builds, steps).run(), round);
            }
        } catch (...) {
            faults[t] = std::current_exception();
            next = rounds;
        }
    };
    std::vector<std::thread> workers;
    try {
        for (std::size_t t = 1; t < count; ++t)
            workers.emplace_back(work, t);
    } catch (const std::system_error &) {
        // No more threads to be had: the rounds are the same on fewer.
    }
    work(0);
    for (std::thread &worker : workers)
        worker.join();
    for (const std::exception_ptr &fault : faults) {
        if (fault)
            std::rethrow_exception(fault);
    }
    Best best{shared.pieces, std::nullopt};
    for (Best &each : bests) {
        if (each.board)
            best.offer(std::move(*each.board), each.round);
    }
    return std::move(*best.board);
}

} // namespace

SearchResult searchLayout(const std::vector<LetterCodes> &answers, const SearchSettings &settings)
{
    if (answers.empty())
        return {};
    // The board points into it.
    Shared shared{answers, std::vector<LetterPositions>(answers.size()), settings.deadline, settings.pieces};
    for (std::size_t word = 0; word < answers.size(); ++word) {
        for (std::size_t i = 0; i < answers[word].size(); ++i)
            shared.positions[word][answers[word][i]].push_back(static_cast<std::uint8_t>(i));
    }
    const int words = static_cast<int>(answers.size());
    const int rounds = settings.sketch ? 1 : std::clamp(ROUND_WORDS / words, FEWEST_ROUNDS, MOST_ROUNDS) * settings.effort;
    const int builds = settings.sketch ? 1 : BUILDS_PER_ROUND;
    const int steps = settings.sketch ? SKETCH_STEPS : STEPS_PER_ROUND * std::min(words, STEPS_FULL_UP_TO) / words;
    // The cores this process may use, as Qt counts them (its CPU affinity on Linux).
    const int threads = std::min(rounds, settings.threads > 0 ? settings.threads : QThread::idealThreadCount());
    Board board = runRounds(shared, settings.seed, rounds, builds, steps, threads);
    // A word alone in a piece counts for nothing: it is left out.
    if (board.placedCount() > 1) {
        for (int word : std::vector<int>(board.placedWords())) {
            if (board.crossingWords(word).empty())
                board.remove(word);
        }
    }
    const Box &box = board.box();
    const int top = box.top - (GRID_ROWS - box.height()) / 2;
    const int left = box.left - (GRID_COLUMNS - box.width()) / 2;
    SearchResult result;
    for (int word : board.placedWords()) {
        const Place &place = *board.placeOf(word);
        result.placed.push_back({word, place.row - top, place.column - left, place.direction});
    }
    for (int word = 0; word < static_cast<int>(answers.size()); ++word) {
        if (!board.isPlaced(word))
            result.leftOut.push_back({word, board.reasonLeftOut(word)});
    }
    result.crossings = board.crossings();
    result.pieces = board.pieces().count;
    result.cut = shared.cut;
    return result;
}

} // namespace crossword
