/*
 * Shows the results of one catalogue in a table and lets them be saved, printed or read anew.
 * showCatalogue() resets the window and starts the reading on a pool thread; the watcher reading_
 * brings progress and the result back to the window's thread, where the result goes into read_ and
 * showRead() fills the widgets. Saving and printing use read_, so their buttons are off from the
 * start of a reading until a table is there. Choosing another folder and turning recording on both
 * lead back to showCatalogue().
 */
#include "resultswindow.h"

#include "text/controlcodes.h"
#include "editordialogs.h"
#include "editorpaper.h"
#include "reportsheet.h"
#include "resultsfolder.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>
#include <limits>

namespace gridmake {

namespace {

// Made absolute and cleaned so that the last part is a real name: "." becomes the current folder's
// path, and "classes/7b/" loses the slash that would leave fileName() empty.
QString shown(const QString &folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

} // namespace

// The dialogs are held by reference and must outlive the window.
ResultsWindow::ResultsWindow(const QString &folder, EditorDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("ResultsWindow"));
    about_ = new QLabel(this);
    about_->setWordWrap(true);
    // Plain text, because folder names and warnings are shown here and a name such as "<b>" would
    // otherwise be taken for markup.
    about_->setTextFormat(Qt::PlainText);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    // The bar itself replaces %v with its value and %m with its maximum.
    progress_->setFormat(QStringLiteral("Прочитано файлов: %v из %m"));
    progress_->hide();
    table_ = new QTableWidget(this);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    legend_ = new QLabel(classresults::reportLegend().trimmed(), this);
    legend_->setTextFormat(Qt::PlainText);
    legend_->setObjectName(QStringLiteral("legend"));
    // Of these buttons only Close rejects the dialog; those with the action role leave it open and
    // need their own connections.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    enable_ = buttons->addButton(QStringLiteral("Включить запись результатов"), QDialogButtonBox::ActionRole);
    enable_->setObjectName(QStringLiteral("enable"));
    buttons->addButton(QStringLiteral("Другой каталог…"), QDialogButtonBox::ActionRole)->setObjectName(QStringLiteral("other"));
    // The order matters: the lines below name and connect entry 0 as the Excel button and entry 1
    // as the print button.
    tableButtons_ << buttons->addButton(QStringLiteral("Сохранить для Excel…"), QDialogButtonBox::ActionRole)
                  << buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::ActionRole);
    tableButtons_[0]->setObjectName(QStringLiteral("excel"));
    tableButtons_[1]->setObjectName(QStringLiteral("print"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->findChild<QPushButton *>(QStringLiteral("other")), &QPushButton::clicked, this, &ResultsWindow::chooseCatalogue);
    connect(enable_, &QPushButton::clicked, this, &ResultsWindow::enableRecording);
    connect(tableButtons_[0], &QPushButton::clicked, this, &ResultsWindow::saveForExcel);
    connect(tableButtons_[1], &QPushButton::clicked, this, &ResultsWindow::print);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about_);
    layout->addWidget(progress_);
    layout->addWidget(table_, 1);
    layout->addWidget(legend_);
    layout->addWidget(buttons);
    // The watcher emits its signals in the thread it lives in, so these slots may touch widgets
    // although the reading runs elsewhere.
    connect(&reading_, &QFutureWatcherBase::progressRangeChanged, progress_, &QProgressBar::setRange);
    connect(&reading_, &QFutureWatcherBase::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&reading_, &QFutureWatcherBase::finished, this, [this] {
        // A reading can finish without a result, for instance when it threw; result() must not be
        // called then.
        if (reading_.future().resultCount() == 0)
            return;
        read_ = reading_.result();
        showRead();
    });
    resize(900, 500);
    // Comes last, since it uses the widgets and the connections made above.
    showCatalogue(folder);
}

// A folder without results is told in the window, so that another can be chosen.
void ResultsWindow::showCatalogue(const QString &folder)
{
    folder_ = folder;
    setWindowTitle(QStringLiteral("Результаты класса: %1").arg(QFileInfo(shown(folder)).fileName()));
    about_->setText(QStringLiteral("Каталог: %1.\nРезультаты читаются…").arg(shown(folder)));
    // clear() drops the items and headers but keeps the dimensions, so the counts are set to 0 as
    // well.
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    // read_ still holds the previous catalogue until the reading ends; with the buttons on, that
    // report could be saved under the new folder's name.
    for (QPushButton *button : tableButtons_)
        button->setEnabled(false);
    legend_->hide();
    enable_->hide();
    // The range 0 to 0 makes the bar show plain activity until the number of files is known.
    progress_->setRange(0, 0);
    progress_->show();
    // The folder is captured by value because the function runs on another thread while folder_
    // may change. Setting a new future detaches the watcher from the earlier one, so a late result
    // of the previous catalogue does not reach the window.
    reading_.setFuture(QtConcurrent::run([folder](QPromise<classresults::CatalogueResults> &promise) {
        promise.addResult(classresults::readCatalogueResults(folder, std::nullopt, [&promise](qsizetype done, qsizetype files) {
            // The bar counts in int. With 40 files the range is 0 to 40; a count beyond the
            // largest int is cut to it, and done is held to the same limit.
            const int most = static_cast<int>(std::min<qsizetype>(files, std::numeric_limits<int>::max()));
            promise.setProgressRange(0, most);
            promise.setProgressValue(static_cast<int>(std::min<qsizetype>(done, most)));
        }));
    }));
}

