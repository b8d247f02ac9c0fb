#pragma once
// The clue pane's two presentations and its font-size cycle.

#include "puzzlecolours.h"

namespace gridplay {

enum class PaneAlignment { Left, Centre };

struct CluePresentation {
    PaneAlignment alignment;
    float fontSize; // points
    PaneColour colour;
    friend bool operator==(const CluePresentation &, const CluePresentation &) = default;
};

// The clues while solving, and a check's result (also its hint) in Marked and Solved.
inline constexpr CluePresentation CLUES_PRESENTATION{PaneAlignment::Left, 12.0f, PaneColour::Black};
inline constexpr CluePresentation RESULT_PRESENTATION{PaneAlignment::Centre, 22.0f, PaneColour::Blue};

// The size a double-click on the pane gives: 12 -> 14 -> 16 -> 18 -> 12, taken on the
// nearest whole number of `current` (ties to even, so 14.25 counts as 14 and 15.75
// as 16); any other size comes back unchanged.
float nextClueFontSize(float current);

// The size the zoom keys give: `steps` sizes of the cycle larger (or smaller, when
// negative) than `current`, taken as above, stopping at 12 and 18; any other size
// comes back unchanged.
float steppedClueFontSize(float current, int steps);

} // namespace gridplay
