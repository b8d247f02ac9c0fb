// The solving rules as one table of cases (the files of solvingcases/), run here against
// the puzzle model; the web page's browser test runs the same table.

#include "puzzle.h"
#include "puzzleaccessibility.h"
#include "puzzlekeys.h"
#include "puzzlepicker.h"
#include "puzzleprogress.h"
#include "puzzletexts.h"

#include "gridfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace gridplay;
using crossword::CellIndex;
using crossword::cellAt;

namespace {

// Every file of the folder of cases, merged: the crosswords by name, which must be
// one across the folder, and the cases in file name order.
QJsonObject table()
{
    QJsonObject crosswords;
    QJsonArray cases;
    const QDir folder(QStringLiteral(SOLVING_CASES));
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    // A wrong path or an empty folder ends the run here, since a table without cases would have
    // nothing to fail on.
    if (names.isEmpty())
        qFatal("no cases in %s", SOLVING_CASES);
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QJsonParseError error;
        const QJsonObject part = QJsonDocument::fromJson(file.readAll(), &error).object();
        if (error.error != QJsonParseError::NoError)
            qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(error.errorString()));
        // Either key may be absent from a file. A missing value turns into an empty object or
        // array, so one file may hold crosswords only and another the cases that use them.
        const QJsonObject drawn = part[QLatin1String("crosswords")].toObject();
        for (auto each = drawn.begin(); each != drawn.end(); ++each) {
            // insert() would replace the earlier drawing without a word, and cases written for it
            // would then run on another grid.
            if (crosswords.contains(each.key()))
                qFatal("%s: the crossword %s is drawn twice", qPrintable(file.fileName()), qPrintable(each.key()));
            crosswords.insert(each.key(), each.value());
        }
        for (const QJsonValue each : part[QLatin1String("cases")].toArray())
            cases.append(each);
    }
    return {{QLatin1String("crosswords"), crosswords}, {QLatin1String("cases"), cases}};
}

// Positions in the table count from zero, while NumberAt is given them counted from one: the entry
// [0, 2, "1"] becomes {1, 3, "1"}. The rows and the clue text are handed on as they stand.
crossword::Crossword crosswordFrom(const QJsonObject &drawn)
{
    QStringList rows;
    for (const QJsonValue row : drawn[QLatin1String("rows")].toArray())
        rows << row.toString();
    QList<NumberAt> numbers;
    for (const QJsonValue at : drawn[QLatin1String("numbers")].toArray())
        numbers.append({at[0].toInt() + 1, at[1].toInt() + 1, at[2].toString()});
    return crosswordOf(rows, numbers, drawn[QLatin1String("clues")].toString());
}

// A position in the table is [row, column] from zero, passed on without the shift that
// crosswordFrom() makes for numbers. A missing element reads as 0.
CellIndex cellOf(const QJsonValue &at)
{
    return cellAt(at[0].toInt(), at[1].toInt());
}

// What a key press carries: the Qt key code, the modifiers and the text. The text is empty for
// keys that produce none, such as the arrows.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A key as the table names it, or none for text to type.
std::optional<Key> namedKey(const QString &name)
{
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab. Keys such as
    // Backspace and Enter carry a control character as their text, so code that looks at the text
    // has to cope with it here too.
    static const QHash<QString, Key> keys{
        {QStringLiteral("Tab"), {Qt::Key_Tab, {}, QStringLiteral("\t")}},
        {QStringLiteral("Shift+Tab"), {Qt::Key_Backtab, Qt::ShiftModifier, {}}},
        {QStringLiteral("Backspace"), {Qt::Key_Backspace, {}, QStringLiteral("\b")}},
        {QStringLiteral("Delete"), {Qt::Key_Delete, {}, QStringLiteral("\x7f")}},
        {QStringLiteral("Enter"), {Qt::Key_Return, {}, QStringLiteral("\r")}},
        {QStringLiteral("Space"), {Qt::Key_Space, {}, QStringLiteral(" ")}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, {}, QStringLiteral("\x1b")}},
        {QStringLiteral("ArrowLeft"), {Qt::Key_Left, {}, {}}},
        {QStringLiteral("ArrowRight"), {Qt::Key_Right, {}, {}}},
        {QStringLiteral("ArrowUp"), {Qt::Key_Up, {}, {}}},
        {QStringLiteral("ArrowDown"), {Qt::Key_Down, {}, {}}},
    };
    // The match is exact and heeds case: "tab" is not found, and pressKeys() would type it as the
    // three letters t, a, b.
    const auto found = keys.find(name);
    if (found == keys.end())
        return std::nullopt;
    return *found;
}

