#include "events/variants/tasks/ui/ui_tasks_event_day_tabs.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <climits>

#include "core/game/game_manager_events.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/variants/tasks/tasks_event_days.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_prizes.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/model/item.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

using State = BasicEvent::EventState;
constexpr float kTasksSliderWidth = 700;
constexpr float kTasksTabsHeight = 130;
// The locked day's reward cells: four to a row, built at 200 and shown at 150.
constexpr int kPreviewColumns = 4;
constexpr float kPreviewPitch = 220;
constexpr float kPreviewScale = 0.7f;

IItemCell* TasksPreviewCell(const Weak<SceneObject>& display) {
    SceneObject* object = display.Get();
    return object != nullptr ? object->GetComponent<IItemCell>() : nullptr;
}

bool TasksAnnounced(const GameEvent& event) {
    return event.State() == State::Announced;
}

}  // namespace

bool UITasksEventCustomDayTabs::LockedViewShown() const {
    return _lockedView.Get() != nullptr && _lockedView->ActiveSelf();
}

void UITasksEventCustomDayTabs::OnDisable() {
    _timer = {};
    _claims = {};
}

void UITasksEventCustomDayTabs::SetEvent(UIEventDetails& panel, std::shared_ptr<GameEvent> gameEvent) {
    const bool other = gameEvent != _gameEvent;
    _gameEvent = std::move(gameEvent);
    _eventDetails = Weak<UIEventDetails>(&panel);
    Weak<UITasksEventCustomDayTabs> self(this);
    _claims = GameManagerEvents::UpdateEventPoints.Subscribe([self] {
        if (UITasksEventCustomDayTabs* tabs = self.Get()) tabs->UpdateProgressBar();
    });
    if (!_gameEvent) return;
    const tasks_event::HeaderSprites sprites = tasks_event::HeaderSpritesOf(*_gameEvent);
    if (Image* background = _eventFullBackground.Get()) background->spriteName = sprites.fullBackground;
    if (Image* token = _tokenIcon.Get()) token->spriteName = sprites.tokenIcon;
    if (Button* info = _infoButton.Get()) {
        info->onClick.RemoveAllListeners();
        std::shared_ptr<GameEvent> event = _gameEvent;
        info->onClick.AddListener(
            [event] { events_screens::OpenEventModalHowItWorks(event, event->Type, {}, ""); });
    }
    if (other || ForceTab) {
        const std::int32_t latest = tasks_event::FindLatestUnlockedDay(*_gameEvent, Clock::ServerNow());
        SelectedDay = latest > 0 ? latest : 1;
        ForceTab = false;
    }
    UpdateTabComponents();
    UpdateProgressBar();
    SetTabs();
    ShowDay();
}

void UITasksEventCustomDayTabs::UpdateTabComponents() {
    if (!_gameEvent) return;
    const Clock::TimePoint now = Clock::ServerNow();
    const bool announced = TasksAnnounced(*_gameEvent);
    for (std::int32_t day = 1; day <= tasks_event::kDays; ++day) {
        DayTab& tab = _tabs[day - 1];
        views::SetText(tab.dayText, fmt::format("{} {}", texts::Term("Day"), day));
        const bool unlocked = !announced && tasks_event::IsDayUnlocked(*_gameEvent, day, now);
        const std::int32_t ready = tasks_event::ClaimableTasks(*_gameEvent, day);
        views::Show(tab.locked, !unlocked);
        views::Show(tab.redDot, unlocked && ready > 0);
        views::SetText(tab.redDot, std::to_string(ready));
    }
}

void UITasksEventCustomDayTabs::UpdateProgressBar() {
    if (UITasksEventPrizesStatus* prizes = _prizesStatus.Get()) prizes->Set(_gameEvent);
}

void UITasksEventCustomDayTabs::SetTabs() {
    for (std::int32_t day = 1; day <= tasks_event::kDays; ++day)
        if (Toggle* toggle = _tabs[day - 1].toggle.Get()) toggle->SetIsOnWithoutNotify(day == SelectedDay);
}

void UITasksEventCustomDayTabs::OnSelectTab(std::int32_t day) {
    if (day < 1 || day > tasks_event::kDays || !_gameEvent) return;
    SelectedDay = day;
    SetTabs();
    const bool unlocked =
        !TasksAnnounced(*_gameEvent) && tasks_event::IsDayUnlocked(*_gameEvent, day, Clock::ServerNow());
    // An unlocked day's tasks are the details panel's rows: it lists them again for this day.
    if (UIEventDetails* panel = _eventDetails.Get(); panel != nullptr && unlocked)
        panel->Set(_gameEvent, EventListingType::Tasks);
    else
        ShowDay();
}

void UITasksEventCustomDayTabs::RefreshTasks() {
    UpdateTabComponents();
    OnSelectTab(SelectedDay);
}

