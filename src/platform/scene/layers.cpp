/*
 * Finds a layer's number by an exact, case-sensitive scan of a small table: "UI" gives 5, "ui"
 * gives -1.
 */
#include "platform/scene/layers.hpp"

namespace bluegray {

int Layers::NameToLayer(std::string_view name) {
    struct Named {
        std::string_view name;
        int layer;
    };
    static constexpr Named kNamed[] = {
        {"Default", Default},
        {"UI", UI},
        {"Main UI", MainUI},
        {"Kingdom View", KingdomView},
        {"TutorialLayer", TutorialLayer},
        {"Canvas UI", CanvasUI},
        {"Over Canvas UI", OverCanvasUI},
        {"City View", CityView},
        {"Trail", 14},
    };
    for (const Named& named : kNamed) {
        if (named.name == name) return named.layer;
    }
    // Mask skips negative layers, so an unknown name adds no bit.
    return -1;
}

}  // namespace bluegray
