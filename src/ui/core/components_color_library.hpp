// The shared button and slider colours of the interface, and the reading of the six-digit
// hexadecimal colour texts ("RRGGBB") that widgets set in code. Main thread only.
#pragma once

#include <string_view>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

// The opaque colour of the first six hexadecimal digits of `hex` ("3FB71F"). A digit that is
// missing or not hexadecimal reads as 0, so a damaged text gives a dark colour, never an error.
Color HexToColor(std::string_view hex);

// Settings asset: the colours start at the defaults below; the interface's settings may change them.
struct ComponentsColorLibrary {
    Color white = HexToColor("FFFFFF");
    Color greenButton = HexToColor("3FB71F");
    Color blueButton = HexToColor("3384A4");
    Color orangeButton = HexToColor("D49333");
    Color purpleButton = HexToColor("C326C2");
    Color greyButton = HexToColor("A4A4A4");
    Color redButton = HexToColor("B43131");
    Color greenSlider = HexToColor("3FB71F");
    Color blueSlider = HexToColor("3384A4");
    Color orangeSlider = HexToColor("D49333");
    Color purpleSlider = HexToColor("C326C2");
    Color greySlider = HexToColor("A4A4A4");

    // The library the interface reads.
    static ComponentsColorLibrary& Instance();
};

}  // namespace bluegray
