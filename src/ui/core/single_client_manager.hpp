// Named colours with one value per product of the build-time product switch, and the singleton that
// makes the library available at run time. Widgets look a colour up by key, then by the active
// product. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model/config/game_switcher_settings.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"
#include "model/config/project_specific.hpp"

namespace bluegray {

// Settings asset: the keys ("Store - Tab Text", ...) with their colour per product.
struct ProjectSpecificColorLibrary {
    bluegray::ColorPalette Palette;
};

class SingleClientManager : public Component {
public:
    // The live manager: the first one that woke, else the first in the loaded scenes; none without.
    static SingleClientManager* Instance();

    // The library asset, set when the scene is built; read when the manager wakes.
    std::shared_ptr<const ProjectSpecificColorLibrary> _colorLibrary;
    bluegray::ColorPalette ColorPalette;

protected:
    // A second manager destroys its object at the end of the frame and keeps the first. The first
    // hands its palette to the product-specific colour components.
    void Awake() override;
    void OnDestroy() override;
};

// The colour of `key` for the active product. A key missing from the dictionary (or a product
// missing from the key's palette, or no manager at all) logs an error naming the key and gives
// white, so a missing setting shows plainly instead of failing.
Color GetProjectColorByKey(std::string_view key);

}  // namespace bluegray