// Expects read_ to hold the result for folder_.
void ResultsWindow::showRead()
{
    const QString &folder = folder_;
    progress_->hide();
    QStringList about{QStringLiteral("Каталог: %1.").arg(shown(folder))};
    if (!read_.refusal.isEmpty())
        about << read_.refusal;
    // A file name in the results folder is anyone's to choose.
    for (const QString &warning : read_.warnings)
        about << crossword::withControlsAsCodes(warning);
    about_->setText(about.join(u'\n'));
    table_->clear();
    // After a refusal there are no cells, which below means an empty table, no legend and disabled
    // buttons.
    const QList<QStringList> cells = read_.refusal.isEmpty() ? classresults::reportCells(read_.report) : QList<QStringList>();
    // The first row of cells holds the column titles. 31 rows of cells make 30 table rows, and
    // cells[1] lands in table row 0.
    table_->setRowCount(cells.isEmpty() ? 0 : static_cast<int>(cells.size() - 1));
    table_->setColumnCount(cells.isEmpty() ? 0 : static_cast<int>(cells.first().size()));
    if (!cells.isEmpty())
        table_->setHorizontalHeaderLabels(cells.first());
    for (qsizetype r = 1; r < cells.size(); ++r) {
        // The table takes ownership of the items.
        for (qsizetype c = 0; c < cells[r].size(); ++c)
            table_->setItem(static_cast<int>(r - 1), static_cast<int>(c), new QTableWidgetItem(cells[r][c]));
    }
    table_->resizeColumnsToContents();
    for (QPushButton *button : tableButtons_)
        button->setEnabled(!cells.isEmpty());
    legend_->setVisible(!cells.isEmpty());
    enable_->setVisible(read_.canTurnOn);
}

// Only when asked: publishing never turns recording on by itself.
void ResultsWindow::enableRecording()
{
    // An error is returned when the folder could not be created; the window then stays as it was.
    if (auto error = classresults::createResultsFolder(folder_)) {
        dialogs_.showError(this, QStringLiteral("Не удалось создать папку «%1»: %2.")
                                     .arg(QDir::toNativeSeparators(error->path), error->reason));
        return;
    }
    // Read again so that canTurnOn, and with it the button, reflects the folder just created.
    showCatalogue(folder_);
}

void ResultsWindow::chooseCatalogue()
{
    // An empty answer leaves the present report in place.
    const QString folder = dialogs_.askCatalogueFolder(this, folder_);
    if (!folder.isEmpty())
        showCatalogue(folder);
}

void ResultsWindow::saveForExcel()
{
    // Not into the catalogue, where every pupil's login may read.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // For the catalogue folder "7b" the name offered is "7b.xlsx" in the documents folder, or in
    // the home folder when the system names none.
    const QString offered = QDir(documents.isEmpty() ? QDir::homePath() : documents)
                                .filePath(QStringLiteral("%1.xlsx").arg(QFileInfo(shown(folder_)).fileName()));
    const QString path = dialogs_.askSpreadsheetPath(this, offered);
    if (path.isEmpty())
        return;
    // Holds either an error or the module; the error is tested first because std::get throws on
    // the wrong alternative.
    const auto paper = editorPaper();
    if (const auto *error = std::get_if<crossword::FileError>(&paper))
        dialogs_.showError(this, error->message());
    else if (auto written = std::get<EditorPaper *>(paper)->writeReportWorkbook(path, read_.report))
        dialogs_.showError(this, written->message());
}

void ResultsWindow::print()
{
    // The cells and the heading are copied into the drawing function, which runs again on later
    // repaints, when this method has returned and read_ may have changed.
    const QList<QStringList> cells = classresults::reportCells(read_.report);
    // The time is taken once, so that repaints and the printed sheet carry the same one.
    const sheets::ReportHeading heading{shown(folder_), QDateTime::currentDateTime()};
    const auto paper = editorPaper();
    if (const auto *error = std::get_if<crossword::FileError>(&paper)) {
        dialogs_.showError(this, error->message());
        return;
    }
    QDialog *preview = std::get<EditorPaper *>(paper)->sheetPreview(
        sheets::reportPaper(),
        [cells, heading](QPagedPaintDevice &device, QPainter &painter) { sheets::drawReportSheet(device, painter, cells, heading); },
        windowTitle(), this);
    // No pointer to the preview is kept. Without this attribute closed previews would pile up as
    // children of the window until it is destroyed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, unlike exec(), so nothing after it could rely on the preview being
    // finished.
    preview->open();
}

} // namespace gridmake
