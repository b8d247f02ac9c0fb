/*
 * Reads and changes class settings that are kept as files and folders, where presence itself is
 * the value. A change goes in a fixed order: the results folder, the name question inside it, then
 * the hints, ending at the first error. setFileSwitch and setResults bring the disk to the wanted
 * state and use clearPlace to remove what stands in the way. Separately, lookIn scans a folder for
 * names that resemble a switch or stand in its place without working.
 */
#include "classsettings.h"

#include "catalogue/catalogue.h"
#include "files/pathfault.h"
#include "files/textfile.h"
#include "resultsfolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace classresults {

namespace {

using crossword::FileError;

FileError writeFault(const QString &path, const QString &reason)
{
    return {FileError::Operation::Write, FileError::Kind::CannotWrite, path, reason};
}

// A link leading nowhere, or an empty folder, would stand in the file's way.
std::optional<FileError> clearPlace(const QString &path)
{
    // The QFileInfo keeps what it saw before the link was removed, so the second test still skips
    // a link to a folder. Links are removed wherever they lead, without touching the target; an
    // ordinary file is left for the caller.
    const QFileInfo info(path);
    if (info.isSymLink() && !QFile::remove(path))
        return writeFault(path, QStringLiteral("не удалось убрать символьную ссылку"));
    if (!info.isSymLink() && info.isDir() && !QDir().rmdir(path))
        return writeFault(path, QStringLiteral("под этим именем папка, и в ней что-то есть"));
    return std::nullopt;
}

// The switch `path` on as an empty file, or off as nothing there.
std::optional<FileError> setFileSwitch(const QString &path, bool on)
{
    const QFileInfo info(path);
    // A real file already there stays as it is, contents included; a link to a file does not count
    // and is replaced.
    if (on && info.isFile() && !info.isSymLink())
        return std::nullopt;
    if (auto error = clearPlace(path))
        return error;
    if (on)
        return crossword::saveFileAtomically(path, {});
    if (QFileInfo(path).isFile() && !QFile::remove(path))
        return writeFault(path, QStringLiteral("не удалось удалить файл"));
    return std::nullopt;
}

// Anything besides "ask-name" in the folder is taken for what was recorded.
bool holdsRecords(const QString &results)
{
    // Hidden and system entries count too, so a stray dot file or a broken link makes the folder
    // one to keep and not one to remove.
    QStringList entries = QDir(results).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QLatin1String(ASK_NAME_FILE_NAME));
    return !entries.isEmpty();
}

std::optional<FileError> stopRecording(const QString &catalogue)
{
    const QString results = QDir(catalogue).filePath(QLatin1String(RESULTS_FOLDER_NAME));
    // Only an empty folder is removed, so that a record written meanwhile is kept.
    if (!holdsRecords(results)) {
        // rmdir refuses a folder with anything in it, so ask-name has to go first. If a record
        // arrives after the check, rmdir fails and the folder is renamed below.
        QFile::remove(QDir(results).filePath(QLatin1String(ASK_NAME_FILE_NAME)));
        if (QDir().rmdir(results))
            return std::nullopt;
    }
    const QString day = QStringLiteral("%1-%2").arg(QLatin1String(RESULTS_FOLDER_NAME),
                                                    QDate::currentDate().toString(Qt::ISODate));
    QString kept = QDir(catalogue).filePath(day);
    // A second stop on the same day finds the name taken and gets «-2» after the date, the next
    // «-3». exists() is false for a broken link, so isSymLink is asked as well.
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = QDir(catalogue).filePath(QStringLiteral("%1-%2").arg(day).arg(n));
    if (!QDir().rename(results, kept))
        return writeFault(results, QStringLiteral("не удалось переименовать папку в «%1»").arg(QFileInfo(kept).fileName()));
    return std::nullopt;
}

std::optional<FileError> setResults(const QString &catalogue, bool on)
{
    const bool now = findResultsFolder(catalogue).has_value();
    if (on == now)
        return std::nullopt;
    if (on) {
        if (auto error = clearPlace(QDir(catalogue).filePath(QLatin1String(RESULTS_FOLDER_NAME))))
            return error;
        return createResultsFolder(catalogue);
    }
    return stopRecording(catalogue);
}

