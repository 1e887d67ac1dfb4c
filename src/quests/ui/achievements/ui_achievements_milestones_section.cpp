/*
 * Shows a strip of reward chests for either the overall points or one category, with a header
 * giving the points and the last threshold. Set clears the strip, picks the data by screen and
 * category, has AddChests build and place the chests, and then schedules a scroll to one that can
 * be collected. Events for changed points and collected chests run Set again while the section is
 * enabled. The chest list pairs each widget with its threshold, and both the layout and the
 * delayed scroll read it.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <algorithm>
#include <string>

#include "core/game/game_manager_events.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIAchievementsMilestonesSection::OnEnable() {
    Weak<UIAchievementsMilestonesSection> self(this);
    // Both events carry a category and lead to the same full rebuild. The weak handle turns a call
    // that arrives after the section is gone into a no-op.
    const auto rebuild = [self](AchievementCategory category) {
        if (auto* section = self.Get()) section->Set(category);
    };
    points_ = GameManagerEvents::OnRefreshCategoryThresholdPoints.Subscribe(rebuild);
    chests_ = GameManagerEvents::OnCollectAchievementThresholdChest.Subscribe(rebuild);
    StartRoutine(IResetScrollRectPosition(self));
}

Routine UIAchievementsMilestonesSection::IResetScrollRectPosition(
    Weak<UIAchievementsMilestonesSection> self) {
    // Chests destroyed during this frame stay among the holder's children until it ends, so laying
    // the row out at once would leave gaps for them. The section may itself vanish during the
    // wait, hence the weak handle is read only afterwards.
    co_await NextFrame{};
    UIAchievementsMilestonesSection* section = self.Get();
    ScrollRect* scroll = section != nullptr ? section->_milestonesScrollRect.Get() : nullptr;
    if (scroll == nullptr) co_return;
    if (RectTransform* content = scroll->content.Get())
        achievements::LayOutRow(*content, achievements::kMilestoneChestPitch,
                                achievements::kMilestoneViewWidth);
    // This follows the layout because a normalized position is relative to the content width,
    // which LayOutRow has just set.
    scroll->SetHorizontalNormalizedPosition(0);
}

void UIAchievementsMilestonesSection::OnDisable() {
    points_.Dispose();
    chests_.Dispose();
    // Disposing this drops a centring still waiting for its delay, so it does not scroll a strip
    // that has been hidden.
    scroll_.Dispose();
}

// The destroyed objects linger in the holder until the frame ends, but the list is emptied at
// once. Code that needs the current chests must therefore go by _achievementsMilestones, not by
// the holder's children.
void UIAchievementsMilestonesSection::Clear() {
    if (SceneObject* holder = _milestonesHolder.Get())
        for (SceneObject* old : holder->Children()) Destroy(old);
    _achievementsMilestones.clear();
    _centred.reset();
}

void UIAchievementsMilestonesSection::AddChests(
    const std::vector<std::shared_ptr<AchievementThreshold>>& thresholds, std::int64_t points,
    AchievementCategory category) {
    SceneObject* holder = _milestonesHolder.Get();
    if (holder == nullptr) return;
    // Each chest receives the threshold before it as the start of its stretch. For thresholds 100
    // and 250 the first chest gets 0 and 100, the second 100 and 250. The list is taken in the
    // order given and null entries are skipped without changing the start.
    std::int64_t previous = 0;
    for (const auto& threshold : thresholds) {
        if (!threshold) continue;
        UIAchievementsChestProgress* chest = UIAchievementsChestProgress::Build(
            *holder, "Chest " + std::to_string(threshold->ThresholdPoints));
        // Inside the strip's mask (a chest of 220 in the strip's 230), which clips its touches too.
        if (auto* rect = chest->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -5};
        chest->_tooltipStyle = _tooltipStyle;
        chest->Object().SetActive(true);
        chest->Set(threshold, previous, points, category);
        _achievementsMilestones.emplace_back(Weak<UIAchievementsChestProgress>(chest), threshold);
        previous = threshold->ThresholdPoints;
    }
    // The chests destroyed by the clear above leave the holder at the end of the frame.
    std::vector<SceneObject*> made;
    for (const auto& [chest, threshold] : _achievementsMilestones)
        if (chest.Get() != nullptr) made.push_back(&chest.Get()->Object());
    if (auto* rect = holder->GetComponent<RectTransform>()) {
        // The row is at least as wide as the view, and positions count from its middle. Taking a
        // pitch of 200 and a view of 900 as an example, six chests need 1200, so the first centre
        // lies at -600 + 100 = -500 and the next at -300. With three chests the width stays 900
        // and the first lies at -350, so a short row starts at the left edge.
        const float width = std::max(achievements::kMilestoneViewWidth,
                                     achievements::kMilestoneChestPitch * static_cast<float>(made.size()));
        rect->sizeDelta = {width, 220};
        float x = -width / 2 + achievements::kMilestoneChestPitch / 2;
        for (SceneObject* object : made) {
            if (auto* chestRect = object->GetComponent<RectTransform>()) chestRect->anchoredPosition.x = x;
            x += achievements::kMilestoneChestPitch;
        }
    }
}

// The screen and category together choose the data: the totals, one category, or no change at all.
// Clear is called inside the branches, not up front, because one branch must leave the strip as it
// is.
void UIAchievementsMilestonesSection::Set(AchievementCategory category) {
    const auto& data = achievements::ModalAchievements();
    const AchievementsScreen screen = achievements::ModalCurrentScreen();
    std::int32_t points = 0;
    if (screen == AchievementsScreen::Default && category == AchievementCategory::None) {
        Clear();
        if (!data) return;
        points = data->TotalPoints;
        const auto& chests = data->TotalAchievementThresholds;
        // The last threshold serves as the goal shown in the header, or 0 when the list is empty
        // or ends in null.
        views::SetText(_milestonePointsText,
                       achievements::MilestoneHeader(
                           texts::Term("AchievementsOverallThresholdProgress"), points,
                           chests.empty() || !chests.back() ? 0 : chests.back()->ThresholdPoints));
        AddChests(chests, points, AchievementCategory::None);
    } else if (screen == AchievementsScreen::DefaultDetails && category == AchievementCategory::None) {
        // The details screen shows the chests of one category, so a refresh of the overall totals
        // must not wipe them.
        return;
    } else {
        // Clearing before the lookup means that an unknown category, or one without thresholds,
        // leaves no chests of the previous one behind.
        Clear();
        const AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr;
        if (categoryData == nullptr || categoryData->AchievementThresholds.empty()) return;
        points = categoryData->Points;
        const auto& chests = categoryData->AchievementThresholds;
        views::SetText(_milestonePointsText,
                       achievements::MilestoneHeader(categoryData->GetTitle(), points,
                                                     chests.back() ? chests.back()->ThresholdPoints : 0));
        AddChests(chests, points, category);
    }
    // This reads the chest list, so it has to come after AddChests has filled it.
    ScrollToFirstUnclaimedReward(points);
}

// Does nothing unless at least one chest can be collected with these points, so otherwise the
// strip keeps its scroll position.
void UIAchievementsMilestonesSection::ScrollToFirstUnclaimedReward(std::int32_t points) {
    if (_achievementsMilestones.empty()) return;
    std::vector<std::shared_ptr<AchievementThreshold>> chests;
    for (const auto& [chest, threshold] : _achievementsMilestones) chests.push_back(threshold);
    const bool collectable = std::any_of(
        chests.begin(), chests.end(), [points](const auto& t) { return t && t->AvailableToCollect(points); });
    if (!collectable) return;
    Weak<UIAchievementsMilestonesSection> self(this);
    scroll_ = After(0.5, [self, points] {
        UIAchievementsMilestonesSection* section = self.Get();
        if (section == nullptr) return;
        // The thresholds are gathered again when the delay ends, because a rebuild may have
        // replaced the chests meanwhile. The points are those passed in when the scroll was
        // scheduled.
        std::vector<std::shared_ptr<AchievementThreshold>> listed;
        for (const auto& [chest, threshold] : section->_achievementsMilestones) listed.push_back(threshold);
        const auto at = achievements::ChestToCentre(listed, points);
        // The result is an index into the thresholds just gathered. It fits the chest list because
        // both have the same order and length.
        if (!at || *at >= section->_achievementsMilestones.size()) return;
        section->_centred = at;
        UIAchievementsChestProgress* chest = section->_achievementsMilestones[*at].first.Get();
        if (ScrollRectEnsureVisible* centring = section->_milestonesEnsureVisible.Get();
            centring != nullptr && chest != nullptr)
            centring->CenterOnItem(chest->_rectTransform.Get());
    });
}

}  // namespace bluegray
