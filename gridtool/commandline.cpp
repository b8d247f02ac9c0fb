#include "commandline.h"

#include <algorithm>
#include <array>

namespace gridtool {

namespace {

struct CommandForm {
    QLatin1StringView name;
    Command command;
    QLatin1StringView option; // its one option, or empty
    int fewest;
    int most;
    QStringView synopsis;
};

using namespace Qt::StringLiterals;

constexpr std::array forms{
    CommandForm{"show"_L1, Command::Show, "--json"_L1, 1, 1, u"gridtool show [--json] ФАЙЛ"},
    CommandForm{"check"_L1, Command::Check, {}, 0, 1, u"gridtool check [ПАПКА]"},
    CommandForm{"add"_L1, Command::Add, "--replace"_L1, 2, 3, u"gridtool add [--replace] ФАЙЛ ИМЯ [ПАПКА]"},
    CommandForm{"pdf"_L1, Command::Pdf, "--answers"_L1, 2, 2, u"gridtool pdf [--answers] ФАЙЛ ВЫХОД.pdf"},
};

bool isHelp(const QString &argument)
{
    return argument == "--help"_L1 || argument == "-h"_L1;
}

ParsedCommandLine usageError(const QString &error)
{
    return {std::nullopt, error};
}

void setOption(Invocation &invocation)
{
    switch (invocation.command) {
    case Command::Show: invocation.json = true; break;
    case Command::Add: invocation.replace = true; break;
    case Command::Pdf: invocation.answers = true; break;
    case Command::Help:
    case Command::Check: break;
    }
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("не указана команда"));
    if (isHelp(arguments.first()) || arguments.first() == "help"_L1)
        return {Invocation{}, {}};
    const auto form = std::find_if(forms.begin(), forms.end(),
                                   [&](const CommandForm &f) { return f.name == arguments.first(); });
    if (form == forms.end())
        return usageError(QStringLiteral("неизвестная команда «%1»").arg(arguments.first()));

    Invocation invocation{form->command, {}, false, false, false};
    bool optionsEnded = false;
    for (const QString &argument : arguments.sliced(1)) {
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            invocation.arguments.append(argument);
        } else if (argument == "--"_L1) {
            optionsEnded = true;
        } else if (isHelp(argument)) {
            return {Invocation{}, {}};
        } else if (!form->option.isEmpty() && argument == form->option) {
            setOption(invocation);
        } else {
            return usageError(QStringLiteral("у команды «%1» нет параметра «%2»; нужно: %3")
                                  .arg(form->name, argument, form->synopsis));
        }
    }
    const auto count = invocation.arguments.size();
    if (count < form->fewest || count > form->most)
        return usageError(QStringLiteral("у команды «%1» неверное число аргументов; нужно: %2")
                              .arg(form->name, form->synopsis));
    return {invocation, {}};
}

QString helpText()
{
    return QStringLiteral(
        "gridtool — проверка, публикация и печать кроссвордов.\n"
        "\n"
        "Использование:\n"
        "  gridtool show [--json] ФАЙЛ\n"
        "      показать кроссворд: сетку букв (точка — клетка без буквы, «?» — пробел или\n"
        "      непечатаемый знак вместо буквы), клетки с номерами, текст вопросов;\n"
        "      --json — один объект JSON: \"cells\" (460 пар [буква, номер]) и \"clues\".\n"
        "  gridtool check [ПАПКА]\n"
        "      проверить каталог (по умолчанию текущую папку): list.txt, кроссворды в Crs\n"
        "      и то, что помешает ученику: буквы, которых нет на кнопках, номера без букв,\n"
        "      буквы вне слов, слова без номера, пустой текст вопросов.\n"
        "  gridtool add [--replace] ФАЙЛ ИМЯ [ПАПКА]\n"
        "      опубликовать сохранённый кроссворд: скопировать его в ПАПКА/Crs/ИМЯ и дописать\n"
        "      ИМЯ в ПАПКА/list.txt (по умолчанию ПАПКА — текущая);\n"
        "      --replace — заменить уже опубликованный кроссворд с этим именем.\n"
        "  gridtool pdf [--answers] ФАЙЛ ВЫХОД.pdf\n"
        "      лист A4 для печати: пустые клетки с номерами и текст вопросов;\n"
        "      --answers — с вписанными буквами, ключ для учителя.\n"
        "  gridtool --help\n"
        "      эта справка.\n"
        "\n"
        "Аргумент «--» заканчивает параметры: так можно передать имя, которое начинается с «-».\n"
        "\n"
        "Код выхода: 0 — всё в порядке, 1 — найдены проблемы или ошибка файла,\n"
        "2 — неверная командная строка.\n");
}

} // namespace gridtool
