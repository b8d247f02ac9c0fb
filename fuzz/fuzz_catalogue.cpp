// Arbitrary bytes as a hand-made "list.txt", each entry then put to the chooser's
// name check. Beyond "no crash, no hang": each entry takes at least one byte, and
// a catalogue without quotes lists the same names whether or not its last line
// has a line end.

#include "catalogue/catalogue.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

using namespace crossword;
using crossword::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList names = parseCatalogue(bytes);
    require(names.size() <= bytes.size(), "each entry takes at least one byte");
    for (const QString &name : names) {
        [[maybe_unused]] const QString problem = plainNameProblem(name);
    }

    if (!bytes.contains('"'))
        require(parseCatalogue(bytes + "\r\n") == names, "a final line end changes no entry");
    return 0;
}
