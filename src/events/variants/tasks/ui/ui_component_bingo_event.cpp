/*
 * Builds the bingo board in code and fills it from the event's tasks: a grid of task cells, a
 * chest for each row and column, and a final chest. Names such as "R2C3" tie the two halves
 * together, since Build registers each cell under a name and SetTasks works out the same name from
 * a task. A tap claims a collectable cell or opens the tooltip of another one. A successful claim
 * marks the task collected and reports it; while enabled, the board refills whenever the points or
 * claimed-rewards events fire.
 */
#include "events/variants/tasks/ui/ui_component_bingo_event.hpp"

#include "core/game/domain_module.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/variants/wheel/ui/ui_wof_component_prize_chest.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/tasks_event_task.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_notification_item.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

namespace tj = tolerant_json;
using Status = TasksEventTask::Status;
using Kind = TasksEventTask::EventTaskType;

// Cells of 160 at a pitch of 180 leave a gap of 20 between neighbours.
constexpr float kBingoCell = 160;
constexpr float kBingoPitch = 180;

// The board's columns from the left and rows from the top, then the chests' row and column.
float BingoColumnX(std::int32_t column) {
    // Columns count from 1: columns 1, 2 and 3 are centred at -290, -110 and 70, clear of the
    // chest column at 290.
    return -290 + kBingoPitch * static_cast<float>(column - 1);
}
float BingoRowY(std::int32_t row) {
    // Rows count from 1 and go downwards: rows 1, 2 and 3 are centred at 420, 240 and 60.
    return 420 - kBingoPitch * static_cast<float>(row - 1);
}
constexpr float kBingoChestColumnX = 290;
constexpr float kBingoChestRowY = -480;

}  // namespace

// ---- both cells ----

std::vector<std::pair<std::string, std::string>> UIComponentBingoCell::RewardLines(const JsonArray& items) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const JsonNode& entry : items) {
        std::string id = tj::Text(tj::Member(entry, "id"));
        // The id may be given as a number; it is then turned into decimal text, the form the
        // catalogue is asked with.
        if (id.empty()) id = std::to_string(tj::Int(tj::Member(entry, "id"), "bingo reward id"));
        const std::int64_t amount = tj::Int64(tj::Member(entry, "amount"), "bingo reward amount");
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(std::string_view(id));
        const std::string sprite = item ? item->GetIconSpriteName() : std::string();
        // A reward the catalogue does not know still gets a line, with its id as the name and no
        // sprite.
        std::string name = item ? item->GetTitle() : id;
        const bool resource = item && item->ItemCategory() == ItemCategory::Resource;
        // A resource keeps only the first word of its title, so "Wood Pack" becomes "Wood".
        // Without a space, find gives npos and substr keeps the whole name.
        if (resource) name = name.substr(0, name.find(' '));
        // Escaping comes after the cut, so the cut cannot fall inside an escape sequence.
        name = Utils::EscapeRichText(name);
        // Below 2 the amount is left out. An amount of 5 gives "5 x Wood" for a resource and
        // "5xShield" for another item.
        const std::string line =
            amount < 2 ? name
                       : fmt::format("{}{}{}", Utils::FormatNumber(amount), resource ? " x " : "x", name);
        // Lines are unique by sprite: the first entry with a given sprite is kept, and later ones
        // are neither listed nor added to its amount.
        const bool known =
            std::any_of(lines.begin(), lines.end(), [&sprite](const auto& l) { return l.first == sprite; });
        if (!known) lines.emplace_back(sprite, line);
    }
    return lines;
}

void UIComponentBingoCell::Bind(std::shared_ptr<GameEvent> gameEvent, std::shared_ptr<TasksEventTask> task,
                                const Weak<SceneObject>& tooltipStyle) {
    _gameEvent = std::move(gameEvent);
    _task = std::move(task);
    _tooltipStyle = tooltipStyle;
    // This is a snapshot. Tapping, the tooltip and claiming test the flag, not the task, so a
    // change of the task's status shows only after the next Bind.
    _canCollect = _task && _task->IsAvailableForCollect();
    views::Show(_redDot, _canCollect);
    if (Button* button = _button.Get()) {
        // Bind runs again at every refill of the board; without the removal each refill would add
        // one more OnTap call to a single tap.
        button->onClick.RemoveAllListeners();
        Weak<UIComponentBingoCell> self(this);
        button->onClick.AddListener([self] {
            if (UIComponentBingoCell* cell = self.Get()) cell->OnTap();
        });
    }
}

