// Crosswords taken from ipuz files: what is taken, and what is refused and why.

#include "ipuzimport.h"

#include "gridfixture.h"
#include "utf8text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace crossword;

namespace {

// A list of one element: braces around a single QJsonArray would copy it instead.
QJsonArray arrayOf(const QJsonValue &only)
{
    QJsonArray array;
    array.append(only);
    return array;
}

// Marks a field for removal in `catWith`. A default QJsonValue would not do: it is JSON null,
// which stays in the file as a value.
QJsonValue none()
{
    return QJsonValue(QJsonValue::Undefined);
}

// A small crossword as another program writes it: КОТ across, ОСА down.
QJsonObject cat()
{
    // In "puzzle" 0 is an open cell without a number. The grid has both kinds of blank: "#" is a
    // block, and the null at the bottom left is a cell left out of the grid. ОСА runs down the
    // second column from the О of КОТ.
    return QJsonObject{
        {n("version"), n("http://ipuz.org/v2")},
        {n("kind"), QJsonArray{n("http://ipuz.org/crossword#1")}},
        {n("dimensions"), QJsonObject{{n("width"), 3}, {n("height"), 3}}},
        {n("puzzle"), QJsonArray{QJsonArray{1, 2, 0}, QJsonArray{n("#"), 0, n("#")}, QJsonArray{QJsonValue(), 0, n("#")}}},
        {n("solution"), QJsonArray{QJsonArray{n("К"), n("О"), n("Т")}, QJsonArray{n("#"), n("С"), n("#")},
                                   QJsonArray{QJsonValue(), n("А"), n("#")}}},
        {n("clues"), QJsonObject{{n("Across"), arrayOf(QJsonArray{1, n("Мурлычет.")})},
                                 {n("Down"), arrayOf(QJsonArray{2, n("Жалит.")})}}},
    };
}

// `cat()` with some fields replaced; an undefined value removes the field.
QByteArray catWith(const QList<std::pair<const char *, QJsonValue>> &changes)
{
    QJsonObject object = cat();
    // insert() overwrites a field of `cat()` or adds a new one, so a change can also bring in
    // fields that the base crossword lacks.
    for (const auto &[name, value] : changes) {
        if (value.isUndefined())
            object.remove(QString::fromUtf8(name));
        else
            object.insert(QString::fromUtf8(name), value);
    }
    // Compact output is one line with the keys sorted, "clues" first and "version" last. The
    // malformed JSON rows rely on both: the base text has no line end of its own, and "puzzle" has
    // a comma before it.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The file's lists are called "Across" and "Down"; the expected headings are Russian because the
// crossword is. There is no line end after the last clue.
const QString CAT_CLUES = n("По горизонтали:\r\n1. Мурлычет.\r\n\r\nПо вертикали:\r\n2. Жалит.");

// The cells `cat()` must give: lower-case letters, with a dot for every block or missing cell.
// Cells are indexed row by row from 0, so 0 and 1 are the К and the О, where the two words start.
CellTable catCells(const QString &first = n("1"), const QString &second = n("2"))
{
    CellTable cells = gridOf({n("кот"), n(".с."), n(".а.")});
    cells(0, CellTable::NUMBER) = first;
    cells(1, CellTable::NUMBER) = second;
    return cells;
}

// Since the parameter is a list of QJsonArray, inner braces in a call become rows: `rows({{1, 2,
// 0}, ...})` needs no type name for each row.
QJsonArray rows(std::initializer_list<QJsonArray> list)
{
    QJsonArray array;
    for (const QJsonArray &row : list)
        array.append(row);
    return array;
}

} // namespace

// Both tables start from `cat()` and change a few fields, so a failing row points at the form of
// input it names. The rows go to `parseIpuz` as bytes in memory; the last test alone goes through
// `readIpuz` and a path.
class IpuzImportTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the file's bytes and the cells and clue text expected from them. Many rows
    // are other spellings of the same crossword and so share `catCells()` and `CAT_CLUES`.
    void imports_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CellTable>("cells");
        QTest::addColumn<QString>("clueText");

