// gridtool settings: the class's switches of a catalogue, shown and changed as
// the editor's «Настройки класса…» changes them.

#include "command.h"
#include "output.h"

#include "catalogue/catalogue.h"
#include "classsettings.h"

#include <QDir>

namespace gridtool {

namespace {

// Returns the exit code so that a caller can complain and leave in one statement. The text is set
// inside a sentence, so it comes without a final full stop.
int usage(const QString &text)
{
    complain(QStringLiteral("gridtool: %1.\nСправка: gridtool --help").arg(text));
    return Usage;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// "results=on" and the like into `change`; the refusal, or an empty string.
QString readSetting(const QString &argument, classresults::ClassSettingsChange &change)
{
    // Splits at the first "=" only: "hints=on=off" gives the key hints and the value "on=off",
    // which is then refused. Case matters too, so "On" is not accepted.
    const QString key = argument.section(u'=', 0, 0), value = argument.section(u'=', 1);
    if (!argument.contains(u'=') || (value != QLatin1String("on") && value != QLatin1String("off")))
        return QStringLiteral("«%1»: нужно ИМЯ=on или ИМЯ=off").arg(argument);
    const bool on = value == QLatin1String("on");
    // Only the named field is assigned. A setting given twice takes the later value: "hints=on
    // hints=off" ends as off.
    if (key == QLatin1String("results"))
        change.results = on;
    else if (key == QLatin1String("ask-name"))
        change.askName = on;
    else if (key == QLatin1String("hints"))
        change.hints = on;
    else
        return QStringLiteral("«%1»: настройки есть только results, ask-name и hints").arg(key);
    return {};
}

// Every setting is parsed before the folder is looked at, so a mistake in the last argument leaves
// the catalogue unchanged even when the earlier ones were valid.
int settings(const Invocation &invocation)
{
    // front() needs a non-empty list, which is why settingsCommand asks for at least one argument.
    const QString folder = invocation.arguments.front();
    classresults::ClassSettingsChange change;
    for (const QString &argument : invocation.arguments.mid(1)) {
        if (const QString refusal = readSetting(argument, change); !refusal.isEmpty())
            return usage(refusal);
    }
    if (const QString problem = crossword::catalogueFolderProblem(folder); !problem.isEmpty()) {
        complain(QStringLiteral("Папка «%1»: %2.").arg(shown(folder), problem));
        return Problems;
    }
    // Also called when no setting was given; change is then just as it was constructed.
    if (auto error = classresults::changeClassSettings(folder, change)) {
        complain(error->message());
        return Problems;
    }
    // Read back from the folder instead of repeating the arguments, so all three settings are
    // shown, including those not named.
    const classresults::ClassSettings now = classresults::readClassSettings(folder);
    print(QStringLiteral("results=%1\nask-name=%2\nhints=%3").arg(onOff(now.results), onOff(now.askName), onOff(now.hints)));
    const QStringList lookalikes = classresults::lookalikeSwitches(folder);
    for (const QString &line : lookalikes)
        print(line);
    // Lookalike names give Problems although the change itself has already been made; a caller
    // cannot take that code to mean nothing was changed.
    return lookalikes.isEmpty() ? Success : Problems;
}

} // namespace

// At most four arguments: the folder and one for each of the three settings.
extern const CommandSpec settingsCommand{
    .name = QStringLiteral("settings"),
    .synopsis = QStringLiteral("gridtool settings ПАПКА [results=on|off] [ask-name=on|off] [hints=on|off]"),
    .description = QStringLiteral("      показать и изменить настройки класса в каталоге ПАПКА: results — записывать\n"
                                  "      результаты учеников (папка results), ask-name — спрашивать имя ученика, когда\n"
                                  "      класс работает под одним входом (results/ask-name, только вместе с results),\n"
                                  "      hints — подсказки F3 и F4 (off — файл no-hints рядом с list.txt). Выключенная\n"
                                  "      запись сохраняет уже записанное в папке results-ГГГГ-ММ-ДД. Без настроек только\n"
                                  "      показывает их; имена, похожие на эти файлы, но не действующие, названы.\n"),
    .options = {},
    .fewest = 1,
    .most = 4,
    .needsGui = false,
    .run = settings,
};

} // namespace gridtool
