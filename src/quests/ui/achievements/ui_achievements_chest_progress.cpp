/*
 * Draws one milestone chest with its progress bar and claims its reward. Set derives from the
 * points whether the chest can be collected, and the glow, pulse, tooltip and claim action follow
 * from that one flag. A claim goes through CollectThresholdReward to the ICollect routine, which
 * sends the request, marks the chest collected in the model on success and calls Set again to
 * redraw. The same class serves the chests of a category and those of the overall progress, for
 * which the category is None.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <string>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "quests/ui/chest_claim_button.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// The previous milestone's points are the lower end of the bar. They are stored with the current
// points, because ICollect passes both back in when it redraws the chest. With a null threshold
// the values are stored and nothing is drawn.
void UIAchievementsChestProgress::Set(std::shared_ptr<AchievementThreshold> achievementThreshold,
                                      std::int64_t lastAchievementThresholdPoints,
                                      std::int64_t currentPointsForCategory, AchievementCategory category) {
    _achievementThreshold = std::move(achievementThreshold);
    _lastAchievementThresholdPoints = lastAchievementThresholdPoints;
    _currentPointsForCategory = currentPointsForCategory;
    _category = category;
    if (!_achievementThreshold) return;
    AchievementThreshold& threshold = *_achievementThreshold;
    _thresholdValue = threshold.ThresholdPoints;
    // Reaching the threshold exactly is enough: at a threshold of 100, 99 points leave the chest
    // closed to collection and 100 open it, unless it was already collected. The result is also
    // written into the shared threshold record, so other holders of that record see it.
    if (currentPointsForCategory < threshold.ThresholdPoints) {
        threshold.CanBeCollected = false;
        _canCollect = false;
    } else {
        threshold.CanBeCollected = !threshold.IsCollected;
        _canCollect = !threshold.IsCollected;
    }
    if (Image* image = _chestImage.Get())
        image->spriteName =
            threshold.IsCollected ? "achievement_threshold_chest_open" : "achievement_threshold_chest";
    views::Show(_glow, _canCollect);
    // Prepares the tooltip without opening it. It has to follow the lines above, because the title
    // uses _thresholdValue.
    ShowTooltip(false);
    achievements::SetPulse(_tweenScale.Get(), _canCollect);
    if (Button* button = _claimButton.Get()) {
        // The action is set up with the flag as it stands now, so a change of state needs another
        // Set to reach the button.
        quests::SetChestClaimAction(*button, *this, _canCollect,
                                    &UIAchievementsChestProgress::CollectThresholdReward);
    }
    SetMilestoneProgressBar(currentPointsForCategory, lastAchievementThresholdPoints,
                            threshold.ThresholdPoints);
}

// The label shows the milestone's own points, not the current ones: with 80 points on the way to
// 100 it reads 100. The value is set without notifying, so that drawing the bar does not fire the
// slider's change listeners.
void UIAchievementsChestProgress::SetMilestoneProgressBar(std::int64_t currentPoints,
                                                          std::int64_t lastMilestoneAsMinPoints,
                                                          std::int64_t currentMilestoneMaxPoints) {
    const achievements::ChestBar bar =
        achievements::ChestBarOf(currentPoints, lastMilestoneAsMinPoints, currentMilestoneMaxPoints);
    if (Slider* slider = _progressBar.Get()) {
        slider->minValue = bar.min;
        slider->maxValue = bar.max;
        slider->SetValueWithoutNotify(bar.value);
    }
    views::SetText(_progressPointsLabel, std::to_string(currentMilestoneMaxPoints));
}

// Rebuilds the tooltip's content on each call and opens it only on request, and then only for a
// chest that cannot be collected, since a tap on a collectable one is a claim.
void UIAchievementsChestProgress::ShowTooltip(bool showTooltip) {
    Button* button = _claimButton.Get();
    if (button == nullptr || !_achievementThreshold) return;
    std::string title =
        _achievementThreshold->IsCollected ? texts::Term("DailyTasksChestCollected") : texts::Term("Rewards");
    // Replaces the first placeholder, whose text is 8 characters long, with the threshold points.
    // A term without the placeholder stays as it is.
    if (const auto at = title.find("{AMOUNT}"); at != std::string::npos)
        title.replace(at, 8, std::to_string(_thresholdValue));
    TooltipTrigger& trigger = SetRewardsTooltip(
        button->Object(), _tooltipStyle, TooltipTriggerItemsListingHelper::TooltipTypes::Achievements,
        _achievementThreshold->Items ? *_achievementThreshold->Items : JsonArray{}, title);
    trigger.SetText("TitleText", title);
    trigger.options.blocking = false;
    trigger.options.position = TooltipPosition::Below;
    trigger.options.alignment = TooltipAlignment::Middle;
    trigger.options.maxTextWidth = 300;
    trigger.options.staysOpen = true;
    trigger.options.openedByCode = true;
    if (showTooltip && !_canCollect) trigger.ShowTooltip();
}

// Tests the flag itself, so a call on a chest that is locked or already collected sends nothing.
void UIAchievementsChestProgress::CollectThresholdReward() {
    if (!_canCollect) return;
    achievements::Start(ICollect(Weak<UIAchievementsChestProgress>(this)), "the milestone chest claim");
}

// Static and given a weak handle, because the chest's widget may be destroyed while the request is
// under way.
Routine UIAchievementsChestProgress::ICollect(Weak<UIAchievementsChestProgress> self) {
    UIAchievementsChestProgress* chest = self.Get();
    if (chest == nullptr || !chest->_achievementThreshold) co_return;
    // The record, category and points are copied before the await, so the answer is applied to the
    // chest that was tapped even if the widget is gone or shows another one by then.
    const std::shared_ptr<AchievementThreshold> threshold = chest->_achievementThreshold;
    const AchievementCategory category = chest->_category;
    const std::int32_t points = chest->_thresholdValue;
    if (threshold->Items) Utils::ShowRewardsInNotification(*threshold->Items);
    // Blocks further taps while the request is pending; the end of the routine enables the button
    // again whatever the code was.
    if (Button* button = chest->_claimButton.Get()) button->interactable = false;
    Response response;
    // An overall chest belongs to no category, so its request carries the points alone.
    if (category != AchievementCategory::None) {
        achievements::Metric(
            "tapClaimCategoryMilestoneReward",
            JsonObject{{"category", achievements::LowerName(category)}, {"threshold", points}});
        co_await QuestRequests::CollectAchievementThreshold(response, points,
                                                            static_cast<std::int32_t>(category));
    } else {
        achievements::Metric("tapClaimTotalProgressMilestoneReward", JsonObject{{"threshold", points}});
        co_await QuestRequests::CollectAchievementOverallThreshold(response, points);
    }
    // Resolved again, because the pointer taken before the await may no longer be valid. Every
    // later use of it is tested for null.
    chest = self.Get();
    if (response.Code() == 500) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), achievements::ModalReplyText(response), "error_icon");
    } else if (response.Code() == Response::OK) {
        // Only a 200 collects: another code (0 for a lost connection) leaves the chest collectable.
        // The model's chest of those points (the category's, or the overall ones) is collected.
        const auto& data = achievements::ModalAchievements();
        const AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr;
        // The vector is a copy, but its shared pointers lead to the model's own records, so the
        // updates below reach the model.
        std::vector<std::shared_ptr<AchievementThreshold>> list;
        if (data)
            list = category == AchievementCategory::None || categoryData == nullptr
                       ? data->TotalAchievementThresholds
                       : categoryData->AchievementThresholds;
        // Matched by points, because the model's record need not be the object this widget holds.
        // The widget's own record is updated afterwards; if the two are the same object it is
        // updated twice, so UpdateStatus has to bear repeating.
        for (const auto& entry : list)
            if (entry && entry->ThresholdPoints == points) entry->UpdateStatus();
        threshold->UpdateStatus();
        // Redraws with the points stored by the last Set, since a claim changes the chest's status
        // and not the player's points.
        if (chest != nullptr)
            chest->Set(threshold, chest->_lastAchievementThresholdPoints, chest->_currentPointsForCategory,
                       category);
        // Sent after the records are updated, so that listeners read the new state.
        GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
    }
    if (chest != nullptr)
        if (Button* button = chest->_claimButton.Get()) button->interactable = true;
}

// Creates the chest empty; Set must follow. The 150 unit glow shares its centre with the 130 unit
// chest, which leaves a rim of 10 on each side.
UIAchievementsChestProgress* UIAchievementsChestProgress::Build(SceneObject& parent,
                                                                const std::string& name) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {170, 220});
    auto* chest = root->AddComponent<UIAchievementsChestProgress>();
    Image* glow = Picture("Glow", root, {150, 150}, {0, 30}, "dailytask_threshold_glow");
    glow->color.a = 0.5f;
    chest->_glow = Weak<SceneObject>(&glow->Object());
    SceneObject* button = MakeRect("Chest", root, {130, 130}, {0, 30});
    Image* image = button->AddComponent<Image>();
    auto* claim = button->AddComponent<Button>();
    // The chest image doubles as the button's target graphic, so the picture itself shows the
    // button's states.
    claim->targetGraphic = Weak<Graphic>(image);
    chest->_chestImage = Weak<Image>(image);
    chest->_claimButton = Weak<Button>(claim);
    // Placed on the chest button and not on the root, so the bar and the points label stay still.
    // It is off until Set finds the chest collectable.
    auto* pulse = button->AddComponent<UIAchievementPulse>();
    pulse->SetEnabled(false);
    chest->_tweenScale = Weak<UIAchievementPulse>(pulse);
    chest->_rectTransform = Weak<RectTransform>(root->GetComponent<RectTransform>());
    Slider* bar = MakeSlider("Bar", root, {160, 20}, {0, -60});
    // The slider is used as a plain progress bar, so the player must not be able to drag it.
    bar->interactable = false;
    chest->_progressBar = Weak<Slider>(bar);
    chest->_progressPointsLabel = Weak<Text>(Label("Points", root, {160, 34}, {0, -92}, 22));
    return chest;
}

}  // namespace bluegray
