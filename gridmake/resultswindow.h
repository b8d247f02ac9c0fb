#pragma once
// «Результаты класса…»: the report of a catalogue's results, the table gridtool
// report prints with its legend, in a window; saved for Excel, printed as the
// results sheet, or shown for another catalogue. A catalogue that records nothing
// yet has its recording turned on here.

#include "catalogueresults.h"

#include <QDialog>
#include <QFutureWatcher>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace gridmake {

class EditorDialogs;

class ResultsWindow : public QDialog {
    Q_OBJECT

public:
    ResultsWindow(const QString &folder, EditorDialogs &dialogs, QWidget *parent);

    // The catalogue shown and read again, away from the window's thread, so that
    // a large or junk results folder leaves the window answering; a bar tells how
    // far the reading has come.
    void showCatalogue(const QString &folder);
    QTableWidget *table() const { return table_; }

private:
    void showRead();
    void chooseCatalogue();
    void enableRecording();
    void saveForExcel();
    void print();

    EditorDialogs &dialogs_;
    QString folder_;
    classresults::CatalogueResults read_;
    QFutureWatcher<classresults::CatalogueResults> reading_;
    QLabel *about_ = nullptr;
    QProgressBar *progress_ = nullptr; // shown while the folder is read
    QTableWidget *table_ = nullptr;
    QLabel *legend_ = nullptr;
    QPushButton *enable_ = nullptr; // shown while the catalogue has no folder "results"
    QList<QPushButton *> tableButtons_; // off while there is no table to save or print
};

} // namespace gridmake
