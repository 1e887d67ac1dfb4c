/*
 * Runs the strip of category tabs that decides which category the achievements list shows.
 * Enabling it pairs the tabs with the player's categories, turns the default one on and then
 * selects it by hand, since the toggle was set silently. Later taps reach the same OnSelectToggle
 * through the listeners added in Awake. _toggleList joins category, tab and toggle, and is what
 * every later step searches.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <algorithm>

#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// The listeners are added here and not in OnEnable, so showing the strip repeatedly does not stack
// them up. All toggles share one handler, which learns only on or off and must look up the tab
// itself.
void UIAchievementsTabCategorySection::Awake() {
    Weak<UIAchievementsTabCategorySection> self(this);
    for (const auto& weak : _tabCategories) {
        Toggle* toggle = weak.Get() ? weak.Get()->Toogle() : nullptr;
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (auto* section = self.Get()) section->OnSelectToggle(isOn);
        });
    }
}

void UIAchievementsTabCategorySection::OnEnable() {
    // Set has to run before the routines, because ITabs works on the _toggleList it builds and the
    // row layout counts just the tabs it has made active.
    Set();
    StartRoutine(ITabs(Weak<UIAchievementsTabCategorySection>(this)));
    StartRoutine(IResetScrollRectPosition(Weak<UIAchievementsTabCategorySection>(this)));
}

Routine UIAchievementsTabCategorySection::IResetScrollRectPosition(
    Weak<UIAchievementsTabCategorySection> self) {
    co_await NextFrame{};
    UIAchievementsTabCategorySection* section = self.Get();
    ScrollRect* scroll = section != nullptr ? section->_tabCategoryScrollRect.Get() : nullptr;
    if (scroll == nullptr) co_return;
    if (RectTransform* content = scroll->content.Get())
        achievements::LayOutRow(*content, achievements::kTabPitch, achievements::kTabStripWidth);
    scroll->SetHorizontalNormalizedPosition(0);
}

void UIAchievementsTabCategorySection::Set() {
    _toggleList.clear();
    // Each rebuild returns to this category, so a tab chosen earlier is not remembered when the
    // strip is shown again.
    SelectedCategory = AchievementCategory::Warfare;
    // A tab shows only with a category of the player's to list.
    for (const auto& tab : _tabCategories) views::Show(tab, false);
    const auto& data = achievements::ModalAchievements();
    if (!data) return;
    // Categories and tabs are paired by index until the shorter list ends: with five categories
    // and four tabs the fifth category gets none. A null category leaves its tab hidden, and the
    // ones after it keep their own index.
    for (std::size_t i = 0; i < data->AchievementCategoriesData.size() && i < _tabCategories.size(); ++i) {
        AchievementCategoryData* category = data->AchievementCategoriesData[i].get();
        UIAchievementTabCategory* tab = _tabCategories[i].Get();
        if (category == nullptr || tab == nullptr) continue;
        tab->SetCategoryInfo(*category);
        tab->Object().SetActive(true);
        // The category is held as a plain pointer into the player's data, so the entry is good
        // only while that data lives. Set rebuilds the list from scratch.
        _toggleList.emplace_back(category, _tabCategories[i], tab->_toggle);
    }
}

// Works in two passes so that the old tab is off before the new one goes on. Neither pass notifies
// the listeners, which keeps OnSelectToggle from running halfway through.
void UIAchievementsTabCategorySection::SetTabs() {
    for (const auto& [category, tab, toggle] : _toggleList)
        if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(false);
    for (const auto& [category, tab, toggle] : _toggleList)
        if (Toggle* t = toggle.Get(); t != nullptr && category != nullptr)
            t->SetIsOnWithoutNotify(category->AchievementCategory == SelectedCategory);
}

Routine UIAchievementsTabCategorySection::ITabs(Weak<UIAchievementsTabCategorySection> self) {
    if (auto* section = self.Get()) section->SetTabs();
    // Bounded, so that a strip whose categories leave every tab off (no warfare) does not keep a
    // waiting routine per show; a tab tapped later still selects through its toggle.
    for (int frame = 0; frame < achievements::kModalWaitFrames; ++frame) {
        auto* section = self.Get();
        if (section == nullptr) co_return;
        const bool anyOn =
            std::any_of(section->_toggleList.begin(), section->_toggleList.end(), [](const auto& entry) {
                const Toggle* t = std::get<2>(entry).Get();
                return t != nullptr && t->isOn();
            });
        if (anyOn) {
            // Called directly because SetTabs raised no event. This is what gives the list its
            // first category when the strip appears.
            section->OnSelectToggle(true);
            co_return;
        }
        co_await NextFrame{};
    }
}

void UIAchievementsTabCategorySection::OnSelectToggle(bool isOn) {
    const auto on = std::find_if(_toggleList.begin(), _toggleList.end(), [](const auto& entry) {
        const Toggle* t = std::get<2>(entry).Get();
        return t != nullptr && t->isOn();
    });
    // With no tab on there is nothing to select, so the list keeps the category it had.
    if (on == _toggleList.end()) return;
    // A switch turns the old tab off and the new one on: only the on half selects, so the list is
    // set and the tab pulses once per switch.
    if (!isOn) return;
    AchievementCategoryData* category = std::get<0>(*on);
    if (Toggle* t = std::get<2>(*on).Get()) Utils::ScaleTarget(t->Object());
    if (category == nullptr) return;
    SelectedCategory = category->AchievementCategory;
    // The modal is looked up on each selection and the list reached through it, as this section
    // holds no link to the list. Without a modal the selection is still recorded.
    if (UIModalAchievements* modal = achievements::ShownAchievementsModal())
        if (UIAchievementsListSection* list = modal->AchievementsListSection.Get()) list->Set(*category);
}

}  // namespace bluegray
