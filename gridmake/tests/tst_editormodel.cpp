#include "editormodel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace gridmake;
using crossword::FileError;

namespace {

// One thing the user does to the editor.
struct Step {
    enum Kind { Letter, Number, Clue, Save, Preview } kind;
    int cell = 0;
    QString text = {};
};
using Steps = QList<Step>;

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
        QTest::newRow("pasted CR LF stays one break") << QStringLiteral("1\r\n2") << QStringLiteral("1\r\n2");
        QTest::newRow("lone CR") << QStringLiteral("1\r2") << QStringLiteral("1\r\n2");
        QTest::newRow("paragraph separator") << QStringLiteral("1\u20292") << QStringLiteral("1\r\n2");
        QTest::newRow("line separator") << QStringLiteral("1\u20282") << QStringLiteral("1\r\n2");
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
        QVERIFY(QDir().mkdir(folder));
        EditorModel model;
        model.setLetter(3, QStringLiteral(" "));
        model.setNumber(3, QStringLiteral("  "));
        model.setLetter(4, QStringLiteral("а"));

        const auto error = model.save(folder);
        QVERIFY(error);
        QCOMPARE(error->kind, FileError::Kind::IsDirectory);
        QCOMPARE(model.letter(3), QStringLiteral(" "));
        QCOMPARE(model.number(3), QStringLiteral("  "));
        QVERIFY(model.isModified());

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
        QTest::newRow("a letter typed and erased") << Steps{{Step::Letter, 0, a}, {Step::Letter, 0, QString()}} << false;
        QTest::newRow("only blanks, which a save empties")
            << Steps{{Step::Letter, 0, QStringLiteral(" ")}, {Step::Number, 0, QStringLiteral("  ")}} << false;
        QTest::newRow("a preview alone") << Steps{{Step::Preview}} << false;
        QTest::newRow("saved") << Steps{{Step::Letter, 0, a}, {Step::Save}} << false;
        QTest::newRow("changed after the save")
            << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Number, 0, QStringLiteral("1")}} << true;
        QTest::newRow("erased after the save") << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Letter, 0, QString()}}
                                               << true;
        QTest::newRow("changed and changed back after the save")
            << Steps{{Step::Letter, 0, a}, {Step::Save}, {Step::Letter, 0, QStringLiteral("б")}, {Step::Letter, 0, a}}
            << false;
    }

    void modifiedMeansASaveWouldWriteSomethingNew()
    {
        QFETCH(Steps, steps);
        QTemporaryDir dir;
        EditorModel model;
        run(model, steps, dir.filePath(QStringLiteral("crossword")));
        QTEST(model.isModified(), "modified");
    }
};

QTEST_GUILESS_MAIN(EditorModelTest)
#include "tst_editormodel.moc"
