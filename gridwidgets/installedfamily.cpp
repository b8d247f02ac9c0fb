#include "installedfamily.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>

namespace gridwidgets {

namespace {

struct Twins {
    QStringView named;
    std::array<QStringView, 2> twins;
};

// For MS Sans Serif, Liberation Sans before DejaVu Sans, as the solver substituted them.
constexpr std::array<Twins, 4> TWINS{{
    {u"MS Sans Serif", {u"Liberation Sans", u"DejaVu Sans"}},
    {u"Times New Roman", {u"Liberation Serif", {}}},
    {u"Courier New", {u"Liberation Mono", {}}},
    {u"Sans Serif", {u"DejaVu Sans", {}}},
}};

} // namespace

QString installedFamily(const QString &named, const std::function<bool(const QString &)> &installed)
{
    if (installed(named))
        return named;
    for (const Twins &entry : TWINS) {
        if (entry.named.compare(named, Qt::CaseInsensitive) != 0)
            continue;
        for (QStringView twin : entry.twins) {
            if (!twin.isEmpty() && installed(twin.toString()))
                return twin.toString();
        }
    }
    return named;
}

// Installed: a family of Qt's database that writes Cyrillic, as every window's text
// is written. One list for the run: QFontDatabase::hasFamily asks fontconfig to
// substitute each name, which costs about as much as the fallbacks it would spare.
QString installedFamily(const QString &named)
{
    static const QStringList cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(named);
    if (found == resolved.constEnd())
        found = resolved.insert(named, installedFamily(named, [](const QString &family) {
            return cyrillic.contains(family, Qt::CaseInsensitive);
        }));
    return *found;
}

QFont installedFont(QFont font)
{
    font.setFamily(installedFamily(font.family()));
    return font;
}

// Set only when the family changes: setting the application's font drops the
// fonts a desktop theme gives to some kinds of control.
void installApplicationFont()
{
    const QFont font = QApplication::font();
    const QFont installed = installedFont(font);
    if (installed.family() != font.family())
        QApplication::setFont(installed);
}

} // namespace gridwidgets
