/*
 * Puts an EditorModel through typing, previews, saves, opens and undo without any widget, and
 * checks the cells, the modified state and the files that result. The longer histories are written
 * as lists of steps in the data rows, and run() replays them on a fresh model inside a temporary
 * folder. The remaining tests call the model directly. Calls that touch a file give back an error
 * or nothing, so a negated result means success.
 */
#include "editormodel.h"
#include "numbering.h"

#include "crossword/crosswordfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace gridmake;
using crossword::FileError;

namespace {

// One thing the user does to the editor.
struct Step {
    // The kind decides which of the other members run() reads. A letter or number uses both cell
    // and text, a clue, Open or SaveAs only the text, and the rest neither.
    enum Kind { Letter, Number, Clue, Save, Preview, Undo, Redo, Open, New, SaveAs, Renumber } kind;
    // The default initialisers let a row write {Step::Undo} alone. Steps that need a text but no
    // cell put 0 here as a filler.
    int cell = 0;
    // Holds the letter, number or clue to enter, or for Open and SaveAs a bare file name.
    QString text = {};
};
using Steps = QList<Step>;

// The path is the target of Save, and its folder is where Open and SaveAs look for their names. A
// failed QVERIFY marks the test as failed but returns only from this helper, so the caller still
// goes on to its own checks.
void run(EditorModel &model, const Steps &steps, const QString &path)
{
    for (const Step &step : steps) {
        const auto cell = static_cast<crossword::CellIndex>(step.cell);
        switch (step.kind) {
        case Step::Letter: model.setLetter(cell, step.text); break;
        case Step::Number: model.setNumber(cell, step.text); break;
        case Step::Clue: model.setClueText(step.text); break;
        case Step::Save: QVERIFY(!model.save(path)); break;
        case Step::Preview: model.preview(); break;
        case Step::Undo: model.undo(); break;
        case Step::Redo: model.redo(); break;
        case Step::Open: QVERIFY(!model.open(QFileInfo(path).dir().filePath(step.text))); break;
        case Step::New: model.clear(); break;
        case Step::SaveAs: QVERIFY(!model.saveAs(QFileInfo(path).dir().filePath(step.text))); break;
        // The numbered grid is put back as one whole content, so a single undo takes back the
        // whole numbering.
        case Step::Renumber: model.setContent(numbered(model.content())); break;
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class EditorModelTest : public QObject {
    Q_OBJECT

private slots:
    void previewHidesEmptyOrOneBlankLetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one blank") << QStringLiteral(" ") << true;
        // The rule is exact: a cell is hidden when its letter is empty or one ordinary space. Two
        // spaces, a tab or a no-break space look just as empty but keep the cell visible.
        QTest::newRow("two blanks are not one") << QStringLiteral("  ") << false;
        QTest::newRow("no-break space is not a blank") << QStringLiteral("\u00A0") << false;
        QTest::newRow("tab is not a blank") << QStringLiteral("\t") << false;
        QTest::newRow("lower-case letter") << QStringLiteral("а") << false;
        QTest::newRow("comma") << QStringLiteral(",") << false;
    }

    void previewHidesEmptyOrOneBlankLetter()
    {
        QFETCH(QString, letter);
        QFETCH(bool, hidden);
        EditorModel model;
        model.setLetter(7, letter);
        // The number is there to show that it has no say: in the rows with an empty or blank
        // letter, the cell is hidden although it holds "12".
        model.setNumber(7, QStringLiteral("12"));
        model.preview();
        QCOMPARE(model.isHidden(7), hidden);
    }

    void previewOnlyHidesAndShowAllShowsEverything()
    {
        EditorModel model;
        model.setLetter(0, QStringLiteral("а"));
        model.preview();
        QVERIFY(!model.isHidden(0));
        QVERIFY(model.isHidden(1));

        // Letters changed during a preview change nothing until the next press.
        model.setLetter(0, QString());
        model.setLetter(1, QStringLiteral("б"));
        QVERIFY(!model.isHidden(0));
        QVERIFY(model.isHidden(1));
        // The second press hides cell 0, now empty, but does not bring back cell 1, which has a
        // letter by now. A preview only adds to the hidden cells; showAll is what clears them.
        model.preview();
        QVERIFY(model.isHidden(0));
        QVERIFY(model.isHidden(1));

        model.showAll();
        for (crossword::CellIndex i = 0; i < crossword::CELL_COUNT; ++i)
            QVERIFY2(!model.isHidden(i), qPrintable(QString::number(i)));
    }

    void cellOutsideTheGridIsRefused()
    {
        EditorModel model;
        // Cells run from 0 to 459, so 460 is the first index past the end. Both ends of the range
        // and both writing and reading are covered.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.setLetter(460, QStringLiteral("а")));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.setNumber(-1, QStringLiteral("1")));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.isHidden(460));
    }

    void lineBreaksBecomeCrLf_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("clue");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one line") << QStringLiteral("1. Река") << QStringLiteral("1. Река");
        QTest::newRow("typed break") << QStringLiteral("1\n2") << QStringLiteral("1\r\n2");
        // The pair has to be taken as one break. Replacing each CR and each LF separately would
        // turn "1\r\n2" into two breaks and add an empty line.
        QTest::newRow("pasted CR LF stays one break") << QStringLiteral("1\r\n2") << QStringLiteral("1\r\n2");
        QTest::newRow("lone CR") << QStringLiteral("1\r2") << QStringLiteral("1\r\n2");
        // U+2029, and U+2028 in the next row, are Unicode's own separators; they too must come out
        // as CR LF.
        QTest::newRow("paragraph separator") << QStringLiteral("1\u20292") << QStringLiteral("1\r\n2");
        QTest::newRow("line separator") << QStringLiteral("1\u20282") << QStringLiteral("1\r\n2");
        // Three breaks go in and three come out: leading and trailing ones are neither trimmed nor
        // merged.
        QTest::newRow("empty lines kept") << QStringLiteral("\n\n1\n") << QStringLiteral("\r\n\r\n1\r\n");
    }

    void lineBreaksBecomeCrLf()
    {
        QFETCH(QString, pane);
        QFETCH(QString, clue);
        EditorModel model;
        model.setClueText(pane);
        QCOMPARE(model.crossword().clueText, clue);
    }

    void crosswordHasBlankOnlyBoxesEmptied_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("savedLetter");
        QTest::addColumn<QString>("savedNumber");
        QTest::newRow("one blank in both") << QStringLiteral(" ") << QStringLiteral(" ") << QString() << QString();
        QTest::newRow("two blanks in the number") << QString() << QStringLiteral("  ") << QString() << QString();
        // Only a box made up entirely of blanks is emptied. Otherwise the text is kept as typed,
        // so " 5" is not trimmed.
        QTest::newRow("blank beside a digit stays") << QStringLiteral("а") << QStringLiteral(" 5")
                                                    << QStringLiteral("а") << QStringLiteral(" 5");
        QTest::newRow("leading zero stays") << QStringLiteral("Я") << QStringLiteral("05")
                                            << QStringLiteral("Я") << QStringLiteral("05");
    }

    void crosswordHasBlankOnlyBoxesEmptied()
    {
        QFETCH(QString, letter);
        QFETCH(QString, number);
        EditorModel model;
        model.setLetter(459, letter);
        model.setNumber(459, number);
        // The crossword is a cleaned result, while the boxes of the model keep what was typed, as
        // the last two comparisons show. Cell 459 is the last one of the grid.
        const crossword::Crossword saved = model.crossword();
        QTEST(saved.cells(459, crossword::CellTable::LETTER), "savedLetter");
        QTEST(saved.cells(459, crossword::CellTable::NUMBER), "savedNumber");
        // Only a save cleans the boxes themselves.
        QCOMPARE(model.letter(459), letter);
        QCOMPARE(model.number(459), number);
    }

    void saveCleansTheBoxesOnlyWhenItSucceeds()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("crossword"));
        // A folder with the target's name makes the save fail in a predictable way, without
        // relying on file permissions.
        QVERIFY(QDir().mkdir(folder));
        EditorModel model;
        model.setLetter(3, QStringLiteral(" "));
        model.setNumber(3, QStringLiteral("  "));
        model.setLetter(4, QStringLiteral("а"));

