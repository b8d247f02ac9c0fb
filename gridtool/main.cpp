// gridtool: checks a catalogue, shows, publishes and prints crosswords.
// Each command lives in a file of its own (commands.cpp lists them); this file
// only reads the command line and starts the application the command needs.

#include "commandline.h"
#include "output.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

using namespace gridtool;

namespace {

// Qt's own warnings (no runtime folder on a machine without a desktop, a font
// substituted) mean nothing to a teacher, and success must leave stderr empty.
void dropQtWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        complain(message);
}

// Fonts need a platform; a teacher may well run this without a desktop.
std::unique_ptr<QCoreApplication> makeApplication(const CommandSpec *command, int &argc, char **argv)
{
    if (!command || !command->needsGui)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.invocation) {
        complain(QStringLiteral("gridtool: %1.\nСправка: gridtool --help").arg(parsed.error));
        return Usage;
    }
    qInstallMessageHandler(dropQtWarnings);
    const auto application = makeApplication(parsed.invocation->command, argc, argv);
    const CommandSpec *command = parsed.invocation->command;
    if (!command) {
        printText(helpText());
        return Success;
    }
    return command->run(*parsed.invocation);
}
