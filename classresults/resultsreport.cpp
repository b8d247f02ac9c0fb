#include "resultsreport.h"

#include "text/controlcodes.h"
#include "csv.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace classresults {

namespace {

using Checks = QList<ResultRecord>;

// Takes the list by value, so sorting leaves the caller's order alone. For 9, 1, 4, 2 the sorted
// middle pair is 2 and 4, and the median 3.
std::optional<double> median(QList<std::int64_t> values)
{
    // With no values the even branch would read index -1.
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return static_cast<double>(values[middle]);
    // Each value becomes a double before the addition, as two very large attempt numbers would
    // overflow an integer sum.
    return (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) / 2;
}

// A median is whole or ends in a half, so one decimal is enough: 3 gives "3" and 2.5 gives "2,5".
QString numberText(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Counts come from lines anyone can write: a sum too large for the type stays at
// its largest rather than overflowing.
std::int64_t sumOf(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // Every overflow is taken as upward, so neither term may be negative.
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

QString durationText(std::int64_t seconds)
{
    if (seconds < 60)
        return QStringLiteral("%1 с").arg(seconds);
    // Rounds to the nearest minute: 89 gives 1 and 90 gives 2. Testing the remainder, rather than
    // adding 30 first, keeps the largest value from overflowing.
    return QStringLiteral("%1 мин").arg(seconds / 60 + (seconds % 60 >= 30 ? 1 : 0));
}

QString outcomeText(const std::optional<Outcome> &outcome)
{
    // An empty cell means not tried, unlike «нет», which means tried without success.
    if (!outcome)
        return {};
    QString text;
    if (outcome->solved && outcome->seconds)
        text = QStringLiteral("решён с %1-й за %2").arg(outcome->attempts).arg(durationText(*outcome->seconds));
    else if (outcome->solved)
        text = QStringLiteral("решён с %1-й").arg(outcome->attempts);
    else
        text = QStringLiteral("нет, %1 п., %2 ош.").arg(outcome->attempts).arg(outcome->lastErrors);
    // No hints used and hints not recorded look the same here: neither is mentioned.
    if (outcome->hints.value_or(0) > 0)
        text += QStringLiteral(", %1 подск.").arg(*outcome->hints);
    return text;
}

// «3↓» before «3→»? No: by number, then across before down.
bool inNumberOrder(const QString &a, const QString &b)
{
    // The arrow is the last character, so «12↓» leaves 12; text that is no number counts as 0.
    const int numberA = a.chopped(1).toInt();
    const int numberB = b.chopped(1).toInt();
    if (numberA != numberB)
        return numberA < numberB;
    // Reached only for equal numbers: «3→» against «3↓» is true, the reverse and two equal words
    // are false.
    return a.endsWith(QStringLiteral("→")) && b.endsWith(QStringLiteral("↓"));
}

// Each pupil's first check of the crossword counts once for every word it missed.
QList<HardWord> hardWordsOf(const QList<Checks> &firstChecks)
{
    QMap<QString, int> missedBy;
    for (const Checks &checks : firstChecks) {
        // buildReport adds an empty list for a pupil who has no check of this crossword.
        if (checks.isEmpty())
            continue;
        // A word not yet in the map starts at 0, so its first miss makes it 1.
        for (const QString &word : checks.first().missedWords)
            ++missedBy[word];
    }
    QList<HardWord> words;
    for (auto word = missedBy.cbegin(); word != missedBy.cend(); ++word)
        words << HardWord{word.key(), word.value()};
    std::sort(words.begin(), words.end(), [](const HardWord &a, const HardWord &b) {
        return a.pupils != b.pupils ? a.pupils > b.pupils : inNumberOrder(a.word, b.word);
    });
    return words;
}

QString hardWordsText(const QList<HardWord> &words)
{
    QStringList shown;
    for (const HardWord &word : words.mid(0, 5)) {
        shown << (word.answer.isEmpty() ? QStringLiteral("%1 (%2)").arg(word.word).arg(word.pupils)
                                        : QStringLiteral("%1 %2 (%3)").arg(word.word, word.answer).arg(word.pupils));
    }
    // The words come from lines anyone can write.
    return crossword::withControlsAsCodes(shown.join(QStringLiteral(", ")));
}

// A catalogue of B, A, B with records of D, A, C gives the columns B, A, C, D: the catalogue keeps
// its order, and only the names outside it are sorted.
QStringList columnsOf(const QStringList &catalogue, const Checks &records)
{
    QStringList columns;
    for (const QString &name : catalogue) {
        if (!columns.contains(name))
            columns << name;
    }
    QStringList others;
    for (const ResultRecord &record : records) {
        if (!columns.contains(record.crossword) && !others.contains(record.crossword))
            others << record.crossword;
    }
    std::sort(others.begin(), others.end());
    return columns + others;
}

// Each group's checks, in time order, by crossword.
QMap<QString, Checks> byCrossword(const Checks &checks)
{
    QMap<QString, Checks> grouped;
    for (const ResultRecord &record : checks)
        grouped[record.crossword] << record;
    return grouped;
}

QList<std::optional<Outcome>> outcomesOf(const QStringList &columns, const Checks &checks)
{
    const QMap<QString, Checks> grouped = byCrossword(checks);
    QList<std::optional<Outcome>> outcomes;
    for (const QString &column : columns) {
        const auto found = grouped.find(column);
        // A group exists only once a check was put into it, so outcomeOf never gets an empty list
        // from here.
        outcomes << (found == grouped.end() ? std::nullopt : std::optional(outcomeOf(*found)));
    }
    return outcomes;
}

// A check's seconds are all the time spent on the progress it went on from, over
// every session: the time of each opening is that of its last check. A check whose
// attempts start again (the crossword opened afresh) begins another opening, and
// so does one with fewer seconds than the check before it, as older programs
// counted the seconds again from each resumed session.
std::optional<std::int64_t> timeSpent(const QList<ResultRecord> &checks)
{
    std::int64_t total = 0;
    std::int64_t opening = 0; // seconds of the current opening so far
    const ResultRecord *previous = nullptr;
    for (const ResultRecord &check : checks) {
        if (!check.seconds)
            return std::nullopt;
        if (previous && (check.attempt <= previous->attempt || *check.seconds < opening))
            total = sumOf(total, std::exchange(opening, 0));
        opening = *check.seconds;
        previous = &check;
    }
    return sumOf(total, opening);
}

// In time order, records of one time in the order given. Their positions are
// sorted and the records then moved into place along the permutation's cycles,
// so that no second list of records is ever held.
void sortByTime(Checks &records)
{
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&records](qsizetype a, qsizetype b) { return records[a].time < records[b].time; });
    // Position `at` is to hold the record now at order[at].
    for (qsizetype start = 0; start < order.size(); ++start) {
        qsizetype at = start;
        while (order[at] != start) {
            const qsizetype from = order[at];
            std::swap(records[at], records[from]);
            order[at] = at;
            at = from;
        }
        order[at] = at;
    }
}

} // namespace

