#include "boxlook.h"

#include "windowscale.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace gridwidgets {

namespace {

// A line edit keeps its text this far inside the contents, left and right,
// whatever its window's scale.
constexpr int LINE_EDIT_INDENT = 2;

// A box's panel without its place and colours.
QStyleOptionFrame gridPanelOption(const QWidget &grid)
{
    QStyleOptionFrame panel;
    panel.initFrom(&grid);
    // A box drawn from the grid has neither the focus nor the mouse: those show on
    // the editing widget.
    panel.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    panel.state |= QStyle::State_Sunken;
    // What a QLineEdit itself passes when its frame is off.
    panel.lineWidth = 0;
    panel.midLineWidth = 0;
    panel.features = QStyleOptionFrame::None;
    return panel;
}

// One line of text laid out as a line edit lays out its text.
struct LineLayout {
    // The line points into the layout, so the two are kept together and live equally long.
    QTextLayout layout;
    QTextLine line;

    LineLayout(const QString &text, const QFont &font, const QPaintDevice *device) : layout(text, font, device)
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        // Without this, spaces just typed at the end would not count in the width, and aligned
        // text would be misplaced.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        // No width is set, so the whole text stays on this one line however long it is.
        line = layout.createLine();
        layout.endLayout();
    }
};

// Where a line edit puts the top left of its text line in the contents `r`: centred
// in height, aligned in width, scrolled to the cursor at the end when it overflows.
QPoint textOrigin(const QRect &r, const QFontMetrics &metrics, const QString &text, const QTextLine &line,
                  Qt::Alignment alignment, int indent)
{
    const int lineHeight = qMax(metrics.boundingRect(text).height(), metrics.height());
    const int top = r.y() + (r.height() - lineHeight + 1) / 2;
    const int width = r.width() - 2 * indent;
    const int used = qRound(line.naturalTextWidth()) + 1;
    int scroll = 0;
    if (used <= width) {
        if (alignment & Qt::AlignRight)
            scroll = used - width + 1;
        else if (alignment & Qt::AlignHCenter)
            scroll = (used - width) / 2;
    } else {
        scroll = qMax(0, qRound(line.cursorToX(int(text.size()))) - width + 1);
    }
    return {r.x() + indent - scroll, top - (qRound(line.ascent()) - metrics.ascent())};
}

} // namespace

QFont BoxLook::scaled(const QFont &font) const
{
    return scaledFont(font, fontFactor_);
}

LabelLook::LabelLook(const QFont &font, Qt::Alignment alignment, bool opaque, Edge edge)
    : font_(font), alignment_(alignment), opaque_(opaque), edge_(edge)
{
}

void LabelLook::paint(QPainter &painter, const QWidget &grid, const QRect &box, const QString &text,
                      const QPalette &palette) const
{
    if (opaque_)
        painter.fillRect(box, palette.brush(QPalette::Window));
    if (text.isEmpty())
        return;
    painter.setFont(scaled(font_));
    // As the style draws enabled text: in the text colour, the pen's width kept.
    if (edge_ == Edge::LeavesUncut && alignment_ == (Qt::AlignLeft | Qt::AlignTop)
        && palette.currentColorGroup() != QPalette::Disabled) {
        if (const std::optional<QGlyphRun> &run = prepared(text, painter.font())) {
            const QPen pen = painter.pen();
            painter.setPen(QPen(palette.brush(QPalette::WindowText), pen.widthF()));
            painter.drawGlyphRun(box.topLeft(), *run);
            painter.setPen(pen);
            return;
        }
    }
    const int uncut = edge_ == Edge::LeavesUncut ? Qt::TextDontClip : 0;
    grid.style()->drawItemText(&painter, box, int(alignment_) | Qt::TextForceLeftToRight | uncut, palette,
                               palette.currentColorGroup() != QPalette::Disabled, text, QPalette::WindowText);
}

// Digits need no shaping: the font's glyphs one after another at their kerned
// advances, from the top of the line, are where the text layout puts them.
const std::optional<QGlyphRun> &LabelLook::prepared(const QString &text, const QFont &font) const
{
    if (font != preparedFont_ || !rawFont_.isValid()) {
        preparedFont_ = font;
        rawFont_ = QRawFont::fromFont(font);
        prepared_.clear();
    }
    auto found = prepared_.find(text);
    if (found != prepared_.end())
        return *found;
    std::optional<QGlyphRun> run;
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const QList<quint32> glyphs = digits ? rawFont_.glyphIndexesForString(text) : QList<quint32>{};
    if (!glyphs.isEmpty() && !glyphs.contains(0)) {
        const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        QList<QPointF> positions;
        QPointF at(0, rawFont_.ascent());
        for (const QPointF &advance : advances) {
            positions.append(at);
            at += advance;
        }
        run.emplace();
        run->setRawFont(rawFont_);
        run->setGlyphIndexes(glyphs);
        run->setPositions(positions);
    }
    return *prepared_.insert(text, run);
}

