#include "publish.h"

#include "catalogueentry.h"
#include "cataloguecheck.h"

#include "catalogue.h"
#include "crosswordfile.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>

namespace gridtool {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

PublishOutcome refused(const QString &reason)
{
    return PublishOutcome{reason, {}, false};
}

// The bytes of "list.txt", empty when there is none yet.
crossword::Result<QByteArray> catalogueBytes(const QString &path)
{
    if (!QFileInfo(path).exists())
        return QByteArray();
    return crossword::loadFile(path);
}

QString alreadyThere(const QString &name, bool listed, const QString &target)
{
    const QString where = listed ? QStringLiteral("имя «%1» уже есть в списке").arg(name)
                                 : QStringLiteral("файл «%1» уже есть").arg(shown(target));
    return QStringLiteral("Кроссворд не опубликован: %1. Чтобы заменить кроссворд, добавьте --replace.").arg(where);
}

} // namespace

PublishOutcome publishCrossword(const PublishRequest &request)
{
    const QString &name = request.name;
    if (const QString problem = crossword::plainNameProblem(name); !problem.isEmpty())
        return refused(QStringLiteral("Кроссворд не опубликован: %1.").arg(problem));
    if (!QFileInfo(request.folder).isDir())
        return refused(QStringLiteral("Кроссворд не опубликован: нет папки «%1».").arg(shown(request.folder)));

    const QString listPath = pathInFolder(request.folder, QLatin1String(crossword::CATALOGUE_FILE_NAME));
    const auto list = catalogueBytes(listPath);
    if (!list)
        return refused(list.error().message());
    const bool listed = crossword::parseCatalogue(list.value()).contains(name);
    const QString target = pathInFolder(request.folder, crossword::crosswordPath(name));
    if ((listed || QFileInfo::exists(target)) && !request.replace)
        return refused(alreadyThere(name, listed, target));

    const auto bytes = crossword::loadFile(request.file);
    if (!bytes)
        return refused(bytes.error().message());
    const auto read = crossword::parseCrossword(bytes.value(), request.file);
    if (!read)
        return refused(read.error().message());

    CatalogueEntry entry;
    if (!listed) {
        entry = appendCatalogueName(list.value(), name);
        if (!entry.refusal.isEmpty())
            return refused(QStringLiteral("Кроссворд не опубликован: %1.").arg(entry.refusal));
    }
    if (!QDir(request.folder).mkpath(QLatin1String(crossword::CROSSWORD_FOLDER)))
        return refused(QStringLiteral("Кроссворд не опубликован: не удалось создать папку «%1».")
                           .arg(shown(pathInFolder(request.folder, QLatin1String(crossword::CROSSWORD_FOLDER)))));
    if (auto error = crossword::saveFileAtomically(target, bytes.value()))
        return refused(error->message());
    if (!listed) {
        if (auto error = crossword::saveFileAtomically(listPath, entry.bytes))
            return refused(error->message() + QStringLiteral(" Файл «%1» уже записан, но в список не попал.").arg(shown(target)));
    }

    return PublishOutcome{{}, crosswordProblems(read.value(), name), !listed};
}

} // namespace gridtool