        QTest::newRow("version 2") << catWith({}) << catCells() << CAT_CLUES;
        // The semicolon and line end after the closing parenthesis must be accepted along with the
        // wrapping.
        QTest::newRow("version 1, wrapped as published")
            << "ipuz(" + catWith({{"version", n("http://ipuz.org/v1")}}) + ");\n" << catCells() << CAT_CLUES;
        QTest::newRow("a byte order mark and blanks around")
            << "\xEF\xBB\xBF\n  " + catWith({}) + "\n\n" << catCells() << CAT_CLUES;
        // A cell may be an object: its number or block marker stands under "cell", its letter
        // under "value". An object with a style but no "cell" is an open cell without a number,
        // and the string "0" means the same as the number 0.
        QTest::newRow("styled cells and solution values")
            << catWith({{"puzzle", rows({{QJsonObject{{n("cell"), 1}, {n("style"), QJsonObject{{n("shapebg"), n("circle")}}}}, 2, 0},
                                         {n("#"), QJsonObject{{n("style"), QJsonObject{{n("color"), n("FF0000")}}}}, n("#")},
                                         {QJsonValue(), n("0"), QJsonObject{{n("cell"), n("#")}}}})},
                        {"solution", rows({{QJsonObject{{n("value"), n("К")}}, n("О"), n("Т")},
                                           {n("#"), n("С"), n("#")}, {QJsonValue(), n("А"), QJsonValue()}})}})
            << catCells() << CAT_CLUES;
        // With "-" declared as the empty marker it must not come out as a cell's label, and "*"
        // must be a block in the puzzle and the solution alike.
        QTest::newRow("the file's own block and empty markers")
            << catWith({{"block", n("*")}, {"empty", n("-")},
                        {"puzzle", rows({{1, 2, n("-")}, {n("*"), n("-"), n("*")}, {QJsonValue(), n("-"), n("*")}})},
                        {"solution", rows({{n("К"), n("О"), n("Т")}, {n("*"), n("С"), n("*")}, {QJsonValue(), n("А"), n("*")}})}})
            << catCells() << CAT_CLUES;
        // The puzzle still has its "#" cells here, while the solution spells the same places as ""
        // or null; both must give a cell without a letter.
        QTest::newRow("empty solution cells have no letter")
            << catWith({{"solution", rows({{n("К"), n("О"), n("Т")}, {n(""), n("С"), QJsonValue()}, {n(""), n("А"), n("")}})}})
            << catCells() << CAT_CLUES;
        // К starts КОТ and gets 1; О starts ОСА and gets 2. The remaining cells start no word and
        // stay without a number.
        QTest::newRow("no numbers at all: the usual ones")
            << catWith({{"puzzle", rows({{0, 0, 0}, {n("#"), 0, n("#")}, {QJsonValue(), 0, n("#")}})}}) << catCells() << CAT_CLUES;
        // К keeps the 1 from the file. О has 0 although ОСА starts there, so it is given 2.
        QTest::newRow("a word's number missing: the usual one")
            << catWith({{"puzzle", rows({{1, 0, 0}, {n("#"), 0, n("#")}, {QJsonValue(), 0, n("#")}})}}) << catCells() << CAT_CLUES;
        // The label "1а" affects the clue text alone: the cell keeps the 1 from "puzzle".
        QTest::newRow("clue labels that are no number stand before the clue")
            << catWith({{"clues", QJsonObject{{n("Across"), arrayOf(QJsonArray{n("1а"), n("Мурлычет.")})},
                                              {n("Down"), arrayOf(QJsonArray{2, n("Жалит.")})}}}})
            << catCells() << n("По горизонтали:\r\n1а. Мурлычет.\r\n\r\nПо вертикали:\r\n2. Жалит.");
        // Labels from "puzzle" are neither lower-cased like the letters nor replaced by usual
        // numbers, and the clues keep their own 1 and 2.
        QTest::newRow("numbers as labels kept as they are")
            << catWith({{"puzzle", rows({{n("А"), n("Б"), 0}, {n("#"), 0, n("#")}, {QJsonValue(), 0, n("#")}})}})
            << catCells(n("А"), n("Б")) << CAT_CLUES;
        // Title, author and intro each start a line, and one blank line parts them from the lists.
        // The empty "notes" must add no line. The markup is resolved too: "&amp;" becomes "&", <i>
        // goes and <br> becomes a line end.
        QTest::newRow("title, author, intro and notes above the clues")
            << catWith({{"title", n("Кот &amp; оса")}, {"author", n("И. Петрова")}, {"intro", n("Для <i>второго</i><br>класса")},
                        {"notes", n("")}})
            << catCells() << n("Кот & оса\r\nИ. Петрова\r\nДля второго\r\nкласса\r\n\r\n") + CAT_CLUES;
        // `imports` passes "кот" as the name for every row, which is what this title equals.
        QTest::newRow("the title that is the file's name is not repeated")
            << catWith({{"title", n("кот")}}) << catCells() << CAT_CLUES;
        // A clue may be a bare string, an object or a pair, and a number may be a string. A bare
        // string gets no number before it. The part of "Across:По горизонтали" after the colon
        // does not hinder finding the list, and the empty "Diagonal" list leaves no heading.
        QTest::newRow("every form of clue, lists under labels")
            << catWith({{"clues", QJsonObject{{n("Across:По горизонтали"), QJsonArray{n("Без номера"), QJsonObject{{n("number"), 1}, {n("clue"), n("<b>Мурлычет</b>.")}}}},
                                              {n("Down"), arrayOf(QJsonArray{n("2"), n("Жалит<br>больно.")})},
                                              {n("Diagonal"), QJsonArray{}}}}})
            << catCells() << n("По горизонтали:\r\nБез номера\r\n1. Мурлычет.\r\n\r\nПо вертикали:\r\n2. Жалит\r\nбольно.");
        // Unused fields must neither fail the import nor leak into the clue text, whether they
        // stand at the top level or inside a clue, as "enumeration" and "cells" do.
        QTest::newRow("fields of published files that a grid has no place for")
            << catWith({{"origin", n("Другой редактор 2.1")}, {"copyright", n("© 2024")}, {"publisher", n("Школа")},
                        {"date", n("09/01/2024")}, {"difficulty", n("лёгкий")}, {"uniqueid", n("кот-1")},
                        {"showenumerations", true}, {"explanation", n("Разбор")},
                        {"saved", rows({{n("К"), n(""), n("")}, {n("#"), n(""), n("#")}, {QJsonValue(), n(""), n("#")}})},
                        {"styles", QJsonObject{{n("круг"), QJsonObject{{n("shapebg"), n("circle")}}}}},
                        {"clues", QJsonObject{{n("Across"), QJsonArray{QJsonObject{{n("number"), 1}, {n("clue"), n("Мурлычет.")},
                                                                                   {n("enumeration"), n("3")},
                                                                                   {n("cells"), arrayOf(QJsonArray{1, 1})}}}},
                                              {n("Down"), arrayOf(QJsonArray{2, n("Жалит.")})}}}})
            << catCells() << CAT_CLUES;
        // Without lists there are no headings either: the clue text is empty.
        QTest::newRow("no clues") << catWith({{"clues", none()}}) << catCells() << QString();
        // The clues stay Russian because this row does not replace them, yet the headings come out
        // in English. So the language of the clues does not decide the headings.
        CellTable english = gridOf({n("cat"), n(".p."), n(".e.")});
        english(0, CellTable::NUMBER) = n("1");
        english(1, CellTable::NUMBER) = n("2");
        QTest::newRow("an English crossword")
            << catWith({{"charset", n("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
                        {"solution", rows({QJsonArray{n("C"), n("A"), n("T")}, QJsonArray{n("#"), n("P"), n("#")},
                                           QJsonArray{QJsonValue(), n("E"), n("#")}})}})
            << english << n("Across:\r\n1. Мурлычет.\r\n\r\nDown:\r\n2. Жалит.");
        // The "clues" field of `cat()` is still in the file; adding its lists after this intro
        // would give every clue twice. The intro's own spacing is kept, with no blank line between
        // its lists.
        QTest::newRow("an intro that holds the clue lists is the whole clue text")
            << catWith({{"intro", n("Тема: животные<br><br>По горизонтали:<br>1. Мурлычет.<br>По вертикали:<br>2. Жалит.")}})
            << catCells() << n("Тема: животные\r\n\r\nПо горизонтали:\r\n1. Мурлычет.\r\nПо вертикали:\r\n2. Жалит.");
    }

    void imports()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(CellTable, cells);
        QFETCH(QString, clueText);
        const Result<Crossword> read = parseIpuz(bytes, n("кот.ipuz"), n("кот"));
        // error() is asked for only when the read failed, since a good result holds no error to
        // describe.
        QVERIFY2(read.ok(), read.ok() ? "" : qPrintable(read.error().message()));
        // Compares the whole 20 x 23 table, so a stray letter or number outside the 3 x 3 corner
        // fails too. Going cell by cell lets the failure name the index.
        for (int i = 0; i < CELL_COUNT; ++i)
            QVERIFY2(read.value().cells.cell(i) == cells.cell(i), qPrintable(n("cell %1").arg(i)));
        QCOMPARE(read.value().clueText, clueText);
    }

