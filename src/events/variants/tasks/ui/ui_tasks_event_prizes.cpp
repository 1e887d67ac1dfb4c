/*
 * Builds and runs the row of milestone prizes under a points bar. UITasksEventPrizesStatus::Build
 * creates the widgets hidden; its Set then gives each widget the event and a position, and
 * UpdateProgressBar places them by their points. A widget draws from the prize's Claimed status,
 * and a tap on an available prize runs OnTap, the claim routine and AfterClaim in turn. Task and
 * claim notifications lead to OnTaskUpdated, which compares the status with _cachedStatus and
 * redraws when they differ.
 */
#include "events/variants/tasks/ui/ui_tasks_event_prizes.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/loading/event_loading.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/variants/tasks/tasks_event_days.hpp"
#include "events/variants/wheel/ui/ui_wof_component_prize_chest.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

namespace tj = tolerant_json;
using Status = GameEventPrize::ClaimedStatus;

// The item cells are built at 200 and shown at 80 in the prize row.
constexpr float kTasksPrizeCellScale = 0.4f;

// Null when the display is gone or has no item cell; callers then skip the drawing and the rest of
// the widget keeps working.
IItemCell* TasksPrizeCell(const Weak<SceneObject>& display) {
    SceneObject* object = display.Get();
    return object != nullptr ? object->GetComponent<IItemCell>() : nullptr;
}

}  // namespace

// ---- one prize ----

GameEventPrize* UIComponentTasksPrize::Prize() const {
    // The cast gives null for a missing event as well as for one of another kind. The result
    // points into the event's Rewards, so use it at once and do not keep it across a wait.
    auto* user = dynamic_cast<UserGameEvent*>(_gameEvent.get());
    if (user == nullptr || _index >= user->Details.Rewards.size()) return nullptr;
    return &user->Details.Rewards[_index];
}

void UIComponentTasksPrize::Start() {
    Weak<UIComponentTasksPrize> self(this);
    // OnDisable does not remove this listener, so it must be added once; a second one would call
    // OnTap twice for a tap.
    if (Button* button = _claimButton.Get())
        button->onClick.AddListener([self] {
            if (UIComponentTasksPrize* prize = self.Get()) prize->OnTap();
        });
}

void UIComponentTasksPrize::OnEnable() {
    Subscribe();
}

void UIComponentTasksPrize::OnDisable() {
    // Changes that arrive while the widget is disabled are missed, and OnEnable subscribes without
    // redrawing. _cachedStatus survives, so the next notification still detects a changed status.
    // The glow returns with the next Set or change to Available.
    _tasksUpdated = {};
    _claimed = {};
    views::Show(_glow, false);
}

void UIComponentTasksPrize::Subscribe() {
    Weak<UIComponentTasksPrize> self(this);
    auto refresh = [self] {
        if (UIComponentTasksPrize* prize = self.Get()) prize->OnTaskUpdated();
    };
    _tasksUpdated = GameManagerEvents::UpdateTasksEventTasks.Subscribe(refresh);
    _claimed = GameManagerEvents::OnClaimedGameEventRewardsAction.Subscribe(refresh);
}

void UIComponentTasksPrize::Set(std::shared_ptr<GameEvent> gameEvent, std::size_t index,
                                std::int32_t chestNumber) {
    _gameEvent = std::move(gameEvent);
    _index = index;
    _chestNumber = chestNumber;
    GameEventPrize* prize = Prize();
    // With no prize at this position the widget keeps what it last drew; hiding it is left to
    // UITasksEventPrizesStatus::Set.
    if (prize == nullptr) return;
    // Must be known before ChangePrizeClaimedStatus, since SetClaimed and the tooltip depend on
    // it.
    _isChest = prize->Items.size() > 1;
    if (Image* icon = _pointsNeededIcon.Get())
        icon->spriteName = tasks_event::HeaderSpritesOf(*_gameEvent).tokenIcon;
    views::SetText(_pointsNeededText, std::to_string(prize->PointsNeeded));
    const bool claimed = prize->Claimed == Status::Claimed;
    // A claimed chest 3 gives "dailytask_threshold_60_open", an unclaimed one
    // "dailytask_threshold_60".
    const std::string sprite =
        UIWofComponentPrizeChest::GetChestSpriteName(chestNumber) + (claimed ? "_open" : "");
    // False stops the recursion: with true, ChangePrizeClaimedStatus would call Set again without
    // end. The call also records the status in _cachedStatus.
    ChangePrizeClaimedStatus(false);
    views::Show(_glow, prize->Claimed == Status::Available);
    if (_isChest) {
        if (IItemCell* cell = TasksPrizeCell(_itemDisplay)) {
            cell->SetDataForItemsWithNoId(
                "Chest", 0, sprite, static_cast<int>(UIWofComponentPrizeChest::GetChestRarity(chestNumber)),
                false, "", false);
            cell->MarkItemAsClaimed(claimed);
        }
    } else if (!prize->Items.empty()) {
        // A prize without items draws neither form, so the cell keeps its earlier content.
        DisplayReward(prize->Items.front(), false, claimed);
    }
    ShowTooltip(false);
    // The Unavailable case above has just shown the button. For a single item it has to go again,
    // or it would cover the item and keep taps from the item's own tooltip. A chest keeps it to
    // open its list.
    if (!_isChest && prize->Claimed != Status::Available) ShowClaimButton(false);
}