void UIComponentBingoCell::OnTap() {
    if (!_task) return;
    if (_canCollect) {
        CollectTaskReward();
    } else {
        ShowTooltip(true);
    }
    // Both kinds of tap are logged, including one on a collectable cell whose claim is already
    // running.
    LogMetrics();
}

// The rewards are attached to the button on every call; the argument only decides whether the
// tooltip also opens at once. Filling a cell passes false and a tap passes true.
void UIComponentBingoCell::ShowTooltip(bool showTooltip) {
    Button* button = _button.Get();
    if (!_task || button == nullptr) return;
    TooltipTrigger& trigger = SetRewardsTooltip(button->Object(), _tooltipStyle,
                                                TooltipTriggerItemsListingHelper::TooltipTypes::TasksEvent,
                                                _task->Items, _task->GetShortDescription());
    // On a collectable cell the trigger is switched off, so that the tap claims and no tooltip
    // gets in its way.
    trigger.SetEnabled(!_canCollect);
    if (showTooltip && !_canCollect) trigger.ShowTooltip();
}

void UIComponentBingoCell::LogMetrics() {
    if (!_task || !GameManager::HasInstance()) return;
    GameManager::Instance()->LogMetric(
        IsChest() ? "tapBingoTaskEventChestButton" : "tapBingoTaskEventTaskButton",
        {{"type", _task->m_Type}, {"what", _task->m_What}});
}

void UIComponentBingoCell::CollectTaskReward() {
    // The flag stays true until the next Bind, so the running check is what keeps a second tap
    // from sending the same claim again.
    if (!_task || !_gameEvent || !_canCollect || _claim.IsRunning()) return;
    // ClaimRewardAsync is supplied by the task cell and the chest cell, which differ in when they
    // animate. It gets the ids by value and so does not depend on the task bound later.
    _claim = StartRoutine(ClaimRewardAsync(_gameEvent->Id, _task->Id));
}

void UIComponentBingoCell::AfterCollected() {
    // The items are copied first because the report below can lead to a refill, which binds the
    // cell anew and may replace the task.
    const JsonArray items = _task->Items;
    // The status changes before the claim is reported, so a refill set off by the report already
    // sees the task as collected.
    _task->UpdateStatus(Status::Collected);
    GameEventLoading::OnClaimedGameEventRewards();
    if (UINotification* toasts = UINotification::Instance()) {
        RewardList rewards;
        for (const auto& [sprite, line] : RewardLines(items)) rewards.emplace_back(sprite, line);
        toasts->ShowWithRewards(texts::Term("Rewards"), rewards, "quests_icon");
    }
}

// ---- a task cell ----

std::string UIComponentBingoTask::IconKey(std::string_view type) {
    // Several task types share one picture, so they are mapped to a common key; any other type is
    // its own key. "increaseTotalTroopsTo1m" gives "troopNumber", while an unlisted "train" stays
    // "train". The match is exact and case-sensitive, so a new type that should reuse a picture
    // needs an entry here.
    auto in = [type](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), type) != names.end();
    };
    if (in({"donateWithGold", "donateAllianceResearch", "send", "sendToDifferentPlayers"})) return "donate";
    if (type == "useDaysOf") return "speedups";
    if (type == "useHoursOf") return "peaceShield";
    if (in({"increaseTotalTroopsTo100k", "increaseTotalTroopsTo1m", "increaseTotalTroopsTo10m",
            "increaseTotalTroopPowerTo500k", "increaseTotalTroopPowerTo5m", "increaseTotalTroopPowerTo100m"}))
        return "troopNumber";
    if (in({"increaseTotalBuildingPowerTo100k", "increaseTotalBuildingPowerTo1m",
            "increaseTotalBuildingPowerTo10m"}))
        return "buildingPower";
    if (type == "defeatMonsterLevel25") return "destroy";
    if (type == "maxPointsDailyTasks") return "dailyTask";
    if (type == "lootCrate") return "footlocker";
    if (type == "makePurchase") return "purchase";
    return std::string(type);
}

std::string UIComponentBingoTask::GetBingoTaskIconString() const {
    return "bingo_icon_" + IconKey(_task ? std::string_view(_task->m_Type) : std::string_view());
}

