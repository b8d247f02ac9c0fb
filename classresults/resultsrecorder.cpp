/*
 * Turns each check into a record through recordNow and appends it to the folder, keeping one flag
 * between calls so that a run of failures is announced once.
 */
#include "resultsrecorder.h"

#include "resultsfolder.h"

#include <utility>

namespace classresults {

ResultsRecorder::ResultsRecorder(QString folder, QString crossword, QString pupil, QString computer)
    : folder_(std::move(folder)), crossword_(std::move(crossword)), pupil_(std::move(pupil)), computer_(std::move(computer))
{
}

ResultsRecorder::Recorded ResultsRecorder::record(std::int64_t attempt, int errors, std::int64_t seconds, int hints,
                                                  const QStringList &missedWords)
{
    Recorded recorded{
        appendRecord(folder_, recordNow(crossword_, attempt, errors, pupil_, computer_, seconds, hints, missedWords))};
    // Must be read before failing_ is updated: fail, fail, success, fail gives true, false, false,
    // true.
    recorded.tell = recorded.error && !failing_;
    failing_ = recorded.error.has_value();
    return recorded;
}

} // namespace classresults
