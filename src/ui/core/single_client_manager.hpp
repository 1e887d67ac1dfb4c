// Named colours with one value per product of the build-time product switch, and the singleton that
// makes the library available at run time. Widgets look a colour up by key, then by the active
// product. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/config/game_switcher_settings.hpp"
#include "model/config/project_specific.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

// Settings asset: the keys ("Store - Tab Text", ...) with their colour per product.
struct ProjectSpecificColorLibrary {
    bluegray::ColorPalette Palette;
};

// This build's library: the store tab captions' colours (default and selected) for every product.
std::shared_ptr<const ProjectSpecificColorLibrary> BuildColorLibrary();

class SingleClientManager : public Component {
  public:
    // The live manager: the first one that woke, else the first in the loaded scenes; none without.
    static SingleClientManager* Instance();
    // A manager with `library` on its own object under `parent` (a scene root without parent).
    static SingleClientManager* Create(SceneObject* parent,
                                       std::shared_ptr<const ProjectSpecificColorLibrary> library);

    // The library asset, set when the scene is built; read when the manager wakes.
    std::shared_ptr<const ProjectSpecificColorLibrary> _colorLibrary;
    bluegray::ColorPalette ColorPalette;

  protected:
    // A second manager destroys its object at the end of the frame and keeps the first. The first
    // hands its palette to the product-specific colour components.
    void Awake() override;
    void OnDestroy() override;
};

// The manager's colour of `key` for the active product, or none when the palette lacks the key or
// the product (the foundation's Utils::GetProjectColorByKey reads this once a manager woke).
std::optional<Color> FindProjectColor(std::string_view key);

}  // namespace bluegray
