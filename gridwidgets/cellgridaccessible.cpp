/*
 * Answers assistive tools for the grid, whose boxes are drawn and have no widgets of their own. A
 * factory gives Qt an interface for the grid, which makes the box interfaces on request, and these
 * read their text, place and state from the grid at each question. Child numbers depend on the
 * shape: a group numbers every box, while a table numbers the shown letters without gaps, so
 * hiding one letter shifts those after it. In the other direction, the notify functions turn a box
 * into its present child number and raise an event on the grid.
 */
#include "cellgridaccessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace gridwidgets {

namespace {

using crossword::CELL_COUNT;
using crossword::CellIndex;

// The shown letter boxes, in index order: a table's children.
QList<BoxAt> tableBoxes(const CellGrid &grid)
{
    // Must keep the order and the filter that accessibleIndexOf counts by, since child() reads
    // this list by the numbers that function gives out.
    QList<BoxAt> boxes;
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        if (grid.isShown({i, Box::Letter}))
            boxes.append({i, Box::Letter});
    }
    return boxes;
}

// One box as a tool sees it. It keeps only the grid and the box's address, so its answers follow
// the grid's present state and shape, and it turns empty once the grid is gone.
class BoxAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoxAccessible(CellGrid *grid, BoxAt at) : grid_(grid), at_(at) {}

    bool isValid() const override { return !grid_.isNull(); }
    // No QObject stands for a box; validity therefore rests on the grid pointer alone.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        if (!grid_)
            return QAccessible::NoRole;
        return grid_->isAccessibleTable() ? QAccessible::Cell : grid_->boxRole();
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!grid_)
            return {};
        if (kind == QAccessible::Name)
            return grid_->accessibleName(at_);
        if (kind == QAccessible::Description)
            return grid_->accessibleDescription(at_);
        // In a table role() is Cell, so no value is given there and a letter is read through its
        // name and description.
        if (kind == QAccessible::Value && role() == QAccessible::EditableText)
            return grid_->text(at_);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect box = grid_->boxRect(at_);
        // boxRect answers in the coordinates of the grid's parent, so the parent does the mapping,
        // not the grid.
        return {grid_->parentWidget()->mapToGlobal(box.topLeft()), box.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        state.invisible = !grid_->isShown(at_) || !grid_->isVisible();
        state.disabled = !grid_->boxesEnabled() || !grid_->isEnabled();
        // An editable box counts as focusable even where the grid itself takes no focus.
        state.focusable = role() == QAccessible::EditableText || grid_->focusPolicy() != Qt::NoFocus;
        state.focused = grid_->hasFocus() && grid_->current() == at_;
        state.editable = role() == QAccessible::EditableText;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the result travels as a bare void pointer, and the table cell base
        // does not lie at the same address as the first base.
        if (type == QAccessible::TableCellInterface && grid_ && grid_->isAccessibleTable())
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // --- a table's cell
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // Row and column come from the cell, not from the child number, so hidden letters do not shift
    // them.
    int columnIndex() const override { return crossword::columnOf(at_.cell); }
    int rowIndex() const override { return crossword::rowOf(at_.cell); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<CellGrid> grid_;
    BoxAt at_;
};

// The grid as a group or a table, chosen anew at each call from isAccessibleTable(). Box
// interfaces are shared by both shapes.
class CellGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CellGridAccessible(CellGrid *grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}
    ~CellGridAccessible() override
    {
        // Qt's registry holds the box interfaces, and they would stay there after the grid's own
        // interface went.
        for (const auto &[key, id] : boxes_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override
    {
        return grid()->isAccessibleTable() ? QAccessible::Table : QAccessible::Grouping;
    }

    int childCount() const override
    {
        // A group counts hidden boxes too, which keeps its numbers fixed.
        return grid()->isAccessibleTable() ? static_cast<int>(tableBoxes(*grid()).size()) : 2 * CELL_COUNT;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // In a group, index 5 is the number of cell 2. In a table showing only cells 0, 2 and 3,
        // index 1 is the letter of cell 2.
        return box(grid()->isAccessibleTable() ? tableBoxes(*grid()).at(index) : boxOfChild(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only boxes already handed out can match. The key is turned back into a box and
        // renumbered, so a letter hidden since then gives -1 in a table.
        for (const auto &[key, id] : boxes_) {
            if (QAccessible::accessibleInterface(id) == child)
                return accessibleIndexOf(*grid(), boxOfChild(key));
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint inWindow = grid()->parentWidget()->mapFromGlobal(QPoint(x, y));
        std::optional<BoxAt> at = grid()->boxAt(inWindow);
        // A table's cell is the whole cell, its number's corner too.
        if (at && grid()->isAccessibleTable())
            at->box = Box::Letter;
        // In a table, a point on a number whose letter is hidden finds nothing: the letter it was
        // turned into has no index.
        return at && accessibleIndexOf(*grid(), *at) >= 0 ? box(*at) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const std::optional<BoxAt> current = grid()->current();
        return grid()->hasFocus() && current && accessibleIndexOf(*grid(), *current) >= 0 ? box(*current) : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface && grid()->isAccessibleTable())
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // --- the table of letters
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (!crossword::onGrid(row, column))
            return nullptr;
        const BoxAt at{crossword::cellAt(row, column), Box::Letter};
        // A hidden letter leaves a hole at its row and column, though the child numbers close over
        // it.
        return grid()->isShown(at) ? box(at) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return QStringLiteral("столбец %1").arg(column + 1); }
    QString rowDescription(int row) const override { return QStringLiteral("строка %1").arg(row + 1); }
    int columnCount() const override { return crossword::GRID_COLUMNS; }
    int rowCount() const override { return crossword::GRID_ROWS; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    CellGrid *grid() const { return static_cast<CellGrid *>(widget()); }

    // One interface per box, made when a tool first asks for it.
    QAccessibleInterface *box(BoxAt at) const
    {
        // The group number serves as key in both shapes because it never shifts: the letter of
        // cell 3 is 6, its number 7.
        const int key = childIndex(at);
        auto found = boxes_.find(key);
        // Registering passes ownership to Qt, so only the id is kept here.
        if (found == boxes_.end())
            found = boxes_.emplace(key, QAccessible::registerAccessibleInterface(new BoxAccessible(grid(), at))).first;
        return QAccessible::accessibleInterface(found->second);
    }

    mutable std::map<int, QAccessible::Id> boxes_; // by childIndex
};

QAccessibleInterface *cellGridFactory(const QString &className, QObject *object)
{
    // Null leaves the object to Qt's other factories.
    if (className == QLatin1String("gridwidgets::CellGrid") && object && object->isWidgetType())
        return new CellGridAccessible(static_cast<CellGrid *>(object));
    return nullptr;
}

// Only a shown grid is told about: what a tool reads once it shows is up to date,
// so that building a grid sends nothing.
void notifyBox(CellGrid *grid, BoxAt at, QAccessible::Event kind)
{
    if (!QAccessible::isActive() || !grid->isVisible())
        return;
    const int index = accessibleIndexOf(*grid, at);
    if (index < 0)
        return;
    // The event is raised on the grid with a child number, as a box has no object to raise it on.
    QAccessibleEvent event(grid, kind);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installCellGridAccessibility()
{
    // The static's initializer runs once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(cellGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

int accessibleIndexOf(const CellGrid &grid, BoxAt at)
{
    if (!grid.isAccessibleTable())
        return childIndex(at);
    if (at.box != Box::Letter || !grid.isShown(at))
        return -1;
    // Counts the shown letters before this one: with cell 1 hidden and cells 0, 2 and 3 shown,
    // cell 3 gets index 2.
    int index = 0;
    for (CellIndex i = 0; i < at.cell; ++i)
        index += grid.isShown({i, Box::Letter}) ? 1 : 0;
    return index;
}

void notifyBoxNameChanged(CellGrid *grid, BoxAt at)
{
    notifyBox(grid, at, QAccessible::NameChanged);
}

void notifyBoxDescriptionChanged(CellGrid *grid, BoxAt at)
{
    notifyBox(grid, at, QAccessible::DescriptionChanged);
}

void notifyBoxFocused(CellGrid *grid, BoxAt at)
{
    notifyBox(grid, at, QAccessible::Focus);
}

} // namespace gridwidgets
