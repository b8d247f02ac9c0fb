// Arbitrary bytes as a crossword file, and as a sequential file read field by
// field, line by line or both in turn, in either encoding (one of the six ways an
// input). Beyond "no crash, no hang" it holds the readers to their promises: every call before the end consumes a byte, no line
// holds a line end, and a crossword that was read and can be written reads back
// with the same cells and its clue text followed by one CR LF.

#include "crossword/crosswordfile.h"
#include "fuzzcheck.h"
#include "files/sequentialreader.h"

#include <array>
#include <cstddef>
#include <cstdint>

using namespace crossword;
using crossword::fuzz::require;

namespace {

const QString path = QStringLiteral("Crs/fuzz");

enum class Step { Field, Line, FieldThenLine };

bool readOne(SequentialReader &reader, Step step, qsizetype call)
{
    const bool field = step == Step::Field || (step == Step::FieldThenLine && call % 2 == 0);
    if (field)
        return reader.readField().has_value();
    const QString line = reader.readLine();
    require(!line.contains(QLatin1Char('\n')), "readLine returns no line end");
    return true;
}

void readWhole(const QByteArray &bytes, TextEncoding encoding, Step step)
{
    SequentialReader reader(bytes, encoding);
    qsizetype calls = 0;
    while (!reader.atEndOfFile()) {
        require(readOne(reader, step, calls), "readField gives a field before the end");
        require(++calls <= bytes.size(), "each read before the end consumes at least one byte");
    }
    require(!reader.readField().has_value(), "readField gives nothing at the end");
    require(reader.readLine().isEmpty(), "readLine gives nothing at the end");
}

void checkReadBack(const Crossword &read)
{
    if (findUnwritable(read, path))
        return;
    const Result<Crossword> again = parseCrossword(crosswordBytes(read), path);
    require(again.ok(), "a written crossword can be read");
    require(again.value().cells == read.cells, "cells read back as written");
    require(again.value().clueText == read.clueText + QLatin1String("\r\n"), "clue text reads back with one CR LF more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // One of the six ways a reader can go through the bytes, chosen by their
    // length, so that an input costs one pass and not six: mutations change the
    // length all the time, so every way is tried on every kind of input.
    const std::size_t way = size % 6;
    readWhole(bytes, way < 3 ? TextEncoding::Windows1251 : TextEncoding::Utf8,
              std::array{Step::Field, Step::Line, Step::FieldThenLine}[way % 3]);

    const Result<Crossword> read = parseCrossword(bytes, path);
    if (!read.ok()) {
        require(read.error().kind == FileError::Kind::TooShort || read.error().kind == FileError::Kind::NotACrossword,
                "only a short file or an overlong field fails to parse");
        require(!read.error().message().isEmpty(), "a failure has a message");
        return 0;
    }
    const QString &clue = read.value().clueText;
    require(clue.isEmpty() || clue.endsWith(QLatin1String("\r\n")), "every clue line ends with CR LF");
    checkReadBack(read.value());
    return 0;
}
