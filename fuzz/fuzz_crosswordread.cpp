// Arbitrary bytes as a file on disk, read as the solver reads a crossword: the
// open, size check and read of the file layer, then the parser. The file read
// must give the same crossword, or the same error, as the bytes parsed directly.

#include "crossword/crosswordfile.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace crossword;
using crossword::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir dir;
    require(dir.isValid(), "a temporary folder can be made");
    const QString path = dir.filePath(QStringLiteral("crossword"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        // A new file each time: a file cut to nothing and written again makes ext4
        // flush it to the disk on close, which took most of the harness's time.
        QFile::remove(path);
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size(),
                "the input can be written to the temporary file");
    }

    const Result<Crossword> read = readCrossword(path);
    const Result<Crossword> parsed = parseCrossword(bytes, path);
    require(read.ok() == parsed.ok(), "reading the file and parsing its bytes agree");
    if (!read.ok()) {
        require(read.error().kind == parsed.error().kind && read.error().reason == parsed.error().reason,
                "the same error either way");
        require(read.error().message().contains(QDir::toNativeSeparators(path)), "the error names the file");
        return 0;
    }
    require(read.value().cells == parsed.value().cells && read.value().clueText == parsed.value().clueText,
            "the same crossword either way");
    return 0;
}
