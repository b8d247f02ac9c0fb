#include "ipuzimport.h"

#include "crossword/cellplace.h"
#include "crossword/cluelist.h"
#include "crossword/crosswordfile.h"
#include "ipuzexport.h"
#include "ipuzmarkup.h"
#include "files/textfile.h"
#include "crossword/wordruns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <optional>

namespace crossword {

namespace {

// Why the file cannot be taken; thrown inside the reader and caught at its edge.
struct Refusal {
    QString reason;
};

[[noreturn]] void refuse(const QString &reason)
{
    throw Refusal{reason};
}

QString field(const QString &name)
{
    return QStringLiteral("«%1»").arg(name);
}

// The grid stands at the top left, so a place in the file is the same place in ours.
QString cellField(const char *name, int row, int column)
{
    return QStringLiteral("в поле «%1», %2")
        .arg(QLatin1String(name), cellPlace(cellAt(row, column)));
}

// The JSON text, after a UTF-8 byte order mark and without the "ipuz(...)"
// wrapping, and where it starts in the file.
struct JsonText {
    QByteArray json;
    qsizetype start;
};

// Values (numbers, strings, true, false, null, lists and objects) a 20 x 23
// crossword can take: both grids of styled cells and two clues a cell, each
// with its cells listed, need some 60 000. Qt's parser spends some 20 bytes on
// a value written in two, so a file of nothing but values would take ten times
// its size in memory; one of more is refused before it is parsed.
constexpr qsizetype JSON_VALUES_MAX = 1 << 18;

// The values of the JSON text, counted without parsing it: each opening bracket
// or brace and each scalar outside a string, each string once.
qsizetype jsonValueCount(QByteArrayView json)
{
    qsizetype count = 0;
    bool inScalar = false; // within a number, true, false or null
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            ++count;
            inScalar = false;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            continue;
        }
        const bool scalarCharacter = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
        if (c == '[' || c == '{' || (scalarCharacter && !inScalar))
            ++count;
        inScalar = scalarCharacter;
    }
    return count;
}

JsonText unwrapped(const QByteArray &bytes)
{
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype end = bytes.size();
    while (start < end && std::isspace(static_cast<unsigned char>(bytes[start])))
        ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(bytes[end - 1])))
        --end;
    QByteArrayView text = QByteArrayView(bytes).sliced(start, end - start);
    if (text.endsWith(';'))
        text.chop(1);
    if (text.startsWith("ipuz(") && text.endsWith(')'))
        return {text.sliced(5, text.size() - 6).toByteArray(), start + 5};
    // The parser takes blanks around the text: the file's bytes are parsed as they
    // are, without a copy, after a byte-order mark.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {bytes, 0};
    return {QByteArray::fromRawData(bytes.constData() + 3, bytes.size() - 3), 3};
}

QString jsonFault(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("объект не закрыт");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("нет двоеточия после имени поля");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("список не закрыт");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("нет запятой между значениями");
    case QJsonParseError::IllegalValue: return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("текст оборван на числе");
    case QJsonParseError::IllegalNumber: return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("недопустимая последовательность с «\\»");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("текст не в кодировке UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("не закрыта кавычка");
    case QJsonParseError::MissingObject: return QStringLiteral("ожидался объект");
    case QJsonParseError::DeepNesting: return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("слишком большой файл");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("лишний текст после конца");
    case QJsonParseError::NoError: break;
    }
    return QStringLiteral("ошибка разбора");
}

// Takes the bytes, so that they are let go once parsed.
QJsonObject documentObject(QByteArray bytes)
{
    const JsonText text = unwrapped(bytes);
    if (const qsizetype values = jsonValueCount(text.json); values > JSON_VALUES_MAX)
        refuse(QStringLiteral("в файле %1 значений JSON, а кроссворду %2 × %3 с его вопросами хватает %4; "
                              "такой файл не читается")
                   .arg(QLocale(QLocale::Russian).toString(values))
                   .arg(GRID_COLUMNS)
                   .arg(GRID_ROWS)
                   .arg(QLocale(QLocale::Russian).toString(JSON_VALUES_MAX)));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.json, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("это не файл ipuz: текст JSON нарушен в строке %1 (%2)")
                   .arg(bytes.first(std::min(text.start + error.offset, bytes.size())).count('\n') + 1)
                   .arg(jsonFault(error.error)));
    if (!document.isObject())
        refuse(QStringLiteral("это не файл ipuz: в нём нет объекта JSON с полями кроссворда"));
    return document.object();
}