// The key where the window sends it: to the picker while it is open (its frame
// has the focus then), else to the grid.
void press(Puzzle &puzzle, const Key &key)
{
    // Asked anew for each key, so when one key of a list closes the picker, the keys after it go
    // to the grid.
    if (!puzzle.pickerOpen()) {
        pressGridKey(puzzle, key.key, key.modifiers, key.text);
        return;
    }
    // A key that stands for no picker button is dropped; it does not fall through to the grid
    // behind the picker.
    if (const std::optional<int> k = pickerButtonForKey(key.key, key.text, puzzle.alphabet()))
        puzzle.pickLetter(*k);
}

// The hints' keys belong to the window, wherever the focus is.
bool pressWindowKey(Puzzle &puzzle, const QString &name)
{
    // The result tells pressKeys() whether the key was used up. It has to be asked before the text
    // is typed, or "F3" would go in as an F and a 3.
    if (name == QLatin1String("F3"))
        puzzle.checkWord();
    else if (name == QLatin1String("F4"))
        puzzle.revealLetter();
    else
        return false;
    return true;
}

// Each item is tried as a window key, then as a named key, and is otherwise typed character by
// character. So ["Tab", "кот"] makes four presses: Tab, then к, о and т.
void pressKeys(Puzzle &puzzle, const QJsonArray &keys)
{
    for (const QJsonValue item : keys) {
        const QString name = item.toString();
        if (pressWindowKey(puzzle, name))
            continue;
        if (const std::optional<Key> key = namedKey(name)) {
            press(puzzle, *key);
            continue;
        }
        // The key code is that of the capital, as Qt numbers its letter keys, while the text keeps
        // the case typed: a gives code 65 (Qt::Key_A) with the text "a".
        for (const QChar c : name)
            press(puzzle, {c.toUpper().unicode(), {}, QString(c)});
    }
}

// Turns a caption into the button number that pickLetter() takes. The captions depend on the
// puzzle's alphabet, so the same caption may have another number, or none, in another puzzle.
int pickerButton(const Puzzle &puzzle, const QString &caption)
{
    if (caption == QLatin1String("blank"))
        return EMPTY_BUTTON;
    // Buttons count from 1. The empty button is passed over because the table reaches it by the
    // word "blank" alone.
    for (int k = 1; k <= PICKER_BUTTON_COUNT; ++k) {
        if (k != EMPTY_BUTTON && pickerButtonCaption(k, puzzle.alphabet()) == caption)
            return k;
    }
    qFatal("no picker button %s", qPrintable(caption));
}

// The cell's context menu: the right click puts the cursor there.
void menu(Puzzle &puzzle, CellIndex cell, const QString &entry)
{
    // Neither checkWord() nor revealLetter() is given a cell, so the cell reaches them only
    // through the cursor, which must be placed first.
    puzzle.placeCursor(cell);
    if (entry == QStringLiteral("Проверить слово"))
        puzzle.checkWord();
    else if (entry == QStringLiteral("Открыть букву"))
        puzzle.revealLetter();
    else
        qFatal("a menu entry the table does not know: %s", qPrintable(entry));
}

// Does one action per step. The first key found decides, so a step with both "click" and "keys"
// would only click. "reopen" is dealt with in steps() before this is called, and a step that names
// no action at all ends the run.
void apply(Puzzle &puzzle, const QJsonObject &step)
{
    if (step.contains(QLatin1String("click")))
        puzzle.showPicker(cellOf(step[QLatin1String("click")]));
    else if (step.contains(QLatin1String("keys")))
        pressKeys(puzzle, step[QLatin1String("keys")].toArray());
    else if (step.contains(QLatin1String("menu")))
        menu(puzzle, cellOf(step[QLatin1String("at")]), step[QLatin1String("menu")].toString());
    else if (step.contains(QLatin1String("pick")))
        puzzle.pickLetter(pickerButton(puzzle, step[QLatin1String("pick")].toString()));
    else if (step[QLatin1String("press")].toString() == QStringLiteral("закончить"))
        puzzle.checkAnswers();
    else if (step[QLatin1String("press")].toString() == QStringLiteral("назад"))
        puzzle.resumeEditing();
    else
        qFatal("a step the table does not know: %s", QJsonDocument(step).toJson(QJsonDocument::Compact).constData());
}

// The crossword opened again in a new window and «Продолжить» chosen: the
// progress as its file keeps it, resumed into a puzzle of its own; none when
// the file's bytes are not read back.
std::unique_ptr<Puzzle> reopened(const Puzzle &before, const crossword::Crossword &crossword)
{
    // The fingerprint is taken from the cells alone, and the same one goes to the writer and to
    // the reader.
    const QByteArray fingerprint = cellsFingerprint(crossword.cells);
    // The progress goes through its bytes instead of straight into resume(), so that whatever the
    // file format loses shows up in the expectations that follow.
    const std::optional<PuzzleProgress> kept = parseProgress(progressBytes(before.progress(), fingerprint), fingerprint);
    if (!kept)
        return nullptr;
    auto puzzle = std::make_unique<Puzzle>();
    // resume() is given only the progress, so the crossword must be loaded before it.
    puzzle->load(crossword);
    puzzle->resume(*kept);
    return puzzle;
}

