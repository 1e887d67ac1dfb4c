/*
 * Draws a category's icon with a bar and a "done/total" label beneath or beside it, as one part
 * that larger views embed. Both setters end in SetProgressBar, one with the counts of a record,
 * the other with a given count against the viewer's own total. While enabled, the item listens for
 * threshold point changes and fills itself again if the event names its category. A setter has to
 * run first, since it stores the category that the event is compared with.
 */
#include "quests/ui/achievements/ui_achievement_rows.hpp"

#include <algorithm>
#include <string>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "quests/ui/achievements/achievements_rules.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIAchievementCategoryItem::OnEnable() {
    Weak<UIAchievementCategoryItem> self(this);
    // The weak reference covers an item destroyed before the event arrives. OnDisable ends the
    // subscription, so a disabled item is not redrawn.
    points_ =
        GameManagerEvents::OnRefreshCategoryThresholdPoints.Subscribe([self](AchievementCategory category) {
            if (auto* item = self.Get()) item->UpdateCategoryPoints(category);
        });
}

void UIAchievementCategoryItem::OnDisable() {
    points_.Dispose();
}

void UIAchievementCategoryItem::SetCategoryTabInfo(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    _category = categoryData.AchievementCategory;
    // The sprite name is a fixed prefix plus the lower-case category name, such as
    // "achievement_category_warfare". Renaming a category also changes the sprite that is asked
    // for.
    if (Image* icon = _categoryIcon.Get())
        icon->spriteName = "achievement_category_" + achievements::LowerName(_category);
    SetProgressBar(categoryData.CompletedAchievements(), categoryData.TotalAmountOfAchievements());
}

void UIAchievementCategoryItem::SetCategoryTabInfoForGuest(AchievementCategory category,
                                                           std::int32_t completedAchievements) {
    _category = category;
    if (Image* icon = _categoryIcon.Get())
        icon->spriteName = "achievement_category_" + achievements::LowerName(category);
    // The total is the viewer's own: without that category the bar stays as it was.
    if (const AchievementCategoryData* own = achievements::RowsCategoryOf(category))
        SetProgressBar(completedAchievements, own->TotalAmountOfAchievements());
}

void UIAchievementCategoryItem::SetProgressBar(std::int32_t completedAchievements,
                                               std::int32_t totalAchievements) {
    // Completed is capped at the total, for the bar and the label alike: 12 done of 10 shows a
    // full bar and "10/10".
    const std::int32_t shown = std::min(completedAchievements, totalAchievements);
    if (Slider* bar = _categoryProgressBar.Get()) {
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(std::max(totalAchievements, 0));
        // The value is set without notifying, because this is a redraw and not a change made by
        // the player. The range is set first so that the value belongs to the new total.
        bar->SetValueWithoutNotify(static_cast<float>(shown));
    }
    views::SetText(_progressLabel, std::to_string(shown) + "/" + std::to_string(totalAchievements));
}

void UIAchievementCategoryItem::UpdateCategoryPoints(AchievementCategory category) {
    // The event speaks of the player's own points, so in guest mode it must not overwrite the
    // other player's count. Items of other categories ignore it too.
    if (UIModalAchievements::IsGuest || category != _category) return;
    // The record is looked up afresh instead of through the stored pointer, and SetCategoryTabInfo
    // then stores the one found. If there is none, the item stays as it was.
    if (AchievementCategoryData* data = achievements::RowsCategoryOf(category)) SetCategoryTabInfo(*data);
}

UIAchievementCategoryItem* UIAchievementCategoryItem::Build(SceneObject& parent, float width, float x,
                                                            float y) {
    using namespace views;
    SceneObject* root = MakeRect("Category Item", &parent, {width, 90}, {x, y});
    auto* item = root->AddComponent<UIAchievementCategoryItem>();
    // The icon is flush with the left edge. At width 760 it is centred at -340 and ends at -300,
    // while the bar is 640 wide around 50 and starts at -270, which leaves a gap of 30.
    item->_categoryIcon = Weak<Image>(Picture("Icon", root, {80, 80}, {-width / 2 + 40, 0}));
    item->_categoryProgressBar = Weak<Slider>(MakeSlider("Bar", root, {width - 120, 26}, {50, -10}));
    // The slider only displays progress, so the player must not be able to drag it.
    if (Slider* bar = item->_categoryProgressBar.Get()) bar->interactable = false;
    item->_progressLabel = Weak<Text>(Label("Progress", root, {width - 120, 36}, {50, 25}, 24));
    return item;
}

}  // namespace bluegray
