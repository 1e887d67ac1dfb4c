/*
 * Fills and runs the two kinds of task row in an event's details panel. Set stores the task and
 * its event, writes the texts, builds the reward cells and wires both buttons; each overload drops
 * the other's task, so a row serves one kind at a time. A tap on claim starts a routine that waits
 * for the server's reply and, on success, changes the task's status before the row's look. The go
 * button of a tasks-event row follows a local route, while that of an external task asks the
 * server first. ApplyLook shows a status, and Punch can hold that step back until its animation
 * ends.
 */
#include "events/ui/ui_event_requirement_task_listing.hpp"

#include <algorithm>
#include <utility>

#include "alliance/ports/alliance_windows.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "events/model/event_variant_records.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/ports/quest_helper.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/quest_records.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using event_rows::GoRoute;

// The reward cells are built at 200 and pop their own scale when shown: the holder scales them.
constexpr float kTaskRewardScale = 0.5f;
using Status = TasksEventTask::Status;
using External = event_rows::ExternalStatus;

// The old listeners go first because Set can run again on the same row: otherwise one tap would
// run the earlier handler as well as the new one. An empty action leaves the button with no
// listener at all.
void TaskReplaceListener(const Weak<Button>& weak, std::function<void()> action) {
    Button* button = weak.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// With no user the answer is false. It is asked at the moment of the tap and decides, through
// GoRouteOf, where the go button leads.
bool TaskPlayerInAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

void TaskHideAll() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

// The screens are hidden even when there is no game manager to open the city view.
void TaskCityView() {
    if (GameManager* manager = GameManager::Instance()) manager->OpenCityView();
    TaskHideAll();
}

// Both keys are in each metric: a type or what that the task does not have is logged as an empty
// text.
void TaskLogMetric(const std::string& name, const TasksEventTask& task) {
    if (GameManager* manager = GameManager::Instance())
        manager->LogMetric(name, {{"type", task.TaskQuestRequirements.Type.value_or("")},
                                  {"what", task.TaskQuestRequirements.What.value_or("")}});
}

void TaskErrorToast() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
}

// Gives 0 when the tile list is empty or its first entry is null, which the black market route
// then treats like any level that is too low.
std::int32_t TaskFirstBuildingLevel() {
    const auto& tiles = GameManager::buildingTiles;
    return !tiles.empty() && tiles[0] ? tiles[0]->Level() : 0;
}

// The routes that open a window call TaskCityView first, because it hides the open screens: in the
// other order the new window would be told to hide right after it opened. QuestGuide hides the
// screens without asking for the city view, and Stay changes nothing.
void OpenByRoute(GoRoute route, const TasksEventTask& task) {
    switch (route) {
        case GoRoute::QuestGuide:
            TaskHideAll();
            // The guide works on a quest, so one is made from the task's own JSON. Without a
            // registered helper the tap only hides the screens and logs the task.
            if (ServiceLocator::Has<UIQuestHelper>())
                ServiceLocator::Get<UIQuestHelper>()->QuestGuide(CityQuest(task.Json));
            else
                log::Info("[events] no quest guide for task {}", task.Id);
            break;
        case GoRoute::Tavern: {
            TaskCityView();
            // The store port's window needs both a RemoteConfigManager and its flag switched on.
            // With no manager, or with the flag off, the TavernWindow screen is shown instead.
            const auto* remote = FindObjectOfType<RemoteConfigManager>();
            if (remote != nullptr && remote->NewTavernEnabled) {
                Ports::Get<StorePort>().OpenTavernWindow();
            } else if (ScreenManager* screens = ScreenManager::Find()) {
                screens->HideAllAndShow(store_screens::TavernWindow);
            }
            break;
        }
        case GoRoute::BlackMarket:
            TaskCityView();
            // Level 6 is the first that opens the market; at level 5, or at the 0 given for a
            // missing building, the player gets the locked message.
            if (TaskFirstBuildingLevel() > 5) {
                items_windows::OpenBlackMarketWindow();
            } else {
                InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("BlackMarketTitle"), "",
                                                               texts::Term("BlackMarketLocked"), true);
            }
            break;
        case GoRoute::DailyTasks:
            TaskCityView();
            Ports::Get<QuestsPort>().OpenMissionsWindow(MissionsTab::DailyTasks);
            break;
        case GoRoute::AllianceGifts:
            TaskCityView();
            alliance_windows::OpenAllianceWindow(AllianceWindowType::AllianceGifts);
            break;
        case GoRoute::AllianceHelp:
            TaskCityView();
            alliance_windows::OpenAllianceWindow(AllianceWindowType::HelpRequests);
            break;
        case GoRoute::AllianceResearch:
            TaskCityView();
            screen_opener::Open(alliance_screens::AllianceResearch, false);
            break;
        case GoRoute::AllianceEntry:
            TaskCityView();
            Ports::Get<ItemAlliancePort>().LaunchJoinAllianceOrAllianceWindow();
            break;
        case GoRoute::CityView:
            TaskCityView();
            break;
        case GoRoute::Stay:
            break;
    }
}

}  // namespace

