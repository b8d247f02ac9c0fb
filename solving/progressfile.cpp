/*
 * Keeps one progress record per catalogue folder, crossword, pupil and hints mode, in a file named
 * by a hash of these. The constructor fixes the path and the fingerprint of the cells, and load(),
 * save() and remove() work on that path. The fingerprint goes into the bytes save() writes and
 * into the parsing load() does, so a record is tied to its cells.
 */
#include "progressfile.h"

#include "files/textfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace gridplay {

namespace {

// Far above the few kilobytes a progress document takes.
constexpr qint64 MAX_PROGRESS_BYTES = 1 << 20;

// A file name safe on every system, whatever the names hold. Practice keeps
// the name it had before tests were kept apart.
QString fileNameOf(const QString &catalogueFolder, const QString &crossword, const QString &pupil, HintsMode hints)
{
    // canonicalPath() resolves links and relative parts, so that one folder spelled in two ways
    // gives one name. It is empty for a folder that does not exist.
    QStringList parts{QDir(catalogueFolder).canonicalPath(), crossword, pupil};
    if (hints == HintsMode::Off)
        parts << QStringLiteral("no-hints");
    // The zero character keeps the parts apart: "ab" with "c" and "a" with "bc" give different
    // keys.
    const QString key = parts.join(QChar(0));
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".json");
}

} // namespace

QString defaultProgressFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("progress"));
}

ProgressFile::ProgressFile(const QString &folder, const QString &catalogueFolder, const QString &crossword,
                           const QString &pupil, const crossword::CellTable &cells, HintsMode hints)
    : path_(QDir(folder).filePath(fileNameOf(catalogueFolder, crossword, pupil, hints))),
      fingerprint_(cellsFingerprint(cells))
{
}

std::optional<PuzzleProgress> ProgressFile::load() const
{
    const crossword::Result<QByteArray> bytes = crossword::loadFile(path_, MAX_PROGRESS_BYTES);
    if (!bytes)
        return std::nullopt;
    return parseProgress(bytes.value(), fingerprint_);
}

std::optional<crossword::FileError> ProgressFile::save(const PuzzleProgress &progress) const
{
    const QString folder = QFileInfo(path_).path();
    // mkpath() also succeeds when the folder is already there, so every save can call it.
    if (!QDir().mkpath(folder))
        return crossword::FileError{crossword::FileError::Operation::Write, crossword::FileError::Kind::CannotOpen,
                                    path_, QStringLiteral("не удалось создать папку «%1»").arg(folder)};
    return crossword::saveFileAtomically(path_, progressBytes(progress, fingerprint_));
}

std::optional<crossword::FileError> ProgressFile::remove() const
{
    QFile file(path_);
    // A file already missing counts as removed; only one that is there and cannot be deleted is an
    // error.
    if (!file.exists() || file.remove())
        return std::nullopt;
    return crossword::FileError{crossword::FileError::Operation::Write, crossword::FileError::Kind::CannotWrite, path_,
                                file.errorString()};
}

} // namespace gridplay
