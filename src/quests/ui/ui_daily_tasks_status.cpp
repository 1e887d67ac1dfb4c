/*
 * Draws the daily task bar, a slider with the day's points over a row of chests, and runs the
 * claim of a chest. A redraw starts in the status component, on enabling or on one of two
 * GameManager notifications, and goes down to the chests, which look up their threshold record and
 * rewards again by position. A chest's look then decides between two behaviours of its button:
 * claim the chest or offer the reward tooltip. A claim runs as a routine on the main controller's
 * host, so it holds the chest only weakly and checks it again after the request. Awake has to
 * gather the chests before a redraw can reach them.
 */
#include "quests/ui/ui_daily_tasks_status.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item_types.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/collection/quest_refusal.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/quest_pushes.hpp"
#include "quests/ui/chest_claim_button.hpp"
#include "quests/ui/missions_rules.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Thresholds = DailyTaskThreshold;

// The chest record of a threshold value: records keyed by their place (1 to 5) answer to their
// value as well.
std::shared_ptr<DailyTaskThreshold> RecordOf(std::int32_t threshold) {
    const GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return nullptr;
    // Null entries are skipped and the first record that matches by either number wins, so the
    // order of the list matters if one record's key equals another's value.
    for (const auto& record : controller->dailyTaskThresholds)
        if (record && (record->Key == threshold || record->ThresholdValue() == threshold)) return record;
    return nullptr;
}

// The item rewards of a threshold value, under the key its record holds them by.
const JsonArray* RewardsOf(std::int32_t threshold) {
    // The result points into GameManager's own map. Use it at once and don't keep it across a
    // suspension or an update of the rewards.
    const GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return nullptr;
    const auto& rewards = controller->dailyTasksThresholdRewards;
    const auto record = RecordOf(threshold);
    // The map is tried under the record's key first, then under the threshold value itself, so
    // rewards stored either way are found. Without a record both lookups use the threshold value.
    auto found = rewards.find(record ? record->Key : threshold);
    if (found == rewards.end()) found = rewards.find(threshold);
    return found == rewards.end() ? nullptr : &found->second;
}

// A chest's reward as the tooltip's reward list reads it.
class ChestTooltipReward final : public IThresholdReward {
  public:
    // Holds its own copy of the reward, so a tooltip entry stays valid after the chest clears or
    // refills its list.
    explicit ChestTooltipReward(DailyTaskThresholdReward reward) : reward_(std::move(reward)) {}
    int Id() const override { return reward_.Id; }
    int Amount() const override { return reward_.GetAmount(); }
    std::string GetRewardName() const override { return reward_.GetRewardName(); }
    std::string GetRewardSprite() const override { return reward_.GetRewardSprite(); }

  private:
    DailyTaskThresholdReward reward_;
};

// The first event-pass event, when it runs.
const GameEvent* ActiveEventPass() {
    for (const auto& event : Game::Instance().m_GameEvents) {
        // The first event of this type settles the answer: if it is not active the result is null,
        // and later events of the same type are not looked at.
        if (!event || event->Type != "battlePass") continue;
        return event->State() == BasicEvent::EventState::Active ? event.get() : nullptr;
    }
    return nullptr;
}

}  // namespace

// ---- one chest

void UIDailyTaskChest::Set(int index) {
    const auto& values = Thresholds::DailyTasksThresholdValues;
    // An index outside the threshold table leaves the chest as it was, with its previous
    // threshold, record and look.
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return;
    _thresholdValue = values[static_cast<std::size_t>(index)];
    _chest = RecordOf(_thresholdValue);
    Set();
    _rewards.clear();
    const JsonArray* items = RewardsOf(_thresholdValue);
    if (items == nullptr) return;
    // The event pass entry for a chest is found by the chest's position, so chest 2 reads
    // Requirements[2]. A pass with fewer requirements than chests adds nothing for the chests past
    // its end.
    if (const GameEvent* pass = ActiveEventPass()) {
        if (static_cast<std::size_t>(index) < pass->Requirements.size())
            _rewards.emplace_back(
                static_cast<std::int32_t>(pass->Requirements[static_cast<std::size_t>(index)].second));
    }
    for (const JsonNode& item : *items) _rewards.emplace_back(item);
}

// Redraws for the threshold already chosen, without looking up the record or rewards again, which
// is why a finished claim can call it directly.
void UIDailyTaskChest::Set() {
    const bool collected = IsCollected();
    const missions::ChestLook look =
        missions::LookOfChest(_thresholdValue, Game::Instance().m_dailyTasksPoints, collected);
    // The record is shared with GameManager's list, so this flag is visible to whoever else reads
    // that record.
    if (_chest) _chest->CanBeCollected = look.canBeCollected;
    _canCollect = look.canCollect;
    if (Image* image = _image.Get()) {
        image->atlasName = "GameAtlas";
        image->spriteName = look.sprite;
        image->color.a = look.alpha;
    }
    views::Show(_glow, _canCollect);
    // Refreshes the tooltip's content without opening it. It has to follow the assignment of
    // _canCollect, which decides whether the tooltip is enabled.
    ShowTooltip(false);
    if (Button* button = _button.Get()) {
        if (auto* trigger = button->Object().GetComponent<TooltipTrigger>())
            trigger->options.enabled = !_canCollect;
        quests::SetChestClaimAction(*button, *this, _canCollect, &UIDailyTaskChest::CollectTaskReward);
    }
}