QString pupilKey(const QString &name)
{
    // Folding case can undo a composition, so the text is composed again after it.
    return name.normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC)
        .trimmed();
}

Outcome outcomeOf(const QList<ResultRecord> &checks)
{
    Outcome outcome;
    std::int64_t earlier = 0; // attempts of the times the crossword was opened before
    std::int64_t last = 0;
    qsizetype counted = 0;
    for (const ResultRecord &check : checks) {
        // Attempt numbers rise within one opening, so one that does not rise marks a new start.
        // Attempts 1, 2, 1 give earlier = 2 and a total of 3. The first check never counts as a
        // restart, as attempts begin at 1 and last is 0.
        if (check.attempt <= last)
            earlier = sumOf(earlier, last);
        last = check.attempt;
        // Overwritten by each check, so errors and hints end as those of the last one counted.
        outcome = {check.solved, sumOf(earlier, check.attempt), check.errors, std::nullopt, check.hints};
        ++counted;
        if (check.solved)
            break;
    }
    // Only the checks up to the solving one enter the time.
    if (outcome.solved)
        outcome.seconds = timeSpent(checks.mid(0, counted));
    return outcome;
}

ResultsReport buildReport(const QStringList &catalogue, QList<ResultRecord> records, std::optional<QDate> since)
{
    if (since)
        records.removeIf([&](const ResultRecord &record) { return record.time.date() < *since; });
    sortByTime(records);

    ResultsReport report;
    report.crosswords = columnsOf(catalogue, records);
    // Positions in `records` rather than copies, so that a large folder is held once.
    QMap<QString, QMap<QString, QList<qsizetype>>> byPupil; // pupilKey -> computer -> checks
    QMap<QString, QString> firstWritten;                    // pupilKey -> the name as first written
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString key = pupilKey(records[i].pupil);
        byPupil[key][records[i].computer] << i;
        if (!firstWritten.contains(key))
            firstWritten.insert(key, records[i].pupil.trimmed());
    }
    const auto checksAt = [&records](const QList<qsizetype> &positions) {
        Checks checks;
        checks.reserve(positions.size());
        for (qsizetype i : positions)
            checks << records[i];
        return checks;
    };

    QList<QList<std::int64_t>> solvedOn(report.crosswords.size());
    QList<QList<Checks>> firstChecks(report.crosswords.size()); // by column, a first check per pupil
    report.summaries.resize(report.crosswords.size());
    for (auto pupil = byPupil.cbegin(); pupil != byPupil.cend(); ++pupil) {
        QList<qsizetype> positions;
        for (const QList<qsizetype> &computer : *pupil)
            positions << computer;
        std::sort(positions.begin(), positions.end()); // in time order, as `records` is
        const Checks all = checksAt(positions);
        const QList<std::optional<Outcome>> overall = outcomesOf(report.crosswords, all);
        const QMap<QString, Checks> pupilsChecks = byCrossword(all);
        for (qsizetype c = 0; c < report.crosswords.size(); ++c)
            firstChecks[c] << pupilsChecks.value(report.crosswords[c]).mid(0, 1);
        for (qsizetype c = 0; c < overall.size(); ++c) {
            if (!overall[c])
                continue;
            ++report.summaries[c].triedBy;
            if (overall[c]->solved) {
                ++report.summaries[c].solvedBy;
                solvedOn[c] << overall[c]->attempts;
            }
        }
        if (pupil->size() == 1) {
            report.rows << ReportRow{firstWritten.value(pupil.key()), {}, overall};
            continue;
        }
        for (auto computer = pupil->cbegin(); computer != pupil->cend(); ++computer)
            report.rows << ReportRow{firstWritten.value(pupil.key()), computer.key(),
                                     outcomesOf(report.crosswords, checksAt(*computer))};
    }
    for (qsizetype c = 0; c < solvedOn.size(); ++c) {
        report.summaries[c].medianAttempts = median(solvedOn[c]);
        report.summaries[c].hardWords = hardWordsOf(firstChecks[c]);
    }
    report.records = records;
    return report;
}