// Brings button, glow and cached status in line with the prize. With reSetPrize it also redraws
// the whole widget through Set, which comes back here once with false.
void UIComponentTasksPrize::ChangePrizeClaimedStatus(bool reSetPrize) {
    GameEventPrize* prize = Prize();
    if (prize == nullptr) return;
    switch (prize->Claimed) {
        case Status::Claimed:
            views::Show(_glow, false);
            SetClaimed();
            break;
        case Status::Available:
            views::Show(_glow, true);
            SetAvailable();
            PunchPrizeWidget(*this, [] {});
            break;
        case Status::Unavailable:
            // Shows the button here too, because a chest that cannot be claimed yet still opens
            // its tooltip through it. OnTap checks the status again, so this does not make the
            // prize claimable.
            SetAvailable();
            break;
        case Status::PartiallyClaimed:
            break;
    }
    if (reSetPrize) Set(_gameEvent, _index, _chestNumber);
    // Looked up anew rather than reusing the pointer from before Set, and recorded last, so the
    // next notification is compared with what is now drawn.
    if (GameEventPrize* shown = Prize()) _cachedStatus = shown->Claimed;
}

void UIComponentTasksPrize::DisplayReward(const JsonNode& rewardItem, bool isLocked, bool isClaimed) {
    IItemCell* cell = TasksPrizeCell(_itemDisplay);
    GameEventPrize* prize = Prize();
    if (cell == nullptr || prize == nullptr) return;
    std::string id = tj::Text(tj::Member(rewardItem, "id"));
    // An id that reads as empty text is read as a number instead, so an entry with the id 1001 is
    // looked up as "1001".
    if (id.empty()) id = std::to_string(tj::Int(tj::Member(rewardItem, "id"), "tasks prize item id"));
    cell->SetData(Ports::Get<ItemCataloguePort>().GetItem(std::string_view(id)), true, true, false);
    cell->UpdateAmount(tj::Int(tj::Member(rewardItem, "amount"), "tasks prize item amount"));
    cell->LockItem(isLocked, prize->Claimed == Status::Claimed);
    cell->MarkItemAsClaimed(isClaimed);
}

void UIComponentTasksPrize::ShowTooltip(bool showTooltip) {
    GameEventPrize* prize = Prize();
    Button* button = _claimButton.Get();
    if (prize == nullptr || button == nullptr) return;
    // An available single item is claimed by a tap, so its claim button gets no list of items. An
    // available chest does get one, ready for when it has been claimed.
    if (!_isChest && prize->Claimed == Status::Available) return;
    TooltipTrigger& trigger =
        SetRewardsTooltip(button->Object(), _tooltipStyle,
                          TooltipTriggerItemsListingHelper::TooltipTypes::TasksEvent, prize->Items);
    // Set passes false to refresh the items without opening the tooltip; OnTap passes true.
    if (showTooltip) trigger.ShowTooltip();
}

void UIComponentTasksPrize::OnTap() {
    GameEventPrize* prize = Prize();
    // One claim at a time, also for a tap that reached the button in the frame it hid.
    if (prize == nullptr || _claim.IsRunning()) return;
    if (prize->Claimed == Status::Available) {
        // Hidden at once: a second tap finds nothing to press while the claim runs.
        if (Button* button = _claimButton.Get()) {
            button->interactable = false;
            ShowClaimButton(false);
        }
        // The handle is what the IsRunning check above reads, so it must be kept for the whole
        // claim.
        _claim = StartRoutine(IStartClaimReward());
        return;
    }
    if (_isChest) ShowTooltip(true);
}