void UITasksEventCustomDayTabs::ShowDay() {
    if (!_gameEvent) return;
    const bool announced = TasksAnnounced(*_gameEvent);
    const bool unlocked =
        !announced && tasks_event::IsDayUnlocked(*_gameEvent, SelectedDay, Clock::ServerNow());
    UIEventDetails* panel = _eventDetails.Get();
    if (panel != nullptr) views::Show(panel->_requirementsHolder, unlocked);
    views::Show(_lockedView, !unlocked);
    _timer = {};
    if (unlocked) return;
    const bool welcomeBack = _gameEvent->AdditionalInfo == GameEvent::Keys::WelcomeBackEvent;
    views::Show(_timerText, !announced);
    views::Show(_unlockAtText, !announced);
    if (!announced) {
        views::SetText(_unlockAtText,
                       Utils::ReplaceAll(texts::Term(welcomeBack ? "ReturnTasksEventRewardsUnlockedIn"
                                                                 : "FiveDayTasksEventRewardsUnlockedIn"),
                                         "{number}", std::to_string(SelectedDay)));
        Weak<UITasksEventCustomDayTabs> self(this);
        _timer = Interval(
            1,
            [self](std::int64_t) {
                if (UITasksEventCustomDayTabs* tabs = self.Get()) tabs->UpdateDayTimer();
            },
            TimerOptions{TimeMode::Unscaled, true, &Object(), true});
    }
    const tasks_event::DayPreview preview = tasks_event::LockedPreview(*_gameEvent, SelectedDay);
    const std::string pointsTerm =
        _gameEvent->EventTheme == EventTheme::Generic
            ? std::string("FiveDayTasksEventPointsTitle")
            : "FiveDayTasksEventPointsTitle" + event_listing::ThemeName(_gameEvent->EventTheme);
    views::SetText(_previewPointsText,
                   texts::Term(welcomeBack ? "ReturnTasksEventPreviewPoints" : pointsTerm));
    views::SetText(_previewRewardsText, texts::Term(welcomeBack ? "ReturnTasksEventPreviewRewards"
                                                                : "FiveDayTasksEventPreviewRewards"));
    if (IItemCell* points = TasksPreviewCell(_pointsItemDisplay)) {
        const std::string title = texts::Term(welcomeBack ? "ReturnTasksEventPointsTitle" : pointsTerm);
        points->SetDataForItemsWithNoId(
            title, static_cast<int>(std::min<std::int64_t>(preview.points, INT32_MAX)),
            tasks_event::HeaderSpritesOf(*_gameEvent).tokenIcon, IItemCell::kCommonRarity, false, "", true);
    }
    for (SceneObject* cell : _instantiatedItemDisplays) Destroy(cell);
    _instantiatedItemDisplays.clear();
    for (const auto& [id, amount] : preview.rewards) DisplayReward(id, amount);
}

void UITasksEventCustomDayTabs::DisplayReward(const std::string& itemId, std::int64_t amount) {
    SceneObject* holder = _rewardItemsHolder.Get();
    if (holder == nullptr) return;
    SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(*holder, "Reward " + itemId);
    if (cell == nullptr) return;
    // Four to a row from the holder's top.
    const std::size_t index = _instantiatedItemDisplays.size();
    if (auto* rect = cell->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {
            (static_cast<float>(index % kPreviewColumns) - (kPreviewColumns - 1) / 2.0f) * kPreviewPitch,
            -kPreviewPitch / 2 - static_cast<float>(index / kPreviewColumns) * kPreviewPitch};
    }
    cell->SetActive(true);
    if (IItemCell* view = cell->GetComponent<IItemCell>())
        ShowRewardLine(*view,
                       ItemModel{itemId, static_cast<std::uint64_t>(std::max<std::int64_t>(0, amount)), 0},
                       GoldQuantity::FromCatalogue, false, true);
    _instantiatedItemDisplays.push_back(cell);
}

void UITasksEventCustomDayTabs::UpdateDayTimer() {
    if (!_gameEvent) return;
    const Clock::TimePoint now = Clock::ServerNow();
    const Clock::TimePoint start = tasks_event::DayStart(*_gameEvent, SelectedDay);
    if (now > start) {
        // The day has come: no leftover text; the tabs refresh and list the day's tasks.
        views::SetText(_timerText, "");
        _timer = {};
        RefreshTasks();
        return;
    }
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(start - now).count();
    views::SetText(_timerText, tasks_event::CountdownText(left));
}

