/*
 * Writes a pupil's progress as JSON and reads it back, bound to one crossword by a hash of its
 * cells. The fingerprint from cellsFingerprint goes into progressBytes on saving and must be
 * matched in parseProgress on loading. Entries and colours are two parallel sequences, both
 * indexed by cell. Reading is all or nothing: a field that fails its check gives up the whole
 * document, so a caller does not get half-restored progress.
 */
#include "puzzleprogress.h"

#include "crossword/celltable.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>

namespace gridplay {

using crossword::CELL_COUNT;

namespace {

// These names are the saved format, shared by the writer and the reader. Renaming one of the first
// five makes older documents unreadable; renaming one of the four below makes their counts read as
// 0.
const QString FINGERPRINT = QStringLiteral("cells");
const QString ENTRIES = QStringLiteral("entries");
const QString COLOURS = QStringLiteral("colours");
const QString ATTEMPTS = QStringLiteral("attempts");
const QString LOG = QStringLiteral("log");

const QString WORD_CHECKS = QStringLiteral("wordChecks");
const QString LETTERS_SHOWN = QStringLiteral("lettersShown");
const QString BLANK_CHECKS = QStringLiteral("blankChecks");
const QString SECONDS = QStringLiteral("seconds");

// One character a cell: s(ystem window), w(hite), y(ellow), c(hecked word).
constexpr char COLOUR_CODES[] = "swyc";

// Beyond this a JSON number no longer holds every whole number exactly.
constexpr double LARGEST_COUNT = 9007199254740992.0;

// A code's place in COLOUR_CODES is the CellColour value, so 'y', at place 2, reads as value 2.
// The string and the enum must keep the same order, or saved colours change their meaning.
std::optional<CellColour> colourOf(QChar code)
{
    for (int c = 0; c < 4; ++c) {
        if (code == QLatin1Char(COLOUR_CODES[c]))
            return static_cast<CellColour>(c);
    }
    return std::nullopt;
}

// The range is tested before the cast, as casting a double too large for the integer is undefined.
// A fraction fails the last test: 2.5 casts to 2, which is not 2.5.
std::optional<std::int64_t> countOf(const QJsonValue &value)
{
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > LARGEST_COUNT || number != static_cast<double>(static_cast<std::int64_t>(number)))
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

} // namespace

QByteArray cellsFingerprint(const crossword::CellTable &cells)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int i = 0; i < CELL_COUNT; ++i) {
        // Each text behind its length, so that no two tables run together alike.
        for (int column : {crossword::CellTable::LETTER, crossword::CellTable::NUMBER}) {
            // Letter "1" with number "2" gives "1:11:2", letter "12" with no number "2:120:";
            // without the lengths both would be "12". The length counts UTF-8 bytes, not
            // characters.
            const QByteArray text = cells(i, column).toUtf8();
            hash.addData(QByteArray::number(text.size()) + ':' + text);
        }
    }
    return hash.result().toHex();
}

QByteArray progressBytes(const PuzzleProgress &progress, const QByteArray &fingerprint)
{
    QJsonArray entries;
    QString colours;
    for (int i = 0; i < CELL_COUNT; ++i) {
        entries.append(progress.entries[i]);
        colours += QLatin1Char(COLOUR_CODES[static_cast<int>(progress.colours[i])]);
    }
    QJsonObject document{{FINGERPRINT, QString::fromLatin1(fingerprint)},
                         {ATTEMPTS, static_cast<double>(progress.attempts)},
                         {LOG, QJsonArray::fromStringList(progress.log)},
                         {COLOURS, colours},
                         {WORD_CHECKS, progress.wordChecks},
                         {LETTERS_SHOWN, progress.lettersShown},
                         {BLANK_CHECKS, static_cast<double>(progress.blankChecks)},
                         {SECONDS, static_cast<double>(progress.seconds)},
                         {ENTRIES, entries}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<PuzzleProgress> parseProgress(const QByteArray &bytes, const QByteArray &fingerprint)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject object = document.object();
    // Bytes that are no JSON give an empty object, which has no fingerprint, so they are turned
    // away here too.
    if (object.value(FINGERPRINT).toString() != QString::fromLatin1(fingerprint))
        return std::nullopt;
    const QJsonArray entries = object.value(ENTRIES).toArray();
    const QString colours = object.value(COLOURS).toString();
    const std::optional<std::int64_t> attempts = countOf(object.value(ATTEMPTS));
    const QJsonValue log = object.value(LOG);
    // The sizes must be settled before the loop below indexes both sequences up to CELL_COUNT.
    if (entries.size() != CELL_COUNT || colours.size() != CELL_COUNT || !attempts || !log.isArray())
        return std::nullopt;
    // Counted since hints came; none before.
    const std::optional<std::int64_t> wordChecks = object.contains(WORD_CHECKS) ? countOf(object.value(WORD_CHECKS)) : 0;
    const std::optional<std::int64_t> lettersShown =
        object.contains(LETTERS_SHOWN) ? countOf(object.value(LETTERS_SHOWN)) : 0;
    // Kept since blank checks and the time were; none before.
    const std::optional<std::int64_t> blankChecks = object.contains(BLANK_CHECKS) ? countOf(object.value(BLANK_CHECKS)) : 0;
    const std::optional<std::int64_t> seconds = object.contains(SECONDS) ? countOf(object.value(SECONDS)) : 0;
    // The two hint counts must fit an int before they are narrowed below. More blank checks than
    // attempts, say 4 of 3, would make recordedAttempts() negative.
    if (!wordChecks || !lettersShown || *wordChecks > INT_MAX || *lettersShown > INT_MAX || !blankChecks
        || *blankChecks > *attempts || !seconds)
        return std::nullopt;
    PuzzleProgress progress;
    progress.attempts = *attempts;
    progress.blankChecks = *blankChecks;
    progress.seconds = *seconds;
    progress.wordChecks = static_cast<int>(*wordChecks);
    progress.lettersShown = static_cast<int>(*lettersShown);
    for (int i = 0; i < CELL_COUNT; ++i) {
        const std::optional<CellColour> colour = colourOf(colours[i]);
        if (!entries[i].isString() || entries[i].toString().size() > 1 || !colour)
            return std::nullopt;
        progress.entries[i] = entries[i].toString();
        progress.colours[i] = *colour;
    }
    for (const QJsonValue &line : log.toArray()) {
        if (!line.isString())
            return std::nullopt;
        progress.log << line.toString();
    }
    return progress;
}

} // namespace gridplay
