#pragma once
// How one kind of box of a grid is drawn: as the Qt control it stands in for
// would draw itself, so that a window drawn by one grid widget shows what a
// window of one control per box showed.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QGlyphRun>
#include <QRawFont>
#include <QStyleOptionFrame>

#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QPainter;
class QStyle;
class QWidget;

namespace gridwidgets {

class BoxLook {
public:
    virtual ~BoxLook() = default;
    // Called before the boxes of one paint, with the grid as it stays for all of them.
    virtual void startPaint(const QWidget &grid) const { Q_UNUSED(grid); }
    // Draws `text` into `box` with the colours of `palette`, whose current colour
    // group says whether the box is enabled; `grid` is the widget painted on.
    virtual void paint(QPainter &painter, const QWidget &grid, const QRect &box, const QString &text,
                       const QPalette &palette) const = 0;

    // Pixels times `geometry` and point sizes times `fonts`, as the grid's window is
    // scaled (windowscale.h).
    void setScale(qreal geometry, qreal fonts)
    {
        geometry_ = geometry;
        fontFactor_ = fonts;
    }

protected:
    QFont scaled(const QFont &font) const;
    qreal geometry() const { return geometry_; }

private:
    qreal geometry_ = 1;
    qreal fontFactor_ = 1;
};

// A QLabel's plain text: the back colour filled when opaque, then the text aligned.
// A label cuts its text at its edge; a look whose text stands inside its box can
// leave it uncut, which spares the painter a clip region for each box. Digits
// uncut at the top left, as the solver's numbers stand, are laid out once for every
// box that shows them and drawn as the style draws them, with the same pixels.
class LabelLook final : public BoxLook {
public:
    enum class Edge { Cuts, LeavesUncut };
    LabelLook(const QFont &font, Qt::Alignment alignment, bool opaque, Edge edge = Edge::Cuts);
    void paint(QPainter &painter, const QWidget &grid, const QRect &box, const QString &text,
               const QPalette &palette) const override;

private:
    // The digits of `text` in `font`, laid out once; nothing for another text.
    const std::optional<QGlyphRun> &prepared(const QString &text, const QFont &font) const;

    QFont font_;
    Qt::Alignment alignment_;
    bool opaque_;
    Edge edge_;
    // Of the font the painter last drew in: digits laid out, or nothing, by text.
    mutable QFont preparedFont_;
    mutable QRawFont rawFont_;
    mutable QHash<QString, std::optional<QGlyphRun>> prepared_;
};

// A frameless QLineEdit that shows its text from the start, except that a letter
// whose top would stand above the box is lowered until it shows whole. Where the
// style draws such a panel in one colour, as Fusion does, the box is filled with
// that colour: the same pixels, without the style's work for each of 920 boxes.
class LineEditLook final : public BoxLook {
public:
    LineEditLook(const QFont &font, Qt::Alignment alignment, const QMargins &textMargins);
    void startPaint(const QWidget &grid) const override;
    void paint(QPainter &painter, const QWidget &grid, const QRect &box, const QString &text,
               const QPalette &palette) const override;

    // Gives a line edit this look, for editing a box in place.
    void apply(QLineEdit *edit) const;
    // How far `text` is lowered in a box of that height, in pixels.
    int drop(const QWidget &grid, const QString &text, int boxHeight) const;

private:
    // What the style's drawing of a panel depends on.
    struct PanelKind {
        const QStyle *style;
        QSize size;
        qint64 palette;
        int colourGroup;
        int state;
        qreal pixelRatio;
        friend bool operator==(const PanelKind &, const PanelKind &) = default;
    };
    std::optional<QColor> plainPanel(const QWidget &grid, const QStyleOptionFrame &panel, qreal pixelRatio) const;
    // The text's indent and margins, at the window's scale.
    int indent() const;
    QMargins textMargins() const;
    int shrunk(int pixels) const;

    QFont font_;
    Qt::Alignment alignment_;
    QMargins textMargins_;
    // Each kind of panel drawn so far, with the one colour it is drawn in, if it is.
    mutable std::vector<std::pair<PanelKind, std::optional<QColor>>> panels_;
    // The grid's part of the panels of the current paint, read once for all its boxes.
    mutable std::optional<QStyleOptionFrame> gridPanel_;
};

} // namespace gridwidgets