std::string UIDailyTaskChest::TooltipTitle() const {
    return missions::ChestTooltipTitle(IsCollected(), _thresholdValue);
}

void UIDailyTaskChest::ShowTooltip(bool showTooltip) {
    Button* button = _button.Get();
    if (button == nullptr) return;
    // A threshold without rewards still gets a tooltip, with its title and an empty item list.
    const JsonArray* items = RewardsOf(_thresholdValue);
    TooltipTrigger& trigger = SetRewardsTooltip(button->Object(), _tooltipStyle,
                                                TooltipTriggerItemsListingHelper::TooltipTypes::DailyTasks,
                                                items ? *items : JsonArray{}, TooltipTitle());
    trigger.SetText("TitleText", TooltipTitle());
    trigger.SetText("BodyText", " ");
    // With the event pass running, its points lead the list: the list then reads every reward.
    if (auto* source = button->Object().GetComponent<TooltipRewardItems>()) {
        // Cleared on each call, so entries added while the pass was running don't linger after it
        // ends.
        source->rewards.clear();
        const bool withPoints = std::any_of(_rewards.begin(), _rewards.end(), [](const auto& reward) {
            return reward._thresholdRewardType == DailyTaskThresholdReward::ThresholdRewardType::Points;
        });
        if (withPoints)
            for (const DailyTaskThresholdReward& reward : _rewards)
                source->rewards.push_back(std::make_shared<ChestTooltipReward>(reward));
    }
    trigger.options.blocking = false;
    trigger.options.position = TooltipPosition::Below;
    trigger.options.alignment = TooltipAlignment::Middle;
    trigger.options.maxTextWidth = 300;
    trigger.options.staysOpen = true;
    trigger.options.openedByCode = true;
    // The tooltip is off while the chest can be collected, since the tap then belongs to the
    // claim.
    trigger.options.enabled = !_canCollect;
    if (showTooltip && !_canCollect) trigger.ShowTooltip();
}

void UIDailyTaskChest::CollectTaskReward() {
    if (_canCollect) {
        // The routine runs on the controller's host and not on the chest, so it doesn't depend on
        // the chest's lifetime. Without a host nothing is claimed and only the log tells.
        if (Component* host = Ports::Get<GameControllerPort>().RoutineHost()) {
            host->StartRoutine(ICollectThresholdChest(Weak<UIDailyTaskChest>(this), _thresholdValue));
        } else {
            log::Error("[quests] the chest claim: no routine host (no main-scene controller)");
        }
    }
    quests::QuestPushes::UpdateAllAvailableQuests();
    quests::QuestPushes::UpdateAllCompletedQuests();
}

// Works from the raw item rewards and not from _rewards, so event pass points don't appear in the
// toast.
std::vector<std::pair<std::string, std::string>> UIDailyTaskChest::ToastLines(const JsonArray& rewards) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const JsonNode& node : rewards) {
        const DailyTaskThresholdReward reward(node);
        const bool resource = reward.GetRewardItemType() == static_cast<std::int32_t>(ItemCategory::Resource);
        lines.emplace_back(reward.GetRewardSprite(),
                           missions::ToastLine(reward.GetAmount(), reward.GetRewardName(), resource));
    }
    return lines;
}

// The chest may be destroyed while the request is under way, so it is reached only through the
// weak reference, and the threshold is passed by value. The lambda may capture the parameter by
// reference because coroutine parameters live in the coroutine's frame.
Routine UIDailyTaskChest::ICollectThresholdChest(Weak<UIDailyTaskChest> chest, std::int32_t threshold) {
    const auto showButton = [&chest](bool shown) {
        if (UIDailyTaskChest* c = chest.Get()) views::Show(c->_button, shown);
    };
    // The button stays hidden until the answer arrives, which keeps a second tap from starting
    // another claim for the same chest.
    showButton(false);
    RewardList lines;
    // The reward texts are built before the suspension, while the pointer into GameManager's map
    // is still good.
    if (const JsonArray* items = RewardsOf(threshold))
        for (auto& [icon, text] : ToastLines(*items)) lines.emplace_back(icon, text);
    if (UINotification* toasts = UINotification::Instance())
        toasts->ShowWithRewards(texts::Term("DailyTasksRewards"), lines, "quests_icon");
    Response response;
    co_await QuestRequests::CollectThresholdChest(response, threshold);
    // Shown again before the code is checked, so that a refused claim can be tried once more.
    showButton(true);
    // Every refusal, not only 500, is told: a refused claim redrawn as a success would hide why
    // the chest stays shut.
    if (response.Code() != 200) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), quests::QuestRefusalText(response), "error_icon");
        co_return;
    }
    if (UIDailyTaskChest* c = chest.Get()) c->Set();
    Ports::Get<ServicesPort>().TrackAttributionEvent("collectDailyTaskChest");
}

