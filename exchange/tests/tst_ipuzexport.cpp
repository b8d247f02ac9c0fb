// The ipuz file written for the other crossword programs.

#include "ipuzexport.h"

#include "gridfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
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

bool isInteger(const QJsonValue &value)
{
    // A fraction such as 2.5 does not survive the conversion to an integer and so compares
    // unequal, while 12 does. JSON has one number type, so the type alone cannot tell.
    return value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger());
}

// A clue: "text", [number, "text"] or {"number": ..., "clue": "text", ...}.
bool isClue(const QJsonValue &clue)
{
    if (clue.isString())
        return true;
    if (clue.isArray()) {
        // The number may be an integer or a string, since a label like "1а" has to be written as
        // text.
        const QJsonArray pair = clue.toArray();
        return pair.size() == 2 && (isInteger(pair[0]) || pair[0].isString()) && pair[1].isString();
    }
    // The number is not looked at here; violations() checks it against the labels of the grid.
    return clue.isObject() && clue.toObject().value(QStringLiteral("clue")).isString();
}

QJsonValue clueNumber(const QJsonValue &clue)
{
    // Meant for clues that passed isClue() and are not bare strings, which carry no number.
    return clue.isArray() ? clue.toArray().at(0) : clue.toObject().value(QStringLiteral("number"));
}

// What an ipuz 2 crossword must be, field by field, as the format lays it down:
// the common fields, the grid of labelled cells and its solution of the same
// shape, and the clue lists keyed by direction. Each fault is one line.
QStringList violations(const QJsonObject &ipuz)
{
    // Faults are gathered so that one run shows several of them. The early returns stand where the
    // later checks would have nothing sound to work on, such as a grid without a usable size.
    QStringList faults;
    const auto fault = [&faults](const QString &text) { faults.append(text); };
    if (ipuz.value(QStringLiteral("version")) != QStringLiteral("http://ipuz.org/v2"))
        fault(QStringLiteral("version is not http://ipuz.org/v2"));
    const QJsonArray kinds = ipuz.value(QStringLiteral("kind")).toArray();
    if (!kinds.contains(QStringLiteral("http://ipuz.org/crossword#1")))
        fault(QStringLiteral("kind lacks http://ipuz.org/crossword#1"));
    for (const char *text : {"title", "intro", "author", "notes", "charset", "copyright"}) {
        // These fields are optional: an absent one is undefined and passes, but a present one must
        // be a string.
        const QJsonValue value = ipuz.value(QLatin1String(text));
        if (!value.isUndefined() && !value.isString())
            fault(QStringLiteral("%1 is not a string").arg(QLatin1String(text)));
    }
    const QJsonObject dimensions = ipuz.value(QStringLiteral("dimensions")).toObject();
    const QJsonValue width = dimensions.value(QStringLiteral("width"));
    const QJsonValue height = dimensions.value(QStringLiteral("height"));
    // The loops below run up to width and height, so nothing after this point makes sense without
    // them.
    if (!isInteger(width) || !isInteger(height) || width.toInt() < 1 || height.toInt() < 1)
        return faults << QStringLiteral("dimensions are not two positive integers");

    // A file that names no block marker uses "#".
    const QString block = ipuz.value(QStringLiteral("block")).toString(QStringLiteral("#"));
    const QJsonArray puzzle = ipuz.value(QStringLiteral("puzzle")).toArray();
    const QJsonArray solution = ipuz.value(QStringLiteral("solution")).toArray();
    // Both grids are indexed by the same row number below, so their row counts must agree with the
    // height first.
    if (puzzle.size() != height.toInt() || solution.size() != height.toInt())
        return faults << QStringLiteral("puzzle or solution has not `height` rows");
    QSet<QString> labels;
    for (int row = 0; row < height.toInt(); ++row) {
        const QJsonArray puzzleRow = puzzle[row].toArray();
        const QJsonArray solutionRow = solution[row].toArray();
        if (puzzleRow.size() != width.toInt() || solutionRow.size() != width.toInt()) {
            // A row of the wrong length is skipped, as its cells cannot be paired; the other rows
            // are still checked. Rows are counted from 0 in these texts.
            fault(QStringLiteral("row %1 has not `width` cells").arg(row));
            continue;
        }
        for (int column = 0; column < width.toInt(); ++column) {
            // A styled cell is an object with its label under "cell"; it is unwrapped so that the
            // checks below see a plain value.
            QJsonValue cell = puzzleRow[column];
            if (cell.isObject())
                cell = cell.toObject().value(QStringLiteral("cell"));
            const QJsonValue answer = solutionRow[column];
            const QString at = QStringLiteral("[%1][%2]").arg(row).arg(column);
            if (!cell.isNull() && !isInteger(cell) && !cell.isString())
                fault(QStringLiteral("puzzle%1 is no labelled cell").arg(at));
            if (!answer.isNull() && !answer.isString())
                fault(QStringLiteral("solution%1 is no crossword value").arg(at));
            // A null must face a null and a block must face a block. A label or 0 facing a letter
            // passes, because both comparisons are then false on either side.
            if (cell.isNull() != answer.isNull() || (cell == block) != (answer == block))
                fault(QStringLiteral("puzzle%1 and solution%1 disagree about the cell").arg(at));
            // Labels are kept as strings so that an integer cell 12 and a clue numbered "12" meet.
            // The 0 of an unnumbered cell is no label, nor is a block.
            if ((isInteger(cell) && cell.toInt() != 0) || (cell.isString() && cell != block))
                labels.insert(cell.toVariant().toString());
        }
    }
    const QJsonValue clues = ipuz.value(QStringLiteral("clues"));
    if (!clues.isUndefined() && !clues.isObject())
        return faults << QStringLiteral("clues is not an object");
    // A direction may carry a heading of its own after a colon, as in "Across:По горизонтали".
    static const QRegularExpression direction(
        QStringLiteral("^(Across|Down|Diagonal|Diagonal Up|Diagonal Down Left|Diagonal Up Left|Zones|Clues)(:.*)?$"));
    const QJsonObject lists = clues.toObject();
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        if (!direction.match(it.key()).hasMatch())
            fault(QStringLiteral("clues has the unknown direction %1").arg(it.key()));
        for (const QJsonValue &clue : it.value().toArray()) {
            // The order matters: clueNumber() is asked only of a well-formed clue, and a bare
            // string is let through because it has no number to find in the grid.
            if (!isClue(clue))
                fault(QStringLiteral("a clue of %1 is malformed").arg(it.key()));
            else if (!clue.isString() && !labels.contains(clueNumber(clue).toVariant().toString()))
                fault(QStringLiteral("clue %1 of %2 labels no cell").arg(clueNumber(clue).toVariant().toString(), it.key()));
        }
    }
    return faults;
}

