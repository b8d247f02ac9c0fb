// Arbitrary bytes as a teacher's word list, laid out. Beyond "no crash, no hang":
// the grid's runs are exactly the words placed, every word read is placed or left
// out with a reason, and a word is "not tried" only past the words a layout tries.

#include "fuzzcheck.h"

#include "layout/layout.h"
#include "layout/wordlist.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace crossword;
using crossword::fuzz::require;
using namespace std::chrono_literals;

namespace {

QString key(Direction direction, CellIndex start, const QString &word)
{
    return QStringLiteral("%1 %2 %3").arg(direction == Direction::Across ? 0 : 1).arg(start).arg(word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const WordList list = parseWordList(bytes);
    // A sketch of a search on one thread, its work counted, not timed, so that an
    // input gives the same layout every time: the fuzzer weighs inputs, not depth.
    const Layout layout = layOut(list.words, {1, 1h, 1, 1, true});

    QStringList runs;
    for (const WordRun &run : findWordRuns(layout.crossword.cells))
        runs.append(key(run.direction, run.start, run.word));
    QStringList placed;
    for (const PlacedWord &word : layout.placed)
        placed.append(key(word.direction, word.start, word.word.answer));
    runs.sort();
    placed.sort();
    require(runs == placed, "the grid's runs are the words placed");
    require(layout.placed.size() + layout.leftOut.size() == list.words.size(), "every word is placed or left out");
    require(list.words.isEmpty() || !layout.placed.isEmpty(), "a list with a word places one");
    for (const LeftOutWord &left : layout.leftOut) {
        require(left.reason != LeftOutReason::NotTried || list.words.size() > MOST_WORDS_TRIED,
                "a word is not tried only past the words a layout tries");
    }
    return 0;
}
