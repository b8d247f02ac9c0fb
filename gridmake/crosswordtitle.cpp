/*
 * Picks a display name for a crossword and keeps published names in the settings, as one map from
 * absolute file path to name that both settings functions reach through keyOf.
 */
#include "crosswordtitle.h"

#include "crossword/crosswordfile.h"
#include "foreignsave.h"

#include <QFileInfo>

namespace gridmake {

namespace {

// One entry holding a map: a path used as a settings key would be split at its slashes.
const QString PUBLISHED_KEY = QStringLiteral("catalogue/published");

QString keyOf(const QString &file)
{
    return QFileInfo(file).absoluteFilePath();
}

} // namespace

QString crosswordTitle(const QString &publishedName, const QString &file)
{
    if (!publishedName.isEmpty())
        return publishedName;
    const QFileInfo info(file);
    // Only a foreign ending is dropped: with .ipuz as one, "test.v2.ipuz" gives "test.v2".
    const QString name = foreignKindOf(file) ? info.completeBaseName() : info.fileName();
    if (name.isEmpty() || name == QLatin1String(crossword::EDITOR_FILE_NAME))
        return QStringLiteral("Кроссворд");
    return name;
}

QString publishedNameOf(const QSettings &settings, const QString &file)
{
    return settings.value(PUBLISHED_KEY).toMap().value(keyOf(file)).toString();
}

void rememberPublishedName(QSettings &settings, const QString &file, const QString &name)
{
    // The map is stored whole, so it is read first; otherwise the other files' names would be
    // lost.
    QVariantMap names = settings.value(PUBLISHED_KEY).toMap();
    names.insert(keyOf(file), name);
    settings.setValue(PUBLISHED_KEY, names);
}

} // namespace gridmake
