/*
 * Writes a promotion row's icon, texts and colour, and builds the row's widgets. The three setters
 * share the same course: colour both labels, choose the icon, then write the name and the
 * multiplier. The two column setters choose the icon through setIcon, which can switch the
 * sprite's atlas, while Set writes a sprite name directly. A widget that is not set is skipped, so
 * a layout may leave some out.
 */
#include "store/ui/cards/ui_promo_pack_item_listing.hpp"

#include <optional>

#include "model/items/bonus_types.hpp"
#include "model/state/perks.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

// Null stands for "no atlas named" (None, or a value outside the cases); setIcon then leaves the
// sprite's atlas alone.
const char* AtlasName(BonusTypes::Atlas atlas) {
    switch (atlas) {
        case BonusTypes::Atlas::GameItems:
            return "GameItems";
        case BonusTypes::Atlas::ResearchAtlas:
            return "ResearchAtlas";
        case BonusTypes::Atlas::None:
            break;
    }
    return nullptr;
}

SceneObject* ListingPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

}  // namespace

Color UIPromoPackItemListing::ColorOf(std::uint32_t rgba) {
    // Red sits in the top byte and alpha in the lowest: 0xFF800040 gives 1, 128 / 255 = 0.502, 0
    // and 64 / 255 = 0.251. A colour whose alpha byte is left at 0, such as 0xFF800000, comes out
    // fully transparent.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void UIPromoPackItemListing::Colour(std::uint32_t textColor) {
    const Color color = ColorOf(textColor);
    if (WidgetLabel* name = itemName.Get()) name->color = color;
    if (WidgetLabel* multiplier = itemMultiplier.Get()) multiplier->color = color;
}

void UIPromoPackItemListing::Set(const std::string& icon, const std::string& name,
                                 const std::string& multiplier, std::uint32_t textColor) {
    Colour(textColor);
    // The atlas stays as the layout or an earlier setIcon left it, so the name must be one that
    // atlas holds.
    if (WidgetSprite* sprite = itemIcon.Get()) sprite->spriteName = icon;
    if (WidgetLabel* label = itemName.Get()) label->text = name;
    if (WidgetLabel* label = itemMultiplier.Get()) label->text = multiplier + " x";
}

void UIPromoPackItemListing::SetLeftSide(std::int32_t id, bool isPerk, const std::string& icon,
                                         const std::string& name, const std::string& multiplierValue,
                                         const std::string& multiplierSign, std::uint32_t textColor) {
    Colour(textColor);
    setIcon(id, isPerk, icon);
    if (WidgetLabel* label = itemName.Get()) label->text = name;
    // A value of "20" with the sign "%" reads "20 %".
    if (WidgetLabel* label = itemMultiplier.Get()) label->text = multiplierValue + " " + multiplierSign;
}

void UIPromoPackItemListing::SetRightSide(std::int32_t id, bool isPerk, const std::string& icon,
                                          const std::string& name, const std::string& multiplier,
                                          std::uint32_t textColor) {
    Colour(textColor);
    setIcon(id, isPerk, icon);
    if (WidgetLabel* label = itemName.Get()) label->text = name;
    if (WidgetLabel* label = itemMultiplier.Get()) label->text = multiplier + " x";
}

void UIPromoPackItemListing::setIcon(std::int32_t id, bool isPerk, const std::string& icon) {
    WidgetSprite* sprite = itemIcon.Get();
    if (sprite == nullptr) return;
    // 0 is a valid record id, so the test is for below 0. From 0 up `icon` is ignored, even when
    // no record is found.
    if (id < 0) {
        sprite->spriteName = icon;
        return;
    }
    const std::optional<BonusTypes::BonusImageDetails> details =
        isPerk ? Perks::GetPerkImageDetails(id) : BonusTypes::GetBonusImageDetails(id);
    // An id without a record keeps the sprite as it was.
    if (!details) return;
    // A record that names no atlas changes the image alone. An atlas set here outlasts the call: a
    // later negative id has its name looked up in it.
    if (const char* atlas = AtlasName(details->Atlas)) sprite->atlas = atlas;
    sprite->spriteName = details->ImageName;
}

UIPromoPackItemListing* UIPromoPackItemListing::Build(SceneObject& parent, const std::string& name) {
    SceneObject* row = ListingPlace(name, &parent, {});
    row->AddComponent<WidgetSprite>()->SetDimensions(640, 60);
    auto* icon = ListingPlace("Icon", row, {-280, 0, 0})->AddComponent<WidgetSprite>();
    icon->SetDimensions(50, 50);
    auto* label = ListingPlace("Name", row, {-20, 0, 0})->AddComponent<WidgetLabel>();
    label->SetDimensions(420, 40);
    // With each box centred on its place, the name ends at -20 + 210 = 190 and the multiplier
    // starts at 250 - 60 = 190, so widening either makes them overlap.
    auto* multiplier = ListingPlace("Multiplier", row, {250, 0, 0})->AddComponent<WidgetLabel>();
    multiplier->SetDimensions(120, 40);
    // 30 is half the row's height, which puts the line on the lower edge.
    SceneObject* line = ListingPlace("Separator", row, {0, -30, 0});
    line->AddComponent<WidgetSprite>()->SetDimensions(620, 2);
    auto* listing = row->AddComponent<UIPromoPackItemListing>();
    listing->itemIcon = Weak<WidgetSprite>(icon);
    listing->itemName = Weak<WidgetLabel>(label);
    listing->itemMultiplier = Weak<WidgetLabel>(multiplier);
    listing->separator = Weak<SceneObject>(line);
    return listing;
}

}  // namespace bluegray
