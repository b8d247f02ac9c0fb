// Arbitrary bytes as a pupil's kept progress, read as gridplay reads it before
// «Продолжить». Beyond "no crash, no hang": progress that was taken holds one
// letter at most a cell, writes out and reads back the same, and is refused for
// cells of another fingerprint.

#include "fuzzcheck.h"
#include "puzzleprogress.h"

#include <cstddef>
#include <cstdint>

using namespace gridplay;
using crossword::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The seeds are marked with this fingerprint, so that the search gets past it.
    static const QByteArray fingerprint("fuzz");
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<PuzzleProgress> progress = parseProgress(bytes, fingerprint);
    if (!progress)
        return 0;
    for (const QString &entry : progress->entries)
        require(entry.size() <= 1, "an entry holds one letter at most");
    require(!parseProgress(bytes, QByteArrayLiteral("other")), "progress of other cells is refused");
    const std::optional<PuzzleProgress> again = parseProgress(progressBytes(*progress, fingerprint), fingerprint);
    require(again.has_value(), "written progress reads back");
    require(*again == *progress, "written progress reads back the same");
    return 0;
}