// A hook that is set replaces the route completely: OpenByRoute does not run after it.
void UIEventRequirementTaskListing::Go(GoRoute route, const TasksEventTask& task) {
    if (GoHandlers) return GoHandlers.Get()(route, task);
    OpenByRoute(route, task);
}

// ---- tasks-event rows

void UIEventRequirementTaskListing::Set(std::shared_ptr<TasksEventTask> task,
                                        std::shared_ptr<GameEvent> gameEvent) {
    // A null task only hides the row. The opposite does not happen here: a given task does not
    // activate the row, which Build returns inactive, so showing it is left to the caller.
    if (!task) {
        Object().SetActive(false);
        return;
    }
    _task = std::move(task);
    // Clearing the external task makes the external click handlers do nothing, since they check
    // for it before they start a routine.
    _externalTask = nullptr;
    _gameEvent = std::move(gameEvent);
    views::SetText(_progress, event_rows::TaskProgressLine(*_task));
    // Without an event only the progress line is written: a claim needs the event's id, and the
    // points cell is made from the event.
    if (!_gameEvent) return;
    views::SetText(_title, Utils::EscapeRichText(_task->GetShortDescription()));
    views::SetText(_goButtonGuideMeText, texts::Term("GuideMeQuests"));
    // An empty task stops after its texts: no cells are built, and no look or listener is set for
    // it.
    if (_task->IsEmpty) return;
    DisplayRewards(_task->Items, true);
    ChangeTaskPrizeClaimedStatus();
    // The listeners hold the row weakly, so a tap that arrives after the row is gone finds nothing
    // and does nothing.
    Weak<UIEventRequirementTaskListing> self(this);
    TaskReplaceListener(_button, [self] {
        if (auto* row = self.Get()) row->OnClaimClick();
    });
    TaskReplaceListener(_goButton, [self] {
        if (auto* row = self.Get()) row->OnGoClick();
    });
}

// A button can be pressed exactly when it is shown, so applying a look also lifts the block that a
// claim in flight put on the claim button. Claim and go are built at the same spot of the row, and
// the look decides which of them is seen there.
void UIEventRequirementTaskListing::ApplyLook(const event_rows::TaskLook& look) {
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = look.alpha;
    views::Show(_button, look.claimShown);
    views::SetInteractable(_button, look.claimShown);
    views::Show(_goButton, look.goShown);
    views::SetInteractable(_goButton, look.goShown);
    views::Show(_claimedStatus, look.claimedMark);
}

// Runs from Set and again after a refused claim. In the second case the task is still Completed,
// so this gives back the claim button that IClaimReward disabled.
void UIEventRequirementTaskListing::ChangeTaskPrizeClaimedStatus() {
    const Status status = _task->CurrentStatus;
    ClaimedStatus = status;
    views::SetText(_progress, event_rows::TaskProgressLine(*_task));
    if (status == Status::Completed) {
        // The claim button shows at once; the punch then settles the look.
        views::Show(_button, true);
        views::SetInteractable(_button, true);
        views::Show(_goButton, false);
        Weak<UIEventRequirementTaskListing> self(this);
        // The alpha and the claimed mark of the completed look are set only when the punch ends,
        // or at once if the row has no rect to animate.
        return Punch([self] {
            if (auto* row = self.Get()) row->ApplyLook(event_rows::TaskLookOf(Status::Completed));
        });
    }
    ApplyLook(event_rows::TaskLookOf(status));
}

