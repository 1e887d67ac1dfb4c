/*
 * Builds one category tab of the wall and fills it from a category's data. Build turns a toggle
 * into the tab, reuses the toggle's own caption as the title and adds the progress item below it;
 * SetCategoryInfo then gives title and progress the same category.
 */
#include "quests/ui/achievements/ui_achievement_rows.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

Toggle* UIAchievementTabCategory::Toogle() const {
    return _toggle.Get();
}

// Stores the address and not a copy, so the category data must outlive the tab or be replaced by
// another call.
void UIAchievementTabCategory::SetCategoryInfo(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    views::SetText(_categoryTitle, categoryData.GetTitle());
    if (UIAchievementCategoryItem* item = _categoryItem.Get()) item->SetCategoryTabInfo(categoryData);
}

UIAchievementTabCategory* UIAchievementTabCategory::Build(SceneObject& parent, float x) {
    using namespace views;
    // The tab and its parts stay within the strip's pitch, so that neighbouring tabs' bars never
    // overlap.
    Toggle* toggle = MakeToggle("Tab", &parent, {achievements::kTabWidth, 190}, {x, 0}, std::string());
    SceneObject& root = toggle->Object();
    auto* tab = root.AddComponent<UIAchievementTabCategory>();
    tab->_toggle = Weak<Toggle>(toggle);
    // The caption is looked up by its object name, "Text". If it is not found, the title handle
    // stays empty and the rest of the tab is still built.
    if (Text* caption = root.Find("Text") ? root.Find("Text")->GetComponent<Text>() : nullptr) {
        caption->fontSize = 24;
        if (auto* rect = caption->Object().GetComponent<RectTransform>()) {
            // Ten units narrower than the tab, the same width as the progress item below, so both
            // stay clear of the neighbouring tabs.
            rect->sizeDelta = {achievements::kTabWidth - 10, 50};
            rect->anchoredPosition = {0, 55};
        }
        tab->_categoryTitle = Weak<Text>(caption);
    }
    tab->_categoryItem = Weak<UIAchievementCategoryItem>(
        UIAchievementCategoryItem::Build(root, achievements::kTabWidth - 10, 0, -30));
    return tab;
}

}  // namespace bluegray
