/*
 * Draws the wide tile of one achievement category and, outside guest mode, makes it a button into
 * that category's details. SetCategoryInfo fills it from a category record,
 * SetCategoryInfoForGuest from a category and a count, and each first clears the click handlers an
 * earlier call left. The record is kept as a plain pointer, which RefreshNotification reads again
 * when the notification event fires while the tile is enabled. Build only lays the tile out, so
 * one of the two setters has to follow it.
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
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_rules.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIAchievementBigCategory::OnEnable() {
    Weak<UIAchievementBigCategory> self(this);
    // The handler holds a weak reference, so an event that arrives after the tile is gone finds
    // null and does nothing. Changes made while the tile is disabled are not heard; the dot
    // catches up at the next event or the next SetCategoryInfo.
    notifications_ = GameManagerEvents::OnRefreshAchievementNotifications.Subscribe([self] {
        if (auto* tile = self.Get()) tile->RefreshNotification();
    });
}

void UIAchievementBigCategory::OnDisable() {
    notifications_.Dispose();
}

// Either source is enough: an achievement ready to collect, or a threshold that can be collected
// at the category's current points. Null entries are skipped, and a category with both lists empty
// gives false.
bool UIAchievementBigCategory::HasNotification(const AchievementCategoryData& categoryData) {
    const bool claimable = std::any_of(categoryData.CategoryAchievementsList.begin(),
                                       categoryData.CategoryAchievementsList.end(),
                                       [](const auto& a) { return a && a->IsAvailableForCollect(); });
    const bool chest = std::any_of(
        categoryData.AchievementThresholds.begin(), categoryData.AchievementThresholds.end(),
        [&categoryData](const auto& t) { return t && t->AvailableToCollect(categoryData.Points); });
    return claimable || chest;
}

void UIAchievementBigCategory::SetCategoryInfo(AchievementCategoryData& categoryData,
                                               bool isVerticalDescription) {
    // The tile does not own the record. It has to stay alive as long as the tile may refresh,
    // because RefreshNotification dereferences this pointer later.
    _categoryData = &categoryData;
    _isVerticalDescription = isVerticalDescription;
    Button* button = _button.Get();
    // A tile can be filled repeatedly and listeners add up. Without this, one tap would send the
    // metric and open the details once for each earlier call.
    if (button != nullptr) button->onClick.RemoveAllListeners();
    if (UIModalAchievements::IsGuest || isVerticalDescription) {
        if (button != nullptr) button->interactable = false;
    } else {
        if (button != nullptr) {
            // The category is copied into the handler, so a tap needs neither the record nor the
            // pointer kept above.
            const AchievementCategory category = categoryData.AchievementCategory;
            Weak<UIAchievementBigCategory> self(this);
            button->onClick.AddListener([self, category] {
                if (auto* tile = self.Get()) tile->OpenAndSetCategory(category);
            });
            button->interactable = true;
        }
        if (UIComponentRedDot* dot = _redDot.Get())
            dot->ToggleVisibility(HasNotification(categoryData), "", false, true);
    }
    views::SetText(_categoryTitle, categoryData.GetTitle());
    views::SetText(_categoryDescription, categoryData.GetDescription());
    if (UIAchievementCategoryItem* item = _categoryItem.Get()) item->SetCategoryTabInfo(categoryData);
}

void UIAchievementBigCategory::SetCategoryInfoForGuest(AchievementCategory category,
                                                       std::int32_t completedAchievements) {
    _isVerticalDescription = false;
    // With no record, RefreshNotification returns early, so the event cannot bring back the dot
    // that is hidden below.
    _categoryData = nullptr;
    if (Button* button = _button.Get()) {
        button->onClick.RemoveAllListeners();
        button->interactable = false;
    }
    if (UIComponentRedDot* dot = _redDot.Get()) dot->Hide();
    // The text key is built from the prefix, the category's number and its name, followed by
    // "Title" or "Description". Renumbering or renaming a category therefore changes which texts
    // are looked up.
    const std::string key = "AchievementsCategory" + std::to_string(static_cast<int>(category)) +
                            std::string(CategoryName(category));
    views::SetText(_categoryTitle, texts::Term(key + "Title"));
    views::SetText(_categoryDescription, texts::Term(key + "Description"));
    if (UIAchievementCategoryItem* item = _categoryItem.Get())
        item->SetCategoryTabInfoForGuest(category, completedAchievements);
}

void UIAchievementBigCategory::OpenAndSetCategory(AchievementCategory category) {
    // The metric is sent before the modal is looked up, so the tap counts even when no modal is
    // found.
    achievements::Metric("tapOnOpenAchievementCategoryButton",
                         JsonObject{{"category", achievements::LowerName(category)}});
    if (UIModalAchievements* modal = UIModalAchievements::Find()) {
        // The sections of the details screen are switched on first, then filled for the tapped
        // category.
        modal->EnableSections(AchievementsScreen::DefaultDetails);
        modal->SetDefaultDetailsScreen(category);
    }
}

void UIAchievementBigCategory::RefreshNotification() {
    // The event carries no category, so each enabled tile gets it. Tiles in guest mode, with a
    // vertical description or without a record drop out here, and the rest work out their own dot
    // again.
    if (UIModalAchievements::IsGuest || _isVerticalDescription || _categoryData == nullptr) return;
    if (UIComponentRedDot* dot = _redDot.Get())
        dot->ToggleVisibility(HasNotification(*_categoryData), "", false, true);
}

UIAchievementBigCategory* UIAchievementBigCategory::Build(SceneObject& parent, const std::string& name,
                                                          float y) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {960, 230}, {0, y});
    auto* background = root->AddComponent<Image>();
    background->spriteName = "achievement_category_background";
    background->color = Color{0.22f, 0.25f, 0.34f, 1};
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    auto* tile = root->AddComponent<UIAchievementBigCategory>();
    tile->_button = Weak<Button>(button);
    Text* title = Label("Title", root, {560, 50}, {120, 75}, 32);
    title->alignment = Text::Alignment::Left;
    tile->_categoryTitle = Weak<Text>(title);
    Text* description = Label("Description", root, {560, 70}, {120, 20}, 22);
    description->alignment = Text::Alignment::Left;
    // A long description shrinks from size 22 down to 14 at the least to fit its 560 by 70 box.
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 22;
    tile->_categoryDescription = Weak<Text>(description);
    // The item is 90 high, so centred at -60 it spans -105 to -15. Its top meets the lower edge of
    // the description, which is centred at 20 and 70 high (20 - 35 = -15).
    tile->_categoryItem =
        Weak<UIAchievementCategoryItem>(UIAchievementCategoryItem::Build(*root, 760, 60, -60));
    // The badge sits in the upper right corner: 455 + 22 = 477 of the tile's half width 480, and
    // 90 + 22 = 112 of its half height 115.
    SceneObject* badge = MakeRect("Badge", root, {44, 44}, {455, 90});
    badge->AddComponent<Canvas>();
    badge->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = badge->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(badge->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(badge->GetComponent<Canvas>());
    Text* count = Label("Count", badge, {44, 44}, {}, 22);
    count->alignment = Text::Alignment::Center;
    dot->_label = Weak<Text>(count);
    // The badge starts inactive, so a freshly built tile shows no dot before a setter has judged
    // its category.
    badge->SetActive(false);
    tile->_redDot = Weak<UIComponentRedDot>(dot);
    return tile;
}

}  // namespace bluegray
