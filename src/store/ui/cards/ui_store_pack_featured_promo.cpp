/*
 * Styles a featured card by its header alone, replacing the base card's rarity style instead of
 * adding to it.
 */
#include "store/ui/cards/ui_store_pack_featured_promo.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "store/ui/sections/limited_offer_sections.hpp"

namespace bluegray {

void UIStorePackFeaturedPromo::SetStyle(ItemRarity rarity) {
    const auto look = store::limited::FeaturedHeaderOf(rarity);
    Image* header = _headerImage.Get();
    if (!look || header == nullptr) return;
    header->spriteName = look->sprite;
    // The tint's channels count to 255, the widget's to 1: 51 becomes 0.2.
    header->color = Color{look->tint.r / 255.0f, look->tint.g / 255.0f, look->tint.b / 255.0f, 1};
}

UIStorePackFeaturedPromo* UIStorePackFeaturedPromo::Build(SceneObject& parent, const std::string& name,
                                                          float y) {
    auto* card = UIComponentStorePack::Build<UIStorePackFeaturedPromo>(parent, name, y);
    // SetStyle does nothing until this is set, so a style applied earlier would be lost.
    card->_headerImage = card->_headerBackground;
    return card;
}

}  // namespace bluegray
