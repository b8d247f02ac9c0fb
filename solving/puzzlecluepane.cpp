/*
 * Moves the clue pane's font size through 12, 14, 16 and 18 points, going round in
 * nextClueFontSize and stopping at the ends in steppedClueFontSize.
 */
#include "puzzlecluepane.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gridplay {

float nextClueFontSize(float current)
{
    // nearbyint rounds ties to even under the default rounding mode.
    const float whole = std::nearbyint(current);
    if (whole == 12.0f)
        return 14.0f;
    if (whole == 14.0f)
        return 16.0f;
    if (whole == 16.0f)
        return 18.0f;
    if (whole == 18.0f)
        return 12.0f;
    return current;
}

float steppedClueFontSize(float current, int steps)
{
    constexpr std::array<float, 4> sizes{12.0f, 14.0f, 16.0f, 18.0f};
    const auto at = std::find(sizes.begin(), sizes.end(), std::nearbyint(current));
    if (at == sizes.end())
        return current;
    // From 16, at index 2, three steps up make 5, which is held to 3 and gives 18.
    const auto index = std::clamp<std::ptrdiff_t>(at - sizes.begin() + steps, 0, sizes.size() - 1);
    return sizes.at(static_cast<std::size_t>(index));
}

} // namespace gridplay
