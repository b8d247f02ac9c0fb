#pragma once
// A window laid out in fixed pixels, drawn larger or smaller as a whole: its
// client area, the places of its controls and their fonts scale together, so
// that a text keeps fitting its box whatever the screen's text size. The window
// is made as large as its text asks and shrunk until it fits the screen; at
// scale 1 with text of the designed size nothing is touched.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace gridwidgets {

// A widget that places its own parts, told when its window's scale changes:
// `geometry` for places and sizes, `fonts` for point sizes (see WindowScale).
class Scalable {
public:
    virtual ~Scalable() = default;
    virtual void setScale(qreal geometry, qreal fonts) = 0;
};

// `rect` at `scale`, each edge rounded, so that boxes side by side stay so.
QRect scaledRect(const QRect &rect, qreal scale);
// `font` with its point size times `factor`.
QFont scaledFont(const QFont &font, qreal factor);

// The scale the window is drawn at: the text's own (`wanted`) or less, so that
// the client area of `client` pixels with a frame of `frame` pixels fits into
// `available`; never above what fits, at most 1/100 off.
qreal fittingScale(QSize client, QSize frame, QSize available, qreal wanted);

class WindowScale : public QObject {
public:
    enum class Frame { Resizable, Fixed };
    WindowScale(QWidget *window, QSize client, Frame frame);

    // Places and fonts as laid out, at scale 1; kept and applied at the window's scale.
    void place(QWidget *control, const QRect &rect);
    void move(QWidget *control, QPoint at);
    void setFont(QWidget *control, const QFont &font);
    void add(Scalable *part);

    // Scales the window to what its screen's text size asks, or with `large` as
    // large as the screen takes, shrunk to fit the screen, and centres it there.
    // Its frame is guessed until the window manager has framed it; then it is
    // fitted again.
    void fitScreen(bool large = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placed {
        QPointer<QWidget> control;
        std::optional<QRect> rect;
        std::optional<QPoint> at;
        std::optional<QFont> font;
    };
    Placed &entry(QWidget *control);
    void apply(const Placed &placed) const;
    void applyAll();
    void resizeWindow();

    QWidget *window_;
    QSize client_;
    Frame frame_;
    QFont windowFont_;
    std::vector<Placed> placed_;
    std::vector<Scalable *> parts_;
    qreal scale_ = 1;
    // Point sizes are multiplied by this: the scale less what the screen's text size adds.
    qreal fontFactor_ = 1;
    bool large_ = false;
    QSize fittedFrame_; // the frame the last fit reckoned with
};

} // namespace gridwidgets
