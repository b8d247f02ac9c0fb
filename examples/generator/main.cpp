// makeexamples SOURCE_FOLDER OUTPUT_FOLDER
// Writes "list.txt" and "Crs" into OUTPUT_FOLDER from the sample sources, or
// lists what is wrong with them and writes nothing.

#include "examplesgenerator.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 3) {
        errors << QStringLiteral("использование: makeexamples ПАПКА_ИСХОДНИКОВ ПАПКА_ПРИМЕРОВ") << Qt::endl;
        return 2;
    }
    const QStringList problems = crossword::examples::generateExamples(arguments[1], arguments[2]);
    for (const QString &problem : problems)
        errors << problem << Qt::endl;
    return problems.isEmpty() ? 0 : 1;
}
