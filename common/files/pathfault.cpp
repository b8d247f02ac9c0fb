/*
 * Turns the error number of a failed file operation into a FileError whose Russian reason names
 * the culprit. pathFault chooses a helper by the number, and the helper looks at the path again to
 * find which folder, name or link is to blame. That look comes after the failure, when the disk
 * may have changed, so the helpers end in a more general reason if no culprit turns up.
 * folderFault, linkText and notRegularFile can also be called on their own.
 */
#include "files/pathfault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace crossword {

namespace {

using Kind = FileError::Kind;
using Operation = FileError::Operation;

QByteArray native(const QString &path)
{
    // The bytes the system calls take; name and path limits are measured on them too.
    return QFile::encodeName(path);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Each folder on the way to `path`, outermost first: "/", "/a", "/a/b" or ".", "a".
QStringList foldersOnTheWay(const QString &path)
{
    QStringList folders{path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral(".")};
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Empty for an absolute path, so the first step gives "/a" and not "//a".
    QString walked = path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral(".");
    // Stops before the last part, which is the file itself.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        walked += QLatin1Char('/') + parts[i];
        // cleanPath drops the leading "./", turning "./a" into "a".
        folders.append(QDir::cleanPath(walked));
    }
    return folders;
}

FileError noAccess(Operation operation, const QString &path)
{
    for (const QString &folder : foldersOnTheWay(path)) {
        // On a folder X_OK is the right to enter it. Going outermost first names the folder that
        // really blocks the way, since nothing below it can be reached either.
        if (::access(native(folder).constData(), X_OK) != 0)
            return {operation, Kind::NoAccess, path,
                    QStringLiteral("нет права входить в папку «%1»").arg(shown(folder))};
    }
    // Every folder can be entered, so the refusal is put down to the file itself.
    if (operation == Operation::Read)
        return {operation, Kind::NoAccess, path, QStringLiteral("нет права читать этот файл")};
    return {operation, Kind::NoAccess, path, QStringLiteral("файл защищён от записи")};
}

FileError nameTooLong(Operation operation, const QString &path)
{
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // NAME_MAX counts bytes, not letters: in UTF-8, 128 Cyrillic letters take 256 bytes and
        // exceed a limit of 255.
        const qsizetype bytes = native(part).size();
        if (bytes > NAME_MAX)
            return {operation, Kind::BadPath, path,
                    QStringLiteral("имя «%1…» слишком длинное: %2 байт, а можно не больше %3")
                        .arg(part.left(20))
                        .arg(bytes)
                        .arg(NAME_MAX)};
    }
    // No single name is too long, so the whole path is. PATH_MAX includes the closing zero byte,
    // hence one less for the text.
    return {operation, Kind::BadPath, path,
            QStringLiteral("путь слишком длинный: %1 байт, а можно не больше %2").arg(native(path).size()).arg(PATH_MAX - 1)};
}

// A part of the path that should be a folder is a file.
FileError notAFolderOnTheWay(Operation operation, const QString &path)
{
    for (const QString &folder : foldersOnTheWay(path)) {
        // Both tests follow links, so a link to a folder passes as a folder.
        if (QFileInfo::exists(folder) && !QFileInfo(folder).isDir())
            return {operation, Kind::BadPath, path, QStringLiteral("«%1» — не папка, а файл").arg(shown(folder))};
    }
    return {operation, Kind::BadPath, path, QStringLiteral("часть пути — не папка")};
}

FileError missing(Operation operation, const QString &path)
{
    // Asked first, because a link whose target is gone also gives ENOENT although its own name
    // exists. The folder comes next, and only then is the file itself called missing.
    if (const QString target = linkText(path); !target.isEmpty())
        return {operation, Kind::NotFound, path,
                QStringLiteral("это символьная ссылка на «%1», а там ничего нет").arg(shown(target))};
    if (auto error = folderFault(operation, path))
        return *error;
    return {operation, Kind::NotFound, path, QStringLiteral("такого файла нет")};
}

QString systemReason(int systemError)
{
    return qt_error_string(systemError);
}

} // namespace

QString linkText(const QString &path)
{
    QByteArray target(PATH_MAX, '\0');
    // readlink writes no closing zero, so the returned length alone marks the end. It is negative
    // when `path` is not a link or does not exist, and the result is then empty.
    const ssize_t length = ::readlink(native(path).constData(), target.data(), target.size());
    return length < 0 ? QString() : QFile::decodeName(target.first(length));
}

QString folderOf(const QString &path)
{
    // A bare file name gives ".", the value folderFault compares with to recognise the current
    // folder.
    return QFileInfo(path).path();
}

std::optional<FileError> folderFault(Operation operation, const QString &path)
{
    const QString folder = folderOf(path);
    struct stat status {};
    // stat follows links, so a link to a folder is accepted, while a plain file in the folder's
    // place is reported as no folder.
    if (::stat(native(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return FileError{operation, Kind::NotFound, path, QStringLiteral("нет папки «%1»").arg(shown(folder))};
    // A folder removed while a program stands in it is still there for that
    // program, with no name left pointing to it.
    if (status.st_nlink == 0)
        return FileError{operation, Kind::NotFound, path,
                         folder == QLatin1String(".")
                             ? QStringLiteral("текущую папку удалили, пока программа работала")
                             : QStringLiteral("папку «%1» удалили, пока программа работала").arg(shown(folder))};
    return std::nullopt;
}

FileError pathFault(Operation operation, const QString &path, int systemError)
{
    switch (systemError) {
    case ENOENT:
        return missing(operation, path);
    case EACCES:
    case EPERM:
        return noAccess(operation, path);
    case ELOOP:
        return {operation, Kind::BadPath, path, QStringLiteral("символьные ссылки на пути замкнуты в кольцо")};
    case ENAMETOOLONG:
        return nameTooLong(operation, path);
    case ENOTDIR:
        return notAFolderOnTheWay(operation, path);
    case EROFS:
        return {operation, Kind::NoAccess, path, QStringLiteral("диск открыт только для чтения")};
    // Any other error keeps the system's own wording in brackets.
    default:
        return {operation, Kind::CannotOpen, path,
                QStringLiteral("файл не удаётся открыть (%1)").arg(systemReason(systemError))};
    }
}

FileError notRegularFile(Operation operation, const QString &path, mode_t mode)
{
    // For a mode already known not to be a regular file: a regular file or a folder would fall
    // through to the last phrase.
    const QString what = S_ISFIFO(mode)  ? QStringLiteral("именованный канал (FIFO)")
                       : S_ISCHR(mode)   ? QStringLiteral("символьное устройство")
                       : S_ISBLK(mode)   ? QStringLiteral("блочное устройство")
                       : S_ISSOCK(mode)  ? QStringLiteral("сокет")
                                         : QStringLiteral("особый файл системы");
    return {operation, Kind::NotRegular, path, QStringLiteral("это не обычный файл, а %1").arg(what)};
}

} // namespace crossword