Routine UIComponentTasksPrize::IStartClaimReward() {
    const GameEventPrize* prize = Prize();
    if (prize == nullptr) co_return;
    // Copied before the wait, as the event's prizes may be replaced while the claim is under way.
    // AfterClaim looks the prize up again for the same reason.
    const std::int32_t prizeId = prize->Id;
    if (GameManager::HasInstance())
        GameManager::Instance()->LogMetric("tapTasksEventPrizeClaimButton",
                                           {{"prizeId", prizeId}, {"pointsNeeded", prize->PointsNeeded}});
    // The task lives in the coroutine's frame, so the reference taken by the wait condition stays
    // valid while the routine is suspended.
    Task<bool> claim = GameEventLoading::ClaimEventReward(_gameEvent->Id, prizeId, "");
    co_await WaitUntil([&claim] { return claim.IsCompleted(); });
    // A faulted claim counts as refused, and its Result is then not read.
    AfterClaim(!claim.IsFaulted() && claim.Result());
}

void UIComponentTasksPrize::AfterClaim(bool status) {
    GameEventPrize* prize = Prize();
    if (prize == nullptr) return;
    Weak<UIComponentTasksPrize> self(this);
    if (status) {
        // Set before OnClaimedGameEventRewards, so whatever that call triggers already sees the
        // new status. _cachedStatus is left alone, so the next OnTaskUpdated finds a difference
        // and redraws the prize as claimed.
        prize->Claimed = Status::Claimed;
        // A chest's button returns at once to open the tooltip. A single item's button stays
        // hidden, and SetClaimed confirms that after the punch.
        if (_isChest) {
            ShowClaimButton(true);
            views::SetInteractable(_claimButton, true);
        }
        PunchPrizeWidget(*this, [self] {
            if (UIComponentTasksPrize* widget = self.Get()) widget->SetClaimed();
        });
        ShowPrizeRewardsToast(prize->Items);
        GameEventLoading::OnClaimedGameEventRewards();
        return;
    }
    prize->Claimed = Status::Available;
    // Undoes what OnTap switched off. The button itself is still hidden and reappears when the
    // punch ends and SetAvailable runs.
    views::SetInteractable(_claimButton, true);
    PunchPrizeWidget(*this, [self] {
        if (UIComponentTasksPrize* widget = self.Get()) widget->SetAvailable();
    });
}

void UIComponentTasksPrize::ShowClaimButton(bool shown) {
    views::Show(_claimButton, shown);
    // The item's own tooltip takes the taps only while the claim button is away.
    SceneObject* cell = _itemDisplay.Get();
    if (Button* own = cell != nullptr ? cell->GetComponent<Button>() : nullptr) own->SetEnabled(!shown);
}

void UIComponentTasksPrize::SetAvailable() {
    ShowClaimButton(true);
    views::SetInteractable(_claimButton, true);
}

void UIComponentTasksPrize::SetClaimed() {
    // A chest's button stays as the way to its tooltip; a claimed single item needs none.
    ShowClaimButton(_isChest);
    views::SetInteractable(_claimButton, _isChest);
}

void UIComponentTasksPrize::OnTaskUpdated() {
    const GameEventPrize* prize = Prize();
    // Task progress notifies often, while a prize changes status rarely; without the comparison
    // the glow and punch would start again at every notification.
    if (prize == nullptr || prize->IsEmpty || prize->Claimed == _cachedStatus) return;
    ChangePrizeClaimedStatus(true);
}

// ---- the bar ----

void UITasksEventPrizesStatus::Set(std::shared_ptr<GameEvent> gameEvent) {
    _gameEvent = std::move(gameEvent);
    auto* user = dynamic_cast<UserGameEvent*>(_gameEvent.get());
    // No event, or one of another kind, counts as 0 prizes, so the loop hides all the widgets.
    const std::size_t prizes = user != nullptr ? user->Details.Rewards.size() : 0;
    for (std::size_t k = 0; k < _tasksPrizes.size(); ++k) {
        UIComponentTasksPrize* widget = _tasksPrizes[k].Get();
        if (widget == nullptr) continue;
        widget->Object().SetActive(k < prizes);
        // Positions count from 0 and chest numbers from 1: the widget at k = 0 is chest 1.
        if (k < prizes) widget->Set(_gameEvent, k, static_cast<std::int32_t>(k + 1));
    }
    UpdateProgressBar();
}

