/*
 * Picks the folder of crosswords to start with and stores the user's choice for later runs.
 * Candidates come from the working directory, the two settings scopes and the installed sample;
 * the first that opens wins. One check serves both the choice and the message shown on failure, so
 * the two cannot disagree.
 */
#include "startcatalogue.h"

#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace gridplay {

namespace {

// These names locate the stored setting: changing one loses choices already saved.
const QString ORGANISATION = QStringLiteral("crossword-kit");
const QString PROGRAM = QStringLiteral("gridplay");
const QString CATALOGUE_KEY = QStringLiteral("catalogue");

QString settingIn(QSettings::Scope scope)
{
    QSettings settings(scope, ORGANISATION, PROGRAM);
    // The user's own file only: the school's comes after the user's choice, not in its place.
    settings.setFallbacksEnabled(false);
    // An unset key gives an empty string, which isCatalogue() rejects.
    return settings.value(CATALOGUE_KEY).toString();
}

bool isCatalogue(const QString &folder)
{
    return !folder.isEmpty() && cannotOpenCatalogue(folder).isEmpty();
}

} // namespace

QString firstCatalogue(const CatalogueCandidates &candidates)
{
    for (const QString &folder : {candidates.current, candidates.remembered, candidates.school, candidates.sample}) {
        if (isCatalogue(folder))
            return folder;
    }
    // Nothing opened, so callers may get an unusable folder; cannotOpenCatalogue() tells why.
    return candidates.current;
}

CatalogueCandidates catalogueCandidates()
{
    // Installed beside the program as the build laid them out, wherever the prefix is.
    const QString sample = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(GRIDPLAY_SAMPLE_FOLDER));
    return {QDir::currentPath(), settingIn(QSettings::UserScope), settingIn(QSettings::SystemScope),
            QDir::cleanPath(sample)};
}

QString cannotOpenCatalogue(const QString &folder)
{
    const QString reason = crossword::catalogueFolderProblem(folder);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Каталог «%1» не открыть: %2.").arg(QDir::toNativeSeparators(folder), reason);
}

void rememberCatalogue(const QString &folder)
{
    QSettings settings(QSettings::UserScope, ORGANISATION, PROGRAM);
    // Made absolute, as a relative path would depend on the next run's working directory.
    settings.setValue(CATALOGUE_KEY, QDir(folder).absolutePath());
}

} // namespace gridplay
