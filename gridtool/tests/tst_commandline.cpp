/*
 * Tests parseCommandLine on its own, without starting the program. Each data row is a list of
 * arguments with what must come of it: a parsed invocation, or a piece of the Russian error text.
 * An accepted invocation is flattened by describe into one line, so command, options and arguments
 * are compared together and a mismatch shows them side by side. A refused line must give an error
 * and no invocation, an accepted one an invocation and an empty error.
 */
#include "commandline.h"

#include <QTest>

using namespace gridtool;

namespace {

// "name flag[|flag] [arguments]": options sorted, a value after "=".
QString describe(const Invocation &invocation)
{
    // An invocation without a command is how the parser asks for the help. Options and arguments
    // are left out here, so "-h" and "add --help" both come out as "help".
    if (!invocation.command)
        return QStringLiteral("help");
    QStringList parts{invocation.command->name};
    QStringList options;
    // sliced(2) drops the leading "--" and needs keys at least that long: "--json" becomes "json".
    // An option given an empty value looks the same as a flag.
    for (auto option = invocation.options.begin(); option != invocation.options.end(); ++option)
        options << option.key().sliced(2) + (option.value().isEmpty() ? QString() : QLatin1Char('=') + option.value());
    // Sorting makes the text independent of the order in which the container yields the options.
    options.sort();
    parts << options;
    // The brackets are printed even around nothing, so "check" gives "check []".
    parts << QLatin1Char('[') + invocation.arguments.join(QLatin1Char('|')) + QLatin1Char(']');
    return parts.join(QLatin1Char(' '));
}

QStringList words(const char *line)
{
    // Splitting at blanks means that no argument here can be empty or hold a blank.
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void accepted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << words("--help") << "help";
        QTest::newRow("-h") << words("-h") << "help";
        QTest::newRow("help as a command") << words("help") << "help";
        QTest::newRow("help after a command") << words("add --help") << "help";
        QTest::newRow("show") << words("show f") << "show [f]";
        QTest::newRow("show --json first") << words("show --json f") << "show json [f]";
        QTest::newRow("show --json last") << words("show f --json") << "show json [f]";
        QTest::newRow("check the current folder") << words("check") << "check []";
        QTest::newRow("check a folder") << words("check d") << "check [d]";
        QTest::newRow("add into the current folder") << words("add f осень") << "add [f|осень]";
        QTest::newRow("add --replace into a folder") << words("add --replace f осень d") << "add replace [f|осень|d]";
        // After "--" even "--replace" is a plain argument, so no "replace" stands before the
        // bracket, and the "--" itself is dropped.
        QTest::newRow("-- lets a name start with a dash") << words("add f -- -осень --replace") << "add [f|-осень|--replace]";
        QTest::newRow("a lone dash is an argument") << words("show -") << "show [-]";
        QTest::newRow("pdf") << words("pdf f out.pdf") << "pdf [f|out.pdf]";
        QTest::newRow("pdf --answers") << words("pdf f out.pdf --answers") << "pdf answers [f|out.pdf]";
    }
    void accepted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const ParsedCommandLine parsed = parseCommandLine(arguments);
        QCOMPARE(parsed.error, QString());
        // Must precede the dereference below: a failed QVERIFY leaves the function.
        QVERIFY(parsed.invocation);
        QCOMPARE(describe(*parsed.invocation), expected);
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("nothing") << QStringList() << "не указана команда";
        QTest::newRow("unknown command") << words("frob") << "неизвестная команда «frob»";
        QTest::newRow("a flag given a value") << words("show --json=yes f") << "пишется без значения";
        // The first argument is taken as the command, dashes or not, so an option may only follow
        // it.
        QTest::newRow("an option before the command") << words("--json show f") << "неизвестная команда «--json»";
        QTest::newRow("show without a file") << words("show") << "неверное число аргументов; нужно: gridtool show";
        QTest::newRow("show with two files") << words("show a b") << "неверное число аргументов";
        QTest::newRow("another command's option") << words("show --answers f") << "нет параметра «--answers»";
        QTest::newRow("check with two folders") << words("check a b") << "неверное число аргументов";
        QTest::newRow("add without a name") << words("add f") << "нужно: gridtool add [--replace] ФАЙЛ ИМЯ [ПАПКА]";
        QTest::newRow("add with too much") << words("add f n d e") << "неверное число аргументов";
        QTest::newRow("pdf without its output") << words("pdf f") << "неверное число аргументов";
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, errorPart);
        const ParsedCommandLine parsed = parseCommandLine(arguments);
        QVERIFY(!parsed.invocation);
        // Only a part is compared; on failure the whole message is printed.
        QVERIFY2(parsed.error.contains(errorPart), qPrintable(parsed.error));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