void UIComponentBingoTask::SetTask(std::shared_ptr<GameEvent> gameEvent, std::shared_ptr<TasksEventTask> task,
                                   const Weak<SceneObject>& tooltipStyle) {
    Bind(std::move(gameEvent), std::move(task), tooltipStyle);
    if (!_task) return;
    // A task that can be neither progressed nor collected has its button hidden, and the icon goes
    // with it because it is the button's child.
    views::Show(_button, _task->IsAvailableToProgress() || _canCollect);
    if (Image* icon = _icon.Get()) icon->spriteName = GetBingoTaskIconString();
    ShowTooltip(false);
}

Routine UIComponentBingoTask::ClaimRewardAsync(std::int32_t eventId, std::int32_t taskId) {
    Weak<UIComponentBingoTask> self(this);
    // The callback holds the cell weakly, since the cell may be gone by the time it is called.
    PunchPrizeWidget(*this, [self] {
        if (UIComponentBingoTask* cell = self.Get()) views::Show(cell->_button, false);
    });
    Response response;
    co_await EventRequests::ClaimTasksEventTaskReward(response, eventId, taskId);
    // A refused claim leaves the task's status alone and shows the button that the callback hides,
    // so the player can tap again.
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] bingo task {} of event {} not claimed (code {})", taskId, eventId,
                  response.Code());
        views::Show(_button, true);
        co_return;
    }
    AfterCollected();
}

// ---- a chest cell ----

void UIComponentBingoChest::SetChest(std::shared_ptr<GameEvent> gameEvent,
                                     std::shared_ptr<TasksEventTask> task,
                                     const Weak<SceneObject>& tooltipStyle) {
    Bind(std::move(gameEvent), std::move(task), tooltipStyle);
    if (!_task) return;
    // Unlike a task cell, a chest keeps its button in every state; a collected one is told apart
    // by its checkmark and its picture at 0.6 opacity.
    views::Show(_button, true);
    const bool collected = _task->IsCollected();
    views::Show(_glow, _canCollect);
    views::Show(_checkmark, collected);
    if (Image* image = _image.Get()) image->color.a = collected ? 0.6f : 1.0f;
    ShowTooltip(false);
    // This runs at every refill, so each uncollected chest is animated again whenever the board is
    // refilled.
    if (!collected) PunchPrizeWidget(*this, {});
}

Routine UIComponentBingoChest::ClaimRewardAsync(std::int32_t eventId, std::int32_t taskId) {
    Response response;
    co_await EventRequests::ClaimTasksEventTaskReward(response, eventId, taskId);
    // Nothing on the chest has changed before the reply, so a refusal has no view to restore. The
    // animation starts only after success, and the status change follows one frame later.
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] bingo chest {} of event {} not claimed (code {})", taskId, eventId,
                  response.Code());
        co_return;
    }
    PunchPrizeWidget(*this, {});
    co_await NextFrame{};
    AfterCollected();
}

// ---- the board ----

std::optional<std::string> UIComponentBingoEvent::TaskCellName(const TasksEventTask& task) {
    // Positions count from 1, and one outside the grid gives no name, hence no cell. Row 2, column
    // 3 gives "R2C3".
    if (task.Row < 1 || task.Column < 1 || task.Row > kRows || task.Column > kColumns) return std::nullopt;
    return fmt::format("R{}C{}", task.Row, task.Column);
}

std::optional<std::string> UIComponentBingoEvent::ChestCellName(const TasksEventTask& task) {
    // For row and column chests m_What holds the number as text: "2" gives "R2" for a row and "C2"
    // for a column. The number is not checked here; ChestAt returns null for a name that was never
    // built.
    switch (task.TasksEventTaskType) {
        case Kind::CompleteAll:
            return std::string("FinalChest");
        case Kind::CompleteRow:
            return "R" + task.m_What;
        case Kind::CompleteColumn:
            return "C" + task.m_What;
        default:
            return std::nullopt;
    }
}

UIComponentBingoTask* UIComponentBingoEvent::TaskAt(const std::string& name) const {
    // Null covers both an unknown name and a cell that no longer exists, since the map holds only
    // weak handles.
    const auto found = _bingoTaskDisplay.find(name);
    return found != _bingoTaskDisplay.end() ? found->second.Get() : nullptr;
}

UIComponentBingoChest* UIComponentBingoEvent::ChestAt(const std::string& name) const {
    const auto found = _bingoChestDisplay.find(name);
    return found != _bingoChestDisplay.end() ? found->second.Get() : nullptr;
}

