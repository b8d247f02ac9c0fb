#include "files/textfile.h"

#include "files/pathfault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crossword {

namespace {

using Kind = FileError::Kind;
using Operation = FileError::Operation;

// QSaveFile writes beside the target into "<name>.XXXXXX" first.
constexpr int SAVE_SUFFIX_BYTES = 7;
constexpr qint64 READ_CHUNK = 1 << 20;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool namesFolderOnly(const QString &path)
{
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

FileError noName(Operation operation, const QString &path)
{
    return {operation, Kind::EmptyName, path, QStringLiteral("не указано имя файла")};
}

FileError isFolder(Operation operation, const QString &path)
{
    return {operation, Kind::IsDirectory, path, QStringLiteral("на этом месте папка, а не файл")};
}

QString byteCount(qint64 bytes)
{
    return QLocale(QLocale::Russian).toString(bytes);
}

FileError tooLarge(const QString &path, std::optional<qint64> size, qint64 maxBytes)
{
    QString bound = QStringLiteral("%1 байт").arg(byteCount(maxBytes));
    if (maxBytes % (1 << 20) == 0)
        bound += QStringLiteral(" (%1 МиБ)").arg(maxBytes >> 20);
    const QString reason = size ? QStringLiteral("файл слишком большой: %1 байт, а прочитать можно не больше %2")
                                      .arg(byteCount(*size), bound)
                                : QStringLiteral("файл слишком большой: больше %1, а больше прочитать нельзя").arg(bound);
    return {Operation::Read, Kind::TooLarge, path, reason};
}

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Up to `maxBytes` + 1 bytes, so that a file longer than it is told.
Result<QByteArray> readAtMost(const QString &path, int fd, qint64 expected, qint64 maxBytes)
{
    QByteArray bytes;
    bytes.reserve(expected + 1);
    qint64 total = 0;
    while (total <= maxBytes) {
        // What the size promised and one byte more, to learn whether the file grew;
        // past that, by chunks. A small file never costs a buffer of a chunk.
        const qint64 promised = total <= expected ? expected + 1 - total : READ_CHUNK;
        const qint64 want = std::min({READ_CHUNK, promised, maxBytes + 1 - total});
        bytes.resize(total + want);
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(want));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileError{Operation::Read, Kind::CannotOpen, path,
                             QStringLiteral("ошибка при чтении (%1)").arg(qt_error_string(errno))};
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes)
        return tooLarge(path, std::nullopt, maxBytes);
    bytes.resize(total);
    return bytes;
}

FileError writeProtected(const QString &path, int systemError)
{
    if (systemError == EROFS)
        return pathFault(Operation::Write, path, systemError);
    return {Operation::Write, Kind::NoAccess, path, QStringLiteral("файл защищён от записи")};
}

std::optional<FileError> folderNotWritable(const QString &path)
{
    const QString folder = folderOf(path);
    if (::access(native(folder).constData(), W_OK) == 0)
        return std::nullopt;
    if (errno == EROFS)
        return pathFault(Operation::Write, path, errno);
    return FileError{Operation::Write, Kind::NoAccess, path,
                     QStringLiteral("в папку «%1» нельзя записывать")
                         .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))};
}

std::optional<FileError> nameTooLongToSave(const QString &path)
{
    const qsizetype bytes = native(QFileInfo(path).fileName()).size();
    if (bytes + SAVE_SUFFIX_BYTES <= NAME_MAX)
        return std::nullopt;
    return FileError{Operation::Write, Kind::BadPath, path,
                     QStringLiteral("имя файла слишком длинное: %1 байт, а записать можно имя не длиннее %2 байт")
                         .arg(bytes)
                         .arg(NAME_MAX - SAVE_SUFFIX_BYTES)};
}

// What already stands at `path`: only a regular file the user may write may be replaced.
std::optional<FileError> existingTargetFault(const QString &path, const struct stat &status)
{
    // A link is refused, whether it leads anywhere or not: writing through it would
    // change a file elsewhere, replacing it would undo whoever set it up.
    if (S_ISLNK(status.st_mode))
        return FileError{Operation::Write, Kind::Symlink, path,
                         QStringLiteral("на этом месте символьная ссылка на «%1», а через ссылку файл не записывается; "
                                        "удалите ссылку или выберите другое имя")
                             .arg(QDir::toNativeSeparators(linkText(path)))};
    if (S_ISDIR(status.st_mode))
        return isFolder(Operation::Write, path);
    if (!S_ISREG(status.st_mode))
        return notRegularFile(Operation::Write, path, status.st_mode);
    if (::access(native(path).constData(), W_OK) != 0)
        return writeProtected(path, errno);
    return std::nullopt;
}

// A write cut short by the system (a full disk, a file-size limit) comes back as a
// short count with no error of Qt's: the reason is then only in errno.
FileError shortWrite(const QString &path, int systemError)
{
    const bool diskFull = systemError == ENOSPC;
    const QString phrase = diskFull                 ? QStringLiteral("на диске не хватает места")
                           : systemError == EFBIG ? QStringLiteral("файл больше, чем система разрешает записать")
                                                  : QStringLiteral("ошибка при записи");
    return {Operation::Write, diskFull ? Kind::DiskFull : Kind::CannotWrite, path,
            QStringLiteral("%1 (%2)").arg(phrase, qt_error_string(systemError))};
}