QJsonValue required(const QJsonObject &object, const QString &name, const QString &shownName)
{
    if (!object.contains(name))
        refuse(QStringLiteral("нет поля %1").arg(field(shownName)));
    return object.value(name);
}

[[noreturn]] void wrongType(const QString &shownName, const QString &expected)
{
    refuse(QStringLiteral("поле %1 должно быть %2").arg(field(shownName), expected));
}

QString optionalText(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        wrongType(name, QStringLiteral("строкой"));
    return fromIpuzMarkup(value.toString());
}

void checkVersion(const QJsonObject &root)
{
    static const QRegularExpression known(QStringLiteral(R"(^https?://ipuz\.org/v[12](\.\d+)*$)"));
    const QJsonValue version = required(root, QStringLiteral("version"), QStringLiteral("version"));
    if (!version.isString())
        wrongType(QStringLiteral("version"), QStringLiteral("строкой"));
    if (!known.match(version.toString()).hasMatch())
        refuse(QStringLiteral("версия ipuz «%1» не читается: читаются версии 1 и 2").arg(version.toString()));
}

void checkKind(const QJsonObject &root)
{
    static const QRegularExpression crossword(QStringLiteral(R"(^https?://ipuz\.org/crossword(#\d+)?$)"));
    const QJsonValue kind = required(root, QStringLiteral("kind"), QStringLiteral("kind"));
    if (!kind.isArray())
        wrongType(QStringLiteral("kind"), QStringLiteral("списком строк"));
    for (const QJsonValue &value : kind.toArray()) {
        if (!value.isString())
            wrongType(QStringLiteral("kind"), QStringLiteral("списком строк"));
        if (crossword.match(value.toString()).hasMatch())
            return;
    }
    refuse(QStringLiteral("это не кроссворд: в поле «kind» нет вида http://ipuz.org/crossword"));
}

struct Size {
    int width;
    int height;
};

int dimension(const QJsonObject &dimensions, const QString &name)
{
    const QString shownName = QStringLiteral("dimensions.") + name;
    const QJsonValue value = required(dimensions, name, shownName);
    const int number = value.toInt(0); // 0 as well for a fraction or a number beyond int
    if (!value.isDouble() || number < 1 || value.toDouble() != number)
        wrongType(shownName, QStringLiteral("целым числом больше нуля"));
    return number;
}

Size gridSize(const QJsonObject &root)
{
    const QJsonValue dimensions = required(root, QStringLiteral("dimensions"), QStringLiteral("dimensions"));
    if (!dimensions.isObject())
        wrongType(QStringLiteral("dimensions"), QStringLiteral("объектом с полями «width» и «height»"));
    const Size size{dimension(dimensions.toObject(), QStringLiteral("width")),
                    dimension(dimensions.toObject(), QStringLiteral("height"))};
    if (size.width > GRID_COLUMNS || size.height > GRID_ROWS)
        refuse(QStringLiteral("кроссворд %1 × %2 клеток не помещается в сетку %3 × %4")
                   .arg(size.width)
                   .arg(size.height)
                   .arg(GRID_COLUMNS)
                   .arg(GRID_ROWS));
    return size;
}

// The rows of "puzzle" or "solution", `size` exactly.
QList<QJsonArray> gridRows(const QJsonObject &root, const char *name, Size size)
{
    const QString key = QLatin1String(name);
    const QJsonValue grid = required(root, key, key);
    const QString shape = QStringLiteral("списком из %1 строк по %2 клеток").arg(size.height).arg(size.width);
    if (!grid.isArray() || grid.toArray().size() != size.height)
        wrongType(key, shape);
    QList<QJsonArray> rows;
    for (const QJsonValue &row : grid.toArray()) {
        if (!row.isArray() || row.toArray().size() != size.width)
            wrongType(key, shape);
        rows.append(row.toArray());
    }
    return rows;
}

// The markers a file may choose: "block" for a block, "empty" for a cell to fill.
struct Markers {
    QJsonValue block = QLatin1String(IPUZ_DEFAULT_BLOCK);
    QJsonValue empty = 0;

