/*
 * Turns the program's arguments into an Invocation or a Russian error, and builds the help from
 * the same command specs. The first argument selects the command; the rest are read left to right
 * against its options, and the number of plain arguments is checked at the end. An Invocation
 * without a command stands for a request for help.
 */
#include "commandline.h"

#include "commands.h"

#include <algorithm>

namespace gridtool {

namespace {

using namespace Qt::StringLiterals;

bool isHelp(const QString &argument)
{
    return argument == "--help"_L1 || argument == "-h"_L1;
}

ParsedCommandLine usageError(const QString &error)
{
    return {std::nullopt, error};
}

// The pointer may be kept in an Invocation: the specs are namespace-scope constants that live as
// long as the program.
const CommandSpec *commandNamed(const QString &name)
{
    const auto &all = commands();
    const auto found = std::find_if(all.begin(), all.end(), [&](const CommandSpec *c) { return c->name == name; });
    return found == all.end() ? nullptr : *found;
}

const OptionSpec *optionNamed(const CommandSpec &command, const QString &name)
{
    const auto found = std::find_if(command.options.begin(), command.options.end(),
                                    [&](const OptionSpec &o) { return o.name == name; });
    return found == command.options.end() ? nullptr : &*found;
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("не указана команда"));
    // The bare word "help" counts only in first place; later it is an ordinary argument, such as a
    // file name.
    if (isHelp(arguments.first()) || arguments.first() == "help"_L1)
        return {Invocation{}, {}};
    const CommandSpec *command = commandNamed(arguments.first());
    if (!command)
        return usageError(QStringLiteral("неизвестная команда «%1»").arg(arguments.first()));

    Invocation invocation{command, {}, {}};
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A single "-" is a plain argument too, and after "--" everything is.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            invocation.arguments.append(argument);
            continue;
        }
        // Only the first "--" is dropped. The test above comes first, so "-- -a --" leaves the
        // arguments "-a" and "--".
        if (argument == "--"_L1) {
            optionsEnded = true;
            continue;
        }
        // Ends the parsing at once, before the arguments are counted: "check --help a b" gives
        // help although check takes one folder at most.
        if (isHelp(argument))
            return {Invocation{}, {}};
        // Splits at the first "=" only, so "--title=a=b" has the value "a=b".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const OptionSpec *option = optionNamed(*command, name);
        if (!option)
            return usageError(QStringLiteral("у команды «%1» нет параметра «%2»; нужно: %3")
                                  .arg(command->name, argument, command->synopsis));
        // A flag refuses any "=", even with nothing after it: "--replace=" is an error.
        if (option->valueName.isEmpty() && equals >= 0)
            return usageError(QStringLiteral("параметр «%1» пишется без значения; нужно: %2")
                                  .arg(name, command->synopsis));
        QString value;
        if (!option->valueName.isEmpty()) {
            // "--title=" gives an empty value. Without "=" the next argument is taken whatever it
            // looks like, even with a leading "-", and the increment keeps the loop from reading
            // it again.
            if (equals >= 0)
                value = argument.sliced(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return usageError(QStringLiteral("после «%1» нужно значение %2; нужно: %3")
                                      .arg(name, option->valueName, command->synopsis));
        }
        // A repeated option replaces its earlier value, so the last one given counts.
        invocation.options.insert(name, value);
    }
    // Options and their values are already out of the way: "add --replace a b" counts two
    // arguments.
    const auto count = invocation.arguments.size();
    if (count < command->fewest || count > command->most)
        return usageError(QStringLiteral("у команды «%1» неверное число аргументов; нужно: %2")
                              .arg(command->name, command->synopsis));
    return {invocation, {}};
}

// Each description ends with its own line end, so the commands are joined with nothing between
// them.
QString helpText()
{
    QString text = QStringLiteral("gridtool — публикация и проверка кроссвордов (с правописанием), составление\n"
                                  "из списка слов, листы для печати, веб-страницы, результаты класса и обмен\n"
                                  "с другими программами (ipuz).\n"
                                  "\n"
                                  "Использование:\n");
    for (const CommandSpec *command : commands())
        text += QStringLiteral("  ") + command->synopsis + QLatin1Char('\n') + command->description;
    text += QStringLiteral(
        "  gridtool --help\n"
        "      эта справка.\n"
        "\n"
        "Аргумент «--» заканчивает параметры: так можно передать имя, которое начинается с «-».\n"
        "\n"
        "Код выхода у всех команд: 0 — всё в порядке; 1 — найдены проблемы или ошибка файла;\n"
        "2 — неверная командная строка. add, import, check и report с предупреждениями\n"
        "выходят с 1, даже сделав своё дело: add всё же публикует кроссворд, import\n"
        "записывает его.\n");
    return text;
}

} // namespace gridtool
