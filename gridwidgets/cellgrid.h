#pragma once
// One widget that draws all 460 cells of a grid window, each a letter box with a
// number box in its top left corner, placed by the grid's one walk. Each box is
// drawn by the look of its kind, as the control it stands in for would draw it,
// and stays addressable: by its rectangle for the mouse, and as an accessible
// child of its own for assistive tools.

#include "boxlook.h"
#include "crossword/grid.h"
#include "crossword/windowlayout.h"
#include "windowscale.h"

#include <QAccessible>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace gridwidgets {

enum class Box { Letter, Number };

// One box of one cell.
struct BoxAt {
    crossword::CellIndex cell;
    Box box;
    friend bool operator==(const BoxAt &, const BoxAt &) = default;
};

class CellGrid : public QWidget, public Scalable {
    Q_OBJECT

public:
    // The accessible role of every box, and how each kind of box is drawn.
    CellGrid(const crossword::GridLayout &layout, QAccessible::Role role, std::unique_ptr<BoxLook> letterLook,
             std::unique_ptr<BoxLook> numberLook, QWidget *window);
    ~CellGrid() override;

    // In the coordinates of the window the grid covers.
    QRect boxRect(BoxAt at) const;
    // The shown box at `point`: a number in front of its letter.
    std::optional<BoxAt> boxAt(QPoint point) const;

    const QString &text(BoxAt at) const;
    void setText(BoxAt at, const QString &text);
    bool isShown(BoxAt at) const;
    void setShown(BoxAt at, bool shown);
    // The colours a box is drawn with; the grid's own until set.
    void setBoxPalette(BoxAt at, const QPalette &palette);
    QPalette boxPalette(BoxAt at) const;
    // Where the boxes' accessible names come from: asked when an assistive tool
    // reads one, so that no name is built that nothing reads. Empty until set.
    void setAccessibleNames(std::function<QString(BoxAt)> names) { names_ = std::move(names); }
    QString accessibleName(BoxAt at) const { return names_ ? names_(at) : QString(); }
    // Tells a listening tool that what names the box changed.
    void accessibleNameChanged(BoxAt at);
    // A box's description, asked as its name is; empty until set.
    void setAccessibleDescriptions(std::function<QString(BoxAt)> descriptions) { descriptions_ = std::move(descriptions); }
    QString accessibleDescription(BoxAt at) const { return descriptions_ ? descriptions_(at) : QString(); }
    void accessibleDescriptionChanged(BoxAt at);
    QAccessible::Role boxRole() const { return role_; }
    // To assistive tools a table whose cells are the shown letter boxes alone, as a
    // solver's grid is read; else (at first) a group of every box.
    void setAccessibleTable(bool table) { accessibleTable_ = table; }
    bool isAccessibleTable() const { return accessibleTable_; }

    // A mark that does not rest on colour alone: a black triangle in the box's
    // bottom left corner, where neither its letter nor its number stands. Drawn
    // only while marks are shown.
    void setCornerMark(BoxAt at, bool marked);
    bool hasCornerMark(BoxAt at) const { return state(at).marked; }
    void setCornerMarksShown(bool shown);

    void setScale(qreal geometry, qreal fonts) override;

    // Disabled boxes are drawn disabled and let a click through to the window.
    void setBoxesEnabled(bool enabled);
    bool boxesEnabled() const { return boxesEnabled_; }

    // The box the keys work on: drawn with a focus frame inside its edge while the
    // grid has the focus, and then the accessible focus. None until set.
    void setCurrent(std::optional<BoxAt> at);
    std::optional<BoxAt> current() const { return current_; }

    // A widget that stands over a box while it is edited: the mouse presses and
    // context menus that land on it are its own.
    void setEditor(QWidget *editor) { editor_ = editor; }

signals:
    // Any button pressed over a shown box of enabled boxes.
    void pressed(gridwidgets::BoxAt at, Qt::MouseButton button);
    // The left button pressed and released over the same box.
    void clicked(gridwidgets::BoxAt at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct BoxState {
        QString text;
        std::optional<QPalette> palette;
        bool shown = true;
        bool marked = false;
    };
    BoxState &state(BoxAt at);
    const BoxState &state(BoxAt at) const;
    const BoxLook &look(Box box) const { return box == Box::Letter ? *letterLook_ : *numberLook_; }
    void paintBox(QPainter &painter, BoxAt at) const;
    void paintFocusFrame(QPainter &painter, const QRect &box) const;
    void placeBoxes(qreal scale);
    void notifyCurrentFocused();
    bool forwardToEditor(QEvent *event, QPoint point);
    void boxChanged(BoxAt at);

    crossword::GridLayout layout_;
    QAccessible::Role role_;
    std::unique_ptr<BoxLook> letterLook_;
    std::unique_ptr<BoxLook> numberLook_;
    std::array<QRect, crossword::CELL_COUNT> letterRects_;
    std::array<QRect, crossword::CELL_COUNT> numberRects_;
    std::array<BoxState, crossword::CELL_COUNT> letters_;
    std::array<BoxState, crossword::CELL_COUNT> numbers_;
    std::function<QString(BoxAt)> names_;
    std::function<QString(BoxAt)> descriptions_;
    bool accessibleTable_ = false;
    bool boxesEnabled_ = true;
    bool cornerMarksShown_ = false;
    std::optional<BoxAt> current_;
    std::optional<BoxAt> pressedAt_;
    QWidget *editor_ = nullptr;
    bool editorHasMouse_ = false;
};

} // namespace gridwidgets
