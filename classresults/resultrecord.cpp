/*
 * Makes result records and converts them to and from lines of CSV. A record stamped by recordNow
 * is written by recordLine; on the way back parseResultLine splits a line once and tells header
 * from record, and the two narrower parsers just pick one half of its answer. Writing and reading
 * agree through the column order of headerFields, whose positions recordOf uses as fixed indexes.
 * Reading is strict: one bad field refuses the whole record.
 */
#include "resultrecord.h"

#include "csv.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace classresults {

namespace {

const QString YES = QStringLiteral("да");
const QString NO = QStringLiteral("нет");
// The columns of the first programs; each later one added columns at the end.
constexpr int FIRST_FIELD_COUNT = 7;

// recordLine and recordOf follow this order by position, and isHeader compares older headers with
// its beginning, so a new column can go only at the end.
const QStringList &headerFields()
{
    static const QStringList fields{QStringLiteral("время"),  QStringLiteral("кроссворд"), QStringLiteral("попытка"),
            QStringLiteral("ошибок"), QStringLiteral("решён"),      QStringLiteral("ученик"),
            QStringLiteral("компьютер"), QStringLiteral("секунд"), QStringLiteral("подсказок"), QStringLiteral("слова")};
    return fields;
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString withoutByteOrderMark(const QByteArray &line)
{
    QString text = QString::fromUtf8(line);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The pattern comes first because Qt would also read a time without an offset, taking it as local
// to the reading computer.
std::optional<QDateTime> timeOf(const QString &text)
{
    static const QRegularExpression withOffset(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)$"));
    if (!withOffset.match(text).hasMatch())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// Digits only: no sign, no blanks, within the type (every count a record is written with).
template <typename Number>
std::optional<Number> countOf(const QString &text, Number least)
{
    // Nineteen digits can still overflow, as 9999999999999999999 does; the conversion reports that
    // through inRange. For an int, 3000000000 converts but is refused by the upper limit.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,19}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool inRange = false;
    const qlonglong value = text.toLongLong(&inRange);
    if (!inRange || value < least || value > std::numeric_limits<Number>::max())
        return std::nullopt;
    return static_cast<Number>(value);
}

std::optional<ResultRecord> recordOf(const std::optional<QStringList> &fields)
{
    if (!fields || fields->size() < FIRST_FIELD_COUNT || fields->size() > headerFields().size())
        return std::nullopt;
    const QStringList &f = *fields;
    const auto time = timeOf(f[0]);
    const auto attempt = countOf<std::int64_t>(f[2], 1);
    const auto errors = countOf<int>(f[3], 0);
    if (!time || f[1].isEmpty() || !attempt || !errors || (f[4] != YES && f[4] != NO) || f[5].isEmpty()
        || f[6].isEmpty())
        return std::nullopt;
    const bool solved = f[4] == YES;
    // The two columns must agree: «да» with 2 errors and «нет» with 0 are both refused.
    if (solved != (*errors == 0))
        return std::nullopt;
    ResultRecord record{*time, f[1], *attempt, *errors, solved, f[5], f[6]};
    // Written empty when the time was not known.
    if (f.size() > 7 && !f[7].isEmpty()) {
        // An empty field leaves the value unset, but one that is filled in and not a count refuses
        // the record rather than passing for unknown.
        record.seconds = countOf<std::int64_t>(f[7], 0);
        if (!record.seconds)
            return std::nullopt;
    }
    if (f.size() > 8 && !f[8].isEmpty()) {
        record.hints = countOf<int>(f[8], 0);
        if (!record.hints)
            return std::nullopt;
    }
    // Reverses the join in recordLine; skipping empty parts makes an empty field an empty list,
    // not a list of one empty word.
    if (f.size() > 9)
        record.missedWords = f[9].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return record;
}

// This program's header, or an older one's without the last columns.
bool isHeader(const std::optional<QStringList> &fields)
{
    // A header of 8 columns is compared with the first 8 names. One longer than this program's
    // cannot match, as mid gives no more names than there are.
    return fields && fields->size() >= FIRST_FIELD_COUNT && headerFields().mid(0, fields->size()) == *fields;
}

} // namespace

ResultRecord recordNow(const QString &crossword, std::int64_t attempt, int errors, const QString &pupil,
                       const QString &computer, std::optional<std::int64_t> seconds, std::optional<int> hints,
                       const QStringList &missedWords)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Fixes the offset in the value, so the record keeps its own local time wherever it is read.
    QDateTime time = now.toOffsetFromUtc(now.offsetFromUtc());
    // Drops the milliseconds, which the written line does not hold; otherwise a record read back
    // would not equal the one made here.
    time.setTime(QTime(time.time().hour(), time.time().minute(), time.time().second()));
    return {time, crossword, attempt, errors, errors == 0, pupil, computer, seconds, hints, missedWords};
}

QByteArray recordHeader()
{
    return csvRow(headerFields()).toUtf8();
}

QByteArray recordLine(const ResultRecord &record)
{
    // ISO text carries an offset only when the time has one fixed; a plain local time would be
    // written without it, and timeOf would refuse the line.
    const QDateTime time = record.time.toOffsetFromUtc(record.time.offsetFromUtc());
    return csvRow({time.toString(Qt::ISODate), oneLine(record.crossword), QString::number(record.attempt),
                   QString::number(record.errors), record.solved ? YES : NO, oneLine(record.pupil),
                   oneLine(record.computer), record.seconds ? QString::number(*record.seconds) : QString(),
                   record.hints ? QString::number(*record.hints) : QString(), record.missedWords.join(QLatin1Char(' '))})
        .toUtf8();
}

ResultLine parseResultLine(const QByteArray &line)
{
    // The mark must go before splitting, or it would stick to the first field. A broken quote
    // gives no fields, which is then neither header nor record.
    const std::optional<QStringList> fields = splitCsvRow(withoutByteOrderMark(line));
    if (isHeader(fields))
        return {true, std::nullopt};
    return {false, recordOf(fields)};
}

bool isHeaderLine(const QByteArray &line)
{
    return parseResultLine(line).header;
}

std::optional<ResultRecord> parseRecordLine(const QByteArray &line)
{
    return parseResultLine(line).record;
}

} // namespace classresults
