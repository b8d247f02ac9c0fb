// gridtool scorm: one crossword as a SCORM 1.2 package for a learning platform.

#include "command.h"
#include "conversion.h"
#include "output.h"
#include "scormpackage.h"

#include "files/textfile.h"

namespace gridtool {

namespace {

// Follows the same order as the other converting commands: read, write, confirm. Either failure
// returns Problems before the confirmation is printed.
int scorm(const Invocation &invocation)
{
    // The index is unchecked and depends on scormCommand asking for exactly two arguments; options
    // such as --title are looked up separately.
    const QString &out = invocation.arguments[1];
    const auto read = crosswordToConvert(invocation, QStringLiteral("Пакет не записан"));
    if (!read)
        return Problems;
    // The whole package is built in memory before the save begins, so the output path is not
    // touched while the page and manifest are being made. The hints argument is left out, which
    // means PageHints::On.
    if (auto error = crossword::saveFileAtomically(out, scormPackage(*read, titleOf(invocation)))) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Пакет SCORM записан в «%1».").arg(shown(out)));
    return Success;
}

} // namespace

// The title option takes a value, so it has a placeholder string. No GUI is requested, as the
// package is markup in a zip and no sheet is drawn.
extern const CommandSpec scormCommand{
    .name = QStringLiteral("scorm"),
    .synopsis = QStringLiteral("gridtool scorm [--title ЗАГОЛОВОК] ФАЙЛ ВЫХОД.zip"),
    .description = QStringLiteral("      пакет SCORM 1.2 для системы дистанционного обучения (Moodle и другие):\n"
                                  "      zip со страницей gridtool html и описанием imsmanifest.xml, без сети.\n"
                                  "      В системе страница сообщает о решении: «incomplete», пока ученик\n"
                                  "      решает, «passed», когда разгадал (не «failed»: можно пробовать снова),\n"
                                  "      и оценку от 0 до 100 — долю верных клеток при последней проверке;\n"
                                  "      а также время работы. Вне системы это обычная страница. Проверка идёт\n"
                                  "      в самой странице, поэтому ученик, который умеет программировать, может\n"
                                  "      подделать оценку: для контрольной работы пакет не годится.\n"),
    .options = {{QStringLiteral("--title"), QStringLiteral("ЗАГОЛОВОК")}},
    .fewest = 2,
    .most = 2,
    .needsGui = false,
    .run = scorm,
};

} // namespace gridtool