UITasksEventCustomDayTabs* UITasksEventCustomDayTabs::Build(SceneObject& row) {
    using namespace views;
    // Under the tasks row (at 690 in the panel): the prize bar at 455, the tabs at 250 and the
    // locked day's view over the prize list's area.
    SceneObject* root = MakeRect("Tasks Event", &row, {1040, 10}, {0, -690});
    auto* tabs = root->AddComponent<UITasksEventCustomDayTabs>();
    const Color gold = Utils::HexToColor("FFCE54");
    SceneObject* bar = MakeRect("Prize Status", root, {1040, 150}, {0, 455});
    Image* background = bar->AddComponent<Image>();
    background->color = Utils::HexToColor("1E1A14");
    tabs->_eventFullBackground = Weak<Image>(background);
    tabs->_tokenIcon = Weak<Image>(Picture("Token", bar, {44, 44}, {-490, 50}));
    tabs->_infoButton = Weak<Button>(MakeButton("Info Button", bar, {70, 70}, {-450, -30}, "?", 30));
    tabs->_prizesStatus =
        Weak<UITasksEventPrizesStatus>(UITasksEventPrizesStatus::Build(*bar, 3, kTasksSliderWidth));
    SceneObject* strip = MakeRect("Day Tabs", root, {1040, 110}, {0, 250});
    for (int day = 1; day <= tasks_event::kDays; ++day) {
        Toggle* toggle =
            MakeToggle(fmt::format("Day {}", day), strip, {190, 90},
                       {-416 + 208 * static_cast<float>(day - 1), 0}, fmt::format("Day {}", day));
        DayTab& tab = tabs->_tabs[day - 1];
        tab.toggle = Weak<Toggle>(toggle);
        SceneObject* text = toggle->Object().Find("Text");
        tab.dayText = Weak<Text>(text != nullptr ? text->GetComponent<Text>() : nullptr);
        Image* lock = Picture("Locked", &toggle->Object(), {30, 30}, {75, 25}, "icon_lock");
        lock->color = Utils::HexToColor("8A8A8A");
        tab.locked = Weak<SceneObject>(&lock->Object());
        SceneObject* dot = MakeRect("Red Dot", &toggle->Object(), {40, 40}, {-75, 25});
        dot->AddComponent<Image>()->color = Utils::HexToColor("C62828");
        tab.redDot = Weak<Text>(Label("Count", dot, {40, 40}, {}, 20));
        Weak<UITasksEventCustomDayTabs> self(tabs);
        toggle->onValueChanged.AddListener([self, day](bool isOn) {
            if (UITasksEventCustomDayTabs* owner = self.Get(); owner != nullptr && isOn)
                owner->OnSelectTab(day);
        });
    }
    SceneObject* locked = MakeRect("Locked Day", root, {1000, 900}, {0, -330});
    locked->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    tabs->_unlockAtText = Weak<Text>(Label("Unlocks In", locked, {900, 44}, {0, 390}, 26));
    tabs->_timerText = Weak<Text>(Label("Timer", locked, {400, 50}, {0, 330}, 34, gold));
    tabs->_previewPointsText = Weak<Text>(Label("Points Title", locked, {900, 40}, {0, 240}, 26));
    // The item cells are built at 200 and pop their own scale when shown: holders scale them.
    SceneObject* pointsHolder = MakeRect("Points", locked, {200, 200}, {0, 160});
    pointsHolder->GetComponent<RectTransform>()->localScale = {0.45f, 0.45f, 1};
    if (SceneObject* points = Ports::Get<RewardCellsPort>().BuildItemCell(*pointsHolder, "Points Item")) {
        points->SetActive(true);
        tabs->_pointsItemDisplay = Weak<SceneObject>(points);
    }
    tabs->_previewRewardsText = Weak<Text>(Label("Rewards Title", locked, {900, 40}, {0, 80}, 26));
    SceneObject* rewards =
        MakeRect("Rewards", locked, {kPreviewColumns * kPreviewPitch, 3 * kPreviewPitch}, {});
    auto* rewardsRect = rewards->GetComponent<RectTransform>();
    rewardsRect->localScale = {kPreviewScale, kPreviewScale, 1};
    rewardsRect->pivot = {0.5f, 1};
    AnchorToTop(*rewards, -400);
    tabs->_rewardItemsHolder = Weak<SceneObject>(rewards);
    locked->SetActive(false);
    tabs->_lockedView = Weak<SceneObject>(locked);
    return tabs;
}

void UITasksEventCustomDayTabs::InstallHooks() {
    using Panel = UIEventDetails::KindPanel;
    UIEventDetails::SetKindHook(Panel::DayTabs, [](const UIEventDetails::KindCall& call) {
        UIEventListing* row = call.panel._tasksEventDetailsListing.Get();
        if (row == nullptr) return;
        UITasksEventCustomDayTabs* tabs =
            row->Object().GetComponentInChildren<UITasksEventCustomDayTabs>(true);
        if (tabs == nullptr) tabs = Build(row->Object());
        tabs->Object().SetActive(true);
        // The tabs stand over the top of the task rows.
        call.panel.ReserveTop(kTasksTabsHeight);
        tabs->SetEvent(call.panel, call.event);
    });
    UIEventDetails::SetSelectedDayHook([](const GameEvent& event) -> std::optional<std::int32_t> {
        auto* panel = ServiceLocator::Get<UIEventDetails>();
        UIEventListing* row = panel != nullptr ? panel->_tasksEventDetailsListing.Get() : nullptr;
        auto* tabs =
            row != nullptr ? row->Object().GetComponentInChildren<UITasksEventCustomDayTabs>(true) : nullptr;
        if (tabs == nullptr || tabs->ShownEvent().get() != &event) return std::nullopt;
        return tabs->SelectedDay;
    });
}

}  // namespace bluegray
