#pragma once
// The colours the puzzle window paints with, as data: the model stays free of Qt Gui
// and the window maps each value to a QColor.

namespace gridplay {

struct Rgb {
    int red;
    int green;
    int blue;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb YELLOW{255, 255, 0};
inline constexpr Rgb BLUE{0, 0, 255};
inline constexpr Rgb BLACK{0, 0, 0};

// Back colour of a letter cell. SystemWindow is the platform's background of text
// areas (QPalette::Base): cell 0 keeps it from its layout until the first check.
// WordChecked is painted as Yellow: a wrong letter that «Проверить слово» found,
// which turns White again as soon as a letter is entered in it.
enum class CellColour { SystemWindow, White, Yellow, WordChecked };

// The colours that say a letter is wrong, which a mark of another kind than
// colour may repeat.
constexpr bool saysWrong(CellColour colour)
{
    return colour == CellColour::Yellow || colour == CellColour::WordChecked;
}

// Text colour of the clue pane.
enum class PaneColour { Black, Blue };

constexpr Rgb rgbOf(PaneColour colour) { return colour == PaneColour::Blue ? BLUE : BLACK; }

} // namespace gridplay
