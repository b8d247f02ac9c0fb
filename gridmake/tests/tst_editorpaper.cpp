// What the editor does beyond the grid, for a teacher who never opens a
// terminal: the worksheet in the print preview, publishing into a catalogue as
// gridtool add does, «Записать как» by the name's ending, the class's results.
#include "editortesting.h"
#include "editorwindow.h"
#include "pdftext.h"
#include "resultswindow.h"
#include "resultsreport.h"
#include "utf8text.h"
#include "worksheet.h"
#include "worksheetpreview.h"

#include "catalogue/catalogue.h"
#include "catalogue/cataloguelock.h"
#include "crossword/crosswordfile.h"
#include "text/windows1251.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QtPlugin>

// The printing linked in, so that its windows are found by their classes.
Q_IMPORT_PLUGIN(PaperPlugin)

using namespace gridmake;

namespace {

// A file that cannot be opened gives a marker instead of an empty array, so a missing file and an
// empty one never compare as equal. Two reads of the same missing file do compare as equal, which
// publishingWritesNoFileOfTheEditors relies on.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Creates the folders above the file first. A failure ends the whole run, since a test without its
// prepared files would say nothing.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Pixels darker than the paper's white: lines, numbers, letters.
int inkOf(const QImage &image)
{
    // qGray runs from 0 for black to 255 for white. With the limit at 96 the pale edges of
    // smoothed lines are left out and only clearly dark pixels count, each adding one.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 96;
    }
    return ink;
}

// Only read or copied by the tests; what is changed is the copy made by openSample.
const QString SAMPLE = n(EXAMPLES_FOLDER "/Crs/Животные");

} // namespace

class EditorPaperTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::EditorInTemporaryFolder> editor_;
    EditorWindow *form_ = nullptr;
    testing::RecordingDialogs *dialogs_ = nullptr;

    // The sample crossword saved as "животные" in the editor's folder, and open.
    void openSample()
    {
        QVERIFY(QFile::copy(SAMPLE, n("животные")));
        // A copy takes over the permissions of its source, so a sample that is read-only would
        // give a file the editor could not save. The permissions are set before the file is
        // opened.
        QFile::setPermissions(n("животные"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(form_->openFile(n("животные")));
    }

    // Publishes into a fresh catalogue "класс" under `name`, the name offered when
    // empty; an empty grid is given a letter first, since a crossword without one is refused.
    void publishAs(const QString &name)
    {
        bool anyLetter = false;
        for (int i = 0; i < crossword::CELL_COUNT; ++i)
            anyLetter = anyLetter || !testing::boxText(form_, {static_cast<crossword::CellIndex>(i), gridwidgets::Box::Letter}).isEmpty();
        if (!anyLetter) {
            form_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form_));
            QTest::keyClick(testing::clickBox(form_, {0, gridwidgets::Box::Letter}), Qt::Key_K, Qt::NoModifier);
        }
        dialogs_->catalogueFolder = QDir(n("класс")).absolutePath();
        QDir().mkpath(dialogs_->catalogueFolder);
        dialogs_->publishName = name;
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_->errors, QStringList());
    }

    // The words on the first page of the sheet the print preview shows, printed into a PDF file.
    QStringList previewedWords()
    {
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier);
        // A preview that did not appear has already been recorded as a failure by opened(), so an
        // empty list is enough here.
        auto *preview = opened<WorksheetPreview>();
        if (!preview)
            return {};
        const QString path = QDir(n(".")).absoluteFilePath(n("preview.pdf"));
        // A file name ending in .pdf turns the printer to PDF output, so no real printer is
        // needed.
        preview->printer()->setOutputFileName(path);
        preview->pages()->print();
        // Closes the preview before the file is read. The dialog is still found under the form
        // afterwards, and theCrosswordIsNamedAsTheTeacherKnowsIt reads its title there.
        preview->close();
        const auto words = pdfWords(path);
        // Without the pdftotext tool the list holds only this marker, so a caller's check for a
        // title fails with the reason in its message.
        return words ? textsOn(*words, 1) : QStringList{n("<no pdftotext>")};
    }

    // Waits until a child window of the given type exists under the form and is visible, and
    // returns it. After a timeout the failure is recorded and the result may be null, so callers
    // check it before use.
    template <typename Window>
    Window *opened()
    {
        Window *window = nullptr;
        // QTRY_VERIFY leaves its function with a plain return, which does not compile in one that
        // returns a pointer. The lambda returns nothing and takes that return in; window is set
        // through the reference.
        [&] { QTRY_VERIFY((window = form_->findChild<Window *>()) && window->isVisible()); }();
        return window;
    }

    // The results are read away from the window; the bar goes when they are shown.
    static void waitForReading(ResultsWindow *results)
    {
        QTRY_VERIFY(results->findChild<QProgressBar *>(QStringLiteral("progress"))->isHidden());
    }

