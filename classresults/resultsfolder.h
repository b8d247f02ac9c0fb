#pragma once
// The folder "results" of a catalogue: its presence is the teacher's consent to
// record. Each check is appended to the file of its pupil and computer; the
// report reads every such file back.

#include "files/fileerror.h"
#include "resultrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace classresults {

inline constexpr char RESULTS_FOLDER_NAME[] = "results";
// Put into the folder by the teacher when pupils share one login: the chooser
// then asks for the pupil's name.
inline constexpr char ASK_NAME_FILE_NAME[] = "ask-name";

struct ResultsFolder {
    QString path;          // ".../results"
    bool asksName = false; // it holds "ask-name"
};

// Nothing when `catalogueFolder` holds no folder "results": then nothing is recorded.
std::optional<ResultsFolder> findResultsFolder(const QString &catalogueFolder);

// Turns recording on: creates the folder "results" in `catalogueFolder`, open to
// every login to write into, as the pupils' checks must, and to this login alone
// to list and read: each pupil's file is theirs and this user's to read, no other
// pupil's. Nothing when it is there already; else why it could not be made, `path`
// naming the folder.
[[nodiscard]] std::optional<crossword::FileError> createResultsFolder(const QString &catalogueFolder);

// The user's login name, and "?" when the system does not tell it.
QString loginName();
// This computer's name on the network, and "?" when the system does not tell it.
QString computerName();

// Appends the record to its pupil's and computer's file in `folder` in one write,
// the header first when the file is new or empty, so that processes appending at
// once lose no record. The folder itself is never created. Where the file's name
// is held by something that is not this login's own file (a link, a folder, a file
// of another login), the record goes to the pupil's file under an alternative
// name. A new file is readable by others only when the folder may be listed by them.
[[nodiscard]] std::optional<crossword::FileError> appendRecord(const QString &folder, const ResultRecord &record);

struct FolderRecords {
    QList<ResultRecord> records; // in file order, the files in name order
    QStringList warnings;        // each names a file, or a file and a line, that was skipped
};

// Told before each file is read (files read so far, files) and once when all are.
using ReadingProgress = std::function<void(qsizetype done, qsizetype files)>;

// Every "*.csv" file in `folder`. Header lines are passed over wherever they stand.
// A link or an empty file is named as put there by someone else, a file past
// five broken lines as no results file, and each is skipped.
FolderRecords readResultsFolder(const QString &folder, const ReadingProgress &progress = {});

} // namespace classresults
