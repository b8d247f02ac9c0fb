/*
 * Packs named byte arrays into a zip archive without touching the disk, by giving minizip a table
 * of file functions that work on a MemoryFile. zipArchive owns that MemoryFile, and minizip hands
 * it back to each callback as the stream. Each entry is opened, written and closed in turn, and
 * the bytes are complete only once zipClose has added the central directory.
 */
#include "ziparchive.h"

#include <QDateTime>

#include <zip.h>

#include <algorithm>

namespace gridtool {

namespace {

// The archive's one stream: minizip writes, seeks back to mend local headers, and
// tells its position, all within these bytes.
struct MemoryFile {
    QByteArray bytes;
    // Stays within 0..bytes.size(): seeks outside that range are refused, and reads and writes
    // move it only as far as the data goes.
    qint64 position = 0;
};

MemoryFile &memoryOf(voidpf stream) { return *static_cast<MemoryFile *>(stream); }

// The opaque pointer becomes the stream, so the name and the mode play no part.
voidpf openMemory(voidpf opaque, const void *, int) { return opaque; }

uLong readMemory(voidpf, voidpf stream, void *buffer, uLong size)
{
    MemoryFile &file = memoryOf(stream);
    // At the end of the bytes this gives 0, a short read rather than an overrun.
    const qint64 count = std::clamp<qint64>(file.bytes.size() - file.position, 0, static_cast<qint64>(size));
    std::copy_n(file.bytes.constData() + file.position, count, static_cast<char *>(buffer));
    file.position += count;
    return static_cast<uLong>(count);
}

uLong writeMemory(voidpf, voidpf stream, const void *buffer, uLong size)
{
    MemoryFile &file = memoryOf(stream);
    const qint64 end = file.position + static_cast<qint64>(size);
    // Grows only past the end: with 10 bytes, writing 3 at position 4 overwrites in place, while
    // writing 3 at position 9 extends them to 12.
    if (end > file.bytes.size())
        file.bytes.resize(end);
    std::copy_n(static_cast<const char *>(buffer), size, file.bytes.data() + file.position);
    file.position = end;
    return size;
}

ZPOS64_T tellMemory(voidpf, voidpf stream) { return static_cast<ZPOS64_T>(memoryOf(stream).position); }

long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    MemoryFile &file = memoryOf(stream);
    const qint64 base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0
                        : origin == ZLIB_FILEFUNC_SEEK_CUR ? file.position
                                                           : file.bytes.size();
    // The offset is unsigned, but the cast brings back a negative one: -22 from the end of 100
    // bytes leads to 78.
    const qint64 to = base + static_cast<qint64>(offset);
    if (to < 0 || to > file.bytes.size())
        return -1;
    file.position = to;
    return 0;
}

// Nothing to release: the bytes must outlive the close, as zipArchive returns them afterwards.
int closeMemory(voidpf, voidpf) { return 0; }

int errorOfMemory(voidpf, voidpf) { return 0; }

zip_fileinfo packedNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    zip_fileinfo info{};
    info.tmz_date.tm_year = static_cast<uInt>(now.date().year());
    // minizip counts months from 0, QDate from 1: March is 2 here.
    info.tmz_date.tm_mon = static_cast<uInt>(now.date().month() - 1);
    info.tmz_date.tm_mday = static_cast<uInt>(now.date().day());
    info.tmz_date.tm_hour = static_cast<uInt>(now.time().hour());
    info.tmz_date.tm_min = static_cast<uInt>(now.time().minute());
    info.tmz_date.tm_sec = static_cast<uInt>(now.time().second());
    return info;
}

} // namespace

QByteArray zipArchive(const QList<std::pair<QString, QByteArray>> &files)
{
    MemoryFile memory;
    // The order is that of the struct's fields, with the opaque pointer last.
    zlib_filefunc64_def functions{openMemory, readMemory, writeMemory, tellMemory, seekMemory,
                                  closeMemory, errorOfMemory, &memory};
    zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    const zip_fileinfo info = packedNow();
    for (const auto &[name, bytes] : files) {
        zipOpenNewFileInZip64(zip, name.toLatin1().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, bytes.size() >= 0xffffffffLL);
        zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return memory.bytes;
}

} // namespace gridtool
