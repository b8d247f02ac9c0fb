// resultappender FOLDER PUPIL COUNT: appends COUNT records of PUPIL on computer
// "pc" to FOLDER, attempts 1..COUNT; exit status 1 at the first failure.

#include "resultsfolder.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const int count = arguments[3].toInt();
    for (int attempt = 1; attempt <= count; ++attempt) {
        const auto record = classresults::recordNow(QStringLiteral("кроссворд, один"), attempt, attempt % 3,
                                                    arguments[2], QStringLiteral("pc"));
        if (classresults::appendRecord(arguments[1], record))
            return 1;
    }
    return 0;
}
