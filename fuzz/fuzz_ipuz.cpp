// Arbitrary bytes as an ipuz file. Beyond "no crash, no hang": a refusal is an
// ipuz fault (or a named file fault) with a message, and a crossword that was
// taken fits the crossword file (one letter, numbers of two characters at most)
// and comes back with the same letters when written as ipuz and taken again
// ("#", ipuz's block, too).

#include "crossword/crosswordfile.h"
#include "fuzzcheck.h"
#include "ipuzexport.h"
#include "ipuzimport.h"

#include <cstddef>
#include <cstdint>

using namespace crossword;
using crossword::fuzz::require;

namespace {

const QString path = QStringLiteral("fuzz.ipuz");
const QString name = QStringLiteral("fuzz");

void checkFitsTheFile(const Crossword &read)
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        require(read.cells(i, CellTable::LETTER).size() <= 1, "a letter is one character");
        require(read.cells(i, CellTable::NUMBER).size() <= 2, "a number is two characters at most");
    }
    if (findUnwritable(read, path))
        return;
    require(parseCrossword(crosswordBytes(read), path).ok(), "a taken crossword, once written, reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<Crossword> read = parseIpuz(bytes, path, name);
    if (!read.ok()) {
        require(read.error().kind == FileError::Kind::NotIpuz, "only an ipuz fault refuses bytes");
        require(!read.error().message().isEmpty(), "a refusal has a message");
        return 0;
    }
    checkFitsTheFile(read.value());
    const Result<Crossword> again = parseIpuz(ipuzBytes(read.value(), name), path, name);
    require(again.ok(), "an exported crossword is taken back");
    for (int i = 0; i < CELL_COUNT; ++i)
        require(again.value().cells(i, CellTable::LETTER) == read.value().cells(i, CellTable::LETTER),
                "letters come back as exported");
    return 0;
}