// The puzzle drawn as the table draws entries.
QJsonArray entriesOf(const Puzzle &puzzle, qsizetype rows)
{
    QJsonArray drawn;
    for (int row = 0; row < rows; ++row) {
        // The row is drawn up to its last letter cell. With letter cells in columns 1 and 3 and К
        // entered in column 1, last is 3 and the line is ".К._". A row without letter cells keeps
        // -1 and gives an empty string, which is still appended so that the rows keep their
        // places.
        int last = -1;
        for (int column = 0; column < crossword::GRID_COLUMNS; ++column) {
            if (puzzle.isLetterCell(cellAt(row, column)))
                last = column;
        }
        QString line;
        for (int column = 0; column <= last; ++column) {
            const CellIndex i = cellAt(row, column);
            const QString entry = puzzle.entry(i);
            line += !puzzle.isLetterCell(i) ? QStringLiteral(".") : entry.isEmpty() ? QStringLiteral("_") : entry;
        }
        drawn.append(line);
    }
    return drawn;
}

QString stateName(PuzzleState state)
{
    switch (state) {
    case PuzzleState::Solving:
        return QStringLiteral("solving");
    case PuzzleState::Marked:
        return QStringLiteral("marked");
    case PuzzleState::Solved:
        return QStringLiteral("solved");
    }
    return {};
}

// Gives the long texts of the clue pane short names. Text that fits none of them is returned
// whole, so a failed case prints what the pane really shows.
QString paneName(const Puzzle &puzzle, const QString &clues)
{
    const QString &text = puzzle.cluePane().text;
    if (text == editingHint())
        return QStringLiteral("hint");
    if (text == praiseMessage())
        return QStringLiteral("praise");
    // The message is built from the puzzle's own error count, so the name "failure" also vouches
    // for the number shown in the pane.
    if (puzzle.state() == PuzzleState::Marked && text == failureMessage(puzzle.errorCount()))
        return QStringLiteral("failure");
    // Only the end of the pane's text is compared, which leaves room for something above the
    // clues.
    if (puzzle.cluePane().presentation == CLUES_PRESENTATION && text.endsWith(clues))
        return QStringLiteral("clues");
    return text;
}

QJsonArray logOf(const Puzzle &puzzle)
{
    QJsonArray log;
    for (const QString &line : puzzle.log()) {
        // A log line must hold two numbers around a hyphen: "12 - 3" becomes [12, 3]. Without a
        // hyphen there would be no numbers[1] to read.
        const QStringList numbers = line.split(QLatin1Char('-'));
        log.append(QJsonArray{numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt()});
    }
    return log;
}

QJsonArray yellowOf(const Puzzle &puzzle)
{
    QJsonArray yellow;
    // The cells come out in the order of their index. JSON arrays compare element by element, so
    // the table must list them in that order too.
    for (int i = 0; i < crossword::CELL_COUNT; ++i) {
        const auto cell = static_cast<CellIndex>(i);
        const CellColour colour = puzzle.colour(cell);
        // Both colours count as yellow for the table, which does not tell a checked word from
        // other yellow cells.
        if (puzzle.isLetterCell(cell) && (colour == CellColour::Yellow || colour == CellColour::WordChecked))
            yellow.append(QJsonArray{crossword::rowOf(cell), crossword::columnOf(cell)});
    }
    return yellow;
}

// What the table says of the puzzle, read back from it.
QJsonValue seen(const Puzzle &puzzle, const QString &field, const crossword::Crossword &crossword, qsizetype rows,
               const QString &wordSaid)
{
    // A negative cursor cell means that there is no cursor; the table writes that as null, here
    // and under "cursor".
    if (field == QLatin1String("says"))
        return puzzle.cursorCell() < 0 ? QJsonValue::Null : QJsonValue(spokenCell(puzzle, puzzle.cursorCell()));
    // Passed in because it arises when the cursor moves and cannot be read from the puzzle
    // afterwards.
    if (field == QLatin1String("word"))
        return wordSaid;
    if (field == QLatin1String("entries"))
        return entriesOf(puzzle, rows);
    if (field == QLatin1String("cursor")) {
        if (puzzle.cursorCell() < 0)
            return QJsonValue::Null;
        return QJsonArray{crossword::rowOf(puzzle.cursorCell()), crossword::columnOf(puzzle.cursorCell())};
    }
    if (field == QLatin1String("direction"))
        return puzzle.cursorDirection() == crossword::Direction::Across ? QStringLiteral("across") : QStringLiteral("down");
    if (field == QLatin1String("state"))
        return stateName(puzzle.state());
    if (field == QLatin1String("picker"))
        return puzzle.pickerOpen();
    if (field == QLatin1String("pane"))
        return paneName(puzzle, crossword.clueText);
    if (field == QLatin1String("log"))
        return logOf(puzzle);
    if (field == QLatin1String("yellow"))
        return yellowOf(puzzle);
    // The order is fixed: word checks first, then letters shown.
    if (field == QLatin1String("hints"))
        return QJsonArray{puzzle.progress().wordChecks, puzzle.progress().lettersShown};
    if (field == QLatin1String("note"))
        return puzzle.layoutNote();
    // A misspelt field gets this text as its value, so the comparison fails and names the field
    // instead of passing it over.
    return QStringLiteral("(a field the table does not know)");
}

