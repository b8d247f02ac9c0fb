#pragma once
// The class results as a spreadsheet file (.xlsx) that Excel and LibreOffice open
// as it is: a sheet with the report's table (a row per pupil, a column per
// crossword, the rows of how many solved and the median at its foot) and a sheet
// with every record the report counted, times as dates, counts as numbers; the
// columns as wide as their texts, the header row kept in view.

#include "files/fileerror.h"
#include "resultsreport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace classresults {

// Texts stay texts («007», «+1»); a text longer than a cell holds is cut with «…»
// at its end; records past a sheet's rows go on on «Записи 2» and further sheets;
// what lies past the table sheet's last row or column is left out.
struct ReportWorkbook {
    QByteArray bytes;
    QStringList cuts; // a Russian sentence for each sheet that could not hold something as it was
};

// The workbook; nothing when the library could not build it.
std::optional<ReportWorkbook> reportWorkbook(const ResultsReport &report);

// The workbook written atomically to `path`; `cuts`, when given, told what was cut or left out.
[[nodiscard]] std::optional<crossword::FileError> writeReportWorkbook(const QString &path, const ResultsReport &report,
                                                                      QStringList *cuts = nullptr);

} // namespace classresults