    // A crossword of the largest size, with one two-letter word in its last two cells, shows that
    // no row or column is lost at the edge.
    void theWholeGridIsTaken()
    {
        QJsonArray puzzle;
        QJsonArray solution;
        for (int row = 0; row < GRID_ROWS; ++row) {
            QJsonArray puzzleRow;
            QJsonArray solutionRow;
            for (int column = 0; column < GRID_COLUMNS; ++column) {
                puzzleRow.append(0);
                // Blocks are marked in the solution alone; "puzzle" has 0 everywhere. The importer
                // must therefore take the blocks from here to see that a word starts in the last
                // but one cell.
                solutionRow.append(row == GRID_ROWS - 1 && column >= GRID_COLUMNS - 2 ? QJsonValue(n("Я")) : QJsonValue(n("#")));
            }
            puzzle.append(puzzleRow);
            solution.append(solutionRow);
        }
        const QByteArray bytes = catWith({{"dimensions", QJsonObject{{n("width"), GRID_COLUMNS}, {n("height"), GRID_ROWS}}},
                                          {"puzzle", puzzle}, {"solution", solution}});
        const Result<Crossword> read = parseIpuz(bytes, n("край.ipuz"), n("край"));
        QVERIFY(read.ok());
        // Row 22 and column 18, counted from 0, give 22 * 20 + 18 = 458. This cell starts the word
        // and gets the usual number 1; the next one, 459, gets none.
        QCOMPARE(read.value().cells.cell(458), (Cell{n("я"), n("1")}));
        QCOMPARE(read.value().cells.cell(459), (Cell{n("я"), QString()}));
    }

