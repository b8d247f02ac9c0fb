// gridtool site: a catalogue's crosswords as web pages with a list to choose from.

#include "command.h"
#include "output.h"
#include "pagename.h"
#include "webpage.h"

#include "catalogue.h"
#include "crosswordfile.h"
#include "textfile.h"

#include <QDir>
#include <QHash>

namespace gridtool {

namespace {

const QString INDEX_FILE = QStringLiteral("index.html");

int site(const Invocation &invocation)
{
    const bool folderGiven = invocation.arguments.size() == 2;
    const QDir folder(folderGiven ? invocation.arguments[0] : QStringLiteral("."));
    const QString out = invocation.arguments.back();
    const auto names = crossword::readCatalogue(folder.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    if (!names) {
        complain(names.error().message());
        return Problems;
    }
    if (!QDir().mkpath(out)) {
        complain(QStringLiteral("Не удалось создать папку «%1».").arg(shown(out)));
        return Problems;
    }
    const QDir outFolder(out);
    int status = Success;
    QList<PageLink> links;
    QHash<QString, QString> written; // catalogue name -> page file, so a name listed twice has one page
    QSet<QString> taken{INDEX_FILE};
    for (const QString &name : names.value()) {
        if (written.contains(name)) {
            links.append({name, written.value(name)});
            continue;
        }
        if (!crossword::isPlainFileName(name)) {
            complain(QStringLiteral("Кроссворд «%1» пропущен: %2.").arg(name, crossword::plainNameProblem(name)));
            status = Problems;
            continue;
        }
        const auto read = crossword::readCrossword(folder.filePath(crossword::crosswordPath(name)));
        if (!read) {
            complain(QStringLiteral("%1 Кроссворд «%2» пропущен.").arg(read.error().message(), name));
            status = Problems;
            continue;
        }
        const QString file = pageFileName(name, taken);
        if (auto error = crossword::saveFileAtomically(outFolder.filePath(file), puzzlePage(read.value(), name))) {
            complain(error->message());
            status = Problems;
            continue;
        }
        written.insert(name, file);
        links.append({name, file});
    }
    const QString index = outFolder.filePath(INDEX_FILE);
    if (auto error = crossword::saveFileAtomically(index, cataloguePage(QStringLiteral("Кроссворды"), links))) {
        complain(error->message());
        return Problems;
    }
    print(QStringLiteral("Кроссвордов на страницах: %1; список — «%2».").arg(written.size()).arg(shown(index)));
    return status;
}

} // namespace

extern const CommandSpec siteCommand{
    .name = QStringLiteral("site"),
    .synopsis = QStringLiteral("gridtool site [ПАПКА] ВЫХОД"),
    .description = QStringLiteral("      все кроссворды каталога ПАПКИ (по умолчанию текущей) как страницы gridtool\n"
                                  "      html в папке ВЫХОД, и в ней index.html — список в порядке list.txt со\n"
                                  "      ссылками на страницы. Имена файлов — латиница, цифры и дефисы, так что\n"
                                  "      папку можно выложить на любой веб-сервер. Кроссворд, который не\n"
                                  "      удалось прочитать, назван в предупреждении и пропущен.\n"),
    .options = {},
    .fewest = 1,
    .most = 2,
    .needsGui = false,
    .run = site,
};

} // namespace gridtool
