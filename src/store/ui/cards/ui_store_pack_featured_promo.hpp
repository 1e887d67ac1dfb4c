// The large card a limited-offer section shows its first pack on: a store pack card whose header
// takes the pack's rarity look (store/ui/sections/limited_offer_sections.hpp). The card calls
// SetStyle each time it shows a pack. Main thread only.
#pragma once

#include <string>

#include "model/items/item_types.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class SceneObject;
class UIComponentStorePack;

class UIStorePackFeaturedPromo final : public Component {
  public:
    Weak<Image> _headerImage;

    // The header's sprite and tint for the rarity; a rarity outside Common to Legendary leaves
    // them as they are.
    void SetStyle(ItemRarity rarity);

    // A featured card under `parent` at `y`: the store pack card with this header look.
    static UIComponentStorePack* Build(SceneObject& parent, const std::string& name, float y);
};

}  // namespace bluegray
