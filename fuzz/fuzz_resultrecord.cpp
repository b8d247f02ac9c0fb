// A results record's fields, as a pupil could type them, through the line
// gridplay appends and the reader of gridtool report. Beyond "no crash, no
// hang": the record is one line; it reads back as written (line breaks in a
// name as blanks), never as the header; and the report's text of it holds no
// control character but its line ends.

#include "fuzzcheck.h"
#include "resultrecord.h"
#include "resultsreport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>

using namespace classresults;
using crossword::fuzz::require;

namespace {

QString nameFrom(FuzzedDataProvider &data)
{
    const std::string bytes = data.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Years 1970 to 9999, offsets of whole minutes within a day, to the second as recorded.
    const qint64 seconds = data.ConsumeIntegralInRange<qint64>(0, 253'402'300'799 - 2 * 86'400);
    const int offset = data.ConsumeIntegralInRange<int>(-14 * 60, 14 * 60) * 60;
    ResultRecord record;
    record.time = QDateTime::fromSecsSinceEpoch(seconds + 86'400, Qt::OffsetFromUTC, offset);
    record.attempt = data.ConsumeIntegralInRange<std::int64_t>(1, std::numeric_limits<std::int64_t>::max());
    record.errors = data.ConsumeIntegralInRange<int>(0, std::numeric_limits<int>::max());
    record.solved = record.errors == 0;
    record.crossword = nameFrom(data);
    record.pupil = nameFrom(data);
    record.computer = nameFrom(data);
    if (data.ConsumeBool())
        record.seconds = data.ConsumeIntegralInRange<std::int64_t>(0, std::numeric_limits<std::int64_t>::max());
    if (data.ConsumeBool())
        record.hints = data.ConsumeIntegralInRange<int>(0, std::numeric_limits<int>::max());

    const QByteArray line = recordLine(record);
    require(line.endsWith('\n') && line.count('\n') == 1 && !line.contains('\r'), "a record is one line");
    const ResultLine read = parseResultLine(line.chopped(1));
    require(!read.header, "a record is never the header");
    const bool named = !record.crossword.isEmpty() && !record.pupil.isEmpty() && !record.computer.isEmpty();
    require(read.record.has_value() == named, "a record with its names reads back, one without them does not");
    if (!read.record)
        return 0;
    ResultRecord expected = record;
    expected.crossword = oneLine(record.crossword);
    expected.pupil = oneLine(record.pupil);
    expected.computer = oneLine(record.computer);
    require(*read.record == expected, "a record reads back as written");
    require(read.record->time.offsetFromUtc() == offset, "a record keeps its offset from UTC");

    const QString text = reportText(buildReport({}, {*read.record}));
    for (const QChar c : text)
        require(c == QLatin1Char('\n') || c.category() != QChar::Other_Control, "the report shows no control character");
    return 0;
}
