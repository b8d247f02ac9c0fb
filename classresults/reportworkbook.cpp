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

struct Formats {
    lxw_format *header;
    lxw_format *time;
};

void writeText(lxw_worksheet *sheet, int row, int column, const QString &text, lxw_format *format = nullptr)
{
    worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format);
}

// Widths by the longest text of each column, in characters.
void setWidths(lxw_worksheet *sheet, const QList<QStringList> &rows)
{
    QList<double> widths;
    for (const QStringList &row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], static_cast<double>(row[c].size()) + 2);
    }
    for (qsizetype c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::min(widths[c], WIDEST_COLUMN), nullptr);
}

// The report's table as reportCells gives it; the figures of its foot as numbers.
void writeTable(lxw_workbook *book, const Formats &formats, const ResultsReport &report)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Таблица");
    const QList<QStringList> cells = reportCells(report);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (qsizetype r = 0; r < cells.size(); ++r) {
        for (qsizetype c = 0; c < cells[r].size(); ++c) {
            const QString &text = cells[r][c];
            bool isNumber = false;
            const double number = r > HEADER_ROW && c > 0 ? russian.toDouble(text, &isNumber) : 0;
            if (isNumber)
                worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), number, nullptr);
            else if (!text.isEmpty())
                writeText(sheet, static_cast<int>(r), static_cast<int>(c), text, r == HEADER_ROW ? formats.header : nullptr);
        }
    }
    setWidths(sheet, cells);
    worksheet_freeze_panes(sheet, HEADER_ROW + 1, 1);
}

lxw_datetime dateTimeOf(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return {date.year(), date.month(), date.day(), clock.hour(), clock.minute(), static_cast<double>(clock.second())};
}

QStringList fieldsOf(const QByteArray &line)
{
    return splitCsvRow(QString::fromUtf8(line).trimmed()).value_or(QStringList());
}

// Every record, its fields as the results files hold them: the time as a date
// (in the record's own local time), whole numbers as numbers.
void writeRecords(lxw_workbook *book, const Formats &formats, const ResultsReport &report)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Записи");
    QList<QStringList> rows{fieldsOf(recordHeader())};
    for (qsizetype c = 0; c < rows.first().size(); ++c)
        writeText(sheet, HEADER_ROW, static_cast<int>(c), rows.first()[c], formats.header);
    for (qsizetype r = 0; r < report.records.size(); ++r) {
        const ResultRecord &record = report.records[r];
        const QStringList fields = fieldsOf(recordLine(record));
        const auto row = static_cast<lxw_row_t>(r + 1);
        lxw_datetime time = dateTimeOf(record.time);
        worksheet_write_datetime(sheet, row, 0, &time, formats.time);
        for (qsizetype c = 1; c < fields.size(); ++c) {
            bool isNumber = false;
            const qlonglong number = fields[c].toLongLong(&isNumber);
            if (isNumber)
                worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c), static_cast<double>(number), nullptr);
            else
                writeText(sheet, static_cast<int>(row), static_cast<int>(c), fields[c]);
        }
        rows << fields;
    }
    rows.first()[0] = QStringLiteral("00.00.0000 00:00:00");
    setWidths(sheet, rows);
    worksheet_freeze_panes(sheet, HEADER_ROW + 1, 0);
}

} // namespace

std::optional<QByteArray> reportWorkbook(const ResultsReport &report)
{
    // The library writes a file only: one in a folder of our own, read back.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return std::nullopt;
    Formats formats{workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_text_wrap(formats.header);
    format_set_num_format(formats.time, "dd.mm.yyyy hh:mm:ss");
    writeTable(book, formats, report);
    writeRecords(book, formats, report);
    if (workbook_close(book) != LXW_NO_ERROR)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<crossword::FileError> writeReportWorkbook(const QString &path, const ResultsReport &report)
{
    const std::optional<QByteArray> bytes = reportWorkbook(report);
    if (!bytes)
        return crossword::FileError{crossword::FileError::Operation::Write, crossword::FileError::Kind::CannotWrite,
                                    path, QStringLiteral("не удалось составить таблицу (нет места во временной папке?)")};
    return crossword::saveFileAtomically(path, *bytes);
}

} // namespace classresults
