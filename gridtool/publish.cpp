#include "publish.h"

#include "cataloguecheck.h"
#include "cataloguespelling.h"

#include "catalogue/catalogue.h"
#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguelock.h"
#include "crossword/crosswordfile.h"
#include "crossword/wordruns.h"
#include "files/pathfault.h"
#include "teacherwords.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>

namespace gridtool {

namespace {

using crossword::FileError;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

PublishOutcome refused(const QString &reason)
{
    return PublishOutcome{reason, {}, false, {}, false};
}

PublishOutcome notPublished(const QString &reason)
{
    return refused(QStringLiteral("Кроссворд не опубликован: %1.").arg(reason));
}

// The bytes of "list.txt", empty when there is none yet (a link leading nowhere
// is not "none": the save will refuse it).
crossword::Result<QByteArray> currentCatalogue(const QString &path)
{
    auto bytes = crossword::loadCatalogue(path);
    if (!bytes && bytes.error().kind == FileError::Kind::NotFound && !QFileInfo(path).isSymLink()
        && !crossword::folderFault(FileError::Operation::Read, path))
        return QByteArray();
    return bytes;
}

bool standsThere(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString alreadyThere(const QString &name, bool listed, const QString &target)
{
    const QString where = listed ? QStringLiteral("имя «%1» уже есть в списке").arg(name)
                                 : QStringLiteral("файл «%1» уже есть").arg(shown(target));
    return QStringLiteral("Кроссворд не опубликован: %1. Чтобы заменить кроссворд, добавьте --replace.").arg(where);
}

// The two files a publication writes, and what "list.txt" will hold afterwards.
struct Plan {
    QString listPath;
    QString target;
    QByteArray crosswordBytes;
    bool listed = false;     // the name is in the list already
    QByteArray newList;      // when not listed
    bool targetIsNew = false;
    bool taken = false;      // refused for the name listed or the file there
};

// Everything that can be known before a byte is written; a refusal, or an empty string.
QString planListing(const PublishRequest &request, Plan &plan)
{
    const auto list = currentCatalogue(plan.listPath);
    if (!list)
        return list.error().message();
    plan.listed = crossword::parseCatalogue(list.value()).contains(request.name);
    plan.targetIsNew = !standsThere(plan.target);
    if ((plan.listed || !plan.targetIsNew) && !request.replace) {
        plan.taken = true;
        return alreadyThere(request.name, plan.listed, plan.target);
    }
    if (plan.listed)
        return {};
    const crossword::CatalogueEntry entry = crossword::appendCatalogueName(list.value(), request.name);
    if (!entry.refusal.isEmpty())
        return QStringLiteral("Кроссворд не опубликован: %1.").arg(entry.refusal);
    plan.newList = entry.bytes;
    if (auto error = crossword::checkSaveTarget(plan.listPath))
        return error->message();
    return {};
}

// Why the folder `crs` could not be made: what stands in its place, or the system's reason.
QString folderNotMade(const QString &crs)
{
    if (const QString link = crossword::linkText(crs); !link.isEmpty())
        return QStringLiteral("«%1» — символьная ссылка на «%2», а там %3")
            .arg(shown(crs), shown(link), QFileInfo::exists(crs) ? QStringLiteral("не папка") : QStringLiteral("ничего нет"));
    if (QFileInfo::exists(crs))
        return QStringLiteral("«%1» — не папка, а файл").arg(shown(crs));
    const int systemError = ::mkdir(QFile::encodeName(crs).constData(), 0777) == 0 ? 0 : errno;
    return crossword::pathFault(crossword::FileError::Operation::Write, crs, systemError).reason;
}

// Creates "Crs" when missing and checks the target inside it; a "Crs" made here
// is removed again when the target cannot be written.
QString prepareTarget(const QString &folder, const Plan &plan)
{
    const QString crs = pathInFolder(folder, QLatin1String(crossword::CROSSWORD_FOLDER));
    const bool made = !QFileInfo(crs).isDir();
    if (!QDir(folder).mkpath(QLatin1String(crossword::CROSSWORD_FOLDER)))
        return QStringLiteral("Кроссворд не опубликован: не удалось создать папку «%1»: %2.")
            .arg(shown(crs), folderNotMade(crs));
    if (auto error = crossword::checkSaveTarget(plan.target)) {
        if (made)
            QDir().rmdir(crs);
        return error->message();
    }
    return {};
}

// Writes both files; a new crossword file is taken back when the list cannot be written.
QString write(const Plan &plan, const QString &name)
{
    if (auto error = crossword::saveFileAtomically(plan.target, plan.crosswordBytes))
        return error->message();
    if (plan.listed)
        return {};
    if (auto error = crossword::saveFileAtomically(plan.listPath, plan.newList)) {
        if (plan.targetIsNew && QFile::remove(plan.target))
            return error->message() + QStringLiteral(" Кроссворд не опубликован, ничего не изменилось.");
        return error->message() + QStringLiteral(" Файл «%1» уже записан, но в список не попал.").arg(shown(plan.target));
    }
    const auto after = crossword::readCatalogue(plan.listPath);
    if (!after || !after.value().contains(name))
        return QStringLiteral("Кроссворд записан в «%1», но имени «%2» в списке после записи нет: список изменили в это же время.")
            .arg(shown(plan.target), name);
    return {};
}

// Lists and writes under the lock of "list.txt"; a refusal, or an empty string.
QString writeUnderLock(const PublishRequest &request, Plan &plan)
{
    crossword::CatalogueLock lock(plan.listPath);
    if (auto error = lock.acquire())
        return error->message();
    if (const QString refusal = planListing(request, plan); !refusal.isEmpty())
        return refusal;
    if (const QString refusal = prepareTarget(request.folder, plan); !refusal.isEmpty())
        return refusal;
    return write(plan, request.name);
}

// The bytes to publish: the file's, or those the crossword given is saved as,
// its faults named at `target`, where it would be written.
crossword::Result<QByteArray> crosswordBytesOf(const PublishRequest &request, const QString &target)
{
    if (!request.crossword)
        return crossword::loadFile(request.file, crossword::CROSSWORD_MAX_BYTES);
    if (auto error = crossword::findUnwritable(*request.crossword, target))
        return *error;
    return crossword::crosswordBytes(*request.crossword);
}

QString wordKey(const QString &word)
{
    return word.toLower().replace(u'ё', u'е');
}

// The answers of `crossword` that the teacher's words of `wordsFolder` hold go into
// `catalogue`'s words.txt, so that its spelling knows what the teacher accepted.
QList<Problem> carryTeacherWords(const QString &wordsFolder, const QString &catalogue, const crossword::Crossword &crossword)
{
    if (wordsFolder.isEmpty() || QFileInfo(wordsFolder).canonicalFilePath() == QFileInfo(catalogue).canonicalFilePath())
        return {};
    const auto own = crossword::readTeacherWords(QDir(wordsFolder).filePath(QLatin1String(crossword::TEACHER_WORDS_FILE_NAME)));
    if (!own)
        return {Problem{Problem::Kind::TeacherWordsUnreadable, own.error().message(), 0, 0, {}}};
    QSet<QString> accepted;
    for (const QString &word : own.value())
        accepted.insert(wordKey(word));
    QStringList carried;
    for (const crossword::WordRun &run : crossword::findWordRuns(crossword.cells)) {
        if (accepted.contains(wordKey(run.word)))
            carried << run.word;
    }
    if (carried.isEmpty())
        return {};
    if (const auto added = crossword::appendTeacherWords(catalogue, carried); !added)
        return {Problem{Problem::Kind::TeacherWordsUnreadable, added.error().message(), 0, 0, {}}};
    return {};
}

} // namespace

PublishOutcome publishCrossword(const PublishRequest &request)
{
    const QString &name = request.name;
    if (const QString problem = crossword::plainNameProblem(name); !problem.isEmpty())
        return notPublished(problem);
    if (!QFileInfo(request.folder).isDir())
        return notPublished(QStringLiteral("нет папки «%1»").arg(shown(request.folder)));

    const QString target = pathInFolder(request.folder, crossword::crosswordPath(name));
    const auto bytes = crosswordBytesOf(request, target);
    if (!bytes)
        return refused(bytes.error().message());
    const auto read = crossword::parseCrossword(bytes.value(), request.crossword ? target : request.file);
    if (!read)
        return refused(read.error().message());
    if (!crossword::hasLetterCell(read.value().cells))
        return notPublished(QStringLiteral("в сетке нет ни одной буквы, ученику нечего разгадывать; впишите слова в "
                                           "клетки и опубликуйте снова"));

    Plan plan{pathInFolder(request.folder, QLatin1String(crossword::CATALOGUE_FILE_NAME)), target, bytes.value(), false, {}, false};
    if (const QString refusal = writeUnderLock(request, plan); !refusal.isEmpty()) {
        PublishOutcome outcome = refused(refusal);
        outcome.taken = plan.taken;
        return outcome;
    }

    const QList<Problem> carried = carryTeacherWords(request.wordsFolder, request.folder, read.value());
    CatalogueSpelling spelling(request.folder, false);
    const QList<Problem> warnings = carried + crosswordProblems(read.value(), name)
                                    + spelling.answerProblems(read.value(), name) + spelling.giveaways(read.value(), name)
                                    + spelling.listProblems();
    return PublishOutcome{{}, warnings, !plan.listed, spelling.uncheckedNote()};
}

QStringList publishedLines(const PublishRequest &request, const PublishOutcome &outcome)
{
    QStringList lines;
    for (const Problem &warning : outcome.warnings)
        lines << warning.line();
    if (!outcome.spellingNote.isEmpty())
        lines << outcome.spellingNote;
    const QString target = shown(pathInFolder(request.folder, crossword::crosswordPath(request.name)));
    lines << (outcome.listed
                  ? QStringLiteral("Кроссворд записан в «%1», имя «%2» добавлено в список.").arg(target, request.name)
                  : QStringLiteral("Кроссворд «%1» заменён; имя уже было в списке.").arg(target));
    // Published all the same, but what check would find is found here too.
    if (!outcome.warnings.isEmpty())
        lines << QStringLiteral("Предупреждений: %1; их стоит исправить до урока.").arg(outcome.warnings.size());
    return lines;
}

} // namespace gridtool
