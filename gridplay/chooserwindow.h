#pragma once
// The chooser: lists the catalogue "list.txt" of the current folder, named in its
// title, and opens the puzzle window on the entry the student selected last;
// «Другой каталог…» (Ctrl+O, or its context menu) opens another catalogue in its place. When the catalogue's folder holds "results",
// the puzzle window records the checks; when that folder holds "ask-name", the
// pupil's name is asked for in one more field before "дальше" is enabled.

#include "files/fileerror.h"
#include "resultsfolder.h"

#include "windowscale.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gridplay {

class Messenger;

class ChooserWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChooserWindow(Messenger &messenger, QWidget *parent = nullptr);

    // Fills crosswordList from "list.txt" in the current folder, every entry in file
    // order, and names the folder in the title.
    std::optional<crossword::FileError> readCatalogue();

    // The name field, when the chooser asks for one, starts with `name`.
    void setPupilName(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void askName();
    void chooseOtherCatalogue();
    void openOtherCatalogue(const QString &folder);
    void selectCrossword(int index);
    void enableNext();
    void openPuzzle();

    Messenger &messenger_;
    gridwidgets::WindowScale scale_;
    QLabel *promptLabel;
    QPushButton *nextButton;
    QComboBox *crosswordList;
    QLineEdit *nameField = nullptr; // the pupil's name, when asked for
    std::optional<classresults::ResultsFolder> results_;
    bool selected_ = false;
};

// Opens the chooser, the program's first window and the one the puzzle window
// leads back to, with the name field (when asked for) holding `pupilName`. When
// the catalogue cannot be read the student is told why and no window opens:
// returns false.
bool openChooser(Messenger &messenger, const QString &pupilName = {});

} // namespace gridplay
