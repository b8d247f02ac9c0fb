#include "windowscale.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace gridwidgets {

namespace {

// The text size the layout was drawn for.
constexpr qreal DESIGNED_DPI = 96;
// «Крупно»: at most this many times the text's own size.
constexpr qreal LARGEST = 2;

int scaled(int pixels, qreal scale)
{
    return static_cast<int>(std::lround(pixels * scale));
}

// The window's frame and title bar, none until a window manager has framed it.
QSize framing(const QWidget *window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

bool framed(QSize frame)
{
    return frame.width() > 0 || frame.height() > 0;
}

// Known once the window is framed, guessed before.
QSize frameOf(const QWidget *window)
{
    const QSize frame = framing(window);
    if (framed(frame))
        return frame;
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)};
}

} // namespace

QRect scaledRect(const QRect &rect, qreal scale)
{
    if (scale == 1)
        return rect;
    const int left = scaled(rect.left(), scale);
    const int top = scaled(rect.top(), scale);
    return {left, top, scaled(rect.left() + rect.width(), scale) - left, scaled(rect.top() + rect.height(), scale) - top};
}

QFont scaledFont(const QFont &font, qreal factor)
{
    if (factor == 1)
        return font;
    QFont result = font;
    result.setPointSizeF(font.pointSizeF() * factor);
    return result;
}

qreal fittingScale(QSize client, QSize frame, QSize available, qreal wanted)
{
    const qreal across = qreal(available.width() - frame.width()) / client.width();
    const qreal down = qreal(available.height() - frame.height()) / client.height();
    const qreal fits = std::floor(std::min(across, down) * 100) / 100;
    return std::max(0.01, std::min(wanted, fits));
}

WindowScale::WindowScale(QWidget *window, QSize client, Frame frame)
    : window_(window), client_(client), frame_(frame), windowFont_(window->font())
{
    window_->installEventFilter(this);
}

// A window is framed as it is shown, or later by a window manager, and moved into its frame.
bool WindowScale::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Move) {
        const QSize frame = framing(window_);
        if (framed(frame) && frame != fittedFrame_)
            fitScreen(large_);
    }
    return QObject::eventFilter(watched, event);
}

WindowScale::Placed &WindowScale::entry(QWidget *control)
{
    auto found = std::find_if(placed_.begin(), placed_.end(), [control](const Placed &p) { return p.control == control; });
    if (found != placed_.end())
        return *found;
    placed_.push_back({control, {}, {}, {}});
    return placed_.back();
}

void WindowScale::place(QWidget *control, const QRect &rect)
{
    Placed &placed = entry(control);
    placed.rect = rect;
    placed.at.reset();
    apply(placed);
}

void WindowScale::move(QWidget *control, QPoint at)
{
    Placed &placed = entry(control);
    if (placed.rect)
        placed.rect->moveTopLeft(at);
    else
        placed.at = at;
    apply(placed);
}

void WindowScale::setFont(QWidget *control, const QFont &font)
{
    Placed &placed = entry(control);
    placed.font = font;
    apply(placed);
}

// A part starts out laid out at scale 1, so only another scale needs telling.
void WindowScale::add(Scalable *part)
{
    parts_.push_back(part);
    if (scale_ != 1 || fontFactor_ != 1)
        part->setScale(scale_, fontFactor_);
}

void WindowScale::apply(const Placed &placed) const
{
    if (!placed.control)
        return;
    if (placed.rect)
        placed.control->setGeometry(scaledRect(*placed.rect, scale_));
    if (placed.at)
        placed.control->move(scaledRect(QRect(*placed.at, QSize()), scale_).topLeft());
    if (placed.font)
        placed.control->setFont(scaledFont(*placed.font, fontFactor_));
}

void WindowScale::applyAll()
{
    // Controls that name no font take the window's.
    if (fontFactor_ != 1 || window_->testAttribute(Qt::WA_SetFont))
        window_->setFont(scaledFont(windowFont_, fontFactor_));
    for (const Placed &placed : placed_)
        apply(placed);
    for (Scalable *part : parts_)
        part->setScale(scale_, fontFactor_);
}

void WindowScale::resizeWindow()
{
    const QSize client = scaledRect(QRect(QPoint(), client_), scale_).size();
    if (frame_ == Frame::Fixed)
        window_->setFixedSize(client);
    else
        window_->resize(client);
}

void WindowScale::fitScreen(bool large)
{
    const QScreen *screen = window_->screen();
    if (!screen)
        return;
    const qreal text = screen->logicalDotsPerInchY() / DESIGNED_DPI;
    const QRect available = screen->availableGeometry();
    large_ = large;
    fittedFrame_ = frameOf(window_);
    const qreal scale = fittingScale(client_, fittedFrame_, available.size(), large ? LARGEST * text : text);
    const qreal fontFactor = scale / text;
    // Every place and font was applied at the current scale as it was set; the same
    // scale again (as at the designed text size) leaves them be.
    if (scale != scale_ || fontFactor != fontFactor_) {
        scale_ = scale;
        fontFactor_ = fontFactor;
        applyAll();
    }
    resizeWindow();
    QRect frame = window_->frameGeometry();
    frame.moveCenter(available.center());
    // A window as large as the screen keeps its title bar on it.
    window_->move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

} // namespace gridwidgets