// ---- the bar

void UIDailyTasksStatus::Awake() {
    _chests.clear();
    // The order found here becomes the index given to each chest, and so its threshold. The
    // children of the holder must stay in threshold order.
    if (SceneObject* holder = _chestsHolder.Get())
        for (auto* chest : holder->GetComponentsInChildren<UIDailyTaskChest>(true))
            _chests.emplace_back(chest);
}

void UIDailyTasksStatus::OnEnable() {
    Weak<UIDailyTasksStatus> self(this);
    // Captures a weak reference, so a notification that arrives after the component is gone does
    // nothing.
    const auto redraw = [self] {
        if (auto* status = self.Get()) status->Set();
    };
    _thresholds = GameManager::UpdateDailyTaskThresholds.Subscribe(redraw);
    _points = GameManager::UpdateDailyTaskPoints.Subscribe(redraw);
    // Notifications are not heard while disabled, so the bar catches up with the current state
    // here.
    Set();
}

void UIDailyTasksStatus::OnDisable() {
    _thresholds.Dispose();
    _points.Dispose();
}

void UIDailyTasksStatus::Set() {
    const std::uint32_t points = Game::Instance().m_dailyTasksPoints;
    if (Slider* slider = _slider.Get()) slider->SetValue(missions::BarValue(points));
    // The points are unsigned; widening them to 64 bits keeps a large count from turning negative
    // in the formatter.
    views::SetText(_sliderDescription,
                   texts::Term("Points") + ": " + Utils::FormatNumberKilo(static_cast<std::int64_t>(points)));
    for (std::size_t i = 0; i < _chests.size(); ++i)
        if (UIDailyTaskChest* chest = _chests[i].Get()) chest->Set(static_cast<int>(i));
}

// Returns the root inactive, so the caller has to activate it. The scene objects belong to the
// hierarchy under the parent; the components keep only weak references to them.
UIDailyTasksStatus* UIDailyTasksStatus::Build(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* root = MakeRect("Daily Tasks Status", &parent, {1000, 240}, {0, y});
    // Kept inactive during the wiring, because Awake reads _chestsHolder, which is assigned only
    // after the status component has been added.
    root->SetActive(false);
    Text* description = Label("Points", root, {400, 50}, {-280, 90}, 30);
    // The bar shows the day's points as a fraction of 100 and takes no touches.
    Slider* slider = MakeSlider("Bar", root, {900, 30}, {0, 40});
    // With a range of 0 to 1, whole numbers would leave the bar only empty or full.
    slider->wholeNumbers = false;
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->interactable = false;
    // One tooltip style is built and shared by all the chests.
    SceneObject* style =
        BuildRewardsTooltipStyle(*root, TooltipTriggerItemsListingHelper::TooltipTypes::DailyTasks);
    SceneObject* holder = MakeRect("Chests", root, {1000, 150}, {0, -60});
    const auto& values = DailyTaskThreshold::DailyTasksThresholdValues;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Chests stand 180 apart: index 0 at -360, index 2 at 0, index 4 at 360. Five are
        // therefore centred, with gaps of 40 between the 140 wide pictures; another number of
        // thresholds would need a new start.
        const float x = -360.0f + 180.0f * static_cast<float>(i);
        SceneObject* object = MakeRect("Chest " + std::to_string(values[i]), holder, {140, 140}, {x, 0});
        auto* chest = object->AddComponent<UIDailyTaskChest>();
        // The chest's own picture takes the taps; its glow lies over it and lets them through.
        Image* image = object->AddComponent<Image>();
        Image* glow = Picture("Glow", object, {140, 140}, {}, "dailytask_threshold_glow");
        glow->color.a = 0.5f;
        // Hidden until a redraw finds the chest collectable.
        glow->Object().SetActive(false);
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(image);
        chest->_image = Weak<Image>(image);
        chest->_glow = Weak<SceneObject>(&glow->Object());
        chest->_button = Weak<Button>(button);
        chest->_tooltipStyle = Weak<SceneObject>(style);
    }
    auto* status = root->AddComponent<UIDailyTasksStatus>();
    status->_slider = Weak<Slider>(slider);
    status->_sliderDescription = Weak<Text>(description);
    status->_chestsHolder = Weak<SceneObject>(holder);
    return status;
}

}  // namespace bluegray
