/*
 * Presents each box of a grid to assistive tools as an accessible child, though no box is a
 * widget. Qt calls the factory for a CellGrid and gets a CellGridAccessible, which makes a
 * BoxAccessible when its index is first asked for and keeps its id. A box's interface holds only
 * the grid and the box's place in it, and reads the rest from the grid at each call. Changes are
 * told as events on the grid that carry a child index, so childIndex and boxOfChild must stay each
 * other's inverse.
 */
#include "cellgridaccessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace gridwidgets {

namespace {

// A tool may hold this longer than the grid lives. The QPointer turns null when the grid is
// destroyed, and isValid() then answers false.
class BoxAccessible final : public QAccessibleInterface {
public:
    BoxAccessible(CellGrid *grid, BoxAt at) : grid_(grid), at_(at) {}

    bool isValid() const override { return !grid_.isNull(); }
    // A box has no QObject; it is reached through the grid and its child index.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return grid_ ? grid_->boxRole() : QAccessible::NoRole; }

    QString text(QAccessible::Text kind) const override
    {
        if (!grid_)
            return {};
        if (kind == QAccessible::Name)
            return grid_->accessibleName(at_);
        // Boxes of any other role answer with an empty value.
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
        // Mapped by the parent and not the grid, because boxRect is in the parent's coordinates.
        return {grid_->parentWidget()->mapToGlobal(box.topLeft()), box.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        state.invisible = !grid_->isShown(at_) || !grid_->isVisible();
        state.disabled = !grid_->boxesEnabled() || !grid_->isEnabled();
        state.focusable = role() == QAccessible::EditableText || grid_->focusPolicy() != Qt::NoFocus;
        // With no current box the empty optional equals no box, so none is focused.
        state.focused = grid_->hasFocus() && grid_->current() == at_;
        state.editable = role() == QAccessible::EditableText;
        return state;
    }

private:
    QPointer<CellGrid> grid_;
    BoxAt at_;
};

class CellGridAccessible final : public QAccessibleWidget {
public:
    explicit CellGridAccessible(CellGrid *grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}
    ~CellGridAccessible() override
    {
        // Registering handed the interfaces to Qt's cache. With no object whose destruction would
        // remove them, they have to be deleted here by id.
        for (const auto &[index, id] : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 2 * crossword::CELL_COUNT; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = children_.find(index);
        if (found == children_.end()) {
            // Made once per index, so a tool gets the same interface each time it asks. Index 7 is
            // the number box of cell 3: 7 / 2 is 3, and odd means number.
            auto *box = new BoxAccessible(grid(), boxOfChild(index));
            found = children_.emplace(index, QAccessible::registerAccessibleInterface(box)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only children already made are searched; one never asked for has no interface to be
        // found by.
        for (const auto &[index, id] : children_) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint inWindow = grid()->parentWidget()->mapFromGlobal(QPoint(x, y));
        const std::optional<BoxAt> at = grid()->boxAt(inWindow);
        // Null where no shown box lies under the point.
        return at ? child(childIndex(*at)) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const std::optional<BoxAt> current = grid()->current();
        return grid()->hasFocus() && current ? child(childIndex(*current)) : nullptr;
    }

private:
    CellGrid *grid() const { return static_cast<CellGrid *>(widget()); }
    mutable std::map<int, QAccessible::Id> children_;
};

QAccessibleInterface *cellGridFactory(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then those of its base classes, so the name must
    // match in full, namespace included. The cast below rests on that match; nullptr leaves the
    // object to other factories.
    if (className == QLatin1String("gridwidgets::CellGrid") && object && object->isWidgetType())
        return new CellGridAccessible(static_cast<CellGrid *>(object));
    return nullptr;
}

} // namespace

void installCellGridAccessibility()
{
    // Each CellGrid constructor calls this, but the static's initialiser runs on the first call
    // only.
    static const bool installed = [] {
        QAccessible::installFactory(cellGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

void notifyBox(CellGrid *grid, BoxAt at, QAccessible::Event kind)
{
    // Spares building an event when no tool is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(grid, kind);
    // Qt finds the box by passing this index to child(), which makes its interface if need be.
    event.setChild(childIndex(at));
    QAccessible::updateAccessibility(&event);
}

} // namespace

void notifyBoxNameChanged(CellGrid *grid, BoxAt at)
{
    notifyBox(grid, at, QAccessible::NameChanged);
}

void notifyBoxFocused(CellGrid *grid, BoxAt at)
{
    notifyBox(grid, at, QAccessible::Focus);
}

} // namespace gridwidgets
