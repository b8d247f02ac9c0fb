/*
 * Turns a crossword into file bytes and back, and words the Russian reasons for refusing either.
 * Writing runs findUnwritable, crosswordBytes and saveFileAtomically in that order, so no bytes
 * are made until every field and the clue text have passed. Reading runs loadFile and then
 * parseCrossword, which takes the cell fields first and treats the rest as clue lines. Both
 * directions walk the cells by index, letter before number, and must keep the same order.
 */
#include "crossword/crosswordfile.h"

#include "crossword/cellplace.h"
#include "files/sequentialreader.h"
#include "files/sequentialwriter.h"
#include "files/textfile.h"
#include "text/windows1251.h"

#include <QDir>

namespace crossword {

namespace {

using Kind = FileError::Kind;
using Operation = FileError::Operation;

// Two fields a cell: 2 * 460 = 920.
constexpr int FIELD_COUNT = 2 * CELL_COUNT;

QString describeCharacter(QStringView text, qsizetype at)
{
    // A character beyond U+FFFF takes two QChars; joining them shows one sign and one code,
    // U+1F600 rather than U+D83D. A surrogate without its partner is reported by its own value.
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t codePoint = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    // Padded to at least four digits, so é gives 00E9.
    const QString hex = QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("«%1» (U+%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
}

QString fieldPlace(int index, int column)
{
    return QStringLiteral("в клетке (%1), в поле %2")
        .arg(cellPlace(static_cast<CellIndex>(index)),
             column == CellTable::LETTER ? QStringLiteral("буквы") : QStringLiteral("номера"));
}

int clueLineAt(QStringView clueText, qsizetype at)
{
    return static_cast<int>(clueText.first(at).count(QLatin1Char('\n'))) + 1;
}

FileError unencodable(const QString &path, const QString &place, QStringView text, qsizetype at)
{
    return {Operation::Write, Kind::Unencodable, path,
            QStringLiteral("%1 стоит знак %2, которого нет в кодировке Windows-1251")
                .arg(place, describeCharacter(text, at))};
}

std::optional<FileError> checkField(const QString &path, const QString &text, int index, int column)
{
    // Encoding is tested first, so a field with both faults is reported as Unencodable.
    if (auto at = windows1251::firstUnencodable(text))
        return unencodable(path, fieldPlace(index, column), text, *at);
    if (text.contains(QLatin1Char('"')))
        return FileError{Operation::Write, Kind::QuoteInField, path,
                         QStringLiteral("%1 стоит двойная кавычка, а её в клетке сохранить нельзя")
                             .arg(fieldPlace(index, column))};
    return std::nullopt;
}

FileError tooShort(const QString &path, int fieldsRead)
{
    // Integer division drops a half-read record: 7 fields make 3 full cells.
    return {Operation::Read, Kind::TooShort, path,
            QStringLiteral("файл слишком короткий: в нём %1 полей из %2, то есть %3 полных записей клеток из %4")
                .arg(fieldsRead)
                .arg(FIELD_COUNT)
                .arg(fieldsRead / 2)
                .arg(CELL_COUNT)};
}

// A cell record holds at most one letter and a two-character number; anything
// longer is not a crossword at all (binary garbage, a text file picked by mistake).
std::optional<FileError> checkFieldLength(const QString &path, const QString &field, int index, int column)
{
    const bool letter = column == CellTable::LETTER;
    if (field.size() <= (letter ? 1 : 2))
        return std::nullopt;
    return FileError{Operation::Read, Kind::NotACrossword, path,
                     QStringLiteral("это не файл кроссворда: %1 %2")
                         .arg(fieldPlace(index, column),
                              letter ? QStringLiteral("больше одного знака") : QStringLiteral("больше двух знаков"))};
}

} // namespace

QString crosswordPath(const QString &name)
{
    return QLatin1String(CROSSWORD_FOLDER) + QDir::separator() + name;
}

std::optional<FileError> findUnwritable(const Crossword &crossword, const QString &path)
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        for (int column : {CellTable::LETTER, CellTable::NUMBER}) {
            if (auto error = checkField(path, crossword.cells(i, column), i, column))
                return error;
        }
    }
    // Only the encoding is checked here: the clue text stands outside the quoted fields, so double
    // quotes are allowed in it.
    if (auto at = windows1251::firstUnencodable(crossword.clueText)) {
        const QString place = QStringLiteral("в строке %1 текста вопросов").arg(clueLineAt(crossword.clueText, *at));
        return unencodable(path, place, crossword.clueText, *at);
    }
    return std::nullopt;
}

QByteArray crosswordBytes(const Crossword &crossword)
{
    SequentialWriter writer;
    for (int i = 0; i < CELL_COUNT; ++i)
        writer.writeRecord({crossword.cells(i, CellTable::LETTER), crossword.cells(i, CellTable::NUMBER)});
    writer.printLine(crossword.clueText);
    return writer.bytes();
}

std::optional<FileError> writeCrossword(const QString &path, const Crossword &crossword)
{
    // Checked before the save starts, so a refused crossword never touches the file at `path`.
    if (auto error = findUnwritable(crossword, path))
        return error;
    return saveFileAtomically(path, crosswordBytes(crossword));
}

Result<Crossword> parseCrossword(const QByteArray &bytes, const QString &path)
{
    SequentialReader reader(bytes);
    Crossword crossword;
    for (int i = 0; i < CELL_COUNT; ++i) {
        for (int column : {CellTable::LETTER, CellTable::NUMBER}) {
            auto field = reader.readField();
            // Fields read before the missing one: two for each earlier cell plus the column, which
            // needs LETTER to be 0 and NUMBER to be 1. With the number of cell 3 missing, 2 * 3 +
            // 1 = 7.
            if (!field)
                return tooShort(path, 2 * i + column);
            // Checked as each field arrives, so a file of another kind is refused at its first
            // overlong field.
            if (auto error = checkFieldLength(path, *field, i, column))
                return *error;
            crossword.cells(i, column) = std::move(*field);
        }
    }
    while (!reader.atEndOfFile()) {
        // The pair is added after every line, the last one included, so clue text that is not
        // empty ends with CR LF.
        crossword.clueText += reader.readLine();
        crossword.clueText += QLatin1String("\r\n");
    }
    return crossword;
}

Result<Crossword> readCrossword(const QString &path)
{
    Result<QByteArray> bytes = loadFile(path, CROSSWORD_MAX_BYTES);
    if (!bytes)
        return bytes.error();
    return parseCrossword(bytes.value(), path);
}

} // namespace crossword