Crossword sample()
{
    // "кот" runs across and "оса" down through its "о", which is why the two words need the
    // numbers 1 and 2. The clue text ends in CR LF, which the export is expected to leave out.
    return crosswordOf({QStringLiteral("кот"), QStringLiteral(".с."), QStringLiteral(".а.")},
                       {{1, 1, QStringLiteral("1")}, {1, 2, QStringLiteral("2")}},
                       QStringLiteral("По горизонтали:\r\n1. Мурлычет.\r\n\r\nПо вертикали:\r\n2. Жалит.\r\n"));
}

QJsonObject parsed(const QByteArray &bytes)
{
    // Broken JSON comes back as an empty object, so a test fails on the fields it misses rather
    // than on a parser error.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

QJsonValue cellAt(const QJsonObject &ipuz, const char *grid, int index)
{
    // `index` counts cells of the 20 x 23 grid row by row. A position outside the array gives an
    // undefined value, which differs from the null of an empty cell.
    return ipuz.value(QLatin1String(grid)).toArray().at(rowOf(index)).toArray().at(columnOf(index));
}

} // namespace

class IpuzExportTest : public QObject {
    Q_OBJECT

private slots:
    // The object is read back from the written bytes, so the check covers the serialised form too.
    // The sample fills a 3 x 3 corner, yet the dimensions stay those of the full grid.
    void exportedFileIsAnIpuzCrossword()
    {
        const QJsonObject ipuz = parsed(ipuzBytes(sample(), QStringLiteral("Кот и оса")));
        QCOMPARE(violations(ipuz), QStringList{});
        QCOMPARE(ipuz.value(QStringLiteral("dimensions")).toObject(),
                 (QJsonObject{{QStringLiteral("width"), 20}, {QStringLiteral("height"), 23}}));
        QCOMPARE(ipuz.value(QStringLiteral("title")).toString(), QStringLiteral("Кот и оса"));
        QCOMPARE(ipuz.value(QStringLiteral("clues")).toObject(),
                 (QJsonObject{{QStringLiteral("Across"), arrayOf(QJsonArray{1, QStringLiteral("Мурлычет.")})},
                              {QStringLiteral("Down"), arrayOf(QJsonArray{2, QStringLiteral("Жалит.")})}}));
        // The whole clue text went into the lists, so there is nothing left for an intro.
        QVERIFY(!ipuz.contains(QStringLiteral("intro")));
    }

