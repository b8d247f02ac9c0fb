/*
 * Builds the JSON from which a web page shows a crossword and checks its answers. puzzleJson
 * derives an id from the crossword's content, then turns each answer into a place among the
 * picker's letters and that place into a code shifted by the id and the cell's index. The id has
 * to come first, since the codes depend on it.
 */
#include "webpuzzle.h"

#include "crossword/grid.h"
#include "crossword/pickeralphabet.h"
#include "crossword/wordclues.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gridtool {

namespace {

constexpr int BLANK_PLACE = 32;  // the empty entry, after the 32 letters
// One more than BLANK_PLACE, so the places 0..32 stay distinct after the shift.
constexpr int CODE_MODULUS = 33;

// Each word whose clue the clue text gives in the usual shape, by the number in
// its first cell: [start, "across" or "down", number, clue].
QJsonArray wordClues(const crossword::Crossword &crossword)
{
    QJsonArray words;
    for (const crossword::WordClue &word : crossword::findWordClues(crossword)) {
        const bool across = word.run.direction == crossword::Direction::Across;
        words.append(QJsonArray{word.run.start, across ? QStringLiteral("across") : QStringLiteral("down"), word.number,
                                word.clue});
    }
    return words;
}

} // namespace

QString pageId(const crossword::Crossword &crossword)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        const crossword::Cell &cell = crossword.cells.cell(i);
        // The separators keep the fields apart: without them, letter "A" with number "12" would
        // feed the digest the same bytes as "A1" with "2". Empty cells are fed too, so a letter's
        // position counts.
        digest.addData(cell.letter.toUtf8() + '\x1f' + cell.number.toUtf8() + '\x1e');
    }
    digest.addData(crossword.clueText.toUtf8());
    return QString::fromLatin1(digest.result().toHex().left(16));
}

std::uint32_t fnv1a(const QString &text)
{
    std::uint32_t hash = 0x811c9dc5u;
    for (const QChar unit : text) {
        hash ^= unit.unicode();
        // The unsigned 32-bit product wraps modulo 2^32; the page's script has to wrap the same
        // way.
        hash *= 0x01000193u;
    }
    return hash;
}

std::optional<int> answerPlace(const QString &answer, crossword::Alphabet alphabet)
{
    // Tested before any folding; a blank gets 32 whatever the alphabet.
    if (answer == QStringLiteral(" "))
        return BLANK_PLACE;
    const QString letter = crossword::pickerFolded(answer);
    if (!crossword::isPickerLetter(letter, alphabet))
        return std::nullopt;
    return static_cast<int>(crossword::pickerLetters(alphabet).indexOf(letter.front()));
}

int answerCode(const QString &id, int cell, int place)
{
    const std::uint32_t shift = fnv1a(id + QLatin1Char(':') + QString::number(cell)) % CODE_MODULUS;
    // With a shift of 5, place 31 gives 36 % 33 = 3, and the blank, 32, gives 4.
    return static_cast<int>((static_cast<std::uint32_t>(place) + shift) % CODE_MODULUS);
}

QByteArray puzzleJson(const crossword::Crossword &crossword)
{
    const QString id = pageId(crossword);
    const crossword::Alphabet alphabet = crossword::alphabetOf(crossword.cells);
    QJsonArray cells;
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        const crossword::Cell &cell = crossword.cells.cell(i);
        // Cells without a letter are left out, so each entry carries its own index i. A blank
        // answer, " ", is not empty and does get an entry.
        if (cell.letter.isEmpty())
            continue;
        QJsonArray entry{i, cell.number};
        if (const std::optional<int> place = answerPlace(cell.letter, alphabet)) {
            entry.append(answerCode(id, i, *place));
        } else {
            // Null holds the code's position, so the letter is fourth, as in [5, "12", null, "7"].
            entry.append(QJsonValue::Null);
            entry.append(cell.letter);
        }
        cells.append(entry);
    }
    const QJsonObject object{{QStringLiteral("id"), id},
                             {QStringLiteral("clues"), crossword.clueText},
                             {QStringLiteral("letters"), crossword::pickerLetters(alphabet).toString()},
                             {QStringLiteral("cells"), cells},
                             {QStringLiteral("words"), wordClues(crossword)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace gridtool
