#include "ipuzexport.h"

#include "ipuzmarkup.h"
#include "crossword/pickeralphabet.h"
#include "files/textfile.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace crossword {

namespace {

// A number as an integer when it is written as one ("7", not "07" or "7а").
QJsonValue numberValue(const QString &number)
{
    bool isInteger = false;
    const int value = number.toInt(&isInteger);
    return isInteger && QString::number(value) == number ? QJsonValue(value) : QJsonValue(number);
}

// What stands for the cell in "puzzle": its number, 0 for none.
QJsonValue puzzleCell(const QString &number)
{
    const QString shown = cleanedNumber(number);
    return shown.isEmpty() ? QJsonValue(0) : numberValue(shown);
}

// A clue as [number, "text"], or "text" alone when it has no number.
QJsonArray clueArray(const QList<Clue> &clues)
{
    QJsonArray array;
    for (const Clue &clue : clues) {
        const QString text = toIpuzMarkup(clue.text);
        array.append(clue.number > 0 ? QJsonValue(QJsonArray{clue.number, text}) : QJsonValue(text));
    }
    return array;
}

// A view, not a copy: the clue text may be tens of megabytes.
QStringView withoutTrailingLineEnds(QStringView text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

} // namespace

std::optional<ClueList> faithfulClueList(const QString &clueText)
{
    const std::optional<ClueList> list = parseClueList(clueText);
    if (!list || !list->orphans.isEmpty()
        || withoutTrailingLineEnds(formatClueList(*list)) != withoutTrailingLineEnds(clueText))
        return std::nullopt;
    return list;
}

QJsonObject ipuzObject(const Crossword &crossword, const QString &title)
{
    QJsonArray puzzle;
    QJsonArray solution;
    bool letterIsBlockMarker = false;
    for (int row = 0; row < GRID_ROWS; ++row) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        for (int column = 0; column < GRID_COLUMNS; ++column) {
            const Cell &cell = crossword.cells.cell(cellAt(row, column));
            const bool hasLetter = !cell.letter.isEmpty();
            letterIsBlockMarker = letterIsBlockMarker || cell.letter == QLatin1String(IPUZ_DEFAULT_BLOCK);
            puzzleRow.append(hasLetter ? puzzleCell(cell.number) : QJsonValue());
            solutionRow.append(hasLetter ? QJsonValue(cell.letter) : QJsonValue());
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
    }
    // The text is written once: as lists that give it back, or else whole as the intro.
    const std::optional<ClueList> faithful = faithfulClueList(crossword.clueText);
    const ClueList lists = faithful.value_or(ClueList{});
    const QStringView intro = withoutTrailingLineEnds(faithful ? faithful->preamble : crossword.clueText);
    QJsonObject object{
        {QStringLiteral("version"), QLatin1String(IPUZ_VERSION_2)},
        {QStringLiteral("kind"), QJsonArray{QLatin1String(IPUZ_CROSSWORD_KIND)}},
        {QStringLiteral("title"), toIpuzMarkup(title)},
        {QStringLiteral("charset"), pickerLetters(alphabetOf(crossword.cells)).toString()},
        {QStringLiteral("dimensions"), QJsonObject{{QStringLiteral("width"), GRID_COLUMNS},
                                                   {QStringLiteral("height"), GRID_ROWS}}},
        {QStringLiteral("puzzle"), puzzle},
        {QStringLiteral("solution"), solution},
        {QStringLiteral("clues"), QJsonObject{{QStringLiteral("Across"), clueArray(lists.across)},
                                              {QStringLiteral("Down"), clueArray(lists.down)}}},
    };
    if (!intro.isEmpty())
        object.insert(QStringLiteral("intro"), toIpuzMarkup(intro));
    // A letter "#" would read back as a block: the marker is then one no letter of
    // a single character can be.
    if (letterIsBlockMarker)
        object.insert(QStringLiteral("block"), QStringLiteral("##"));
    return object;
}

QByteArray ipuzBytes(const Crossword &crossword, const QString &title)
{
    return QJsonDocument(ipuzObject(crossword, title)).toJson(QJsonDocument::Compact);
}

std::optional<FileError> writeIpuz(const QString &path, const Crossword &crossword, const QString &title)
{
    return saveFileAtomically(path, ipuzBytes(crossword, title));
}

std::optional<QString> clueTextNote(const QString &clueText)
{
    if (faithfulClueList(clueText))
        return std::nullopt;
    return QStringLiteral("Текст вопросов не сводится к спискам «По горизонтали» и «По вертикали»: "
                          "он целиком записан во вступление (intro), а списки вопросов оставлены пустыми.");
}

} // namespace crossword
