#include "reportworkbook.h"

#include "csv.h"
#include "files/textfile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace classresults {

namespace {

constexpr double WIDEST_COLUMN = 60; // characters
constexpr int HEADER_ROW = 0;
// Excel's own limits: a sheet's rows and columns, and a cell's characters.
constexpr qsizetype SHEET_ROWS = LXW_ROW_MAX;
constexpr qsizetype SHEET_COLUMNS = LXW_COL_MAX;
constexpr qsizetype CELL_CHARACTERS = 32767;
const QString CUT_MARK = QStringLiteral("…");
// The records' columns that hold counts; every other one is text, whatever it looks like.
constexpr qsizetype COUNT_COLUMNS[] = {2, 3, 7, 8};

struct Formats {
    lxw_format *header;
    lxw_format *time;
};

// What did not fit as it was, sheet by sheet.
struct Cuts {
    int cells = 0;
    qsizetype rows = 0;
    qsizetype columns = 0;
};

// A text longer than a cell holds, cut between characters with the mark at its end.
QString fitted(const QString &text, Cuts &cuts)
{
    if (text.size() <= CELL_CHARACTERS)
        return text;
    ++cuts.cells;
    qsizetype kept = CELL_CHARACTERS - CUT_MARK.size();
    if (text[kept - 1].isHighSurrogate())
        --kept;
    return text.left(kept) + CUT_MARK;
}

void writeText(lxw_worksheet *sheet, qsizetype row, qsizetype column, const QString &text, Cuts &cuts,
               lxw_format *format = nullptr)
{
    worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                           fitted(text, cuts).toUtf8().constData(), format);
}

// Widths by the longest text of each column, in characters.
void setWidths(lxw_worksheet *sheet, const QList<qsizetype> &longest)
{
    for (qsizetype c = 0; c < longest.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::min(static_cast<double>(longest[c]) + 2, WIDEST_COLUMN), nullptr);
}

void widen(QList<qsizetype> &longest, const QStringList &row)
{
    longest.resize(std::max(longest.size(), row.size()), 0);
    for (qsizetype c = 0; c < row.size(); ++c)
        longest[c] = std::max(longest[c], row[c].size());
}

// The report's table as reportCells gives it; the figures of its foot as numbers.
// What lies past a sheet's last row or column is left out and counted.
Cuts writeTable(lxw_workbook *book, const Formats &formats, const ResultsReport &report)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Таблица");
    const QList<QStringList> cells = reportCells(report);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    Cuts cuts;
    cuts.rows = std::max<qsizetype>(cells.size() - SHEET_ROWS, 0);
    cuts.columns = std::max<qsizetype>(cells.first().size() - SHEET_COLUMNS, 0);
    QList<qsizetype> longest;
    for (qsizetype r = 0; r < std::min(cells.size(), SHEET_ROWS); ++r) {
        const QStringList row = cells[r].mid(0, SHEET_COLUMNS);
        widen(longest, row);
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QString &text = row[c];
            bool isNumber = false;
            const double number = r > HEADER_ROW && c > 0 ? russian.toDouble(text, &isNumber) : 0;
            if (isNumber)
                worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), number, nullptr);
            else if (!text.isEmpty())
                writeText(sheet, r, c, text, cuts, r == HEADER_ROW ? formats.header : nullptr);
        }
    }
    setWidths(sheet, longest);
    worksheet_freeze_panes(sheet, HEADER_ROW + 1, 1);
    return cuts;
}

// Takes the clock reading as the record holds it; the offset from UTC is dropped, as a spreadsheet
// date has no place for one.
lxw_datetime dateTimeOf(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return {date.year(), date.month(), date.day(), clock.hour(), clock.minute(), static_cast<double>(clock.second())};
}

// Undoes the quoting and the formula apostrophe of a CSV line. The line end is trimmed first,
// since splitCsvRow would take it as part of the last field.
QStringList fieldsOf(const QByteArray &line)
{
    return splitCsvRow(QString::fromUtf8(line).trimmed()).value_or(QStringList());
}