// Each call destroys the old cells and builds the list anew. The number of cells made so far gives
// the next one its name and its place, so an entry whose cell could not be built leaves no gap:
// the next cell takes that place.
void UIEventRequirementTaskListing::DisplayRewards(const JsonArray& items, bool withPoints) {
    SceneObject* holder = _taskRewardsHolder.Get();
    if (holder == nullptr) return;
    for (SceneObject* cell : _instantiatedTaskPrizes) DestroyImmediate(cell);
    _instantiatedTaskPrizes.clear();
    // In the holder's units the cells stand at x = -500, -260, -20 and so on, 240 apart. The
    // holder is scaled by 0.5, so on the row the distance is 120.
    auto addCell = [&]() -> IItemCell* {
        SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(
            *holder, "Reward " + std::to_string(_instantiatedTaskPrizes.size()));
        if (cell == nullptr) return nullptr;
        // The cell keeps its own size and layout (the holder scales it), so that its name and
        // details stay inside the row and clear of the progress line and of the next cell.
        if (auto* rect = cell->GetComponent<RectTransform>())
            rect->anchoredPosition = {-500.0f + 240.0f * static_cast<float>(_instantiatedTaskPrizes.size()),
                                      0};
        cell->SetActive(true);
        _instantiatedTaskPrizes.push_back(cell);
        // Can be null although the object was built; that object stays in the list and keeps its
        // place, but is given no data.
        return cell->GetComponent<IItemCell>();
    };
    for (const JsonNode& entry : items) {
        IItemCell* cell = addCell();
        if (cell == nullptr) continue;
        ItemModel line;
        // An id may come as text or as a number. When the text read gives nothing the id is read
        // as an integer, so that a numeric 12 becomes "12".
        line.Id = tj::Text(tj::Member(entry, "id"));
        if (line.Id.empty()) line.Id = std::to_string(tj::Int(tj::Member(entry, "id"), "task reward id"));
        // The amount is raised to at least 0 before the cast: as an unsigned 64-bit number, -5
        // would turn into 18446744073709551611.
        line.Amount = static_cast<std::uint64_t>(
            std::max(tj::Int(tj::Member(entry, "amount"), "task reward amount"), 0));
        ShowRewardLine(*cell, line, GoldQuantity::FromCatalogue, false, true);
    }
    // External tasks end here, since their Set passes false. A tasks event's task gets one more
    // cell for its points, after the items: with two items it is the third cell, at x = -20.
    if (!withPoints || !_task || !_gameEvent) return;
    if (IItemCell* cell = addCell()) {
        const event_rows::PointsCell points = event_rows::TaskPointsCell(*_gameEvent);
        cell->SetDataForItemsWithNoId(points.title, _task->m_Points, points.icon, IItemCell::kCommonRarity,
                                      false, {}, true);
    }
}

// Callers use `then` to settle the row's look, so it must run even when there is nothing to
// animate: without a rect it is called at once. If the row is gone when the tween ends, it is not
// called.
void UIEventRequirementTaskListing::Punch(std::function<void()> then) {
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return then();
    Weak<UIEventRequirementTaskListing> self(this);
    PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1)
        ->SetEase(Ease::OutCirc)
        .OnComplete([self, then = std::move(then)] {
            auto* row = self.Get();
            if (row == nullptr) return;
            // The scale is set back to exactly one, so that the row ends at its normal size
            // whatever the tween left behind.
            if (auto* r = row->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
            then();
        });
}

// The metric counts taps and not claims: it is logged without waiting for the server's answer.
void UIEventRequirementTaskListing::OnClaimClick() {
    if (!_task || !_gameEvent) return;
    StartRoutine(IClaimReward(_gameEvent->Id, _task->Id));
    TaskLogMetric("tapTasksEventTaskClaimButton", *_task);
}