        const auto error = model.save(folder);
        QVERIFY(error);
        QCOMPARE(error->kind, FileError::Kind::IsDirectory);
        // The failed save must leave the typed blanks and the modified state alone. Cleaning
        // before the write has succeeded would change the grid although nothing was stored.
        QCOMPARE(model.letter(3), QStringLiteral(" "));
        QCOMPARE(model.number(3), QStringLiteral("  "));
        QVERIFY(model.isModified());

        // The same model is now saved to a free name. Both blank boxes are emptied, and the letter
        // in cell 4 stays.
        QVERIFY(!model.save(dir.filePath(QStringLiteral("file"))));
        QCOMPARE(model.letter(3), QString());
        QCOMPARE(model.number(3), QString());
        QCOMPARE(model.letter(4), QStringLiteral("а"));
    }

    void modifiedMeansASaveWouldWriteSomethingNew_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("modified");
        const QString a = QStringLiteral("а");
        QTest::newRow("nothing typed") << Steps{} << false;
        QTest::newRow("a letter") << Steps{{Step::Letter, 0, a}} << true;
        QTest::newRow("a number") << Steps{{Step::Number, 459, QStringLiteral("1")}} << true;
        QTest::newRow("a clue line break") << Steps{{Step::Clue, 0, QStringLiteral("\n")}} << true;
        // Modified is a comparison with the last stored state, not a flag set by typing, so going
        // back to the starting text counts as unmodified.
        QTest::newRow("a letter typed and erased") << Steps{{Step::Letter, 0, a}, {Step::Letter, 0, QString()}} << false;
        // The comparison is made on the cleaned content: these blanks would be saved as empty
        // boxes, which is what an untouched grid has.
        QTest::newRow("only blanks, which a save empties")
            << Steps{{Step::Letter, 0, QStringLiteral(" ")}, {Step::Number, 0, QStringLiteral("  ")}} << false;
        QTest::newRow("a preview alone") << Steps{{Step::Preview}} << false;
        QTest::newRow("saved") << Steps{{Step::Letter, 0, a}, {Step::Save}} << false;
        QTest::newRow("changed after the save")
            << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Number, 0, QStringLiteral("1")}} << true;
        // After a save the reference is the saved "а", so an empty box is now a change, whereas in
        // the earlier row without a save it was not.
        QTest::newRow("erased after the save") << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Letter, 0, QString()}}
                                               << true;
        QTest::newRow("changed and changed back after the save")
            << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Letter, 0, QStringLiteral("б")}, {Step::Letter, 0, a}}
            << false;
    }

    // The file "saved" in the folder holds «о» in cell 0 when a row starts.
    void undoAndRedo_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("cells"); // the letters of cells 0 and 1, "." empty
        QTest::addColumn<QString>("openFile");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("canRedo");
        const QString a = QStringLiteral("а");
        const QString b = QStringLiteral("б");
        QTest::newRow("nothing to undo") << Steps{{Step::Undo}} << ".." << "" << false << false;
        QTest::newRow("a letter undone") << Steps{{Step::Letter, 0, a}, {Step::Undo}} << ".." << "" << false << true;
        QTest::newRow("and redone") << Steps{{Step::Letter, 0, a}, {Step::Undo}, {Step::Redo}} << "а." << "" << true << false;
        QTest::newRow("each box its own step")
            << Steps{{Step::Letter, 0, a}, {Step::Letter, 1, b}, {Step::Undo}} << "а." << "" << true << true;
        // Edits in a row to the same box merge into one step, so one undo goes from "б" straight
        // to empty and skips "а".
        QTest::newRow("typing into one box again is one step")
            << Steps{{Step::Letter, 0, a}, {Step::Letter, 0, b}, {Step::Undo}} << ".." << "" << false << true;
        // Typing in cell 1 after the undo discards the undone "а". The final redo has nothing to
        // do, which leaves ".б" and no further redo.
        QTest::newRow("a new change drops the redo")
            << Steps{{Step::Letter, 0, a}, {Step::Undo}, {Step::Letter, 1, b}, {Step::Redo}} << ".б" << "" << true << false;
        // The undo passes over the save and takes back the letter. The grid is then empty while
        // the file holds "а", so it counts as modified.
        QTest::newRow("a save is no step")
            << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Undo}} << ".." << "" << true << true;
        QTest::newRow("undo back to what was saved is unmodified")
            << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Letter, 1, b}, {Step::Undo}} << "а." << "" << false << true;
        QTest::newRow("an open") << Steps{{Step::Letter, 1, b}, {Step::Open, 0, QStringLiteral("saved")}} << "о." << "saved" << false << false;
        // Undoing an open restores the old letters together with the old path, here none. The "б"
        // was never saved, so the model is modified again.
        QTest::newRow("an open undone goes back to no file")
            << Steps{{Step::Letter, 1, b}, {Step::Open, 0, QStringLiteral("saved")}, {Step::Undo}} << ".б" << "" << true << true;
        QTest::newRow("a new grid undone goes back to the file")
            << Steps{{Step::Open, 0, QStringLiteral("saved")}, {Step::New}, {Step::Undo}} << "о." << "saved" << false << true;
        // After the open and the letter the grid is "об", and that is what goes into "copy". The
        // undo gives "о.", which differs from "copy" and is therefore modified, but the path stays
        // "copy" and does not fall back to "saved".
        QTest::newRow("saved under a new name, then undone, stays that file")
            << Steps{{Step::Open, 0, QStringLiteral("saved")}, {Step::Letter, 1, b}, {Step::SaveAs, 0, QStringLiteral("copy")},
                     {Step::Undo}}
            << "о." << "copy" << true << true;
        // Renumbering leaves the letters alone, so they read "аб" before and after the undo. That
        // a redo is available shows that a step was taken back.
        QTest::newRow("numbering undone")
            << Steps{{Step::Letter, 0, a}, {Step::Letter, 1, b}, {Step::Renumber}, {Step::Undo}} << "аб" << "" << true << true;
    }
    void undoAndRedo()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, cells);
        QFETCH(QString, openFile);
        QTemporaryDir dir;
        crossword::Crossword saved;
        saved.cells(0, crossword::CellTable::LETTER) = QStringLiteral("о");
        // The file must exist before the steps run, because the Open steps load it by name from
        // this folder.
        QVERIFY(!crossword::writeCrossword(dir.filePath(QStringLiteral("saved")), saved));
        EditorModel model;
        run(model, steps, dir.filePath(QStringLiteral("crossword")));
        QString shown;
        for (crossword::CellIndex i : {0, 1})
            shown += model.letter(i).isEmpty() ? QStringLiteral(".") : model.letter(i);
        QCOMPARE(shown, cells);
        // The file name of an empty path is empty too, so a row with "" here expects that no file
        // is open.
        QCOMPARE(QFileInfo(model.openPath()).fileName(), openFile);
        QTEST(model.isModified(), "modified");
        QTEST(model.canRedo(), "canRedo");
    }

    void samplesSaveBackToTheirOwnBytes_data()
    {
        QTest::addColumn<QString>("path");
        const QDir samples(QStringLiteral(EXAMPLES_FOLDER "/Crs"));
        for (const QString &name : samples.entryList(QDir::Files))
            QTest::newRow(name.toUtf8().constData()) << samples.filePath(name);
        // With no samples there would be no rows and nothing would be compared, so an empty folder
        // has to count as a failure.
        QVERIFY(!samples.isEmpty());
    }
    void samplesSaveBackToTheirOwnBytes()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        EditorModel model;
        QVERIFY(!model.open(path));
        // Loading must not alter the content in a way a save would write out, or a file that was
        // merely opened would ask to be saved.
        QVERIFY(!model.isModified());
        const QString copy = dir.filePath(QStringLiteral("copy"));
        QVERIFY(!model.save(copy));
        QFile original(path), saved(copy);
        QVERIFY(original.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, so encoding, line breaks and odd spacing in a sample
        // must all survive a load and a save.
        QCOMPARE(saved.readAll(), original.readAll());
    }

    void openingAFileThatCannotBeReadChangesNothing()
    {
        QTemporaryDir dir;
        EditorModel model;
        model.setLetter(0, QStringLiteral("а"));
        const auto error = model.open(dir.filePath(QStringLiteral("missing")));
        QVERIFY(error);
        // The message has to name the file that could not be read.
        QVERIFY(error->message().contains(QStringLiteral("missing")));
        // The failed open leaves the typed letter, the absent path and the modified state as they
        // were, so unsaved work is not lost.
        QCOMPARE(model.letter(0), QStringLiteral("а"));
        QCOMPARE(model.openPath(), QString());
        QVERIFY(model.isModified());
    }

    // Another program's file is read, never written over: no file is open, and
    // the grid is unsaved until it is saved somewhere.
    void ipuzFileIsImportedUnsaved()
    {
        QTemporaryDir dir;
        // The extension is in capitals, which must not keep the file from being imported.
        const QString path = dir.filePath(QStringLiteral("кот.IPUZ"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A grid of three cells in one row: the 1 in "puzzle" numbers the first cell, each 0
        // leaves a cell without a number, and "solution" gives the letters.
        file.write("{\"version\": \"http://ipuz.org/v2\", \"kind\": [\"http://ipuz.org/crossword#1\"],"
                   " \"dimensions\": {\"width\": 3, \"height\": 1}, \"puzzle\": [[1, 0, 0]],"
                   " \"solution\": [[\"К\", \"О\", \"Т\"]], \"clues\": {\"Across\": [[1, \"Мурлычет.\"]]}}");
        file.close();
        EditorModel model;
        QVERIFY(!model.open(path));
        // The file has a capital "О" in its second cell; the import turns it into the small
        // letter.
        QCOMPARE(model.letter(1), QStringLiteral("о"));
        QCOMPARE(model.number(0), QStringLiteral("1"));
        QVERIFY(model.content().clueText.contains(QStringLiteral("Мурлычет.")));
        QCOMPARE(model.openPath(), QString());
        QVERIFY(model.isModified());
        // The whole import is one step, so a single undo brings back the empty grid.
        model.undo();
        QCOMPARE(model.letter(1), QString());
    }

    void modifiedMeansASaveWouldWriteSomethingNew()
    {
        QFETCH(Steps, steps);
        QTemporaryDir dir;
        EditorModel model;
        // Each row starts from a new model and an empty folder, so a Save step writes a file that
        // was not there before.
        run(model, steps, dir.filePath(QStringLiteral("crossword")));
        QTEST(model.isModified(), "modified");
    }
};

// The model needs no widgets, so this main creates only a QCoreApplication and the tests run
// without a display.
QTEST_GUILESS_MAIN(EditorModelTest)
#include "tst_editormodel.moc"