QList<QStringList> reportCells(const ResultsReport &report)
{
    QList<QStringList> cells;
    QStringList header{QStringLiteral("ученик")};
    for (const QString &crossword : report.crosswords)
        header << crossword::withControlsAsCodes(crossword);
    cells << header;
    for (const ReportRow &row : report.rows) {
        const QString pupil = crossword::withControlsAsCodes(row.pupil);
        // Both names go into one arg call, so a "%2" inside the pupil's name is not taken for a
        // placeholder.
        QStringList line{row.computer.isEmpty()
                             ? pupil
                             : QStringLiteral("%1 (%2)").arg(pupil, crossword::withControlsAsCodes(row.computer))};
        for (const auto &outcome : row.outcomes)
            line << outcomeText(outcome);
        cells << line;
    }
    QStringList solved{QStringLiteral("решили")};
    QStringList median{QStringLiteral("медиана попыток")};
    QStringList hard{QStringLiteral("трудные слова")};
    for (const CrosswordSummary &summary : report.summaries) {
        solved << QStringLiteral("%1 из %2").arg(summary.solvedBy).arg(summary.triedBy);
        // Stays empty when nobody solved the crossword.
        median << (summary.medianAttempts ? numberText(*summary.medianAttempts) : QString());
        hard << hardWordsText(summary.hardWords);
    }
    cells << solved << median;
    // Only records with their words missed tell hard words.
    if (hard.join(QString()) != hard.first())
        cells << hard;
    return cells;
}

QString reportLegend()
{
    return QStringLiteral("«решён с N-й за T» — решён с N-й попытки за время T; «нет, N п., E ош.» — не решён:\n"
                          "N попыток, в последней E ошибок; «K подск.» — подсказок; «решили» — учеников\n"
                          "из тех, кто брался; «трудные слова» — слова с ошибкой при первой проверке:\n"
                          "номер, ответ и в скобках — у скольких учеников.\n");
}

QString reportText(const ResultsReport &report)
{
    const QList<QStringList> cells = reportCells(report);
    // The header has a cell for every column, so its size fits the other lines too.
    QList<qsizetype> widths(cells.first().size(), 0);
    for (const QStringList &line : cells) {
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    QString text;
    for (const QStringList &line : cells) {
        QString row;
        // The last cell is not padded; the others get two blanks beyond their column's widest
        // text.
        for (qsizetype c = 0; c < line.size(); ++c)
            row += c + 1 < line.size() ? line[c].leftJustified(widths[c] + 2) : line[c];
        // An empty last cell would otherwise leave the padding before it at the end of the line.
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        text += row + QLatin1Char('\n');
    }
    return text + reportLegend();
}

QString reportCsv(const ResultsReport &report, CsvFor reader)
{
    const bool excel = reader == CsvFor::Excel;
    const CsvStyle style = excel ? CsvStyle{u';', QStringLiteral("\r\n")} : CsvStyle{};
    QString csv = excel ? QString(QChar(0xFEFF)) : QString();
    for (const QStringList &line : reportCells(report))
        csv += csvRow(line, style);
    return csv;
}

} // namespace classresults