Routine UIEventRequirementTaskListing::IClaimReward(std::int32_t eventId, std::int32_t taskId) {
    // Disabled before the request goes out, so that a second tap cannot send the same claim again.
    // A refused claim restores the button through the task's look.
    views::SetInteractable(_button, false);
    Response response;
    co_await EventRequests::ClaimTasksEventTaskReward(response, eventId, taskId);
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] task {} of event {} not claimed (code {})", taskId, eventId, response.Code());
        ChangeTaskPrizeClaimedStatus();
        co_return;
    }
    // The status changes before the list is ordered and the claim is announced, so that whatever
    // reads this task in those calls finds it Collected.
    _task->UpdateStatus(Status::Collected);
    ClaimedStatus = Status::Collected;
    if (!_task->Items.empty()) Utils::ShowRewardsInNotification(_task->Items);
    Weak<UIEventRequirementTaskListing> self(this);
    // While the punch runs the claim button is still visible but cannot be pressed; the Collected
    // look takes over at its end.
    Punch([self] {
        if (auto* row = self.Get()) row->ApplyLook(event_rows::TaskLookOf(Status::Collected));
    });
    if (_gameEvent) OrderTasksList(*_gameEvent);
    GameEventLoading::OnClaimedGameEventRewards();
    // The confetti belongs to the Anniversary theme alone, and is left out when no events window
    // is registered.
    if (_gameEvent && _gameEvent->EventTheme == EventTheme::Anniversary &&
        ServiceLocator::Has<UIWindowEvents>())
        ServiceLocator::Get<UIWindowEvents>()->ActivateConfettiEffect();
}

// The route is worked out at the tap and not in Set, so a player who joined an alliance after the
// row was filled is still sent to the right place. The metric and the hiding of the arrow follow
// each route, Stay included.
void UIEventRequirementTaskListing::OnGoClick() {
    if (!_task) return;
    Go(event_rows::GoRouteOf(*_task, TaskPlayerInAlliance()), *_task);
    TaskLogMetric("tapTasksEventTaskGuideMeButton", *_task);
    Ports::Get<QuestsPort>().SetChapterBookWidgetArrow(false);
}

// ---- cross-promotion rows

void UIEventRequirementTaskListing::Set(std::shared_ptr<GameEventExternalTask> externalTask,
                                        std::shared_ptr<GameEvent> gameEvent, bool isLast) {
    if (!externalTask) {
        Object().SetActive(false);
        return;
    }
    _externalTask = std::move(externalTask);
    _task = nullptr;
    _gameEvent = std::move(gameEvent);
    // The title is read again here: the list may have been read before the terms came.
    if (_externalTask->Requirement)
        _externalTask->Title = _externalTask->GetExternalTaskTitle(*_externalTask->Requirement);
    // The view has to be made after the title is read again: the row shows the view's title and
    // not the task's.
    _external = event_rows::ExternalTaskViewOf(*_externalTask);
    views::SetText(_title, Utils::EscapeRichText(_external.title));
    views::SetText(_goButtonGuideMeText, texts::Term("GoTo"));
    // The line separates a row from the one below it, so the last row has none.
    views::Show(_border, !isLast);
    SetExternalTaskStatus();
    DisplayRewards(_external.items, false);
    Weak<UIEventRequirementTaskListing> self(this);
    TaskReplaceListener(_button, [self] {
        if (auto* row = self.Get()) row->OnExternalClaimClick();
    });
    TaskReplaceListener(_goButton, [self] {
        if (auto* row = self.Get()) row->OnExternalGoClick();
    });
}

// Draws from the _external view and not from the task. A routine that changes the status therefore
// writes it twice: to the task, which outlasts this row's view, and to the view, without which the
// old look would be drawn again.
void UIEventRequirementTaskListing::SetExternalTaskStatus() {
    ApplyLook(event_rows::ExternalLookOf(_external.status));
    views::SetText(_progress, event_rows::ExternalProgressLine(_external));
}

void UIEventRequirementTaskListing::OnExternalGoClick() {
    if (_externalTask && _gameEvent) StartRoutine(IExternalGo(_gameEvent->Id, _externalTask->Id));
}

