#include "qtrussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

} // namespace

bool installQtRussian(QCoreApplication &application)
{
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
