#include "cellgrid.h"

#include "cellgridaccessible.h"
#include "crossword/twips.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace gridwidgets {

using crossword::CELL_COUNT;
using crossword::CellIndex;

namespace {

// Thin enough to leave the box's back colour showing all round the text.
constexpr int FOCUS_FRAME_WIDTH = 2;

// The corner mark's sides, as a share of the box's width: clear of a letter
// aligned right and of a number in the top left corner.
constexpr qreal CORNER_MARK_SHARE = 0.35;

// Black stands out against every back colour a box has (white 21:1, yellow
// 19.6:1) and against the grey between the boxes (5.3:1).
void paintCornerMark(QPainter &painter, const QRect &box)
{
    const qreal side = std::round(box.width() * CORNER_MARK_SHARE);
    const QPointF corner(box.left(), box.top() + box.height());
    const QPointF triangle[] = {corner, corner - QPointF(0, side), corner + QPointF(side, 0)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle, 3);
    painter.restore();
}

// Scaled down, the one-pixel gap between neighbouring boxes, the line that tells
// the cells apart, would round away at some columns and rows: a pixel is kept
// between a box and where its right and lower neighbours begin.
QRect keptApart(const QRect &box, QPoint neighbours)
{
    return {box.topLeft(), QPoint(std::min(box.right(), neighbours.x() - 2), std::min(box.bottom(), neighbours.y() - 2))};
}

} // namespace

CellGrid::CellGrid(const crossword::GridLayout &layout, QAccessible::Role role, std::unique_ptr<BoxLook> letterLook,
                   std::unique_ptr<BoxLook> numberLook, QWidget *window)
    : QWidget(window), layout_(layout), role_(role), letterLook_(std::move(letterLook)),
      numberLook_(std::move(numberLook))
{
    installCellGridAccessibility();
    setObjectName(QStringLiteral("Grid"));
    placeBoxes(1);
}

// Every box from its place in twips, at `scale`.
void CellGrid::placeBoxes(qreal scale)
{
    const auto positions = crossword::placeGrid(crossword::FIRST_CELL, layout_.columnPitch);
    QRect covered;
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        const crossword::CellPosition at = positions[i];
        const QRect neighbours(crossword::twipsToPixels(at.left + layout_.columnPitch),
                               crossword::twipsToPixels(at.top + crossword::rowPitch), 0, 0);
        letterRects_[i] = keptApart(scaledRect(crossword::twipsToPixelRect(at.left, at.top, crossword::LETTER_BOX_WIDTH,
                                                                           crossword::LETTER_BOX_HEIGHT),
                                               scale),
                                    scaledRect(neighbours, scale).topLeft());
        numberRects_[i] =
            scaledRect(crossword::twipsToPixelRect(at.left, at.top, layout_.numberWidth, layout_.numberHeight), scale);
        covered |= letterRects_[i] | numberRects_[i];
    }
    setGeometry(covered);
}

void CellGrid::setScale(qreal geometry, qreal fonts)
{
    placeBoxes(geometry);
    letterLook_->setFontFactor(fonts);
    numberLook_->setFontFactor(fonts);
    update();
}

CellGrid::~CellGrid() = default;

CellGrid::BoxState &CellGrid::state(BoxAt at)
{
    // The checked at() throws for a cell outside 0 to CELL_COUNT - 1; a negative cell would become
    // a huge index in the cast and throw as well.
    return (at.box == Box::Letter ? letters_ : numbers_).at(static_cast<std::size_t>(at.cell));
}

const CellGrid::BoxState &CellGrid::state(BoxAt at) const
{
    return (at.box == Box::Letter ? letters_ : numbers_).at(static_cast<std::size_t>(at.cell));
}

QRect CellGrid::boxRect(BoxAt at) const
{
    return (at.box == Box::Letter ? letterRects_ : numberRects_).at(static_cast<std::size_t>(at.cell));
}