private slots:
    // Keeps Qt's standard locations of the test apart from those of the user running it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // What the editor remembers between runs, such as the last catalogue, would otherwise
        // reach the next test. It is cleared before the editor is made, so that the new one starts
        // without it.
        QSettings(n("crossword-kit"), n("gridmake")).clear();
        editor_ = std::make_unique<testing::EditorInTemporaryFolder>();
        form_ = editor_->form();
        dialogs_ = editor_->dialogs();
        // Key presses are sent to the form right after this, so it has to be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    void cleanup() { editor_.reset(); }

    // The pages as the dialog draws them: the worksheet's boxes, and more ink on
    // the key, whose letters are filled in.
    void printShowsTheWorksheetAndTheKey()
    {
        openSample();
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier);
        auto *preview = opened<WorksheetPreview>();
        QVERIFY(preview);
        QPrintPreviewWidget *pages = preview->pages();
        // The preview lays out its pages after it is shown, so the count is waited for before the
        // ink is measured.
        QTRY_COMPARE(pages->pageCount(), 1);
        QCOMPARE(preview->sheetChoice()->currentText(), n("Лист для учеников"));
        const int sheetInk = inkOf(pages->grab().toImage());
        // A blank page has no dark pixels at all; the low limit only tells a drawn worksheet from
        // an empty one.
        QVERIFY2(sheetInk > 500, qPrintable(QString::number(sheetInk)));
        preview->sheetChoice()->setCurrentIndex(1);
        QCOMPARE(preview->sheetChoice()->currentText(), n("Ответы для учителя"));
        const int keyInk = inkOf(pages->grab().toImage());
        // The key must have over a tenth more ink: with 1000 dark pixels on the sheet it needs at
        // least 1101. The margin keeps small drawing differences from passing as filled-in
        // letters.
        QVERIFY2(keyInk > sheetInk * 11 / 10, qPrintable(QStringLiteral("%1 %2").arg(sheetInk).arg(keyInk)));
        QCOMPARE(pages->pageCount(), 1);
    }

    // The print dialog offers the document's name as the PDF's file name, and the
    // PDF takes it as its title: the crossword's name alone, without what a FAT
    // stick or a Windows share refuses in a file name.
    void thePdfIsNamedForTheCrossword_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("offered");
        QTest::newRow("a plain name") << n("Сказка о царе Салтане") << n("Сказка о царе Салтане");
        QTest::newRow("a colon and a question mark") << n("Сказки: кто автор?") << n("Сказки кто автор");
        QTest::newRow("slashes, quotes and brackets") << n("7/8 \"А\" <класс>") << n("7 8 А класс");
    }
    void thePdfIsNamedForTheCrossword()
    {
        QFETCH(QString, title);
        QFETCH(QString, offered);
        WorksheetPreview preview(crossword::Crossword{}, title, form_);
        QCOMPARE(preview.windowTitle(), n("Печать: ") + title);
        QCOMPARE(preview.printer()->docName(), offered);
    }

    // The preview and gridtool pdf draw one sheet: as many pages either way, for
    // clue texts long enough to run over many pages, of short and wrapping lines.
    void thePreviewHasThePagesOfThePdf_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("letters"); // a line, at most
        QTest::newRow("short lines") << 3000 << 30;
        QTest::newRow("twenty thousand lines") << 20000 << 60;
        QTest::newRow("lines that wrap") << 1500 << 170;
    }
    void thePreviewHasThePagesOfThePdf()
    {
        QFETCH(int, lines);
        QFETCH(int, letters);
        crossword::Crossword crossword = crossword::readCrossword(SAMPLE).value();
        QStringList clues;
        for (int i = 0; i < lines; ++i)
            clues << n("%1. %2").arg(i + 1).arg(QString(n("кот и пёс ")).repeated(letters / 10).left(1 + i * 7 % letters));
        crossword.clueText = clues.join(n("\r\n")) + n("\r\n");
        QVERIFY(!crossword::writeCrossword(n("длинный"), crossword));
        QVERIFY(form_->openFile(n("длинный")));
        writeFile(n("длинный.pdf"), sheets::worksheetPdf(crossword, {n("длинный")}));
        const std::optional<QByteArray> info = popplerOutput("pdfinfo", {n("длинный.pdf")});
        if (!info)
            QSKIP("pdfinfo is not installed");
        const QRegularExpressionMatch pages = QRegularExpression(n("\nPages: *(\\d+)\n")).match(QString::fromUtf8(*info));
        QVERIFY2(pages.hasMatch(), info->constData());
        QVERIFY2(pages.captured(1).toInt() > 10, qPrintable(pages.captured(1)));
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier);
        auto *preview = opened<WorksheetPreview>();
        QVERIFY(preview);
        QTRY_COMPARE(preview->pages()->pageCount(), pages.captured(1).toInt());
    }

    // The heading and the name offered: the name published under, else the file's,
    // «Кроссворд» for a crossword in no file; remembered for the file opened again.
    void theCrosswordIsNamedAsTheTeacherKnowsIt_data()
    {
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<QString>("publishedAs"); // empty: not published
        QTest::addColumn<QString>("savedAs");     // our file, after publishing; empty: not saved
        QTest::addColumn<QString>("title");
        QTest::newRow("in no file") << false << QString() << QString() << n("Кроссворд");
        QTest::newRow("in no file, published") << false << n("Звери") << QString() << n("Звери");
        QTest::newRow("the open file") << true << QString() << QString() << n("животные");
        QTest::newRow("the open file, published under another name") << true << n("Звери") << QString() << n("Звери");
        QTest::newRow("in no file, published, then saved as a file") << false << n("Звери") << n("звери-1") << n("Звери");
    }
    void theCrosswordIsNamedAsTheTeacherKnowsIt()
    {
        QFETCH(bool, fileOpen);
        QFETCH(QString, publishedAs);
        QFETCH(QString, savedAs);
        QFETCH(QString, title);
        if (fileOpen)
            openSample();
        else
            form_->findChild<QPlainTextEdit *>(n("cluePane"))->setPlainText(n("По горизонтали:\n1. Кто мяукает"));
        if (!publishedAs.isEmpty()) {
            publishAs(publishedAs);
            if (fileOpen) {
                QVERIFY(form_->openFile(SAMPLE));
                QVERIFY(form_->openFile(n("животные")));
            }
        }
        if (!savedAs.isEmpty()) {
            dialogs_->savePath = QDir(n(".")).absoluteFilePath(savedAs);
            QTest::keyClick(form_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(form_->openFile(SAMPLE));
            QVERIFY(form_->openFile(savedAs));
        }
        const QStringList words = previewedWords();
        QVERIFY2(words.contains(title), qPrintable(words.join(u' ')));
        QVERIFY(!words.contains(n("crossword")));
        QCOMPARE(form_->findChild<WorksheetPreview *>()->windowTitle(), n("Печать: ") + title);
        dialogs_->offeredNames.clear();
        publishAs(QString());
        QCOMPARE(dialogs_->offeredNames, QStringList{title});
    }

    // A worksheet saved under a name of its own is headed by it, unless the crossword was published.
    void aWorksheetSavedAsIsHeadedByItsName_data()
    {
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<QString>("publishedAs");
        QTest::addColumn<QString>("title");
        QTest::newRow("in no file") << false << QString() << n("урок");
        QTest::newRow("the open file") << true << QString() << n("урок");
        // The file is named «урок», but the published name goes above it on the page.
        QTest::newRow("published") << true << n("Звери") << n("Звери");
    }
    void aWorksheetSavedAsIsHeadedByItsName()
    {
        QFETCH(bool, fileOpen);
        QFETCH(QString, publishedAs);
        QFETCH(QString, title);
        if (fileOpen)
            openSample();
        if (!publishedAs.isEmpty())
            publishAs(publishedAs);
        // The ending .pdf makes «Записать как» write a worksheet instead of the editor's own
        // format.
        dialogs_->savePath = QDir(n(".")).absoluteFilePath(n("урок.pdf"));
        QTest::keyClick(form_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Checked before the tool for reading PDF files is looked for, so a failed export is seen
        // even where the rest is skipped.
        QCOMPARE(dialogs_->errors, QStringList());
        const auto words = pdfWords(dialogs_->savePath);
        if (!words)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(textsOn(*words, 1).contains(title), qPrintable(textsOn(*words, 1).join(u' ')));
    }

    // Qt's print button stands in the tool bar as the dialog opens, not behind its «››».
    void thePrintButtonIsInSight()
    {
        openSample();
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier);
        auto *preview = opened<WorksheetPreview>();
        QVERIFY(preview);
        auto *tools = preview->findChild<QToolBar *>();
        QVERIFY(tools);
        // Taken from Qt's own translation context, so the button is found by its caption in
        // whatever language is installed.
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        QAction *action = nullptr;
        for (QAction *each : tools->actions()) {
            if (each->text() == print)
                action = each;
        }
        QVERIFY(action);
        QWidget *button = tools->widgetForAction(action);
        // A tool bar that is too narrow hides the button, so being visible is the main check. The
        // wait gives the layout time to settle.
        QTRY_VERIFY(button && button->isVisible());
        // Both rectangles are in the tool bar's coordinates, as the button is its child.
        QVERIFY(tools->rect().contains(button->geometry()));
        for (QWidget *choice : {static_cast<QWidget *>(preview->sheetChoice()), static_cast<QWidget *>(preview->wordBankChoice())}) {
            QVERIFY(choice->isVisible());
            // The choices may sit deeper inside the dialog, so their corner is mapped to the
            // dialog's coordinates before the comparison.
            QVERIFY(preview->rect().contains(QRect(choice->mapTo(preview, QPoint()), choice->size())));
        }
    }

    void publishing_data()
    {
        QTest::addColumn<QString>("name");     // empty: the file's name, as offered
        QTest::addColumn<bool>("listed");      // the name is in the list already
        QTest::addColumn<bool>("replace");     // the answer to «Заменить?»
        QTest::addColumn<bool>("locked");      // another program holds the list's lock
        QTest::addColumn<QString>("told");     // a part of the note, or of the error when nothing was published
        QTest::addColumn<bool>("published");
        QTest::newRow("a new name, the file's") << QString() << false << false << false
                                                << n("имя «животные» добавлено в список") << true;
        QTest::newRow("another name") << n("Звери") << false << false << false << n("имя «Звери» добавлено") << true;
        QTest::newRow("a listed name replaced when agreed") << QString() << true << true << false
                                                            << n("заменён; имя уже было в списке") << true;
        // No text together with "not published" stands for the teacher's own refusal, which is no
        // error; the test has a branch of its own for it.
        QTest::newRow("a listed name kept when not") << QString() << true << false << false << QString() << false;
        // Joined to the folder of crosswords, this name would give Crs/../чужое, a file beside Crs
        // and not in it.
        QTest::newRow("a name leading out of the catalogue") << n("../чужое") << false << false << false
                                                             << n("Кроссворд не опубликован") << false;
        QTest::newRow("the list locked by another teacher") << QString() << false << false << true
                                                            << n("список меняет другая программа") << false;
    }
    void publishing()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QFETCH(bool, replace);
        QFETCH(bool, locked);
        QFETCH(QString, told);
        QFETCH(bool, published);
        openSample();
        const QString catalogue = QDir(n("класс")).absolutePath();
        // The list is in windows-1251 with CR LF line ends. «Школа» is an entry that is there
        // before each publication.
        const QByteArray list = crossword::windows1251::encode(listed ? n("Школа\r\nживотные\r\n") : n("Школа\r\n"));
        writeFile(catalogue + n("/list.txt"), list);
        if (listed)
            writeFile(catalogue + n("/Crs/животные"), "old");
        // Naming the list takes no lock yet; only the rows with locked set acquire it. It is then
        // held until the end of the test, across the key press.
        crossword::CatalogueLock lock(catalogue + n("/list.txt"));
        if (locked)
            QVERIFY(!lock.acquire());
        dialogs_->catalogueFolder = catalogue;
        dialogs_->publishName = name;
        dialogs_->replacePublished = replace;

        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);

        // The offer is the file's name in each row, even where the teacher types another one.
        QCOMPARE(dialogs_->offeredNames, QStringList{n("животные")});
        // The question about replacing is asked only when the name is in the list already.
        QCOMPARE(dialogs_->publishedQuestions.size(), listed ? 1 : 0);
        const QString listedAs = name.isEmpty() ? n("животные") : name;
        const QString target = catalogue + n("/Crs/") + listedAs;
        // Works in both directions: published rows need the same bytes as the editor's file, the
        // others must differ. A target that does not exist gives the marker of bytesOf and so
        // differs.
        QCOMPARE(bytesOf(target) == bytesOf(n("животные")), published);
        const auto names = crossword::readCatalogue(catalogue + n("/list.txt"));
        QVERIFY(names);
        // A listed name stays in the list whether or not it was replaced.
        QCOMPARE(names.value().contains(listedAs), published || listed);
        if (published) {
            QCOMPARE(dialogs_->errors, QStringList());
            QVERIFY2(dialogs_->notes.value(0).contains(told), qPrintable(dialogs_->notes.join(u'|')));
            // The note also tells the full path of the written file, with the separators of the
            // platform.
            QVERIFY2(dialogs_->notes.value(0).contains(QDir::toNativeSeparators(target)), qPrintable(dialogs_->notes.join(u'|')));
        } else if (told.isEmpty()) {
            QCOMPARE(dialogs_->errors, QStringList()); // the teacher said no
            // The crossword published earlier is left as it was.
            QCOMPARE(bytesOf(target), QByteArray("old"));
        } else {
            QVERIFY2(dialogs_->errors.value(0).contains(told), qPrintable(dialogs_->errors.join(u'|')));
            // After an error the list is compared byte by byte, so a half-made change to it would
            // show as well.
            QCOMPARE(bytesOf(catalogue + n("/list.txt")), list);
        }
    }

    // What the window shows is published; the editor's file is not written, and
    // what is unsaved stays unsaved.
    void publishingWritesNoFileOfTheEditors_data()
    {
        QTest::addColumn<bool>("fileOpen");
        QTest::newRow("a crossword in no file") << false;
        QTest::newRow("the open file, changed") << true;
    }
    void publishingWritesNoFileOfTheEditors()
    {
        QFETCH(bool, fileOpen);
        if (fileOpen)
            openSample();
        form_->findChild<QPlainTextEdit *>(n("cluePane"))->setPlainText(n("По горизонтали:\n1. Кто мяукает"));
        const QStringList before = QDir(n(".")).entryList(QDir::Files);
        const QByteArray file = bytesOf(n("животные"));

        publishAs(n("Кот"));

        QCOMPARE(QDir(n(".")).entryList(QDir::Files), before);
        QVERIFY(!QFileInfo::exists(n("crossword")));
        QCOMPARE(bytesOf(n("животные")), file);
        const auto published = crossword::readCrossword(n("класс/Crs/Кот"));
        QVERIFY(published);
        QCOMPARE(published.value().clueText, n("По горизонтали:\r\n1. Кто мяукает\r\n"));
        QCOMPARE(form_->isWindowModified(), fileOpen);
        form_->close(); // asks about the unsaved changes; the answer "cancel" keeps the window
        QCOMPARE(dialogs_->closeQuestions.size(), 1);
    }

    // The next publication, and the class's results, start where the last went.
    void theCatalogueIsRemembered()
    {
        openSample();
        const QString catalogue = QDir(n("класс")).absolutePath();
        QDir().mkpath(catalogue + n("/results"));
        dialogs_->catalogueFolder = catalogue;
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_->catalogueStarts, QStringList{QString()});
        dialogs_->publishName = n("второй");
        QTest::keyClick(form_, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_->catalogueStarts.value(1), catalogue);
        for (QAction *action : form_->actions()) {
            if (action->text() == n("Результаты класса…"))
                action->trigger();
        }
        auto *results = opened<ResultsWindow>();
        QVERIFY(results);
        waitForReading(results);
        QCOMPARE(dialogs_->catalogueStarts.size(), 2); // not asked again
        QCOMPARE(results->table()->horizontalHeaderItem(1)->text(), n("животные"));
        QCOMPARE(results->table()->horizontalHeaderItem(2)->text(), n("второй"));
    }

    // Our file under any other name; the other kinds written as gridtool writes
    // them, the open file and its title unchanged.
    void saveAsByType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("becomesOpen");
        QTest::addColumn<QString>("clueText"); // empty: the sample's lists
        QTest::addColumn<QString>("note");     // what gridtool export would say too
        QTest::newRow("our file") << n("копия") << QByteArray() << true << QString() << QString();
        QTest::newRow("ipuz") << n("копия.ipuz") << QByteArray("{") << false << QString() << QString();
        QTest::newRow("ipuz of a clue text that is not lists")
            << n("копия.ipuz") << QByteArray("{") << false << n("Просто текст") << n("во вступление (intro)");
        QTest::newRow("a web page") << n("копия.html") << QByteArray("<!DOCTYPE html>") << false << QString() << QString();
        QTest::newRow("a worksheet, the ending in capitals")
            << n("копия.PDF") << QByteArray("%PDF-") << false << QString() << QString();
    }
    void saveAsByType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(bool, becomesOpen);
        QFETCH(QString, clueText);
        QFETCH(QString, note);
        openSample();
        if (!clueText.isEmpty())
            form_->findChild<QPlainTextEdit *>(n("cluePane"))->setPlainText(clueText);
        dialogs_->savePath = QDir(n(".")).absoluteFilePath(name);
        QTest::keyClick(form_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_->errors, QStringList());
        const QByteArray written = bytesOf(name);
        if (start.isEmpty())
            QCOMPARE(written, bytesOf(n("животные")));
        else
            QVERIFY2(written.startsWith(start), written.left(40).constData());
        QCOMPARE(form_->windowTitle(), (becomesOpen ? name : n("животные")) + n("[*]"));
        QCOMPARE(dialogs_->notes.size(), note.isEmpty() ? 0 : 1);
        QVERIFY(dialogs_->notes.value(0).contains(note));
    }

    // A catalogue published into from the editor records nothing until the teacher
    // turns it on in the window; what stands in the way is told.
    void recordingIsTurnedOnInTheWindow_data()
    {
        QTest::addColumn<bool>("fileInTheWay"); // a file named "results" in the catalogue
        QTest::addColumn<QString>("error");     // a part of it; empty: turned on
        QTest::newRow("a catalogue without results") << false << QString();
        QTest::newRow("a file named results in the way")
            << true << n("»: под этим именем там файл");
    }
    void recordingIsTurnedOnInTheWindow()
    {
        QFETCH(bool, fileInTheWay);
        QFETCH(QString, error);
        openSample();
        publishAs(QString());
        if (fileInTheWay)
            writeFile(n("класс/results"), "x");
        QVERIFY(!QFileInfo(n("класс/results")).isDir()); // publishing turned nothing on
        for (QAction *action : form_->actions()) {
            if (action->text() == n("Результаты класса…"))
                action->trigger();
        }
        auto *results = opened<ResultsWindow>();
        QVERIFY(results);
        waitForReading(results);
        auto *enable = results->findChild<QPushButton *>(n("enable"));
        QVERIFY(enable->isVisible());
        QCOMPARE(enable->text(), n("Включить запись результатов"));
        QCOMPARE(results->table()->columnCount(), 0);
        QVERIFY(!results->findChild<QLabel *>(n("legend"))->isVisible());

        enable->click();
        waitForReading(results);

        if (error.isEmpty()) {
            QCOMPARE(dialogs_->errors, QStringList());
            QVERIFY(QFileInfo(n("класс/results")).isDir());
            QVERIFY(!enable->isVisible());
            QCOMPARE(results->table()->horizontalHeaderItem(1)->text(), n("животные"));
            QVERIFY(results->findChild<QLabel *>(n("legend"))->isVisible());
            QVERIFY(!results->findChild<QLabel *>()->text().contains(n("Нет папки")));
        } else {
            QCOMPARE(dialogs_->errors.size(), 1);
            const QString folder = QDir::toNativeSeparators(QDir(n("класс")).absoluteFilePath(n("results")));
            QVERIFY2(dialogs_->errors.first().startsWith(n("Не удалось создать папку «") + folder + error),
                     qPrintable(dialogs_->errors.first()));
            QVERIFY(enable->isVisible());
            QCOMPARE(results->table()->columnCount(), 0);
        }
    }

    void classResultsOfAChosenCatalogue()
    {
        dialogs_->catalogueFolder = n(CLASS_WITH_RESULTS);
        for (QAction *action : form_->actions()) {
            if (action->text() == n("Результаты класса…"))
                action->trigger();
        }
        auto *results = opened<ResultsWindow>();
        QVERIFY(results);
        waitForReading(results);
        QCOMPARE(dialogs_->catalogueStarts, QStringList{QString()});
        QTableWidget *table = results->table();
        QStringList headings;
        for (int c = 0; c < table->columnCount(); ++c)
            headings << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headings, (QStringList{n("ученик"), n("Река"), n("Лес, поле"), n("Зима"), n("Старый")}));
        QCOMPARE(table->item(0, 0)->text(), n("ivanov"));
        QCOMPARE(table->item(0, 1)->text(), n("решён с 2-й"));
        QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), n("медиана попыток"));
        QVERIFY(results->findChild<QLabel *>()->text().contains(n("строка 4")));
        auto *legend = results->findChild<QLabel *>(n("legend"));
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->text() + u'\n', classresults::reportLegend());
        QVERIFY(!results->findChild<QPushButton *>(n("enable"))->isVisible());

        dialogs_->spreadsheetPath = QDir(n(".")).absoluteFilePath(n("класс.xlsx"));
        results->findChild<QPushButton *>(n("excel"))->click();
        QCOMPARE(dialogs_->errors, QStringList());
        // Offered in the teacher's documents, not in the catalogue every pupil reads.
        QCOMPARE(dialogs_->spreadsheetOffers,
                 QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(n("class.xlsx"))});
        QVERIFY(bytesOf(n("класс.xlsx")).startsWith("PK"));

        results->findChild<QPushButton *>(n("print"))->click();
        SheetPreview *preview = nullptr;
        QTRY_VERIFY((preview = results->findChild<SheetPreview *>()) && preview->isVisible());
        QTRY_COMPARE(preview->pages()->pageCount(), 1);
        QVERIFY(inkOf(preview->pages()->grab().toImage()) > 200);
    }

    // A folder chosen by mistake is told as no catalogue and is not offered recording.
    void aChosenFolderThatIsNoCatalogue()
    {
        QVERIFY(QDir(n(".")).mkpath(n("фото")));
        dialogs_->catalogueFolder = n("фото");
        for (QAction *action : form_->actions()) {
            if (action->text() == n("Результаты класса…"))
                action->trigger();
        }
        auto *results = opened<ResultsWindow>();
        QVERIFY(results);
        waitForReading(results);
        const QString shown = results->findChild<QLabel *>()->text();
        QVERIFY2(shown.contains(n("фото»: в ней нет файла «list.txt», это не каталог кроссвордов.")), qPrintable(shown));
        QVERIFY2(!shown.contains(n("Создайте её")), qPrintable(shown));
        QVERIFY(!results->findChild<QPushButton *>(n("enable"))->isVisible());
        QCOMPARE(results->table()->columnCount(), 0);
    }

    // A junk file of megabytes among the results: the window is there at once,
    // telling that it reads, its events go on, and the junk is named and skipped.
    void aJunkResultsFileLeavesTheWindowAnswering()
    {
        QVERIFY(QDir().mkpath(n("класс/results")));
        writeFile(n("класс/list.txt"), "Река\r\n");
        QByteArray junk;
        while (junk.size() < 4 << 20)
            junk += "junk,junk,junk,junk,junk,junk,junk,junk,junk,junk,junk,junk\n";
        writeFile(n("класс/results/junk@pc.csv"), junk);
        writeFile(n("класс/results/Оля@pc.csv"), "время,кроссворд,попытка,ошибок,решён,ученик,компьютер\n"
                                                 "2024-05-14T10:00:00+03:00,Река,1,0,да,Оля,pc\n");
        ResultsWindow results(n("класс"), *dialogs_, form_);
        results.show();
        auto *progress = results.findChild<QProgressBar *>(n("progress"));
        QVERIFY(progress->isVisible());
        QCOMPARE(results.table()->columnCount(), 0);
        QVERIFY(results.findChild<QLabel *>()->text().contains(n("Результаты читаются")));
        bool answered = false;
        QTimer::singleShot(0, &results, [&] { answered = true; });
        waitForReading(&results);
        QVERIFY(answered);
        const QString about = results.findChild<QLabel *>()->text();
        QVERIFY2(about.contains(n("junk@pc.csv»: больше 5 строк")), qPrintable(about));
        QVERIFY2(about.count(u'\n') < 10, qPrintable(about));
        QCOMPARE(results.table()->item(0, 0)->text(), n("Оля"));
        QCOMPARE(results.table()->item(0, 1)->text(), n("решён с 1-й"));
    }
};

// The tests open real widgets, so they need the full QApplication this macro creates.
QTEST_MAIN(EditorPaperTest)
#include "tst_editorpaper.moc"