    bool isEmpty(const QJsonValue &value) const
    {
        return value == empty || value.toVariant().toString() == empty.toVariant().toString();
    }
};

Markers markers(const QJsonObject &root)
{
    Markers markers;
    if (root.contains(QStringLiteral("block"))) {
        markers.block = root.value(QStringLiteral("block"));
        if (!markers.block.isString())
            wrongType(QStringLiteral("block"), QStringLiteral("строкой"));
    }
    if (root.contains(QStringLiteral("empty"))) {
        markers.empty = root.value(QStringLiteral("empty"));
        if (!markers.empty.isString() && !markers.empty.isDouble())
            wrongType(QStringLiteral("empty"), QStringLiteral("строкой или числом"));
    }
    return markers;
}

// A cell's or a clue's number as text: an integer, or a string as it stands.
std::optional<QString> labelText(const QJsonValue &value)
{
    if (value.isDouble() && value.toDouble() == value.toInt())
        return QString::number(value.toInt());
    if (value.isString())
        return fromIpuzMarkup(value.toString()).trimmed();
    return std::nullopt;
}

// The number a "puzzle" cell shows: plain, or the "cell" of a styled cell.
QString puzzleNumber(QJsonValue value, const Markers &markers, int row, int column)
{
    if (value.isObject())
        value = value.toObject().value(QStringLiteral("cell"));
    if (value.isUndefined() || value.isNull() || value == markers.block || markers.isEmpty(value))
        return {};
    if (auto text = labelText(value))
        return *text;
    refuse(QStringLiteral("%1 стоит не номер клетки").arg(cellField("puzzle", row, column)));
}

// The letter of a "solution" cell, lower-cased; empty for a cell without one.
QString solutionLetter(QJsonValue value, const Markers &markers, int row, int column)
{
    if (value.isObject())
        value = value.toObject().value(QStringLiteral("value"));
    if (value.isUndefined() || value.isNull() || value == markers.block)
        return {};
    if (!value.isString())
        refuse(QStringLiteral("%1 стоит не буква").arg(cellField("solution", row, column)));
    const QString letter = value.toString().toLower();
    if (letter.size() > 1)
        refuse(QStringLiteral("%1 несколько букв «%2», а в клетке может стоять только одна")
                   .arg(cellField("solution", row, column), value.toString()));
    return letter;
}

void checkNumberLength(const QString &number, int row, int column)
{
    if (number.size() > 2)
        refuse(QStringLiteral("%1 номер «%2» длиннее двух знаков").arg(cellField("puzzle", row, column), number));
}

CellTable cellTable(const QJsonObject &root)
{
    const Size size = gridSize(root);
    const Markers marked = markers(root);
    const QList<QJsonArray> puzzle = gridRows(root, "puzzle", size);
    const QList<QJsonArray> solution = gridRows(root, "solution", size);
    CellTable cells;
    for (int row = 0; row < size.height; ++row) {
        for (int column = 0; column < size.width; ++column) {
            Cell &cell = cells.cell(cellAt(row, column));
            cell.letter = solutionLetter(solution[row][column], marked, row, column);
            cell.number = puzzleNumber(puzzle[row][column], marked, row, column);
            checkNumberLength(cell.number, row, column);
        }
    }
    for (const WordRun &run : findWordRuns(cells)) {
        QString &number = cells(run.start, CellTable::NUMBER);
        if (number.isEmpty())
            number = QString::number(run.number);
        checkNumberLength(number, rowOf(run.start), columnOf(run.start));
    }
    return cells;
}

QString clueNumber(const QJsonValue &value, const QString &shownName)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (auto text = labelText(value))
        return *text;
    wrongType(shownName + QStringLiteral(".number"), QStringLiteral("числом или строкой"));
}

QString clueText(const QJsonValue &value, const QString &shownName)
{
    if (!value.isString())
        wrongType(shownName, QStringLiteral("строкой"));
    return fromIpuzMarkup(value.toString());
}

// A number of the clue list, or a label such as "1а" kept in front of the text.
Clue clue(const QString &number, const QString &text)
{
    bool isNumber = false;
    const int value = number.toInt(&isNumber);
    if (isNumber && value > 0 && QString::number(value) == number)
        return {value, text};
    return {0, number.isEmpty() ? text : number + QStringLiteral(". ") + text};
}

