#pragma once
// The one conversion between twips and Qt's logical pixels (96 dpi: 15 twips a pixel).

#include <QRect>

#include <cmath>

namespace crossword {

inline constexpr float TWIPS_PER_PIXEL = 15.0f;

inline int twipsToPixels(float twips) { return static_cast<int>(std::lround(twips / TWIPS_PER_PIXEL)); }
inline float pixelsToTwips(int pixels) { return static_cast<float>(pixels) * TWIPS_PER_PIXEL; }

// A control's geometry from its Left, Top, width and height in twips.
inline QRect twipsToPixelRect(float left, float top, float width, float height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace crossword