void UIComponentBingoEvent::OnEnable() {
    Weak<UIComponentBingoEvent> self(this);
    auto refill = [self] {
        if (UIComponentBingoEvent* board = self.Get()) board->SetTasks();
    };
    // The subscriptions last only while the board is enabled. The callback reaches the board
    // through a weak handle and does nothing once it is gone.
    _points = GameManagerEvents::UpdateEventPoints.Subscribe(refill);
    _claimed = GameManagerEvents::OnClaimedGameEventRewardsAction.Subscribe(refill);
}

void UIComponentBingoEvent::OnDisable() {
    // Assigning an empty subscription drops the held one, so a hidden board is not refilled; Set
    // fills it when it is opened again.
    _points = {};
    _claimed = {};
    // The details panel hid the main view's chat strip for the board.
    Ports::Get<ChatPort>().ShowPreview();
}

void UIComponentBingoEvent::Set(std::shared_ptr<GameEvent> gameEvent,
                                const GameEventComponent* gameEventComponent) {
    // The cast is tested before the pointer is moved. Any event that is not a UserGameEvent is
    // stored as null, which also turns later refills into no-ops.
    _gameEvent = dynamic_cast<UserGameEvent*>(gameEvent.get()) != nullptr ? std::move(gameEvent) : nullptr;
    // This is a plain pointer that the board does not own.
    _gameEventComponent = gameEventComponent;
    if (!_gameEvent) return;
    views::SetText(_description, texts::Term("BingoEventShortDescription"));
    if (Image* background = _eventBgImage.Get())
        background->spriteName = "bingo-task-grid-" + event_listing::ThemeLower(_gameEvent->EventTheme);
    SetTasks();
}

void UIComponentBingoEvent::SetTasks() {
    if (!_gameEvent) return;
    std::vector<std::shared_ptr<TasksEventTask>> tasks;
    for (const auto& task : _gameEvent->TasksEventTasks)
        if (task) tasks.push_back(task);
    // Tasks go by row, then column. The sort is stable, so two tasks for the same cell keep the
    // event's order and the later one is what the cell shows.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        return a->Row != b->Row ? a->Row < b->Row : a->Column < b->Column;
    });
    for (const auto& task : tasks) {
        // With both numbers at 1 or more it is a task for the grid. If it lies outside the grid it
        // is skipped, and the continue keeps it from being tried as a chest.
        if (task->Row >= 1 && task->Column >= 1) {
            const std::optional<std::string> name = TaskCellName(*task);
            if (UIComponentBingoTask* cell = name ? TaskAt(*name) : nullptr)
                cell->SetTask(_gameEvent, task, _tooltipStyle);
            continue;
        }
        const std::optional<std::string> name = ChestCellName(*task);
        if (UIComponentBingoChest* chest = name ? ChestAt(*name) : nullptr)
            chest->SetChest(_gameEvent, task, _tooltipStyle);
    }
}