    // `reason` is a part of the expected text, not the whole: `refusals` looks for it inside the
    // reason given. It can thus stop before details such as the parser's own message.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("malformed JSON") << catWith({}).chopped(1) << n("это не файл ipuz: текст JSON нарушен в строке 1 (");
        QTest::newRow("malformed JSON, its line counted in the wrapped file")
            << "\xEF\xBB\xBF\n\nipuz(\n" + catWith({}).replace(",\"puzzle\"", "\n\n,\"puzzle\":") + ")"
            << n("нарушен в строке 6");
        QTest::newRow("wrapping left open") << "ipuz(" + catWith({}) << n("текст JSON нарушен");
        QTest::newRow("not an object") << QByteArray("[1, 2]") << n("в нём нет объекта JSON");
        QTest::newRow("no version") << catWith({{"version", none()}}) << n("нет поля «version»");
        QTest::newRow("an unknown version") << catWith({{"version", n("http://ipuz.org/v3")}})
                                            << n("версия ipuz «http://ipuz.org/v3» не читается");
        QTest::newRow("not a crossword") << catWith({{"kind", QJsonArray{n("http://ipuz.org/sudoku#1")}}})
                                         << n("это не кроссворд");
        // The address is the right one, but it stands as a bare string where a list is required.
        QTest::newRow("kind of a wrong type") << catWith({{"kind", n("http://ipuz.org/crossword#1")}})
                                              << n("поле «kind» должно быть списком строк");
        QTest::newRow("no dimensions") << catWith({{"dimensions", none()}}) << n("нет поля «dimensions»");
        QTest::newRow("a width of a wrong type")
            << catWith({{"dimensions", QJsonObject{{n("width"), n("3")}, {n("height"), 3}}}})
            << n("поле «dimensions.width» должно быть целым числом больше нуля");
        // 7.7e13 is whole and above zero but does not fit a 32-bit int, so it has to be refused
        // before any conversion to one.
        QTest::newRow("a height beyond any integer")
            << catWith({{"dimensions", QJsonObject{{n("width"), 3}, {n("height"), 7.7e13}}}})
            << n("поле «dimensions.height» должно быть целым числом больше нуля");
        QTest::newRow("no height") << catWith({{"dimensions", QJsonObject{{n("width"), 3}}}}) << n("нет поля «dimensions.height»");
        // One column over the limit. The rows still have three cells, so the size must be checked
        // before the rows are compared with it.
        QTest::newRow("too wide") << catWith({{"dimensions", QJsonObject{{n("width"), 21}, {n("height"), 3}}}})
                                  << n("кроссворд 21 × 3 клеток не помещается в сетку 20 × 23");
        QTest::newRow("too tall") << catWith({{"dimensions", QJsonObject{{n("width"), 3}, {n("height"), 24}}}})
                                  << n("кроссворд 3 × 24 клеток не помещается");
        QTest::newRow("no puzzle") << catWith({{"puzzle", none()}}) << n("нет поля «puzzle»");
        QTest::newRow("no solution") << catWith({{"solution", none()}}) << n("нет поля «solution»");
        QTest::newRow("a row short")
            << catWith({{"solution", rows({{n("К"), n("О"), n("Т")}, {n("#"), n("С")}, {QJsonValue(), n("А"), n("#")}})}})
            << n("поле «solution» должно быть списком из 3 строк по 3 клеток");
        // Reasons count rows and columns from 1: the cell at [1][1] is named as row 2, column 2.
        QTest::newRow("a rebus")
            << catWith({{"solution", rows({{n("К"), n("О"), n("Т")}, {n("#"), n("СА"), n("#")}, {QJsonValue(), n("А"), n("#")}})}})
            << n("в поле «solution», строка 2, столбец 2 несколько букв «СА»");
        QTest::newRow("a solution of a wrong type")
            << catWith({{"solution", rows({{n("К"), n("О"), 7}, {n("#"), n("С"), n("#")}, {QJsonValue(), n("А"), n("#")}})}})
            << n("в поле «solution», строка 1, столбец 3 стоит не буква");
        QTest::newRow("a number of a wrong type")
            << catWith({{"puzzle", rows({{1, true, 0}, {n("#"), 0, n("#")}, {QJsonValue(), 0, n("#")}})}})
            << n("в поле «puzzle», строка 1, столбец 2 стоит не номер клетки");
        QTest::newRow("a number too long")
            << catWith({{"puzzle", rows({{100, 2, 0}, {n("#"), 0, n("#")}, {QJsonValue(), 0, n("#")}})}})
            << n("в поле «puzzle», строка 1, столбец 1 номер «100» длиннее двух знаков");
        QTest::newRow("a title of a wrong type") << catWith({{"title", 5}}) << n("поле «title» должно быть строкой");
        QTest::newRow("clues of a wrong type") << catWith({{"clues", QJsonArray{}}}) << n("поле «clues» должно быть объектом");
        // The first clue is valid and the second is the number 5. Clues are named by their JSON
        // index, counted from 0, unlike the rows and columns of cells.
        QTest::newRow("a clue of a wrong type")
            << catWith({{"clues", QJsonObject{{n("Down"), QJsonArray{QJsonArray{2, n("Жалит.")}, 5}}}}})
            << n("поле «clues.Down[1]» должно быть строкой, парой");
        QTest::newRow("a clue without its text")
            << catWith({{"clues", QJsonObject{{n("Across"), QJsonArray{QJsonObject{{n("number"), 1}}}}}}})
            << n("нет поля «clues.Across[0].clue»");
        // Each would take Qt's parser some 20 bytes: refused before parsing.
        QTest::newRow("more values than a crossword can need")
            << catWith({{"extra", QJsonArray::fromVariantList(QVariantList(300'000, 0))}})
            << n("значений JSON, а кроссворду 20 × 23 с его вопросами хватает");
    }

    // Every refusal must be a read error of kind NotIpuz whose message names the file, whatever
    // the cause. On a mismatch the full reason is printed.
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Result<Crossword> read = parseIpuz(bytes, n("кот.ipuz"), n("кот"));
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, FileError::Kind::NotIpuz);
        QCOMPARE(read.error().operation, FileError::Operation::Read);
        QVERIFY2(read.error().reason.contains(reason), qPrintable(read.error().reason));
        QVERIFY(read.error().message().contains(n("кот.ipuz")));
    }

    // A file that cannot be found keeps its own error kind and is not reported as NotIpuz.
    void aMissingFileIsAFileError()
    {
        const Result<Crossword> read = readIpuz(n("/нет/такого.ipuz"), n("такого"));
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, FileError::Kind::NotFound);
    }
};

// The tests need no application object or event loop. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(IpuzImportTest)
#include "tst_ipuzimport.moc"
