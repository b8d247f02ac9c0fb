#pragma once
// The one conversion between twips and Qt's logical pixels (96 dpi: 15 twips a pixel).

#include <cmath>

namespace crossword {

inline constexpr float TWIPS_PER_PIXEL = 15.0f;

inline int twipsToPixels(float twips) { return static_cast<int>(std::lround(twips / TWIPS_PER_PIXEL)); }
inline float pixelsToTwips(int pixels) { return static_cast<float>(pixels) * TWIPS_PER_PIXEL; }

} // namespace crossword