// Records `first` to `first + count`, their fields as the results files hold them:
// the time as a date (in the record's own local time), counts as numbers, every
// other field as text, so that a name «007» or «+1» stays as typed.
Cuts writeRecords(lxw_workbook *book, const Formats &formats, const QString &name, const ResultsReport &report,
                  qsizetype first, qsizetype count)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, name.toUtf8().constData());
    Cuts cuts;
    const QStringList header = fieldsOf(recordHeader());
    for (qsizetype c = 0; c < header.size(); ++c)
        writeText(sheet, HEADER_ROW, c, header[c], cuts, formats.header);
    QList<qsizetype> longest;
    widen(longest, header);
    for (qsizetype r = 0; r < count; ++r) {
        const ResultRecord &record = report.records[first + r];
        const QStringList fields = fieldsOf(recordLine(record));
        const auto row = static_cast<lxw_row_t>(r + 1);
        lxw_datetime time = dateTimeOf(record.time);
        worksheet_write_datetime(sheet, row, 0, &time, formats.time);
        for (qsizetype c = 1; c < fields.size(); ++c) {
            bool isNumber = false;
            const bool counts = std::find(std::begin(COUNT_COLUMNS), std::end(COUNT_COLUMNS), c) != std::end(COUNT_COLUMNS);
            const qlonglong number = counts ? fields[c].toLongLong(&isNumber) : 0;
            if (isNumber)
                worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c), static_cast<double>(number), nullptr);
            else if (!fields[c].isEmpty())
                writeText(sheet, r + 1, c, fields[c], cuts);
        }
        widen(longest, fields);
    }
    longest[0] = QStringLiteral("00.00.0000 00:00:00").size();
    setWidths(sheet, longest);
    worksheet_freeze_panes(sheet, HEADER_ROW + 1, 0);
    return cuts;
}

// The sentences telling what a sheet could not hold as it was.
QStringList toldCuts(const QString &sheet, const Cuts &cuts)
{
    QStringList told;
    if (cuts.cells > 0)
        told << QStringLiteral("Лист «%1»: текстов длиннее %2 знаков (больше не помещается в ячейку) — %3, они обрезаны, "
                               "в конце каждого «%4».")
                    .arg(sheet, QString::number(CELL_CHARACTERS))
                    .arg(cuts.cells)
                    .arg(CUT_MARK);
    if (cuts.rows > 0)
        told << QStringLiteral("Лист «%1»: строк больше, чем помещается на лист; не вошли последние %2.").arg(sheet).arg(cuts.rows);
    if (cuts.columns > 0)
        told << QStringLiteral("Лист «%1»: столбцов больше, чем помещается на лист; не вошли последние %2.")
                    .arg(sheet)
                    .arg(cuts.columns);
    return told;
}

} // namespace

std::optional<ReportWorkbook> reportWorkbook(const ResultsReport &report)
{
    // The library writes a file only: one in a folder of our own, read back. Rows
    // go to its temporary files as they are written, so that a large report does
    // not hold every cell in memory.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    QByteArray temporary = QFile::encodeName(folder.path());
    lxw_workbook_options options{LXW_TRUE, temporary.data(), LXW_FALSE};
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book)
        return std::nullopt;
    Formats formats{workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_text_wrap(formats.header);
    format_set_num_format(formats.time, "dd.mm.yyyy hh:mm:ss");
    ReportWorkbook written;
    written.cuts << toldCuts(QStringLiteral("Таблица"), writeTable(book, formats, report));
    // Past a sheet's rows, the records go on on further sheets, each with its header.
    constexpr qsizetype RECORDS_A_SHEET = SHEET_ROWS - 1;
    for (qsizetype first = 0, sheet = 1; first == 0 || first < report.records.size(); first += RECORDS_A_SHEET, ++sheet) {
        const QString name = sheet == 1 ? QStringLiteral("Записи") : QStringLiteral("Записи %1").arg(sheet);
        const qsizetype count = std::min(RECORDS_A_SHEET, report.records.size() - first);
        written.cuts << toldCuts(name, writeRecords(book, formats, name, report, first, count));
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    written.bytes = file.readAll();
    return written;
}

std::optional<crossword::FileError> writeReportWorkbook(const QString &path, const ResultsReport &report, QStringList *cuts)
{
    const std::optional<ReportWorkbook> written = reportWorkbook(report);
    if (!written)
        return crossword::FileError{crossword::FileError::Operation::Write, crossword::FileError::Kind::CannotWrite,
                                    path, QStringLiteral("не удалось составить таблицу (нет места во временной папке?)")};
    if (cuts)
        *cuts = written->cuts;
    return crossword::saveFileAtomically(path, written->bytes);
}

} // namespace classresults
