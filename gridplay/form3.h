#pragma once
// The chooser: lists the catalogue "list.txt" and opens the puzzle window on the
// entry the student selected last.

#include "fileerror.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace gridplay {

class Messenger;

class Form3 : public QWidget {
    Q_OBJECT

public:
    explicit Form3(Messenger &messenger, QWidget *parent = nullptr);

    // Fills Combo1 from "list.txt" in the current folder, every entry in file order.
    std::optional<crossword::FileError> readCatalogue();

private:
    void selectCrossword(int index);
    void openPuzzle();

    Messenger &messenger_;
    QLabel *Label2;
    QPushButton *Command1;
    QComboBox *Combo1;
};

// Starts the program's first window. When the catalogue cannot be read the student
// is told why and no window opens: returns false, and the program should end.
bool openChooser(Messenger &messenger);

} // namespace gridplay
