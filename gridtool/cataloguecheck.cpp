/*
 * Checks a catalogue folder from its list down to each crossword and gathers everything found in
 * one report. The list is read first, and an unreadable one ends the check early. Otherwise each
 * name goes through checkEntry() once, which stops at the first obstacle to reading the crossword.
 * One CatalogueSpelling serves the whole run and remembers what it met, so its closing notes have
 * to be asked for after the entries.
 */
#include "cataloguecheck.h"

#include "cataloguespelling.h"

#include "catalogue/catalogue.h"
#include "classsettings.h"
#include "crossword/crosswordfile.h"

#include <QDir>
#include <QHash>

namespace gridtool {

namespace {

using Kind = Problem::Kind;

// The two zeros stand for no cell, since the problem belongs to the name and not to a place in the
// grid.
Problem aboutName(Kind kind, const QString &name, const QString &text)
{
    return Problem{kind, text, 0, 0, name};
}

// The problems of one listed name, or of the crossword it leads to.
QList<Problem> checkEntry(const QString &folder, const QString &name, CatalogueSpelling &spelling,
                          CatalogueReport &report)
{
    // Must come before the path is built, so that only a plain file name is ever joined to the
    // folder.
    if (!crossword::isPlainFileName(name))
        return {aboutName(Kind::NotPlainName, name, crossword::plainNameProblem(name))};
    const auto read = crossword::readCrossword(pathInFolder(folder, crossword::crosswordPath(name)));
    if (!read)
        return {aboutName(Kind::CrosswordUnreadable, name, read.error().message())};
    ++report.read;
    report.hints.append(spelling.clueHints(read.value(), name));
    report.warnings.append(spelling.giveaways(read.value(), name));
    // answerProblems() also notes the alphabet of the crossword, which uncheckedNote() needs
    // later.
    return crosswordProblems(read.value(), name) + spelling.answerProblems(read.value(), name);
}

} // namespace

QString CatalogueReport::summary() const
{
    // Hints and warnings have lists of their own and are not counted as problems here.
    return QStringLiteral("Имён в списке: %1, кроссвордов прочитано: %2, проблем: %3.")
        .arg(listed)
        .arg(read)
        .arg(problems.size());
}

QString pathInFolder(const QString &folder, const QString &relative)
{
    // Cleaning drops a leading "./", so "." and "list.txt" give "list.txt" in messages.
    return QDir::cleanPath(folder + QLatin1Char('/') + relative);
}

CatalogueReport checkCatalogue(const QString &folder, bool clueSpelling)
{
    CatalogueReport report;
    CatalogueSpelling spelling(folder, clueSpelling);
    const QString listPath = pathInFolder(folder, QLatin1String(crossword::CATALOGUE_FILE_NAME));
    const auto names = crossword::readCatalogue(listPath);
    if (!names) {
        report.problems.append(Problem{Kind::CatalogueUnreadable, names.error().message(), 0, 0, {}});
        report.spellingNote = spelling.uncheckedNote();
        return report;
    }
    report.listed = static_cast<int>(names.value().size());
    if (names.value().isEmpty())
        report.problems.append(Problem{Kind::CatalogueEmpty,
                                       QStringLiteral("в «%1» нет ни одного имени кроссворда")
                                           .arg(QDir::toNativeSeparators(listPath)),
                                       0, 0, {}});
    QHash<QString, int> firstEntry;
    for (int entry = 1; entry <= report.listed; ++entry) {
        const QString &name = names.value()[entry - 1];
        // For «зима», «лето», «зима» the third entry is reported as "1 и 3" and not read again, so
        // three names are listed and at most two crosswords read. The first position is kept, so a
        // fourth «зима» would be "1 и 4".
        if (firstEntry.contains(name)) {
            report.problems.append(aboutName(Kind::DuplicateName, name,
                                             QStringLiteral("имя записано в списке второй раз: записи %1 и %2")
                                                 .arg(firstEntry.value(name))
                                                 .arg(entry)));
            continue;
        }
        firstEntry.insert(name, entry);
        report.problems.append(checkEntry(folder, name, spelling, report));
    }
    report.problems.append(spelling.listProblems());
    // A switch spelled almost right leaves hints on or names unasked, in silence.
    for (const QString &lookalike : classresults::lookalikeSwitches(folder))
        report.problems.append(Problem{Kind::SwitchLookalike, lookalike, 0, 0, {}});
    report.spellingNote = spelling.uncheckedNote();
    report.unsoughtNote = spelling.unsoughtNote();
    return report;
}

} // namespace gridtool