// A clue as "text", [number, "text"] or {"number": ..., "clue": "text"}.
Clue ipuzClue(const QJsonValue &value, const QString &shownName)
{
    if (value.isString())
        return {0, clueText(value, shownName)};
    if (value.isArray() && value.toArray().size() >= 2)
        return clue(clueNumber(value.toArray().at(0), shownName), clueText(value.toArray().at(1), shownName));
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        const QString textName = shownName + QStringLiteral(".clue");
        return clue(clueNumber(object.value(QStringLiteral("number")), shownName),
                    clueText(required(object, QStringLiteral("clue"), textName), textName));
    }
    wrongType(shownName, QStringLiteral("строкой, парой [номер, \"вопрос\"] или объектом с полем «clue»"));
}

// "Across" and "Down" lists, also under a label of their own ("Across:По горизонтали").
ClueList clueLists(const QJsonObject &root)
{
    ClueList lists;
    const QJsonValue clues = root.value(QStringLiteral("clues"));
    if (clues.isUndefined() || clues.isNull())
        return lists;
    if (!clues.isObject())
        wrongType(QStringLiteral("clues"), QStringLiteral("объектом со списками «Across» и «Down»"));
    const QJsonObject directions = clues.toObject();
    for (auto it = directions.begin(); it != directions.end(); ++it) {
        const QString direction = it.key().section(QLatin1Char(':'), 0, 0);
        QList<Clue> *list = direction == QLatin1String("Across") ? &lists.across
                            : direction == QLatin1String("Down") ? &lists.down
                                                                 : nullptr;
        if (!list)
            continue;
        const QString shownName = QStringLiteral("clues.") + it.key();
        if (!it.value().isArray())
            wrongType(shownName, QStringLiteral("списком вопросов"));
        const QJsonArray array = it.value().toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            list->append(ipuzClue(array.at(i), QStringLiteral("%1[%2]").arg(shownName).arg(i)));
    }
    return lists;
}

bool holdsLists(const QString &intro, const ClueList &lists)
{
    const std::optional<ClueList> held = parseClueList(intro);
    return held && held->across == lists.across && held->down == lists.down;
}

// The clue text without its last line end, which the crossword file adds.
QString clueTextOf(const QJsonObject &root, const QString &name, Alphabet language)
{
    QStringList above;
    const QString intro = optionalText(root, QStringLiteral("intro"));
    const QString title = optionalText(root, QStringLiteral("title"));
    for (const QString &text : {title == name ? QString() : title, optionalText(root, QStringLiteral("author")),
                                intro, optionalText(root, QStringLiteral("notes"))}) {
        if (!text.trimmed().isEmpty())
            above.append(text);
    }
    // One part alone, often the whole text, is kept rather than copied.
    const QString preamble = above.size() == 1 ? above.first() : above.join(QStringLiteral("\r\n"));
    ClueList lists = clueLists(root);
    // An intro that holds the clue lists already is the whole clue text of the file.
    if ((lists.across.isEmpty() && lists.down.isEmpty()) || (!intro.isEmpty() && holdsLists(intro, lists)))
        return preamble;
    lists.preamble = preamble.isEmpty() ? QString() : preamble + QStringLiteral("\r\n");
    lists.headings = language;
    QString text = formatClueList(lists);
    text.chop(2);
    return text;
}

} // namespace

Result<Crossword> parseIpuz(QByteArray bytes, const QString &path, const QString &name)
{
    try {
        const QJsonObject root = documentObject(std::move(bytes));
        checkVersion(root);
        checkKind(root);
        CellTable cells = cellTable(root);
        const Alphabet language = alphabetOf(cells);
        return Crossword{std::move(cells), clueTextOf(root, name, language)};
    } catch (const Refusal &refusal) {
        return FileError{FileError::Operation::Read, FileError::Kind::NotIpuz, path, refusal.reason};
    }
}

Result<Crossword> readIpuz(const QString &path, const QString &name)
{
    Result<QByteArray> bytes = loadFile(path, CROSSWORD_MAX_BYTES);
    if (!bytes)
        return bytes.error();
    return parseIpuz(std::move(bytes).value(), path, name);
}

} // namespace crossword