std::optional<BoxAt> CellGrid::boxAt(QPoint point) const
{
    // The reverse of the paint order: every number box is tried before any letter box, so the box
    // found is the one seen in front. Where the number is hidden, the same point finds the letter
    // beneath it.
    for (Box box : {Box::Number, Box::Letter}) {
        for (CellIndex i = 0; i < CELL_COUNT; ++i) {
            if (isShown({i, box}) && boxRect({i, box}).contains(point))
                return BoxAt{i, box};
        }
    }
    return std::nullopt;
}

const QString &CellGrid::text(BoxAt at) const
{
    return state(at).text;
}

void CellGrid::setText(BoxAt at, const QString &text)
{
    // GridEditor writes back here whenever its own text changes, so text that is already in place
    // must cost no repaint.
    if (state(at).text == text)
        return;
    state(at).text = text;
    boxChanged(at);
}

bool CellGrid::isShown(BoxAt at) const
{
    return state(at).shown;
}

void CellGrid::setShown(BoxAt at, bool shown)
{
    if (state(at).shown == shown)
        return;
    state(at).shown = shown;
    boxChanged(at);
}

void CellGrid::setBoxPalette(BoxAt at, const QPalette &palette)
{
    state(at).palette = palette;
    boxChanged(at);
}

// As a control's palette: the colour group follows the enabled state and the window's activation.
QPalette CellGrid::boxPalette(BoxAt at) const
{
    // Read afresh on each call, so a box without a palette of its own follows later changes to the
    // grid's.
    QPalette result = state(at).palette.value_or(palette());
    if (!boxesEnabled_ || !isEnabled())
        result.setCurrentColorGroup(QPalette::Disabled);
    else if (!isVisible() || isActiveWindow())
        result.setCurrentColorGroup(QPalette::Active);
    else
        result.setCurrentColorGroup(QPalette::Inactive);
    return result;
}

void CellGrid::setCornerMark(BoxAt at, bool marked)
{
    if (state(at).marked == marked)
        return;
    state(at).marked = marked;
    if (cornerMarksShown_)
        boxChanged(at);
}

void CellGrid::setCornerMarksShown(bool shown)
{
    if (cornerMarksShown_ == shown)
        return;
    cornerMarksShown_ = shown;
    update();
}

void CellGrid::accessibleNameChanged(BoxAt at)
{
    notifyBoxNameChanged(this, at);
}

void CellGrid::accessibleDescriptionChanged(BoxAt at)
{
    notifyBoxDescriptionChanged(this, at);
}

void CellGrid::setBoxesEnabled(bool enabled)
{
    boxesEnabled_ = enabled;
    update();
}

void CellGrid::setCurrent(std::optional<BoxAt> at)
{
    if (current_ == at)
        return;
    // The box being left is repainted too, or its frame would stay on screen. update() only
    // schedules the paint, which therefore already sees the new current_.
    if (current_)
        boxChanged(*current_);
    current_ = at;
    if (!current_)
        return;
    boxChanged(*current_);
    notifyCurrentFocused();
}

void CellGrid::notifyCurrentFocused()
{
    if (current_ && hasFocus())
        notifyBoxFocused(this, *current_);
}

// The frame shows only with the focus. The box's focus is told after the grid's
// own, which Qt tells once this returns, so that a reader ends on the box.
void CellGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!current_)
        return;
    boxChanged(*current_);
    // With the grid as its context the call is dropped if the grid is destroyed first. Focus and
    // current_ are read again when it runs, so a box made current in between is the one told.
    QTimer::singleShot(0, this, &CellGrid::notifyCurrentFocused);
}

void CellGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (current_)
        boxChanged(*current_);
}

void CellGrid::boxChanged(BoxAt at)
{
    // From window to widget coordinates: with the grid at (40, 30), a box at (100, 90) is
    // repainted at (60, 60).
    update(boxRect(at).translated(-pos()));
}

