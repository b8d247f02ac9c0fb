#pragma once
// The teacher's table of a class's results: one row per pupil (per pupil and
// computer where a pupil used several), one column per crossword, each cell the
// outcome, and a summary per crossword.

#include "resultrecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace classresults {

// A pupil's work on one crossword. Attempts run on over the times the crossword
// was opened again: a pupil who failed twice, closed the window and then solved
// at the first check solved it on attempt 3.
struct Outcome {
    bool solved = false;
    std::int64_t attempts = 0; // solved: the attempt that solved it; otherwise the attempts made
    int lastErrors = 0;        // not solved: the errors of the last attempt
    // Solved: the time it took, summed over the times it was opened; nothing when
    // an older program wrote a check without its seconds.
    std::optional<std::int64_t> seconds = std::nullopt;
    // The hints used by the last check counted; nothing before there were hints.
    std::optional<int> hints = std::nullopt;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

// `checks` in time order, not empty. Checks after the first solving one are not counted.
Outcome outcomeOf(const QList<ResultRecord> &checks);

// Names told apart only by letter case, blanks around them or their Unicode
// spelling (composed «Ё» or «Е» with a diaeresis, full-width Latin letters) are
// one pupil's: the report's rows and the kept progress of a typed name both go by it.
QString pupilKey(const QString &name);

struct ReportRow {
    QString pupil;     // as first written
    QString computer; // empty unless the pupil used several computers
    QList<std::optional<Outcome>> outcomes; // by column; nothing where not tried
};

// A word the class found hard: how many pupils had it wrong or empty at their
// first check of the crossword.
struct HardWord {
    QString word; // «3↓»
    int pupils = 0;
    QString answer = {}; // the word's letters in the crossword as published; empty when it cannot be read
    friend bool operator==(const HardWord &, const HardWord &) = default;
};

struct CrosswordSummary {
    int solvedBy = 0; // pupils
    int triedBy = 0;
    std::optional<double> medianAttempts; // of the pupils who solved it
    QList<HardWord> hardWords;            // most missed first, then in number order
};

struct ResultsReport {
    QStringList crosswords; // the catalogue's, in list order, once each; then any others recorded, by name
    QList<ReportRow> rows;  // by pupil, then computer
    QList<CrosswordSummary> summaries; // by column
    QList<ResultRecord> records;       // those counted, in time order
};

// Records dated before `since` (in their own local time) are left out.
ResultsReport buildReport(const QStringList &catalogue, QList<ResultRecord> records,
                          std::optional<QDate> since = std::nullopt);

// The table as texts: the header, one row per pupil, then the summary rows, the
// last of them «трудные слова» (the five most missed words of each crossword)
// when some record names its missed words. A
// control character in a name shows as its code ("U+001B"), so that no name acts
// on the terminal or the sheet it is shown in.
QList<QStringList> reportCells(const ResultsReport &report);

// What the cells' words mean, in lines to follow the table; ends with a line end.
QString reportLegend();

// The table in aligned columns, followed by reportLegend().
QString reportText(const ResultsReport &report);

// The same table as CSV for a spreadsheet: for programs, UTF-8 text with commas
// and LF; for Excel, whose Russian settings split at semicolons and read a file
// as UTF-8 only when it starts with a byte-order mark, with those and CR LF.
enum class CsvFor { Programs, Excel };
QString reportCsv(const ResultsReport &report, CsvFor reader = CsvFor::Programs);

} // namespace classresults
