/*
 * Lets the user choose between pupils' sheet and answer key, with or without the word bank, and
 * repaints the preview on each change.
 */
#include "worksheetpreview.h"

#include "worksheet.h"

#include <QCheckBox>
#include <QComboBox>

namespace gridmake {

WorksheetPreview::WorksheetPreview(const crossword::Crossword &crossword, const QString &title, QWidget *parent)
    : SheetPreview(
          sheets::worksheetPaper(),
          [this](QPagedPaintDevice &device, QPainter &painter) {
              // Reads the members at drawing time, so it must not run until the constructor body
              // has created both choices.
              sheets::drawWorksheet(device, painter, crossword_,
                                    {title_, sheetChoice_->currentIndex() == 1, wordBankChoice_->isChecked()});
          },
          QStringLiteral("Печать: %1").arg(title), parent),
      crossword_(crossword), title_(title)
{
    setDocumentName(title);
    sheetChoice_ = new QComboBox(this);
    sheetChoice_->setObjectName(QStringLiteral("sheetChoice"));
    // The order matters: the drawing callback takes index 1 as the answer key.
    sheetChoice_->addItems({QStringLiteral("Лист для учеников"), QStringLiteral("Ответы для учителя")});
    wordBankChoice_ = new QCheckBox(QStringLiteral("Слова-ответы списком"), this);
    wordBankChoice_->setObjectName(QStringLiteral("wordBankChoice"));
    addChoice(sheetChoice_);
    addChoice(wordBankChoice_);
    // Connected after the items are added, since filling the empty list already changes its index
    // from -1 to 0.
    connect(sheetChoice_, &QComboBox::currentIndexChanged, this, &WorksheetPreview::redraw);
    connect(wordBankChoice_, &QCheckBox::toggled, this, &WorksheetPreview::redraw);
}

} // namespace gridmake
