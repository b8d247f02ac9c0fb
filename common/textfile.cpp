/*
 * Reads a whole file into memory or replaces one in a single step, and turns each refusal into a
 * FileError with the operation, a kind, the path and a Russian phrase. Both entry points first
 * judge the path: a name ending in a separator, a folder in the file's place, an absent parent
 * folder. Saving also asks about write permission. These early checks only give plain wording to
 * the usual cases; open, read, write and commit are still checked themselves, since the disk can
 * change in between.
 */
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace crossword {

namespace {

using Kind = FileError::Kind;
using Operation = FileError::Operation;

bool namesFolderOnly(const QString &path)
{
    // Qt accepts "/" on every platform; QDir::separator() adds the backslash on Windows.
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

std::optional<FileError> missingOrFolder(Operation operation, const QString &path)
{
    const QFileInfo info(path);
    // Asked first because exists() is true for a folder as well, which would let it pass the read
    // check below.
    if (info.isDir())
        return FileError{operation, Kind::IsDirectory, path, QStringLiteral("на этом месте папка, а не файл")};
    // For a bare file name this is ".", so the current folder is the one tested.
    const QString folder = info.path();
    if (!QFileInfo(folder).isDir())
        return FileError{operation, Kind::NotFound, path,
                         QStringLiteral("нет папки «%1»").arg(QDir::toNativeSeparators(folder))};
    // Only reading needs the file to be there; a save may create it.
    if (operation == Operation::Read && !info.exists())
        return FileError{operation, Kind::NotFound, path, QStringLiteral("такого файла нет")};
    return std::nullopt;
}

QString withSystemReason(const QString &phrase, const QFileDevice &file)
{
    return QStringLiteral("%1 (%2)").arg(phrase, file.errorString());
}

// The usual reasons a save is refused, in the user's words rather than the system's.
std::optional<FileError> writeProtected(const QString &path)
{
    const QFileInfo info(path);
    // QFileInfo calls an absent file not writable, so without exists() every new file would be
    // refused as protected.
    if (info.exists() && !info.isWritable())
        return FileError{Operation::Write, Kind::CannotOpen, path, QStringLiteral("файл защищён от записи")};
    // QSaveFile creates a temporary file beside the target and renames it, so the folder must be
    // writable even when the target itself is.
    if (!QFileInfo(info.path()).isWritable())
        return FileError{Operation::Write, Kind::CannotOpen, path,
                         QStringLiteral("в папку «%1» нельзя записывать")
                             .arg(QDir::toNativeSeparators(info.absolutePath()))};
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

Result<QByteArray> loadFile(const QString &path)
{
    if (namesFolderOnly(path))
        return FileError{Operation::Read, Kind::EmptyName, path, QStringLiteral("не указано имя файла")};
    if (auto error = missingOrFolder(Operation::Read, path))
        return *error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError{Operation::Read, Kind::CannotOpen, path,
                         withSystemReason(QStringLiteral("файл не удаётся открыть"), file)};
    QByteArray bytes = file.readAll();
    // readAll() returns what it got without a sign of failure, so only error() tells a cut-off
    // read from a complete one.
    if (file.error() != QFileDevice::NoError)
        return FileError{Operation::Read, Kind::CannotOpen, path,
                         withSystemReason(QStringLiteral("ошибка при чтении"), file)};
    return bytes;
}

std::optional<FileError> saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (namesFolderOnly(path))
        return FileError{Operation::Write, Kind::EmptyName, path, QStringLiteral("не указано имя файла")};
    if (auto error = missingOrFolder(Operation::Write, path))
        return error;
    if (auto error = writeProtected(path))
        return error;
    QSaveFile file(path);
    // Unbuffered: QSaveFile::commit() misses a failure of a buffered write (a full
    // disk) and would put the cut-off file in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure(path, file);
    // Successful calls need not reset errno, so a value left by earlier work would otherwise be
    // taken for the reason of this write.
    errno = 0;
    const bool written = file.write(bytes) == bytes.size();
    // Copied at once, because later calls may change errno.
    const int systemError = errno;
    if (!written) {
        // Qt's own error is preferred; errno decides only when Qt reports none and errno was set.
        FileError error = file.error() == QFileDevice::NoError && systemError != 0 ? shortWrite(path, systemError)
                                                                                   : writeFailure(path, file);
        // The error is built before this call, which sets an error of its own on the file.
        file.cancelWriting();
        return error;
    }
    // The rename happens here; until it succeeds `path` still holds the earlier bytes.
    if (!file.commit())
        return writeFailure(path, file);
    return std::nullopt;
}

} // namespace crossword