// A QJsonDocument holds only an array or an object, so a bare value is wrapped in an array: 3
// prints as [3].
QByteArray compact(const QJsonValue &value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

} // namespace

class SolvingCasesTest : public QObject {
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QJsonObject>("crossword");
        QTest::addColumn<QJsonArray>("steps");
        const QJsonObject all = table();
        const QJsonObject crosswords = all[QLatin1String("crosswords")].toObject();
        for (const QJsonValue each : all[QLatin1String("cases")].toArray()) {
            const QJsonObject drawn = crosswords[each[QLatin1String("crossword")].toString()].toObject();
            // A case that names a crossword nobody drew gets an empty object; it fails here with
            // that name instead of running on an empty grid.
            QVERIFY2(!drawn.isEmpty(), qPrintable(each[QLatin1String("crossword")].toString()));
            // The case's name becomes the row's name, so a single case can be run by giving
            // steps:name on the command line.
            QTest::newRow(qPrintable(each[QLatin1String("name")].toString()))
                << drawn << each[QLatin1String("steps")].toArray();
        }
    }

    void steps()
    {
        QFETCH(QJsonObject, crossword);
        QFETCH(QJsonArray, steps);
        const crossword::Crossword solved = crosswordFrom(crossword);
        const qsizetype rows = crossword[QLatin1String("rows")].toArray().size();
        auto puzzle = std::make_unique<Puzzle>();
        // Asked each time the cursor moves, as the window asks; a window opened
        // again asks afresh.
        WordAnnouncer announcer;
        // Kept from step to step: after a step that does not move the cursor, "word" still gives
        // what was said last.
        QString wordSaid;
        // The connection belongs to one Puzzle object and goes when that object is destroyed, so
        // this must be called again after each reopening. The slot looks through the pointer when
        // the signal comes and so follows the puzzle held at that time.
        const auto listen = [&] {
            connect(puzzle.get(), &Puzzle::cursorChanged, this, [&] { wordSaid = announcer.follow(*puzzle); });
        };
        // Connected before load(), so that a cursor move made while loading is heard as well.
        listen();
        puzzle->load(solved);
        for (qsizetype n = 0; n < steps.size(); ++n) {
            const QJsonObject step = steps[n].toObject();
            if (step.contains(QLatin1String("reopen"))) {
                // The old puzzle lives until the new one is assigned, so reopened() can still read
                // its progress. A null result is caught on the next line, before anything uses the
                // pointer.
                puzzle = reopened(*puzzle, solved);
                QVERIFY2(puzzle, qPrintable(QStringLiteral("step %1: the kept progress was not read back").arg(n + 1)));
                announcer = WordAnnouncer();
                // load() and resume() ran inside reopened() with nobody listening, so the new
                // announcer is asked once by hand.
                wordSaid = announcer.follow(*puzzle);
                listen();
            } else {
                apply(*puzzle, step);
            }
            // A step without "expect" gives an empty object and is only carried out, not checked.
            const QJsonObject expected = step[QLatin1String("expect")].toObject();
            for (auto field = expected.begin(); field != expected.end(); ++field) {
                const QJsonValue actual = seen(*puzzle, field.key(), solved, rows, wordSaid);
                // Types count in the comparison: the number 1 is not the text "1". The last four
                // arguments are filled in by a single arg() call, so a percent sign inside the
                // printed step is not taken for a placeholder.
                QVERIFY2(actual == field.value(),
                         qPrintable(QStringLiteral("step %1 %2: %3 is %4, the table says %5")
                                        .arg(n + 1)
                                        .arg(QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact)),
                                             field.key(), QString::fromUtf8(compact(actual)),
                                             QString::fromUtf8(compact(field.value())))));
            }
        }
    }
};

// No GUI application is created, so the cases run without a display.
QTEST_GUILESS_MAIN(SolvingCasesTest)
#include "tst_solvingcases.moc"
