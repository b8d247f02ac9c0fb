#include "resultsfolder.h"

#include "resultfilename.h"
#include "files/pathfault.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <sys/stat.h>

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

} // namespace

std::optional<ResultsFolder> findResultsFolder(const QString &catalogueFolder)
{
    const QDir results(QDir(catalogueFolder).filePath(QLatin1String(RESULTS_FOLDER_NAME)));
    if (!QFileInfo(results.path()).isDir())
        return std::nullopt;
    return ResultsFolder{results.path(), QFileInfo::exists(results.filePath(QLatin1String(ASK_NAME_FILE_NAME)))};
}

std::optional<FileError> createResultsFolder(const QString &catalogueFolder)
{
    const QString path = QDir(catalogueFolder).filePath(QLatin1String(RESULTS_FOLDER_NAME));
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0777) != 0) {
        const int systemError = errno;
        if (QFileInfo(path).isDir())
            return std::nullopt;
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
            FileError error = crossword::pathFault(FileError::Operation::Write, path, systemError);
            error.reason = QStringLiteral("под этим именем там файл, а не папка");
            return error;
        }
        return crossword::pathFault(FileError::Operation::Write, path, systemError);
    }
    // Every pupil's login writes its own files here; the sticky bit keeps them from
    // deleting each other's. A share that keeps its own rights refuses this, and
    // its rights are the ones that count then.
    ::chmod(name.constData(), 01777);
    return std::nullopt;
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
    return crossword::appendToFile(path, recordHeader(), recordLine(record));
}

FolderRecords readResultsFolder(const QString &folder)
{
    FolderRecords read;
    const QDir dir(folder);
    // A FIFO, a folder or a link leading nowhere under a results file's name is
    // named by the reader's refusal rather than passed over in silence.
    const QStringList names = dir.entryList({QStringLiteral("*.csv")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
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
            if (line.isEmpty())
                continue;
            const ResultLine parsed = parseResultLine(line);
            if (parsed.header)
                continue;
            // Text after the last line end is a record still being written, or cut off.
            const bool complete = i + 1 < lines.size();
            if (parsed.record && complete)
                read.records << *parsed.record;
            else
                read.warnings << QStringLiteral("«%1», строка %2: это не запись результата, она пропущена.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(i + 1);
        }
    }
    return read;
}

} // namespace classresults