QString withSystemReason(const QString &phrase, const QFileDevice &file)
{
    return QStringLiteral("%1 (%2)").arg(phrase, file.errorString());
}

FileError writeFailure(const QString &path, const QSaveFile &file)
{
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return {Operation::Write, Kind::DiskFull, path, withSystemReason(QStringLiteral("на диске не хватает места"), file)};
    case QFileDevice::OpenError:
        return {Operation::Write, Kind::CannotOpen, path, withSystemReason(QStringLiteral("файл не удаётся создать"), file)};
    default:
        return {Operation::Write, Kind::CannotWrite, path, withSystemReason(QStringLiteral("ошибка при записи"), file)};
    }
}

} // namespace

Result<QByteArray> loadFile(const QString &path, qint64 maxBytes)
{
    if (namesFolderOnly(path))
        return noName(Operation::Read, path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return pathFault(Operation::Read, path, errno);
    const Descriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return pathFault(Operation::Read, path, errno);
    if (S_ISDIR(status.st_mode))
        return isFolder(Operation::Read, path);
    if (!S_ISREG(status.st_mode))
        return notRegularFile(Operation::Read, path, status.st_mode);
    if (status.st_size > maxBytes)
        return tooLarge(path, status.st_size, maxBytes);
    return readAtMost(path, fd, status.st_size, maxBytes);
}

std::optional<FileError> checkSaveTarget(const QString &path)
{
    if (namesFolderOnly(path))
        return noName(Operation::Write, path);
    struct stat status {};
    if (::lstat(native(path).constData(), &status) == 0) {
        if (auto error = existingTargetFault(path, status))
            return error;
    } else if (errno != ENOENT) {
        return pathFault(Operation::Write, path, errno);
    } else if (auto error = folderFault(Operation::Write, path)) {
        return error;
    }
    if (auto error = nameTooLongToSave(path))
        return error;
    return folderNotWritable(path);
}

std::optional<FileError> appendToFile(const QString &path, const QByteArray &header, const QByteArray &bytes,
                                     unsigned newFileMode)
{
    if (namesFolderOnly(path))
        return noName(Operation::Write, path);
    const int fd = ::open(native(path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          static_cast<mode_t>(newFileMode));
    if (fd < 0) {
        const int systemError = errno;
        // A link (ELOOP), a FIFO without a reader (ENXIO), a folder (EISDIR): named by what stands there.
        struct stat status {};
        if (::lstat(native(path).constData(), &status) == 0) {
            if (auto error = existingTargetFault(path, status))
                return error;
        }
        // Gone again by the time it was looked at: with O_NOFOLLOW, ELOOP in a
        // folder that can be entered is a link at the file's place; ENXIO is a FIFO
        // without a reader or a device that is not there.
        if (systemError == ELOOP && !folderFault(Operation::Write, path))
            return FileError{Operation::Write, Kind::Symlink, path,
                             QStringLiteral("на этом месте была символьная ссылка, а через ссылку файл не записывается")};
        if (systemError == ENXIO)
            return FileError{Operation::Write, Kind::NotRegular, path,
                             QStringLiteral("на этом месте был не обычный файл, а именованный канал (FIFO) или устройство")};
        return pathFault(Operation::Write, path, systemError);
    }
    const Descriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return pathFault(Operation::Write, path, errno);
    if (!S_ISREG(status.st_mode))
        return notRegularFile(Operation::Write, path, status.st_mode);
    if (status.st_uid != ::geteuid())
        return FileError{Operation::Write, Kind::NoAccess, path,
                         QStringLiteral("файл принадлежит другому пользователю, а в чужой файл запись не делается")};
    if (status.st_nlink == 0)
        return FileError{Operation::Write, Kind::NotFound, path, QStringLiteral("файл удалили, пока его открывали")};
    if (status.st_nlink != 1)
        return FileError{Operation::Write, Kind::Symlink, path,
                         QStringLiteral("у файла есть другое имя (жёсткая ссылка), а такой файл не дописывается")};
    const QByteArray written = status.st_size == 0 ? header + bytes : bytes;
    // One write; only a write the system cuts short (a full disk) goes on, so
    // that its next call reports why.
    for (qsizetype done = 0; done < written.size();) {
        const ssize_t count = ::write(fd, written.constData() + done, static_cast<size_t>(written.size() - done));
        if (count < 0 && errno != EINTR)
            return shortWrite(path, errno);
        done += std::max<ssize_t>(count, 0);
    }
    return std::nullopt;
}

std::optional<FileError> saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile follows a link to its target and replaces whatever stands there,
    // so the target is judged here, before it runs.
    if (auto error = checkSaveTarget(path))
        return error;
    QSaveFile file(path);
    // Unbuffered: QSaveFile::commit() misses a failure of a buffered write (a full
    // disk) and would put the cut-off file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure(path, file);
    errno = 0;
    const bool written = file.write(bytes) == bytes.size();
    const int systemError = errno;
    if (!written) {
        FileError error = file.error() == QFileDevice::NoError && systemError != 0 ? shortWrite(path, systemError)
                                                                                   : writeFailure(path, file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return writeFailure(path, file);
    return std::nullopt;
}

} // namespace crossword
