#include "puzzlecluepane.h"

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

} // namespace gridplay
