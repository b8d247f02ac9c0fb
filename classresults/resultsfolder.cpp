#include "resultsfolder.h"

#include "resultfilename.h"
#include "files/pathfault.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace classresults {

namespace {

using crossword::FileError;

// A check takes some 80 bytes: a pupil checking a crossword every minute of every
// lesson of a school year fills well under a megabyte.
constexpr qint64 RESULTS_FILE_MAX_BYTES = 16 << 20;
// Past this many lines that are no records, a file is no results file: the rest
// of it is passed over with one warning instead of one a line.
constexpr int MAX_BAD_LINES = 5;
// The names a pupil's record may take when the usual one is held by something
// not theirs; each one held is named in the report.
constexpr int MAX_ALTERNATIVES = 16;

QString orUnknown(const QString &name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("?") : name.trimmed();
}

// New files get, besides their owner's rights, reading for whoever turns recording
// on and nothing for anyone else, whatever the pupil's umask. A file system without
// access lists refuses, and the folder's group stands in (see newFileModeIn).
void giveFilesToTheTeacher(const QByteArray &folder)
{
    const QString text = QStringLiteral("u::rw-,u:%1:r--,g::---,m::r--,o::---").arg(::geteuid());
    acl_t acl = acl_from_text(text.toLatin1().constData());
    if (!acl)
        return;
    acl_set_file(folder.constData(), ACL_TYPE_DEFAULT, acl);
    acl_free(acl);
}

// A folder others may not list is one whose results stay their pupils' own: its
// new files are for their owner to write and for the teacher to read, through the
// folder's access list or, without one, its group (the teacher's). Elsewhere files
// are made as they always were.
unsigned newFileModeIn(const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) == 0 && !(status.st_mode & S_IROTH))
        return 0640;
    return 0666;
}

// Something stands at `path` that the pupil may not append to: another name is
// taken. Nothing there at all is a fault of the folder, which every name shares.
bool heldByAnother(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Names an entry of the folder that gridplay never makes: a link (whose target
// may be anyone's) or an empty file (a record and its header are written at once),
// put there under a pupil's name to stop their records.
std::optional<QString> plantedFault(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(path);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("«%1»: это символьная ссылка на «%2», а gridplay ссылок не делает; она пропущена.")
            .arg(shown, QDir::toNativeSeparators(crossword::linkText(path)));
    if (S_ISREG(status.st_mode) && status.st_size == 0)
        return QStringLiteral("«%1»: пустой файл, а gridplay пишет запись вместе с заголовком; его положил кто-то "
                              "другой, записи ученика идут в файл с другим именем.")
            .arg(shown);
    return std::nullopt;
}

// Records share the texts they repeat (crosswords, pupils, computers, the words
// missed), so that a large folder takes little more memory than its records' numbers.
class TextPool {
public:
    void share(ResultRecord &record)
    {
        shareIn(texts_, record.crossword);
        shareIn(texts_, record.pupil);
        shareIn(texts_, record.computer);
        shareIn(wordLists_, record.missedWords);
    }

private:
    template <typename Text>
    static void shareIn(QSet<Text> &pool, Text &text)
    {
        const auto found = pool.constFind(text);
        if (found != pool.cend())
            text = *found;
        else
            pool.insert(text);
    }

    QSet<QString> texts_;
    QSet<QStringList> wordLists_;
};

// The records of one file's bytes, the warnings naming its lines.
void readRecords(const QString &path, const QByteArray &bytes, TextPool &pool, FolderRecords &read)
{
    int badLines = 0;
    qsizetype lineNumber = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        // Text after the last line end is a record still being written, or cut off.
        const bool complete = end >= 0;
        if (!complete)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        ResultLine parsed = parseResultLine(line.toByteArray());
        if (parsed.header)
            continue;
        if (parsed.record && complete) {
            pool.share(*parsed.record);
            read.records << std::move(*parsed.record);
            continue;
        }
        const QString shown = QDir::toNativeSeparators(path);
        if (++badLines > MAX_BAD_LINES) {
            read.warnings << QStringLiteral("«%1»: больше %2 строк, не похожих на записи результата; это не файл "
                                            "результатов, дальше он не читается.")
                                 .arg(shown)
                                 .arg(MAX_BAD_LINES);
            return;
        }
        read.warnings << QStringLiteral("«%1», строка %2: это не запись результата, она пропущена.").arg(shown).arg(lineNumber);
    }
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
    // Every pupil's login writes its own files here, and only the teacher lists
    // them: the sticky bit keeps pupils from deleting or renaming each other's, the
    // default access list gives each new file to its pupil and the teacher alone;
    // where the file system keeps no access lists, the files take the teacher's
    // group from the folder. A share that keeps its own rights refuses all this,
    // and its rights are the ones that count then.
    ::chmod(name.constData(), S_ISVTX | S_ISGID | S_IRWXU | S_IWGRP | S_IXGRP | S_IWOTH | S_IXOTH);
    giveFilesToTheTeacher(name);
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
    const unsigned mode = newFileModeIn(folder);
    std::optional<FileError> first;
    for (int alternative = 1; alternative <= MAX_ALTERNATIVES; ++alternative) {
        const QString path = QDir(folder).filePath(resultsFileName(record.pupil, record.computer, alternative));
        auto error = crossword::appendToFile(path, recordHeader(), recordLine(record), mode);
        if (!error)
            return std::nullopt;
        if (!first)
            first = error;
        if (!heldByAnother(path))
            break;
    }
    return first;
}

FolderRecords readResultsFolder(const QString &folder, const ReadingProgress &progress)
{
    FolderRecords read;
    TextPool pool;
    const QDir dir(folder);
    // Another login than the teacher's may enter the folder but not list it: its
    // report would be empty without a word.
    if (::access(QFile::encodeName(folder).constData(), R_OK) != 0) {
        read.warnings << QStringLiteral("Не удалось прочитать папку «%1»: нет права её читать; результаты класса "
                                        "видит тот, кто включил их запись.")
                             .arg(QDir::toNativeSeparators(folder));
        return read;
    }
    // A FIFO, a folder or a link leading nowhere under a results file's name is
    // named by the reader's refusal rather than passed over in silence.
    const QStringList names = dir.entryList({QStringLiteral("*.csv")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (progress)
            progress(i, names.size());
        const QString path = dir.filePath(names[i]);
        if (const auto planted = plantedFault(path)) {
            read.warnings << *planted;
            continue;
        }
        const auto bytes = crossword::loadFile(path, RESULTS_FILE_MAX_BYTES);
        if (!bytes)
            read.warnings << bytes.error().message();
        else
            readRecords(path, bytes.value(), pool, read);
    }
    if (progress)
        progress(names.size(), names.size());
    return read;
}

} // namespace classresults
