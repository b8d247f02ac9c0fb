// The editor's printing and Excel workbooks come from a module loaded on first
// use: found where it was built, and named with the reason when it is missing or broken.
#include "editorpaper.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace gridmake;

// Loads the paper module through loadEditorPaper from a list of one folder and checks both
// alternatives of the variant that comes back. An EditorPaper is put to work on a preview and a
// workbook; a FileError is compared by kind, path and the start of its reason. The failing rows
// each get a temporary folder of their own, so no state passes between them.
class EditorPaperLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void theBuiltModuleGivesThePrintPreviewAndTheWorkbook()
    {
        auto loaded = loadEditorPaper({QStringLiteral(PAPER_MODULE_FOLDER)});
        // A failed QVERIFY returns from the test, so std::get below is reached only with the right
        // alternative and cannot throw.
        QVERIFY(std::holds_alternative<EditorPaper *>(loaded));
        EditorPaper *paper = std::get<EditorPaper *>(loaded);

        QWidget parent;
        QDialog *preview = paper->sheetPreview(sheets::A4Page{QPageLayout::Portrait, 12, 600, {}}, [](QPagedPaintDevice &, QPainter &) {},
                                               QStringLiteral("Итоги"), &parent);
        // The class is checked by its name in the meta-object, which needs no print header here.
        // The parent on the stack deletes the dialog.
        QVERIFY(preview->inherits("QPrintPreviewDialog"));
        QCOMPARE(preview->parent(), &parent);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("класс.xlsx"));
        // An empty result means success, even for a report with nothing in it.
        QVERIFY(!paper->writeReportWorkbook(path, classresults::ResultsReport{}));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // An .xlsx workbook is a ZIP archive, which begins with "PK".
        QVERIFY(written.readAll().startsWith("PK"));
    }

    void aMissingOrBrokenModuleIsNamedWithItsReason_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reasonStart");
        QTest::newRow("no module in the folder") << false << int(crossword::FileError::Kind::NotFound)
                                                 << QStringLiteral("нет модуля печати");
        QTest::newRow("a file that is no library") << true << int(crossword::FileError::Kind::CannotOpen)
                                                   << QStringLiteral("модуль печати и таблиц Excel не загружается");
    }

    void aMissingOrBrokenModuleIsNamedWithItsReason()
    {
        QFETCH(bool, fileThere);
        QFETCH(int, kind);
        QFETCH(QString, reasonStart);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral(PAPER_MODULE_FILE));
        if (fileThere) {
            // Leaving this block closes the file, so its bytes are written out before the load is
            // tried.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
        auto loaded = loadEditorPaper({folder.path()});
        QVERIFY(std::holds_alternative<crossword::FileError>(loaded));
        const crossword::FileError &error = std::get<crossword::FileError>(loaded);
        QCOMPARE(int(error.kind), kind);
        // The full file path is expected in both rows, even where no such file exists.
        QCOMPARE(error.path, path);
        QVERIFY2(error.reason.startsWith(reasonStart), qPrintable(error.reason));
        QVERIFY(error.message().contains(path));
    }
};

QTEST_MAIN(EditorPaperLoadingTest)
#include "tst_editorpaperloading.moc"
