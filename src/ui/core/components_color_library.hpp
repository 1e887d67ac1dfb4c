// The shared button and slider colours of the interface, read from the six-digit hexadecimal colour
// texts ("RRGGBB") of the foundation's colour helpers. Main thread only.
#pragma once

#include "foundation/text/interface_utils.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

// Settings asset: the colours start at the defaults below; the interface's settings may change them.
struct ComponentsColorLibrary {
    Color white = Utils::HexToColor("FFFFFF");
    Color greenButton = Utils::HexToColor("3FB71F");
    Color blueButton = Utils::HexToColor("3384A4");
    Color orangeButton = Utils::HexToColor("D49333");
    Color purpleButton = Utils::HexToColor("C326C2");
    Color greyButton = Utils::HexToColor("A4A4A4");
    Color redButton = Utils::HexToColor("B43131");
    Color greenSlider = Utils::HexToColor("3FB71F");
    Color blueSlider = Utils::HexToColor("3384A4");
    Color orangeSlider = Utils::HexToColor("D49333");
    Color purpleSlider = Utils::HexToColor("C326C2");
    Color greySlider = Utils::HexToColor("A4A4A4");

    // The library the interface reads.
    static ComponentsColorLibrary& Instance();
};

}  // namespace bluegray