// Box by box in index order, each letter box before its number box, which stands
// in front; the focus frame on its box, under the box's number.
void CellGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Lets the boxes be drawn at their window coordinates; the dirty rectangle is shifted the
    // opposite way to be compared with them.
    painter.translate(-pos());
    const QRect dirty = event->rect().translated(pos());
    const bool framed = current_ && hasFocus() && isShown(*current_);
    // Must come before the first box, as a look may read the grid's share of its drawing here once
    // for the whole paint.
    letterLook_->startPaint(*this);
    numberLook_->startPaint(*this);
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        for (Box box : {Box::Letter, Box::Number}) {
            const BoxAt at{i, box};
            if (!isShown(at) || !boxRect(at).intersects(dirty))
                continue;
            paintBox(painter, at);
            if (framed && at == *current_)
                paintFocusFrame(painter, boxRect(at));
        }
    }
}

// In the window's text colour, which no box has for its back.
void CellGrid::paintFocusFrame(QPainter &painter, const QRect &box) const
{
    const QColor colour = palette().color(QPalette::WindowText);
    const int w = FOCUS_FRAME_WIDTH;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
    // QRect::bottom() is the last row inside: a box with top 10 and height 20 has bottom 29, so
    // the strip starts at 28 and fills rows 28 and 29.
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), colour);
    painter.fillRect(QRect(box.left(), box.top(), w, box.height()), colour);
    painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), colour);
}

void CellGrid::paintBox(QPainter &painter, BoxAt at) const
{
    const QRect box = boxRect(at);
    look(at.box).paint(painter, *this, box, text(at), boxPalette(at));
    if (cornerMarksShown_ && state(at).marked)
        paintCornerMark(painter, box);
}

// A press the editor now covers is its own; what follows until the release goes with it.
bool CellGrid::forwardToEditor(QEvent *event, QPoint point)
{
    // `point` is in window coordinates and can be compared with the editor's geometry because the
    // editor is a child of the same window as the grid.
    if (!editor_ || !editor_->isVisible() || !editor_->geometry().contains(point))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The position is taken from the global one, not from `point`, which callers may choose just
    // to pass the test above.
    const QPointF local = editor_->mapFromGlobal(mouse->globalPosition());
    QMouseEvent forwarded(mouse->type(), local, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                          mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    QApplication::sendEvent(editor_, &forwarded);
    return true;
}

void CellGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint() + pos();
    const std::optional<BoxAt> at = boxAt(point);
    // An ignored press goes on to the parent widget, which is how disabled boxes let it through.
    if (!at || !boxesEnabled_) {
        event->ignore();
        return;
    }
    event->accept();
    pressedAt_ = at;
    // Emitted before the editor is looked for, since a slot may move the editor onto this box; the
    // same press then reaches it and can set its cursor.
    emit pressed(*at, event->button());
    editorHasMouse_ = forwardToEditor(event, point);
}

void CellGrid::mouseMoveEvent(QMouseEvent *event)
{
    // The centre always passes the position test, so a drag that began in the editor still reaches
    // it outside its edges, with the pointer's real position.
    if (editorHasMouse_)
        forwardToEditor(event, editor_->geometry().center());
}

// A click counts only where it began: pressed and released over the same box.
void CellGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint() + pos();
    if (editorHasMouse_)
        forwardToEditor(event, editor_->geometry().center());
    editorHasMouse_ = false;
    // Taken and cleared in one step, so that no later release can count against this press.
    const std::optional<BoxAt> pressed = std::exchange(pressedAt_, std::nullopt);
    if (!pressed) {
        event->ignore();
        return;
    }
    event->accept();
    // Enabled state and box are checked anew, as a slot of pressed() may have changed them. A
    // release over no box gives an empty optional, which never equals the pressed one.
    if (event->button() == Qt::LeftButton && boxesEnabled_ && boxAt(point) == pressed)
        emit clicked(*pressed);
}

void CellGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint point = event->pos() + pos();
    // Only the editor has a menu here; elsewhere the ignored event goes on to the parent widget.
    if (!editor_ || !editor_->isVisible() || !editor_->geometry().contains(point)) {
        event->ignore();
        return;
    }
    QContextMenuEvent forwarded(event->reason(), editor_->mapFromGlobal(event->globalPos()), event->globalPos(),
                                event->modifiers());
    QApplication::sendEvent(editor_, &forwarded);
}

} // namespace gridwidgets
