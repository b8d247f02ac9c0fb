// What one login does with a results folder, for the test of separate logins run
// under other user ids:
//   resultslogin turn-on CATALOGUE       recording turned on, as the teacher does
//   resultslogin append FOLDER PUPIL     one check of PUPIL on computer "pc"
//   resultslogin read FOLDER             each record's pupil, then each warning, a line each
// Exit status 1 when the step failed, its reason on standard error.

#include "resultsfolder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    std::optional<crossword::FileError> error;
    if (arguments[1] == QLatin1String("turn-on")) {
        error = classresults::createResultsFolder(arguments[2]);
    } else if (arguments[1] == QLatin1String("append") && arguments.size() == 4) {
        error = classresults::appendRecord(arguments[2], classresults::recordNow(QStringLiteral("Река"), 1, 0, arguments[3],
                                                                                 QStringLiteral("pc")));
    } else if (arguments[1] == QLatin1String("read")) {
        const classresults::FolderRecords read = classresults::readResultsFolder(arguments[2]);
        for (const classresults::ResultRecord &record : read.records)
            std::printf("%s\n", qUtf8Printable(record.pupil));
        for (const QString &warning : read.warnings)
            std::printf("%s\n", qUtf8Printable(warning));
    } else {
        return 2;
    }
    if (error)
        std::fprintf(stderr, "%s\n", qUtf8Printable(error->message()));
    return error ? 1 : 0;
}
