#pragma once
// What the solver's window binds to: every check of one crossword by one pupil on
// this computer, appended to the results folder. A failed write never stops the
// pupil; they are told once, and the next check tries again.

#include "files/fileerror.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace classresults {

class ResultsRecorder {
public:
    ResultsRecorder(QString folder, QString crossword, QString pupil, QString computer);

    struct Recorded {
        std::optional<crossword::FileError> error;
        bool tell = false; // a failure the pupil has not been told of since the last success
    };

    // A check just made: its attempt and errors, the seconds spent on the
    // crossword over all its sessions, the hints used so far and the words it
    // found wrong.
    Recorded record(std::int64_t attempt, int errors, std::int64_t seconds, int hints, const QStringList &missedWords);

private:
    QString folder_;
    QString crossword_;
    QString pupil_;
    QString computer_;
    bool failing_ = false;
};

} // namespace classresults
