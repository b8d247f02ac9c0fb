#include "webpage.h"

#include "webpuzzle.h"

#include "text/textreplace.h"

#include <QFile>
#include <QHash>

namespace gridtool {

namespace {

QString resource(const QString &name)
{
    QFile file(QStringLiteral(":/web/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("gridtool: the page template %s is missing from the program", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Each {{NAME}} of the template replaced by its value in one pass, so that a value
// holding braces is never read as a placeholder.
QString filled(const QString &pageTemplate, const QHash<QString, QString> &values)
{
    QString page;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = pageTemplate.indexOf(QStringLiteral("{{"), from);
        const qsizetype close = open < 0 ? -1 : pageTemplate.indexOf(QStringLiteral("}}"), open);
        if (close < 0)
            break;
        const QString name = pageTemplate.mid(open + 2, close - open - 2);
        page += pageTemplate.mid(from, open - from);
        page += values.contains(name) ? values.value(name) : pageTemplate.mid(open, close + 2 - open);
        from = close + 2;
    }
    return page + pageTemplate.mid(from);
}

// JSON inside a script element: a "<" could end the element early ("</script>")
// or open a comment, so every one is written as its escape.
QString scriptJson(const QByteArray &json)
{
    return crossword::replacedInOnePass(QString::fromUtf8(json), {{u"<", u"\\u003c"}});
}

} // namespace

QByteArray puzzlePage(const crossword::Crossword &crossword, const QString &title, PageReport report, PageHints hints)
{
    // The report's script first: it tells the page where to keep the entries.
    const QString reportScript = report == PageReport::Scorm ? resource(QStringLiteral("scorm.js")) : QString();
    const QString script = resource(QStringLiteral("rules.js")) + reportScript + resource(QStringLiteral("page.js"));
    const QHash<QString, QString> values{
        {QStringLiteral("TITLE"), title.toHtmlEscaped()},
        {QStringLiteral("STYLE"), resource(QStringLiteral("puzzle.css"))},
        {QStringLiteral("SCRIPT"), script},
        {QStringLiteral("DATA"), scriptJson(puzzleJson(crossword))},
        {QStringLiteral("HINTS"), hints == PageHints::On ? QStringLiteral("on") : QStringLiteral("off")},
    };
    return filled(resource(QStringLiteral("puzzle.html")), values).toUtf8();
}

QByteArray cataloguePage(const QString &title, const QList<PageLink> &links)
{
    QString items;
    for (const PageLink &link : links)
        items += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(link.file.toHtmlEscaped(), link.name.toHtmlEscaped());
    const QHash<QString, QString> values{
        {QStringLiteral("TITLE"), title.toHtmlEscaped()},
        {QStringLiteral("ITEMS"), items},
    };
    return filled(resource(QStringLiteral("index.html")), values).toUtf8();
}

} // namespace gridtool
