/*
 * Builds a sample catalogue in two phases: every source is read, parsed and checked, and only then
 * is anything written. generateExamples takes the names from the source catalogue, has each name
 * checked and its crossword loaded, and passes the samples to writeSamples if no problem was
 * found. The shared problem list is both the report and the gate. A helper that gives up must
 * therefore add to it, since a missing sample alone does not stop the writing.
 */
#include "examplesgenerator.h"

#include "catalogue/catalogue.h"
#include "catalogue/catalogueentry.h"
#include "catalogue/cataloguelock.h"
#include "crossword/crosswordfile.h"
#include "generatedcheck.h"
#include "samplecrossword.h"
#include "files/textfile.h"
#include "text/windows1251.h"

#include <QDir>
#include <QStringDecoder>

namespace crossword::examples {

namespace {

struct Sample {
    QString name;
    Crossword crossword;
};

void addAll(QStringList &problems, const QString &file, const QStringList &found)
{
    for (const QString &problem : found)
        problems.append(QStringLiteral("%1: %2").arg(file, problem));
}

std::optional<QString> loadUtf8(const QString &path, QStringList &problems)
{
    const Result<QByteArray> bytes = loadFile(path, CROSSWORD_MAX_BYTES);
    if (!bytes) {
        problems.append(bytes.error().message());
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Naming the type QString matters: the decoder's call returns a lazy result, and the
    // conversion does the decoding. hasError() means something only after that.
    QString text = decoder(bytes.value());
    if (decoder.hasError()) {
        problems.append(QStringLiteral("%1: текст не в кодировке UTF-8").arg(path));
        return std::nullopt;
    }
    return text;
}

QStringList readSourceNames(const QString &path, QStringList &problems)
{
    const std::optional<QString> text = loadUtf8(path, problems);
    if (!text)
        return {};
    QStringList names;
    for (const QString &line : text->split(QLatin1Char('\n'))) {
        // Only the line end is removed. Blanks around a name stay, so that nameProblems can report
        // them instead of their being silently dropped.
        const QString name = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (!name.isEmpty())
            names.append(name);
    }
    if (names.isEmpty())
        problems.append(QStringLiteral("%1: в списке нет ни одного кроссворда").arg(path));
    return names;
}

// A name must reach the solver unchanged: a plain file name of "Crs" that survives
// the trip through "list.txt".
QStringList nameProblems(const QString &name)
{
    if (const QString problem = plainNameProblem(name); !problem.isEmpty())
        return {problem};
    // Asked before the round trip below, so that an unencodable sign is named as such and not
    // blamed on a comma or a quote.
    if (windows1251::firstUnencodable(name))
        return {QStringLiteral("в имени «%1» есть знак, которого нет в кодировке Windows-1251").arg(name)};
    // Writes a catalogue of this one name and parses it back; anything but the same single name
    // means that the solver would look for another file.
    if (parseCatalogue(catalogueBytes({name})) != QStringList{name})
        return {QStringLiteral("имя «%1» не прочтётся из «list.txt» таким же: запятая, кавычка или пробел по краям").arg(name)};
    return {};
}

std::optional<Sample> loadSample(const QDir &sourceFolder, const QString &name, QStringList &problems)
{
    const QString path = sourceFolder.filePath(name + QStringLiteral(".txt"));
    const std::optional<QString> text = loadUtf8(path, problems);
    if (!text)
        return std::nullopt;
    // A list of this sample's own, because `problems` may already hold the faults of earlier
    // samples and could not tell whether this one passed.
    QStringList found;
    const PuzzleSource source = parsePuzzleSource(*text, found);
    Sample sample{name, buildCrossword(source, found)};
    if (found.isEmpty()) // a word without its clue would be reported twice
        found = checkSample(sample.crossword);
    addAll(problems, path, found);
    if (!found.isEmpty())
        return std::nullopt;
    return sample;
}

QStringList writeSamples(const QDir &outputFolder, const QList<Sample> &samples)
{
    const QString listPath = outputFolder.filePath(QLatin1String(CATALOGUE_FILE_NAME));
    // Held in a local variable to the end of the function, so that the crosswords and the list are
    // written under one lock. Nothing is created before it is acquired.
    CatalogueLock lock(listPath);
    if (auto error = lock.acquire())
        return {error->message()};
    if (!outputFolder.mkpath(QLatin1String(CROSSWORD_FOLDER)))
        return {QStringLiteral("не удалось создать папку «%1»").arg(outputFolder.filePath(QLatin1String(CROSSWORD_FOLDER)))};
    QStringList problems;
    QStringList names;
    for (const Sample &sample : samples) {
        names.append(sample.name);
        if (auto error = writeCrossword(outputFolder.filePath(crosswordPath(sample.name)), sample.crossword))
            problems.append(error->message());
    }
    // The list is replaced last, so while the crosswords are being written the earlier list still
    // stands.
    if (auto error = saveFileAtomically(listPath, catalogueBytes(names)))
        problems.append(error->message());
    return problems;
}

} // namespace

QStringList checkSample(const Crossword &crossword)
{
    QStringList problems;
    // Both checks run in full, so a crossword with faulty words and too long a clue text reports
    // both at once.
    for (const CrosswordProblem &problem : checkGeneratedCrossword(crossword) + checkCluePaneFit(crossword.clueText))
        problems.append(problem.line());
    return problems;
}

QStringList generateExamples(const QString &sourceFolder, const QString &outputFolder)
{
    const QDir sources(sourceFolder);
    const QString cataloguePath = sources.filePath(QLatin1String(SOURCE_CATALOGUE_NAME));
    QStringList problems;
    QList<Sample> samples;
    for (const QString &name : readSourceNames(cataloguePath, problems)) {
        // The name is judged before a path is made from it; the source of a refused name is not
        // opened. Either way the loop goes on, so one run reports the faults of several samples.
        if (const QStringList found = nameProblems(name); !found.isEmpty())
            addAll(problems, cataloguePath, found);
        else if (std::optional<Sample> sample = loadSample(sources, name, problems))
            samples.append(std::move(*sample));
    }
    // An unreadable or empty source catalogue also ends here: the loop had no names, but
    // readSourceNames added a problem.
    if (!problems.isEmpty())
        return problems;
    return writeSamples(QDir(outputFolder), samples);
}

} // namespace crossword::examples
