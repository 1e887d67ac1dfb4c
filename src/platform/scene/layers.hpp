// The scene's layers by name, as the project settings number them, and masks of several layers.
// Pure data; any thread.
#pragma once

#include <initializer_list>
#include <string_view>

namespace bluegray {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int MainUI = 8;          // "Main UI": the widget layer's interface
    static constexpr int KingdomView = 9;     // "Kingdom View": the map's tiles, figures and lines
    static constexpr int TutorialLayer = 10;  // "TutorialLayer"
    static constexpr int CanvasUI = 11;       // "Canvas UI": the canvas interface
    static constexpr int OverCanvasUI = 12;   // "Over Canvas UI": the layer above the canvas interface
    static constexpr int CityView = 13;       // "City View": the city's tiles and buildings

    // The layer of a name, or -1 for a name the project does not define.
    static int NameToLayer(std::string_view name);
    static int Mask(std::initializer_list<int> layers) {
        int mask = 0;
        for (const int layer : layers) mask |= layer >= 0 && layer < 32 ? 1 << layer : 0;
        return mask;
    }
};

}  // namespace bluegray