UIComponentBingoEvent* UIComponentBingoEvent::Build(SceneObject& row) {
    using namespace views;
    // The details panel's prize list area, below the bingo row (960 below the row's centre).
    SceneObject* root = MakeRect("Bingo Board", &row, {1040, 1160}, {0, -960});
    // The root stays inactive while its parts are created and wired, and is switched on as the
    // last step.
    root->SetActive(false);
    root->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* board = root->AddComponent<UIComponentBingoEvent>();
    Text* description = Label("Description", root, {960, 60}, {0, 535}, 24);
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 24;
    board->_description = Weak<Text>(description);
    // The picture is 3 * 180 + 20 = 560 wide and centred on column 2, so it spans -390 to 170 and
    // leaves 20 beside the outer cells, which span -370 to 150.
    Image* grid = Picture("Grid", root, {3 * kBingoPitch + 20, kRows * kBingoPitch + 20},
                          {BingoColumnX(2), BingoRowY(3)});
    grid->color = Utils::HexToColor("2A2219");
    grid->raycastTarget = false;
    board->_eventBgImage = Weak<Image>(grid);
    board->_tooltipStyle = Weak<SceneObject>(
        BuildRewardsTooltipStyle(*root, TooltipTriggerItemsListingHelper::TooltipTypes::TasksEvent));
    // A cell's button: its picture is its face (no caption), hidden until the cell has a task.
    auto cellButton = [](SceneObject* parent) {
        SceneObject* object = MakeRect("Button", parent, {kBingoCell, kBingoCell});
        Image* face = object->AddComponent<Image>();
        face->color = Utils::HexToColor("3A3026");
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(face);
        // SetTask or SetChest shows the button later, so a cell that never receives a task stays
        // blank.
        object->SetActive(false);
        return button;
    };
    const Color dotColor = Utils::HexToColor("C62828");
    auto redDot = [&dotColor](SceneObject* parent) {
        // The centre offset is 160 / 2 - 18 = 62, which puts the 36-wide dot flush with the cell's
        // upper right corner. Its parent is the cell, so hiding the button does not hide it.
        SceneObject* dot = MakeRect("Red Dot", parent, {36, 36}, {kBingoCell / 2 - 18, kBingoCell / 2 - 18});
        Image* image = dot->AddComponent<Image>();
        image->color = dotColor;
        image->raycastTarget = false;
        dot->SetActive(false);
        return dot;
    };
    for (std::int32_t r = 1; r <= kRows; ++r) {
        for (std::int32_t c = 1; c <= kColumns; ++c) {
            // This must match the format of TaskCellName, or SetTasks will not find the cell.
            const std::string name = fmt::format("R{}C{}", r, c);
            SceneObject* cellObject =
                MakeRect(name, root, {kBingoCell, kBingoCell}, {BingoColumnX(c), BingoRowY(r)});
            auto* cell = cellObject->AddComponent<UIComponentBingoTask>();
            Button* button = cellButton(cellObject);
            cell->_button = Weak<Button>(button);
            Image* icon = Picture("Icon", &button->Object(), {110, 110}, {});
            icon->raycastTarget = false;
            cell->_icon = Weak<Image>(icon);
            cell->_redDot = Weak<SceneObject>(redDot(cellObject));
            board->_bingoTaskDisplay[name] = Weak<UIComponentBingoTask>(cell);
        }
    }
    auto chestCell = [&](const std::string& name, Vector2 at, std::int32_t number) {
        SceneObject* object = MakeRect(name, root, {kBingoCell, kBingoCell}, at);
        auto* chest = object->AddComponent<UIComponentBingoChest>();
        Image* glow = Picture("Glow", object, {kBingoCell, kBingoCell}, {}, "chest_glow");
        glow->color = {1, 0.85f, 0.3f, 0.35f};
        // Decorations do not take raycasts, so taps pass them by and reach the button.
        glow->raycastTarget = false;
        glow->Object().SetActive(false);
        chest->_glow = Weak<SceneObject>(&glow->Object());
        Button* button = cellButton(object);
        chest->_button = Weak<Button>(button);
        Image* image = Picture("Chest", &button->Object(), {120, 120}, {},
                               UIWofComponentPrizeChest::GetChestSpriteName(number));
        image->raycastTarget = false;
        chest->_image = Weak<Image>(image);
        Image* check =
            Picture("Checkmark", object, {50, 50}, {-kBingoCell / 2 + 25, -kBingoCell / 2 + 25}, "checkmark");
        check->raycastTarget = false;
        check->Object().SetActive(false);
        chest->_checkmark = Weak<SceneObject>(&check->Object());
        chest->_redDot = Weak<SceneObject>(redDot(object));
        board->_bingoChestDisplay[name] = Weak<UIComponentBingoChest>(chest);
    };
    // Row chests stand beside their row: "R2" is at (290, 240). The last argument picks the chest
    // picture: 2 for rows, 3 for columns and 5 for the final chest.
    for (std::int32_t r = 1; r <= kRows; ++r)
        chestCell(fmt::format("R{}", r), {kBingoChestColumnX, BingoRowY(r)}, 2);
    for (std::int32_t c = 1; c <= kColumns; ++c)
        chestCell(fmt::format("C{}", c), {BingoColumnX(c), kBingoChestRowY}, 3);
    chestCell("FinalChest", {kBingoChestColumnX, kBingoChestRowY}, 5);
    root->SetActive(true);
    return board;
}

void UIComponentBingoEvent::InstallHook(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::Bingo,
                    [](const UIEventDetails::KindCall& call) {
                        UIEventListing* row = call.panel._bingoEventDetailsListing.Get();
                        if (row == nullptr) return;
                        // The search includes inactive objects, so a board hidden earlier is
                        // reused instead of a second one being built in the same row.
                        auto* board = row->Object().GetComponentInChildren<UIComponentBingoEvent>(true);
                        if (board == nullptr) board = Build(row->Object());
                        // Activation comes before Set, so the refill subscriptions are in place by
                        // the time the cells are filled.
                        board->Object().SetActive(true);
                        board->Set(call.event, call.part);
                    });
}

}  // namespace bluegray
