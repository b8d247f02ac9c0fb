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

#include <optional>

namespace classresults {

// The workbook's bytes; nothing when the library could not build it.
std::optional<QByteArray> reportWorkbook(const ResultsReport &report);

// The workbook written atomically to `path`.
[[nodiscard]] std::optional<crossword::FileError> writeReportWorkbook(const QString &path, const ResultsReport &report);

} // namespace classresults
