#pragma once
// The editor's «Печать…»: the worksheet of the crossword in the window, or its
// answer key, chosen above the preview's tool bar, with or without the word bank.

#include "sheetpreview.h"

#include "crossword/crossword.h"

class QCheckBox;
class QComboBox;

namespace gridmake {

class WorksheetPreview : public SheetPreview {
    Q_OBJECT

public:
    // A copy of `crossword` is printed, so that typing on in the editor changes nothing here.
    WorksheetPreview(const crossword::Crossword &crossword, const QString &title, QWidget *parent);

    QComboBox *sheetChoice() const { return sheetChoice_; } // the worksheet, then the key
    QCheckBox *wordBankChoice() const { return wordBankChoice_; }

private:
    crossword::Crossword crossword_;
    QString title_;
    QComboBox *sheetChoice_ = nullptr;
    QCheckBox *wordBankChoice_ = nullptr;
};

} // namespace gridmake
