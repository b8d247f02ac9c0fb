#pragma once
// The report of a catalogue folder's results, as gridtool report prints it and
// the editor's window shows it: the crosswords of its "list.txt" in list order,
// the records of its folder "results".

#include "resultsfolder.h"
#include "resultsreport.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace classresults {

struct CatalogueResults {
    QString refusal;        // a Russian sentence when there is no results folder; empty otherwise
    bool canTurnOn = false; // a catalogue without a results folder: recording can be turned on
    ResultsReport report;
    QStringList warnings;   // an unreadable list, files and lines skipped
};

// Records dated before `since` are left out; `progress` is told of the results files read.
CatalogueResults readCatalogueResults(const QString &folder, std::optional<QDate> since = std::nullopt,
                                      const ReadingProgress &progress = {});

} // namespace classresults
