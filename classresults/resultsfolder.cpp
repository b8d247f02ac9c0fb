#include "resultsfolder.h"

#include "resultfilename.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>

namespace classresults {

namespace {

using crossword::FileError;

// A check takes some 80 bytes: a pupil checking a crossword every minute of every
// lesson of a school year fills well under a megabyte.
constexpr qint64 RESULTS_FILE_MAX_BYTES = 16 << 20;

QString orUnknown(const QString &name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("?") : name.trimmed();
}

FileError openFailure(const QString &path, const QFile &file)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.path()).isDir())
        return {FileError::Operation::Write, FileError::Kind::NotFound, path,
                QStringLiteral("нет папки «%1»").arg(QDir::toNativeSeparators(info.path()))};
    if (info.isDir())
        return {FileError::Operation::Write, FileError::Kind::IsDirectory, path,
                QStringLiteral("на этом месте папка, а не файл")};
    return {FileError::Operation::Write, FileError::Kind::CannotOpen, path,
            QStringLiteral("файл не удаётся открыть или создать (%1)").arg(file.errorString())};
}

FileError writeFailure(const QString &path, const QFile &file, int systemError)
{
    if (systemError == ENOSPC)
        return {FileError::Operation::Write, FileError::Kind::DiskFull, path,
                QStringLiteral("на диске не хватает места")};
    return {FileError::Operation::Write, FileError::Kind::CannotWrite, path,
            QStringLiteral("ошибка при записи (%1)").arg(file.errorString())};
}

} // namespace

std::optional<ResultsFolder> findResultsFolder(const QString &catalogueFolder)
{
    const QDir results(QDir(catalogueFolder).filePath(QLatin1String(RESULTS_FOLDER_NAME)));
    if (!QFileInfo(results.path()).isDir())
        return std::nullopt;
    return ResultsFolder{results.path(), QFileInfo::exists(results.filePath(QLatin1String(ASK_NAME_FILE_NAME)))};
}

QString loginName()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return orUnknown(QDir::home().dirName());
}

QString computerName()
{
    return orUnknown(QSysInfo::machineHostName());
}

std::optional<FileError> appendRecord(const QString &folder, const ResultRecord &record)
{
    const QString path = QDir(folder).filePath(resultsFileName(record.pupil, record.computer));
    // The rule of every save: a link, a FIFO or a device is never written to.
    if (auto error = crossword::checkSaveTarget(path))
        return error;
    QFile file(path);
    // Append opens with O_APPEND: every write lands at the end whoever else writes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return openFailure(path, file);
    const QByteArray bytes = file.size() == 0 ? recordHeader() + recordLine(record) : recordLine(record);
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return writeFailure(path, file, errno);
    return std::nullopt;
}

FolderRecords readResultsFolder(const QString &folder)
{
    FolderRecords read;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const auto bytes = crossword::loadFile(path, RESULTS_FILE_MAX_BYTES);
        if (!bytes) {
            read.warnings << bytes.error().message();
            continue;
        }
        const QList<QByteArray> lines = bytes.value().split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty() || isHeaderLine(line))
                continue;
            // Text after the last line end is a record still being written, or cut off.
            const bool complete = i + 1 < lines.size();
            if (const auto record = parseRecordLine(line); record && complete)
                read.records << *record;
            else
                read.warnings << QStringLiteral("«%1», строка %2: это не запись результата, она пропущена.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(i + 1);
        }
    }
    return read;
}

} // namespace classresults