void UITasksEventPrizesStatus::UpdateProgressBar() {
    auto* user = dynamic_cast<UserGameEvent*>(_gameEvent.get());
    const GameEventComponent* part = user != nullptr ? &user->Details : nullptr;
    // Called even without an event, so the bar is reset to 0 of 100. The returned maximum is at
    // least 1, which keeps the division below valid.
    const std::int64_t maximum = FillMilestoneSlider(_slider, _sliderDescription, part);
    if (part == nullptr) return;
    for (std::size_t k = 0; k < _tasksPrizes.size() && k < part->Rewards.size(); ++k) {
        UIComponentTasksPrize* widget = _tasksPrizes[k].Get();
        auto* rect = widget != nullptr ? widget->Object().GetComponent<RectTransform>() : nullptr;
        // With a bar 640 wide, Build sets _barLeft to 110 - 320 = -210. A prize at 50 of 100
        // points then stands at -210 + 600 * 0.5 = 90, and the last one at 390, 40 short of the
        // bar's end at 430.
        if (rect == nullptr) continue;
        // The last prize stands a little short of the bar's end, so its count stays on the screen.
        rect->anchoredPosition.x = _barLeft + (_barWidth - 40) *
                                                  static_cast<float>(part->Rewards[k].PointsNeeded) /
                                                  static_cast<float>(maximum);
    }
}

UITasksEventPrizesStatus* UITasksEventPrizesStatus::Build(SceneObject& parent, std::int32_t prizes,
                                                          float barWidth) {
    using namespace views;
    auto* status = parent.AddComponent<UITasksEventPrizesStatus>();
    Slider* slider = MakeSlider("Points Slider", &parent, {barWidth, 20}, {110, 50});
    slider->interactable = false;
    status->_slider = Weak<Slider>(slider);
    status->_sliderDescription = Weak<Text>(Label("Points", &parent, {220, 36}, {-350, 50}, 22));
    // The slider is centred on x = 110, so half its width to the left is where 0 points lie.
    // Moving the slider means changing this number as well.
    status->_barLeft = 110 - barWidth / 2;
    status->_barWidth = barWidth;
    SceneObject* holder = MakeRect("Prizes", &parent, {barWidth, 100}, {0, -20});
    status->_prizeItemsHolder = Weak<SceneObject>(holder);
    // One tooltip style serves all the widgets of this row.
    SceneObject* style =
        BuildRewardsTooltipStyle(parent, TooltipTriggerItemsListingHelper::TooltipTypes::TasksEvent);
    for (std::int32_t k = 1; k <= prizes; ++k) {
        SceneObject* object = MakeRect(fmt::format("Prize {}", k), holder, {90, 110}, {});
        auto* prize = object->AddComponent<UIComponentTasksPrize>();
        Image* glow = Picture("Glow", object, {90, 90}, {0, 15}, "chest_glow");
        glow->color = {1, 0.85f, 0.3f, 0.35f};
        prize->_glow = Weak<SceneObject>(&glow->Object());
        // The claim button lies over the item: while it shows, a tap claims (or opens a chest's
        // tooltip); once it hides, the item's own tooltip answers.
        // The cell is built at 200 and pops its own scale when shown: its holder scales it down.
        SceneObject* scaled = MakeRect("Item Holder", object, {200, 200}, {0, 15});
        scaled->GetComponent<RectTransform>()->localScale = {kTasksPrizeCellScale, kTasksPrizeCellScale, 1};
        if (SceneObject* cell = Ports::Get<RewardCellsPort>().BuildPrizeItemCell(*scaled, "Item")) {
            cell->SetActive(true);
            prize->_itemDisplay = Weak<SceneObject>(cell);
        } else {
            // The widgets are still built; they show points, glow and button, but no item.
            log::Warn("the tasks event's prizes have no item cells to show");
        }
        SceneObject* claim = MakeRect("Claim", object, {90, 90}, {0, 15});
        // A fully transparent image gives the button an area to be tapped without drawing anything
        // over the item.
        Image* hit = claim->AddComponent<Image>();
        hit->color = {0, 0, 0, 0};
        // No colour states: the area stays clear.
        auto* button = claim->AddComponent<Button>();
        prize->_claimButton = Weak<Button>(button);
        prize->_tooltipStyle = Weak<SceneObject>(style);
        prize->_pointsNeededIcon = Weak<Image>(Picture("Points Icon", object, {24, 24}, {-30, -42}));
        prize->_pointsNeededText = Weak<Text>(Label("Points Needed", object, {56, 28}, {18, -42}, 18));
        // Stays hidden until UITasksEventPrizesStatus::Set finds a prize for it.
        object->SetActive(false);
        // The order matters: the entry at k shows the event's prize at k.
        status->_tasksPrizes.emplace_back(prize);
    }
    return status;
}

}  // namespace bluegray