    // The alphabet follows the letters of the grid, although the clue text is Russian in both
    // rows. The Russian one is expected without "ё".
    void charsetIsTheCrosswordsAlphabet_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("charset");
        QTest::newRow("Russian") << QStringList{QStringLiteral("кот")} << QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");
        QTest::newRow("English") << QStringList{QStringLiteral("cat")} << QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    }
    void charsetIsTheCrosswordsAlphabet()
    {
        QFETCH(QStringList, rows);
        const Crossword crossword = crosswordOf(rows, {{1, 1, QStringLiteral("1")}}, QStringLiteral("1. Зверь"));
        QTEST(parsed(ipuzBytes(crossword, QStringLiteral("Зверь"))).value(QStringLiteral("charset")).toString(), "charset");
    }

    // The validator above must catch what it is there for.
    void violationsAreFound_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("fault");
        QTest::newRow("version") << QStringLiteral("version") << QJsonValue(QStringLiteral("http://ipuz.org/v1"))
                                 << QStringLiteral("version is not http://ipuz.org/v2");
        QTest::newRow("kind") << QStringLiteral("kind") << QJsonValue(QJsonArray{QStringLiteral("http://ipuz.org/sudoku#1")})
                              << QStringLiteral("kind lacks http://ipuz.org/crossword#1");
        QTest::newRow("clue list") << QStringLiteral("clues")
                                   << QJsonValue(QJsonObject{{QStringLiteral("Across"), arrayOf(QJsonArray{7, QStringLiteral("?")})}})
                                   << QStringLiteral("clue 7 of Across labels no cell");
        QTest::newRow("title") << QStringLiteral("title") << QJsonValue(3) << QStringLiteral("title is not a string");
    }

    // A valid object is spoiled in one field, and the result must be exactly that fault: a missed
    // fault and a needless second one both fail. In the "clue list" row, 7 matches neither label
    // of the sample, 1 nor 2.
    void violationsAreFound()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QFETCH(QString, fault);
        QJsonObject ipuz = ipuzObject(sample(), QStringLiteral("Кот"));
        ipuz.insert(field, value);
        QCOMPARE(violations(ipuz), QStringList{fault});
    }

    // A letter without a number shows as 0, and a cell without a letter as null in both grids.
    void cells_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QJsonValue>("puzzle");
        QTest::addColumn<QJsonValue>("solution");
        QTest::newRow("a numbered letter") << QStringLiteral("к") << QStringLiteral("12") << QJsonValue(12) << QJsonValue(QStringLiteral("к"));
        QTest::newRow("a letter without a number") << QStringLiteral("о") << QString() << QJsonValue(0) << QJsonValue(QStringLiteral("о"));
        QTest::newRow("a number of blanks shows nothing") << QStringLiteral("о") << QStringLiteral("  ") << QJsonValue(0) << QJsonValue(QStringLiteral("о"));
        // "1а" cannot be a JSON number, so the label stays a string.
        QTest::newRow("a number that is not an integer") << QStringLiteral("т") << QStringLiteral("1а") << QJsonValue(QStringLiteral("1а")) << QJsonValue(QStringLiteral("т"));
        // As an integer this would become 7 and lose its zero.
        QTest::newRow("a leading zero kept") << QStringLiteral("т") << QStringLiteral("07") << QJsonValue(QStringLiteral("07")) << QJsonValue(QStringLiteral("т"));
        // The number is dropped with the cell: a label facing a null solution would make the two
        // grids disagree.
        QTest::newRow("no letter, a number") << QString() << QStringLiteral("3") << QJsonValue() << QJsonValue();
        QTest::newRow("a Latin letter as it is") << QStringLiteral("Q") << QString() << QJsonValue(0) << QJsonValue(QStringLiteral("Q"));
    }

    // Cell 459 is 22 × 20 + 19, the last of the grid, so these rows also check that the export
    // reaches the far corner.
    void cells()
    {
        QFETCH(QString, letter);
        QFETCH(QString, number);
        QFETCH(QJsonValue, puzzle);
        QFETCH(QJsonValue, solution);
        Crossword crossword;
        crossword.cells(459, CellTable::LETTER) = letter;
        crossword.cells(459, CellTable::NUMBER) = number;
        const QJsonObject ipuz = parsed(ipuzBytes(crossword, QStringLiteral("Т")));
        QCOMPARE(cellAt(ipuz, "puzzle", 459), puzzle);
        QCOMPARE(cellAt(ipuz, "solution", 459), solution);
        // Cell 0 was left empty, so it must be null and not 0.
        QCOMPARE(cellAt(ipuz, "puzzle", 0), QJsonValue());
    }

    // `above` is put in front of the sample's clue text. What becomes of it depends on whether the
    // lists can still be split off cleanly.
    void clueText_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("intro");
        QTest::addColumn<int>("acrossClues");
        const QString lists = sample().clueText;
        QTest::newRow("lists alone") << QString() << QString() << 1;
        // The markup characters are escaped, the inner line end becomes "<br/>", and the blank
        // line before the lists is not carried over.
        QTest::newRow("a theme above the lists goes into the intro")
            << QStringLiteral("Тема: <звери> & насекомые\r\nВторая строка\r\n\r\n")
            << QStringLiteral("Тема: &lt;звери&gt; &amp; насекомые<br/>Вторая строка") << 1;
        // No blank line parts the theme from the heading here. The text then goes into the intro
        // whole and the Across list is empty, so that no clue is given twice.
        QTest::newRow("lists of another shape: the whole text into the intro, once")
            << QStringLiteral("Тема\r\n")
            << QStringLiteral("Тема<br/>По горизонтали:<br/>1. Мурлычет.<br/><br/>По вертикали:<br/>2. Жалит.") << 0;
    }

    // The object must stay a valid ipuz crossword in both outcomes, even when it has no clues in
    // its lists. An absent intro reads as an empty string, which suits the first row.
    void clueText()
    {
        QFETCH(QString, above);
        QFETCH(QString, intro);
        QFETCH(int, acrossClues);
        Crossword crossword = sample();
        crossword.clueText = above + crossword.clueText;
        const QJsonObject ipuz = parsed(ipuzBytes(crossword, QStringLiteral("Т")));
        QCOMPARE(violations(ipuz), QStringList{});
        QCOMPARE(ipuz.value(QStringLiteral("intro")).toString(), intro);
        QCOMPARE(ipuz.value(QStringLiteral("clues")).toObject().value(QStringLiteral("Across")).toArray().size(), acrossClues);
    }

    // Numbered lines without headings cannot be assigned to a direction. They are kept as text,
    // and the Across list may be empty or absent: toArray() gives an empty array for both.
    void cluesWithoutListsGoWholeIntoTheIntro()
    {
        Crossword crossword = sample();
        crossword.clueText = QStringLiteral("1. Мурлычет.\r\n2. Жалит.\r\n");
        const QJsonObject ipuz = parsed(ipuzBytes(crossword, QStringLiteral("Т")));
        QCOMPARE(ipuz.value(QStringLiteral("intro")).toString(), QStringLiteral("1. Мурлычет.<br/>2. Жалит."));
        QCOMPARE(ipuz.value(QStringLiteral("clues")).toObject().value(QStringLiteral("Across")).toArray(), QJsonArray{});
    }

    void writtenAtomicallyAsUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("кот.ipuz"));
        QCOMPARE(writeIpuz(path, sample(), QStringLiteral("Кот")), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, ipuzBytes(sample(), QStringLiteral("Кот")));
        QVERIFY(bytes.contains(QStringLiteral("Мурлычет").toUtf8()));
        // The folder "нет" does not exist in the new temporary directory, so the file cannot be
        // created and the error must name the write.
        const auto error = writeIpuz(dir.filePath(QStringLiteral("нет/кот.ipuz")), sample(), QStringLiteral("Кот"));
        QVERIFY(error.has_value());
        QCOMPARE(error->operation, FileError::Operation::Write);
    }
};

QTEST_APPLESS_MAIN(IpuzExportTest)
#include "tst_ipuzexport.moc"