LineEditLook::LineEditLook(const QFont &font, Qt::Alignment alignment, const QMargins &textMargins)
    : font_(font), alignment_(alignment), textMargins_(textMargins)
{
}

// The panel drawn once on its own: the colour of its pixels when they are all the
// same and opaque.
std::optional<QColor> LineEditLook::plainPanel(const QWidget &grid, const QStyleOptionFrame &panel,
                                               qreal pixelRatio) const
{
    // All that the panel's pixels are taken to depend on. The box's position is left out, so boxes
    // of one size and look share a result.
    const PanelKind kind{grid.style(), panel.rect.size(), panel.palette.cacheKey(),
                         int(panel.palette.currentColorGroup()), int(panel.state), pixelRatio};
    for (const auto &[known, colour] : panels_) {
        // The stored answer may also be "not plain", which spares drawing the trial image again
        // for such styles.
        if (known == kind)
            return colour;
    }
    QImage image(panel.rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // Pixels the style leaves untouched stay transparent and so rule out a plain colour.
    image.fill(Qt::transparent);
    QStyleOptionFrame alone = panel;
    alone.rect.moveTopLeft({0, 0});
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        grid.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &alone, &painter, &grid);
    }
    std::optional<QColor> colour;
    const QRgb first = image.pixel(0, 0);
    if (qAlpha(first) == 255) {
        colour = QColor::fromRgb(first);
        for (int y = 0; y < image.height() && colour; ++y) {
            // Comparing premultiplied pixels with pixel()'s plain value is exact here, since for
            // opaque colours the two are the same.
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            if (!std::all_of(line, line + image.width(), [&](QRgb pixel) { return pixel == first; }))
                colour.reset();
        }
    }
    panels_.emplace_back(kind, colour);
    return colour;
}

// Scaled down, the indent and the margins shrink with the box, cut toward
// nothing, so that a letter aligned right keeps clear of what stands at the
// box's left, such as a number in its corner, and margins that cancel the indent
// still do; scaled up, they stay, which moves such a letter no nearer to it.
int LineEditLook::shrunk(int pixels) const
{
    return int(pixels * qMin(geometry(), qreal(1)));
}

int LineEditLook::indent() const
{
    return shrunk(LINE_EDIT_INDENT);
}

QMargins LineEditLook::textMargins() const
{
    return {shrunk(textMargins_.left()), shrunk(textMargins_.top()), shrunk(textMargins_.right()),
            shrunk(textMargins_.bottom())};
}

// To be called whenever the grid's palette, state or style may have changed: paint() takes a fresh
// option only when it has none yet.
void LineEditLook::startPaint(const QWidget &grid) const
{
    gridPanel_ = gridPanelOption(grid);
}

void LineEditLook::paint(QPainter &painter, const QWidget &grid, const QRect &box, const QString &text,
                         const QPalette &palette) const
{
    if (!gridPanel_)
        startPaint(grid);
    QStyleOptionFrame panel = *gridPanel_;
    panel.rect = box;
    panel.palette = palette;
    if (const std::optional<QColor> colour = plainPanel(grid, panel, painter.device()->devicePixelRatio()))
        painter.fillRect(box, *colour);
    else
        grid.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &grid);
    if (text.isEmpty())
        return;
    const QRect contents =
        grid.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &grid).marginsRemoved(textMargins());
    const QFont font = scaled(font_).resolve(grid.font());
    const LineLayout text_(text, font, &grid);
    QPoint origin = textOrigin(contents, QFontMetrics(font, &grid), text, text_.line, alignment_, indent());
    origin.ry() += drop(grid, text, box.height());
    painter.save();
    painter.setClipRect(contents, Qt::IntersectClip);
    painter.setPen(palette.text().color());
    text_.layout.draw(&painter, origin);
    painter.restore();
}

int LineEditLook::drop(const QWidget &grid, const QString &text, int boxHeight) const
{
    if (text.isEmpty())
        return 0;
    const QFont font = scaled(font_).resolve(grid.font());
    const QFontMetrics metrics(font, &grid);
    const LineLayout text_(text, font, &grid);
    const QRect contents = QRect(0, 0, 100, boxHeight).marginsRemoved(textMargins());
    const int baseline = textOrigin(contents, metrics, text, text_.line, alignment_, indent()).y() + qRound(text_.line.ascent());
    const int inkTop = baseline + metrics.tightBoundingRect(text).top();
    return qMax(0, contents.top() - inkTop);
}

void LineEditLook::apply(QLineEdit *edit) const
{
    edit->setFont(scaled(font_));
    edit->setAlignment(alignment_);
    // The line edit's own indent stays; its margins make up the difference.
    const int more = indent() - LINE_EDIT_INDENT;
    edit->setTextMargins(textMargins() + QMargins(more, 0, more, 0));
}

} // namespace gridwidgets
