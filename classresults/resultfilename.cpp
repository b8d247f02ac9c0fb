/*
 * Each name is cleaned on its own before the two are joined, so the only "@" signs in the result
 * are the separators added here.
 */
#include "resultfilename.h"

namespace classresults {

namespace {

bool unsafe(QChar c)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|@");
    return c.category() == QChar::Other_Control || refused.contains(c);
}

// Drops whole characters from the end, never half of a surrogate pair.
QString cutToBytes(QString text, int bytes)
{
    while (text.toUtf8().size() > bytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

} // namespace

QString safeNamePart(const QString &name)
{
    QString part = name.trimmed();
    for (QChar &c : part) {
        if (unsafe(c))
            c = QLatin1Char('_');
    }
    // The cut comes before the ends are checked because it can expose a dot: 119 Latin letters and
    // ".b" are cut to end in ".".
    part = cutToBytes(part, MAX_NAME_PART_BYTES);
    if (part.isEmpty())
        return QStringLiteral("_");
    // Text is not empty here, so both indexes are valid; for one character both are 0.
    for (qsizetype end : {qsizetype(0), part.size() - 1}) {
        if (part[end] == QLatin1Char('.') || part[end] == QLatin1Char(' '))
            part[end] = QLatin1Char('_');
    }
    return part;
}

QString resultsFileName(const QString &pupil, const QString &computer, int alternative)
{
    const QString base = safeNamePart(pupil) + QLatin1Char('@') + safeNamePart(computer);
    // Alternatives below 2 give the plain name.
    return (alternative > 1 ? base + QStringLiteral("@%1").arg(alternative) : base) + QStringLiteral(".csv");
}

} // namespace classresults
