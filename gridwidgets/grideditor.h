#pragma once
// The one line edit of a grid of text boxes: it stands over the box being edited,
// with that box's look, text and colours, so that each box types, pastes, selects
// and offers its edit menu as a line edit of its own would. It stays on the box it
// edited last, keeping the cursor there, while the focus is elsewhere.

#include "boxlook.h"
#include "cellgrid.h"

#include <QLineEdit>

#include <optional>

class QValidator;

namespace gridwidgets {

class GridEditor : public QLineEdit, public Scalable {
    Q_OBJECT

public:
    // On the grid's window, over its boxes; each kind of box with its look and the
    // validator that keeps what it may hold.
    GridEditor(CellGrid *grid, const LineEditLook &letterLook, const LineEditLook &numberLook,
               QValidator *letterValidator, QValidator *numberValidator);

    // Moves onto the box with its text and gives it the focus for `reason`.
    void edit(BoxAt at, Qt::FocusReason reason);
    std::optional<BoxAt> editedBox() const { return at_; }
    // After the grid's text or visibility of a box changed: the editor follows its box.
    void boxChanged(BoxAt at);

    // Takes its looks' fonts at the grid's scale; add it to the window's scale after the grid.
    void setScale(qreal geometry, qreal fonts) override;

    // The element name of a box, "letterBox(i)" or "numberBox(i)", which the editor takes
    // while it stands on it.
    static QString boxName(BoxAt at);

signals:
    void boxTextChanged(gridwidgets::BoxAt at, const QString &text);

private:
    void place();
    const LineEditLook &look(Box box) const { return box == Box::Letter ? letterLook_ : numberLook_; }

    CellGrid *grid_;
    LineEditLook letterLook_;
    LineEditLook numberLook_;
    QValidator *letterValidator_;
    QValidator *numberValidator_;
    std::optional<BoxAt> at_;
};

} // namespace gridwidgets
