#pragma once
// One check a pupil made, as a line of a results file: when, which crossword, the
// attempt and its errors, solved or not, who and on which computer. The file is
// UTF-8 CSV headed by recordHeader(); a record is one line, so that appending it
// is one write.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace classresults {

struct ResultRecord {
    QDateTime time;            // local time with its offset from UTC, to the second
    QString crossword;         // the catalogue entry as listed
    std::int64_t attempt = 0;  // 1 for the first check since the crossword was opened
    int errors = 0;
    bool solved = false;       // the check found no error
    QString pupil;
    QString computer;
    // Spent on the crossword up to this check, over every session its kept
    // progress went on from; nothing in the records of older programs, which had
    // no such column.
    std::optional<std::int64_t> seconds = std::nullopt;
    // Hints used on this crossword so far; nothing before there were hints.
    std::optional<int> hints = std::nullopt;
    // The words with a wrong or empty letter at this check, as «3↓» and «5→».
    QStringList missedWords = {};
    friend bool operator==(const ResultRecord &, const ResultRecord &) = default;
};

} // namespace classresults

// Every member moves by its bytes, so that a list of a million records grows in place.
Q_DECLARE_TYPEINFO(classresults::ResultRecord, Q_RELOCATABLE_TYPE);

namespace classresults {

// The record of a check made now on this computer's clock.
ResultRecord recordNow(const QString &crossword, std::int64_t attempt, int errors, const QString &pupil,
                       const QString &computer, std::optional<std::int64_t> seconds = std::nullopt,
                       std::optional<int> hints = std::nullopt, const QStringList &missedWords = {});

// The header line, with its line end.
QByteArray recordHeader();

// The record as one line with its line end. A line break inside a name becomes a
// blank, so that a record never spans lines.
QByteArray recordLine(const ResultRecord &record);

// What a line of a results file holds, read once: the header, a record, or
// neither (then `header` is false and `record` nothing).
struct ResultLine {
    bool header = false;
    std::optional<ResultRecord> record;
};

// A line without its line end (a byte-order mark in front is allowed), of this
// program or of an older one without the last columns.
ResultLine parseResultLine(const QByteArray &line);

// The header line, this program's or an older one's, without its line end (a
// byte-order mark in front is allowed).
bool isHeaderLine(const QByteArray &line);

// A record line without its line end; nothing when it is not one (a field missing,
// a time without its offset, a count that is not a number, "solved" with errors ...).
std::optional<ResultRecord> parseRecordLine(const QByteArray &line);

} // namespace classresults
