/*
 * Drives one badge, a tinted band with a text on it, from either an item's rarity or a timed
 * quest's level. Both setters write the same two widgets, so the later call decides what is seen,
 * while the set icon follows Set alone. Build creates the widgets and keeps weak references to
 * them in the component, so the band's colour is written only while the band still exists.
 */
#include "commanders/ui/ui_commander_item_rarity_helper.hpp"

#include <string>
#include <utility>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// The value 99 hides the band and the label. Other values show them, but just 1 to 4 paint them;
// the rest keep the colour and text already there.
void UICommanderItemRarityHelper::Set(ItemRarity rarity, std::int32_t itemSet, bool toBeUnEquipped) {
    views::Show(_setIcon, itemSet != 0 && !toBeUnEquipped);
    const auto value = static_cast<std::int32_t>(rarity);
    views::Show(_rarityBackground, value != 99);
    views::Show(_rarityLabel, value != 99);
    const auto paint = [this](Color color, const char* term) {
        if (Image* background = _rarityBackground.Get()) background->color = color;
        views::SetText(_rarityLabel, texts::Term(term));
    };
    switch (value) {
        case 1:
            paint(_rarityCommonColor, "ItemRarityTextCommon");
            break;
        case 2:
            paint(_rarityRareColor, "ItemRarityTextRare");
            break;
        case 3:
            paint(_rarityEpicColor, "ItemRarityTextEpic");
            break;
        case 4:
            paint(_rarityLegendaryColor, "ItemRarityTextLegendary");
            break;
        default:
            break;
    }
}

void UICommanderItemRarityHelper::SetTimedQuestCategory(std::int32_t category) {
    views::Show(_rarityBackground, category != 0);
    views::Show(_rarityLabel, category != 0);
    // Ordered by level, so level n sits at index n - 1: level 4 reads index 3, the rare colour.
    const Color colours[] = {_rarityBasicColor, _rarityCommonColor, _rarityUncommonColor,
                             _rarityRareColor,  _rarityEpicColor,   _rarityLegendaryColor};
    // Keeps the index inside the six colours.
    if (category < 1 || category > 6) return;
    if (Image* background = _rarityBackground.Get()) background->color = colours[category - 1];
    std::string text = texts::Term("TimedQuestLevel");
    // Only the first placeholder is replaced; a term without one is shown as it stands.
    const std::string key = "{LEVEL}";
    if (const auto at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), std::to_string(category));
    views::SetText(_rarityLabel, std::move(text));
}

UICommanderItemRarityHelper* UICommanderItemRarityHelper::Build(SceneObject& parent, Vector2 at) {
    SceneObject* root = views::MakeRect("Rarity", &parent, {260, 50}, at);
    auto* helper = root->AddComponent<UICommanderItemRarityHelper>();
    Image* background = views::Picture("Background", root, {200, 46}, {30, 0}, "commander_rarity_band");
    helper->_rarityBackground = Weak<Image>(background);
    Text* label = views::Label("Text", &background->Object(), {190, 46}, {}, 24, Color::White());
    label->alignment = Text::Alignment::Center;
    helper->_rarityLabel = Weak<Text>(label);
    SceneObject* set = views::MakeRect("Set Icon", root, {46, 46}, {-105, 0});
    views::Picture("Icon", set, {46, 46}, {}, "commander_set_marker");
    helper->_setIcon = Weak<SceneObject>(set);
    // Stays hidden until Set gets a nonzero set for a piece that is not about to be unequipped.
    set->SetActive(false);
    return helper;
}

}  // namespace bluegray
