// gridtool site: a catalogue's crosswords as web pages with a list to choose from.

#include "command.h"
#include "output.h"
#include "pagename.h"
#include "scormpackage.h"
#include "webpage.h"

#include "catalogue/catalogue.h"
#include "crossword/crosswordfile.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace gridtool {

namespace {

// Used twice in site, to keep a crossword's page from taking this name and to write the list at
// the end; both must use the same name or a page could be overwritten by the list.
const QString INDEX_FILE = QStringLiteral("index.html");

// Resolves links before taking the folder, so a Crs entry that links to чужие/лес.html gives the
// folder чужие. A file that is not there gives an empty string, which cannot equal the non-empty
// target it is compared with.
QString canonicalFolderOf(const QString &file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? QString() : QFileInfo(canonical).path();
}

// Why `out` must not take the pages: it is the catalogue's "Crs", or holds a file
// site reads ("list.txt", a listed crossword, through a link too), which a page
// of the same name would replace. Nothing when it is safe.
std::optional<QString> outputFolderProblem(const QDir &folder, const QStringList &names, const QString &out)
{
    // The canonical path drops ".." and links, so ./класс/../класс/Crs/ and класс/Crs compare
    // equal.
    const QString target = QFileInfo(out).canonicalFilePath();
    if (target.isEmpty())
        return std::nullopt; // not there yet: it holds nothing
    const QString crs = folder.filePath(QLatin1String(crossword::CROSSWORD_FOLDER));
    // Crs is compared as a folder, so it is refused even when no listed crossword lies in it.
    if (QFileInfo(crs).canonicalFilePath() == target)
        return QStringLiteral("это папка кроссвордов каталога «%1»").arg(shown(crs));
    const QString list = folder.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME));
    if (canonicalFolderOf(list) == target)
        return QStringLiteral("в ней лежит список «%1»").arg(shown(list));
    for (const QString &name : names) {
        // A name that is not plain is skipped here because site refuses to read it as well, so it
        // gives no file to protect.
        if (crossword::isPlainFileName(name) && canonicalFolderOf(folder.filePath(crossword::crosswordPath(name))) == target)
            return QStringLiteral("в ней лежит кроссворд «%1» каталога").arg(name);
    }
    return std::nullopt;
}

// Checks the output folder before creating anything, then writes one page per distinct name and
// the list last. A crossword that fails is named on stderr and left out while the rest go on; an
// unreadable catalogue, a refused folder or a failed list ends the run.
int site(const Invocation &invocation)
{
    // A single argument is the output, and the catalogue is then the current folder; with two, the
    // catalogue comes first.
    const bool folderGiven = invocation.arguments.size() == 2;
    const QDir folder(folderGiven ? invocation.arguments[0] : QStringLiteral("."));
    const QString out = invocation.arguments.back();
    const auto names = crossword::readCatalogue(folder.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    if (!names) {
        complain(names.error().message());
        return Problems;
    }
    if (const auto problem = outputFolderProblem(folder, names.value(), out)) {
        complain(QStringLiteral("Страницы не записаны в папку «%1»: %2, а страницы заменили бы то, что site читает; "
                                "выберите другую папку.")
                     .arg(shown(out), *problem));
        return Problems;
    }
    if (!QDir().mkpath(out)) {
        complain(QStringLiteral("Не удалось создать папку «%1».").arg(shown(out)));
        return Problems;
    }
    const QDir outFolder(out);
    // The catalogue's "no-hints", as gridplay reads it.
    const PageHints hints = crossword::hintsAllowed(folder.path()) ? PageHints::On : PageHints::Off;
    // Turns to Problems on a skipped crossword or a failed package and stays so, while the loop
    // continues.
    int status = Success;
    QList<PageLink> links;
    QHash<QString, QString> written; // catalogue name -> page file, so a name listed twice has one page
    // Holding index.html from the start makes a crossword named "index" take another name,
    // index-2.html.
    QSet<QString> taken{INDEX_FILE};
    for (const QString &name : names.value()) {
        // Names get in here once their page is saved, so a repeated name that failed is tried, and
        // complained of, again.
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
        if (auto error = crossword::saveFileAtomically(outFolder.filePath(file),
                                                       puzzlePage(read.value(), name, PageReport::None, hints))) {
            complain(error->message());
            status = Problems;
            continue;
        }
        if (invocation.has(QStringLiteral("--scorm"))) {
            // Cuts the five characters of ".html" and adds ".zip": les.html gives les.zip. It
            // counts on the page name ending in ".html".
            const QString package = file.chopped(QStringLiteral(".html").size()) + QStringLiteral(".zip");
            // A failed package changes the exit status but keeps the page, which is already saved
            // and still gets its link.
            if (auto error = crossword::saveFileAtomically(outFolder.filePath(package), scormPackage(read.value(), name, hints))) {
                complain(error->message());
                status = Problems;
            }
        }
        // Recorded after the page is saved, so the list links to no page that failed.
        written.insert(name, file);
        links.append({name, file});
    }
    const QString index = outFolder.filePath(INDEX_FILE);
    if (auto error = crossword::saveFileAtomically(index, cataloguePage(QStringLiteral("Кроссворды"), links))) {
        complain(error->message());
        return Problems;
    }
    // Counts distinct pages, not links: a catalogue naming one crossword twice has two links and
    // counts 1.
    print(QStringLiteral("Кроссвордов на страницах: %1; список — «%2».").arg(written.size()).arg(shown(index)));
    return status;
}

} // namespace

// The limits of 1 and 2 arguments are what let site call back() unchecked and take any count other
// than 2 as the output alone.
extern const CommandSpec siteCommand{
    .name = QStringLiteral("site"),
    .synopsis = QStringLiteral("gridtool site [--scorm] [ПАПКА] ВЫХОД"),
    .description = QStringLiteral("      все кроссворды каталога ПАПКИ (по умолчанию текущей) как страницы gridtool\n"
                                  "      html в папке ВЫХОД, и в ней index.html — список в порядке list.txt со\n"
                                  "      ссылками на страницы. Имена файлов — латиница, цифры и дефисы, так что\n"
                                  "      папку можно выложить на любой веб-сервер. Кроссворд, который не\n"
                                  "      удалось прочитать, назван в предупреждении и пропущен. С --scorm рядом\n"
                                  "      с каждой страницей — пакет SCORM 1.2 с тем же именем и .zip (см.\n"
                                  "      gridtool scorm), чтобы загрузить кроссворды в систему обучения. Файл\n"
                                  "      no-hints рядом с list.txt убирает подсказки со всех страниц.\n"),
    .options = {{QStringLiteral("--scorm"), {}}},
    .fewest = 1,
    .most = 2,
    .needsGui = false,
    .run = site,
};

} // namespace gridtool
