#include "text/qtrussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtCore/private/qlocale_p.h>

#include <cstring>

namespace crossword {

namespace {

// Qt's Russian translation keeps "OK" in Latin letters; Russian writes «ОК».
// Installed after Qt's own, this is asked first and answers only for these.
class RussianOk : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (std::strcmp(context, "QPlatformTheme") == 0 && std::strcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        if (std::strcmp(context, "QGnomeTheme") == 0 && std::strcmp(sourceText, "&OK") == 0)
            return QStringLiteral("&ОК");
        return {};
    }

    bool isEmpty() const override { return false; }
};

// Qt's file dialog writes sizes and dates in QLocale::system(), which Qt reads from
// the environment: English under C.UTF-8. Made while the programs start, this
// answers every question with Russian's own data.
class RussianSystemLocale : public QSystemLocale {
public:
    QVariant query(QueryType, QVariant) const override { return {}; }
    QLocale fallbackLocale() const override { return QLocale(QLocale::Russian, QLocale::Russia); }
};

} // namespace

bool installQtRussian(QCoreApplication &application)
{
    static const RussianSystemLocale russian;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *qtWords = new QTranslator(&application);
    if (!qtWords->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtWords;
        return false;
    }
    QCoreApplication::installTranslator(qtWords);
    QCoreApplication::installTranslator(new RussianOk(&application));
    return true;
}

} // namespace crossword
