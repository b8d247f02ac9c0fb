#include "csv.h"

namespace classresults {

namespace {

// A spreadsheet takes a field that starts with one of these for a formula, so a
// pupil's typed name could run one on the teacher's computer; an apostrophe in
// front keeps it text. The apostrophe itself is marked too, so that it reads back.
bool looksLikeFormula(const QString &text)
{
    return !text.isEmpty() && QStringLiteral("=+-@\t\r'").contains(text.front());
}

} // namespace

QString csvField(const QString &text, QChar separator)
{
    static const QString special = QStringLiteral("\"\r\n");
    QString field = looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
    const bool quoted =
        std::any_of(field.begin(), field.end(), [&](QChar c) { return c == separator || special.contains(c); });
    if (!quoted)
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString csvRow(const QStringList &fields, const CsvStyle &style)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field, style.separator);
    return quoted.join(style.separator) + style.lineEnd;
}

std::optional<QStringList> splitCsvRow(const QString &line)
{
    QStringList fields;
    QString field;
    qsizetype i = 0;
    while (true) {
        if (i < line.size() && line[i] == QLatin1Char('"')) {
            ++i;
            while (true) {
                if (i >= line.size())
                    return std::nullopt;
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < line.size() && line[i] != QLatin1Char(','))
                return std::nullopt;
        } else {
            while (i < line.size() && line[i] != QLatin1Char(','))
                field += line[i++];
        }
        if (field.startsWith(QLatin1Char('\'')) && looksLikeFormula(field.sliced(1)))
            field.remove(0, 1);
        fields << field;
        field.clear();
        if (i >= line.size())
            return fields;
        ++i; // the comma
    }
}

} // namespace classresults
