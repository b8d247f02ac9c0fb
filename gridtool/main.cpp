// gridtool: checks a catalogue, shows, publishes and prints crosswords.
// Exit status 0 on success, 1 when problems are found or a file fails, 2 when
// the command line is wrong. Output is UTF-8; stderr stays empty on success.

#include "cataloguecheck.h"
#include "commandline.h"
#include "crosswordtext.h"
#include "publish.h"
#include "worksheet.h"

#include "crosswordfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace gridtool;

namespace {

constexpr int SUCCESS = 0;
constexpr int PROBLEMS = 1;
constexpr int USAGE = 2;

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void print(const QString &text)
{
    write(stdout, (text + QLatin1Char('\n')).toUtf8());
}

void complain(const QString &text)
{
    write(stderr, (text + QLatin1Char('\n')).toUtf8());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Qt's own warnings (no runtime folder on a machine without a desktop, a font
// substituted) mean nothing to a teacher, and success must leave stderr empty.
void dropQtWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        complain(message);
}

// Fonts need a platform; a teacher may well run this without a desktop.
std::unique_ptr<QCoreApplication> makeApplication(Command command, int &argc, char **argv)
{
    if (command != Command::Pdf)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int show(const Invocation &invocation)
{
    const auto read = crossword::readCrossword(invocation.arguments[0]);
    if (!read) {
        complain(read.error().message());
        return PROBLEMS;
    }
    if (invocation.json)
        write(stdout, crosswordJson(read.value()));
    else
        write(stdout, crosswordText(read.value()).toUtf8());
    return SUCCESS;
}

int check(const Invocation &invocation)
{
    const CatalogueReport report = checkCatalogue(invocation.arguments.value(0, QStringLiteral(".")));
    for (const Problem &problem : report.problems)
        print(problem.line());
    print(report.summary());
    return report.problems.isEmpty() ? SUCCESS : PROBLEMS;
}

int add(const Invocation &invocation)
{
    const PublishRequest request{invocation.arguments[0], invocation.arguments[1],
                                 invocation.arguments.value(2, QStringLiteral(".")), invocation.replace};
    const PublishOutcome outcome = publishCrossword(request);
    if (!outcome.published()) {
        complain(outcome.refusal);
        return PROBLEMS;
    }
    for (const Problem &warning : outcome.warnings)
        print(warning.line());
    const QString target = shown(pathInFolder(request.folder, crossword::crosswordPath(request.name)));
    print(outcome.listed ? QStringLiteral("Кроссворд записан в «%1», имя «%2» добавлено в список.").arg(target, request.name)
                         : QStringLiteral("Кроссворд «%1» заменён; имя уже было в списке.").arg(target));
    if (!outcome.warnings.isEmpty())
        print(QStringLiteral("Предупреждений: %1; их стоит исправить до урока.").arg(outcome.warnings.size()));
    return SUCCESS;
}

int pdf(const Invocation &invocation)
{
    const QString &file = invocation.arguments[0];
    const QString &out = invocation.arguments[1];
    // A slip of the fingers must not turn the crossword itself into its sheet.
    if (QFileInfo(out).canonicalFilePath() == QFileInfo(file).canonicalFilePath() && QFileInfo::exists(file)) {
        complain(QStringLiteral("Лист не записан: «%1» — это сам кроссворд.").arg(shown(out)));
        return PROBLEMS;
    }
    const auto read = crossword::readCrossword(file);
    if (!read) {
        complain(read.error().message());
        return PROBLEMS;
    }
    const QString title = QFileInfo(file).fileName();
    if (auto error = writeWorksheet(out, read.value(), title, invocation.answers)) {
        complain(error->message());
        return PROBLEMS;
    }
    print(QStringLiteral("Лист записан в «%1».").arg(shown(out)));
    return SUCCESS;
}

int run(const Invocation &invocation)
{
    switch (invocation.command) {
    case Command::Help: write(stdout, helpText().toUtf8()); return SUCCESS;
    case Command::Show: return show(invocation);
    case Command::Check: return check(invocation);
    case Command::Add: return add(invocation);
    case Command::Pdf: return pdf(invocation);
    }
    return USAGE;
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
        return USAGE;
    }
    qInstallMessageHandler(dropQtWarnings);
    const auto application = makeApplication(parsed.invocation->command, argc, argv);
    return run(*parsed.invocation);
}