void UIEventRequirementTaskListing::OnExternalClaimClick() {
    if (_externalTask && _gameEvent) StartRoutine(IExternalClaim(_gameEvent->Id, _externalTask->Id));
}

Routine UIEventRequirementTaskListing::IExternalGo(std::int32_t eventId, std::int32_t taskId) {
    Response response;
    co_await EventRequests::StartExternalQuestEvent(response, eventId, taskId);
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        TaskErrorToast();
        co_return;
    }
    // Without a link text the task stays as it is.
    const JsonNode* oneLink = tj::Member(response.Message(), "oneLink");
    if (oneLink == nullptr || !oneLink->is_string()) co_return;
    // The link is judged here, but the task becomes Active either way: the server has already
    // accepted the start, and a link that is turned down only means that no page opens.
    const std::optional<std::string> link = event_rows::TaskLink(oneLink);
    _externalTask->UpdateStatus(GameEventExternalTask::TaskStatus::Active);
    _external.status = External::Active;
    SetExternalTaskStatus();
    if (!link) {
        log::Warn("[events] the link of task {} is not opened", taskId);
        co_return;
    }
    Utils::OpenURL(*link);
}

Routine UIEventRequirementTaskListing::IExternalClaim(std::int32_t eventId, std::int32_t taskId) {
    Response response;
    co_await EventRequests::ClaimExternalQuestRewards(response, eventId, taskId);
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        TaskErrorToast();
        co_return;
    }
    _externalTask->UpdateStatus(GameEventExternalTask::TaskStatus::Collected);
    _external.status = External::Collected;
    SetExternalTaskStatus();
    // The collected look is already in place, so the callback has nothing left to settle and the
    // punch is only an effect.
    Punch([] {});
}

// ---- the template

UIEventRequirementTaskListing* UIEventRequirementTaskListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Task", &parent, {1000, 230});
    // The row is inactive while its parts are added and is returned that way; the caller activates
    // it.
    object->SetActive(false);
    object->AddComponent<Image>()->spriteName = "event_task_row";
    auto* row = object->AddComponent<UIEventRequirementTaskListing>();
    row->_canvasGroup = Weak<CanvasGroup>(object->AddComponent<CanvasGroup>());
    row->_title = Weak<Text>(Label("Title", object, {660, 44}, {-150, 80}, 28, Utils::HexToColor("FFCE54")));
    row->_progress = Weak<Text>(Label("Progress", object, {660, 34}, {-150, 40}, 24));
    // The holder is made 1320 x 220 so that, at half scale, it covers 660 x 110 of the row.
    // Centred at y = -40 it reaches from -95 to 15, just below the progress line, which starts at
    // 23.
    SceneObject* rewards =
        MakeRect("Rewards", object, {660 / kTaskRewardScale, 110 / kTaskRewardScale}, {-150, -40});
    rewards->GetComponent<RectTransform>()->localScale = {kTaskRewardScale, kTaskRewardScale, 1};
    row->_taskRewardsHolder = Weak<SceneObject>(rewards);
    Button* claim = MakeButton("Claim", object, {220, 90}, {360, 0}, views::TermKey{"Claim"}, 30);
    claim->Object().SetActive(false);
    row->_button = Weak<Button>(claim);
    Button* go = MakeButton("Go", object, {220, 90}, {360, 0}, std::string(), 28);
    row->_goButton = Weak<Button>(go);
    row->_goButtonGuideMeText = Weak<Text>(Caption(go));
    Image* claimed = Picture("Claimed", object, {90, 90}, {360, 0}, "event_claimed_check");
    claimed->Object().SetActive(false);
    row->_claimedStatus = Weak<SceneObject>(&claimed->Object());
    // At y = -113 and 4 high, the line lies on the row's bottom edge at -115.
    Image* border = Picture("Border", object, {960, 4}, {20, -113}, "event_row_border");
    row->_border = Weak<SceneObject>(&border->Object());
    // Both fields refer to the same object, so hiding the line through one hides it for the other.
    row->Border = row->_border;
    return row;
}

}  // namespace bluegray
