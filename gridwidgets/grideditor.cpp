#include "grideditor.h"

#include <QAccessible>
#include <QValidator>

namespace gridwidgets {

GridEditor::GridEditor(CellGrid *grid, const LineEditLook &letterLook, const LineEditLook &numberLook,
                       QValidator *letterValidator, QValidator *numberValidator)
    : QLineEdit(grid->parentWidget()),
      grid_(grid),
      letterLook_(letterLook),
      numberLook_(numberLook),
      letterValidator_(letterValidator),
      numberValidator_(numberValidator)
{
    letterValidator_->setParent(this);
    numberValidator_->setParent(this);
    setFrame(false);
    hide();
    grid_->setEditor(this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!at_)
            return;
        grid_->setText(*at_, text);
        place();
        emit boxTextChanged(*at_, text);
    });
}

QString GridEditor::boxName(BoxAt at)
{
    return QStringLiteral("%1(%2)").arg(at.box == Box::Letter ? QLatin1String("letterBox") : QLatin1String("numberBox")).arg(at.cell);
}

void GridEditor::edit(BoxAt at, Qt::FocusReason reason)
{
    if (at_ != at) {
        at_.reset(); // no box of its own while it takes the new one's text
        setObjectName(boxName(at));
        look(at.box).apply(this);
        setPalette(grid_->boxPalette(at));
        setValidator(at.box == Box::Letter ? letterValidator_ : numberValidator_);
        clear(); // so that the validator starts from this box's text, not the last one's
        setText(grid_->text(at));
        at_ = at;
        setAccessibleName(grid_->accessibleName(at));
        place();
        // The focus stays in this one line edit from box to box: a screen reader is
        // told it came to another.
        if (hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent focused(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
    setVisible(grid_->isShown(at));
    raise();
    setFocus(reason);
}

void GridEditor::setScale(qreal geometry, qreal fonts)
{
    Q_UNUSED(geometry); // it stands where the grid has its box
    letterLook_.setFontFactor(fonts);
    numberLook_.setFontFactor(fonts);
    if (!at_)
        return;
    look(at_->box).apply(this);
    place();
}

void GridEditor::boxChanged(BoxAt at)
{
    if (at_ != at)
        return;
    if (text() != grid_->text(at))
        setText(grid_->text(at));
    setVisible(grid_->isShown(at));
    place();
}

// Over its box, lowered as the box's look lowers a letter that would not show whole;
// over a letter box, never over the number in front of it.
void GridEditor::place()
{
    const QRect box = grid_->boxRect(*at_);
    const QRect placed = box.adjusted(0, look(at_->box).drop(*grid_, text(), box.height()), 0, 0);
    setGeometry(placed);
    const BoxAt number{at_->cell, Box::Number};
    if (at_->box == Box::Letter && grid_->isShown(number))
        setMask(QRegion(rect()).subtracted(grid_->boxRect(number).translated(-placed.topLeft())));
    else
        clearMask();
}

} // namespace gridwidgets