// Lower case, without an ending, "-", "_" or blanks: what a name was meant to be.
QString meant(const QString &name)
{
    // «No-Hints.txt» and «no_hints» both become «nohints». A kept «results-YYYY-MM-DD» retains its
    // date digits and so does not match «results».
    QString base = name.section(u'.', 0, 0).toLower();
    base.remove(u'-').remove(u'_').remove(u' ');
    return base;
}

struct Switch {
    QString name;
    QString folder; // "" beside list.txt, else inside it
    QString does;   // what it does when it is where it should be
};

QList<Switch> switches()
{
    return {{QLatin1String(crossword::NO_HINTS_FILE_NAME), {}, QStringLiteral("выключает подсказки")},
            {QLatin1String(ASK_NAME_FILE_NAME), QLatin1String(RESULTS_FOLDER_NAME), QStringLiteral("включает вопрос об имени")},
            {QLatin1String(RESULTS_FOLDER_NAME), {}, QStringLiteral("включает запись результатов")}};
}

QString whereItGoes(const Switch &item)
{
    const QString where = item.folder.isEmpty() ? QStringLiteral("рядом с list.txt")
                                                : QStringLiteral("в папке «%1»").arg(item.folder);
    return QStringLiteral("%1 только «%2» %3").arg(item.does, item.name, where);
}

void lookIn(const QString &catalogue, const QString &folder, QStringList &found)
{
    const QDir dir(QDir(catalogue).filePath(folder));
    // Without QDir::System, links that lead nowhere would not be listed.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString path = QDir::toNativeSeparators(dir.filePath(name));
        for (const Switch &item : switches()) {
            const bool inPlace = item.folder == folder;
            const QFileInfo info(dir.filePath(name));
            // The right name in the right place is reported only when it cannot work; the right
            // name in the wrong folder falls to the branch below, because meant() gives equal
            // strings.
            if (name == item.name && inPlace) {
                if (info.isSymLink() && !info.exists())
                    found << QStringLiteral("«%1» — символьная ссылка, которая никуда не ведёт, и не действует: %2.")
                                 .arg(path, whereItGoes(item));
                else if (item.folder.isEmpty() && item.name == QLatin1String(RESULTS_FOLDER_NAME) && !info.isDir())
                    found << QStringLiteral("«%1» — файл, а не папка, и не действует: %2.").arg(path, whereItGoes(item));
            } else if (meant(name) == meant(item.name)) {
                found << QStringLiteral("«%1» похож на переключатель, но не действует: %2.").arg(path, whereItGoes(item));
            }
        }
    }
}

} // namespace

ClassSettings readClassSettings(const QString &catalogue)
{
    const std::optional<ResultsFolder> results = findResultsFolder(catalogue);
    return {results.has_value(), results && results->asksName, crossword::hintsAllowed(catalogue)};
}

std::optional<FileError> changeClassSettings(const QString &catalogue, const ClassSettingsChange &change)
{
    const QString askName =
        QDir(catalogue).filePath(QStringLiteral("%1/%2").arg(QLatin1String(RESULTS_FOLDER_NAME), QLatin1String(ASK_NAME_FILE_NAME)));
    // Whether results will be recorded after this call: turning on results and askName together is
    // accepted, while askName alone with recording off is refused before anything is changed.
    const bool resultsAfter = change.results.value_or(readClassSettings(catalogue).results);
    if (change.askName.value_or(false) && !resultsAfter)
        return writeFault(askName, QStringLiteral("имя спрашивается, только когда результаты записываются"));
    if (change.results) {
        if (auto error = setResults(catalogue, *change.results))
            return error;
    }
    // Comes after setResults because the folder has to exist before ask-name is written into it.
    // With results off, a request to stop asking is skipped and succeeds.
    if (change.askName && resultsAfter) {
        if (auto error = setFileSwitch(askName, *change.askName))
            return error;
    }
    if (change.hints) {
        const QString noHints = QDir(catalogue).filePath(QLatin1String(crossword::NO_HINTS_FILE_NAME));
        // The file means no hints, so the value is inverted: hints set to true removes it.
        if (auto error = setFileSwitch(noHints, !*change.hints))
            return error;
    }
    return std::nullopt;
}

QStringList lookalikeSwitches(const QString &catalogue)
{
    QStringList found;
    lookIn(catalogue, {}, found);
    if (findResultsFolder(catalogue))
        lookIn(catalogue, QLatin1String(RESULTS_FOLDER_NAME), found);
    return found;
}

} // namespace classresults
