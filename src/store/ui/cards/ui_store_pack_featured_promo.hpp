// The large card a limited-offer section shows its first pack on: a store pack card whose style is
// its header's rarity look alone (store/ui/sections/limited_offer_sections.hpp). Main thread only.
#pragma once

#include <string>

#include "model/items/item_types.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"

namespace bluegray {

class Image;
class SceneObject;

class UIStorePackFeaturedPromo final : public UIComponentStorePack {
  public:
    Weak<Image> _headerImage;

    // The header's sprite and tint for the rarity; a rarity outside Common to Legendary leaves
    // them as they are.
    void SetStyle(ItemRarity rarity) override;

    // A featured card under `parent` at `y`.
    static UIStorePackFeaturedPromo* Build(SceneObject& parent, const std::string& name, float y);
};

}  // namespace bluegray
