/*
 * Runs the day tabs of a tasks event and decides what stands below them: the panel's task rows for
 * an unlocked day, or a preview for a locked one. The DayTabs hook finds or builds the tabs and
 * calls SetEvent, which picks the day, marks the tabs and calls ShowDay. Choosing an unlocked day
 * goes the other way: OnSelectTab asks the panel to list the event again, which comes back through
 * the hook. SelectedDay is the shared state, and the second hook reports it to the panel side.
 * Lock checks use server time.
 */
#include "events/variants/tasks/ui/ui_tasks_event_day_tabs.hpp"

#include "core/game/domain_module.hpp"

#include <fmt/format.h>

#include "core/game/game_manager_events.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/variants/tasks/tasks_event_days.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_actions.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_day_views.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

using State = BasicEvent::EventState;
// Space reserved at the top of the panel for the tabs: the 110 high strip and 20 to spare.
constexpr float kTasksTabsHeight = 130;
// The locked day's reward cells: four to a row of 220, shown at 0.7 of their size.
constexpr float kPreviewWidth = 4 * 220;
// Three rows of 220 make 660, which the 0.7 scale shows as 462; the 880 width shows as 616.
constexpr float kPreviewHeight = 3 * 220;
constexpr float kPreviewScale = 0.7f;

// An announced event keeps every day locked, whatever the day's own unlock check says, and its
// preview has no countdown.
bool TasksAnnounced(const GameEvent& event) {
    return event.State() == State::Announced;
}

}  // namespace

bool UITasksEventCustomDayTabs::LockedViewShown() const {
    const UITasksEventCustomLockedDetails* preview = _tasksEventLockedDetails.Get();
    return preview != nullptr && preview->Object().ActiveSelf();
}

// Updated tasks and claimed rewards both lead to RefreshTasks, since either can change the rows
// and the claimable counts.
void UITasksEventCustomDayTabs::OnEnable() {
    Weak<UITasksEventCustomDayTabs> self(this);
    auto refresh = [self] {
        if (UITasksEventCustomDayTabs* tabs = self.Get()) tabs->RefreshTasks();
    };
    _tasksUpdated = GameManagerEvents::UpdateTasksEventTasks.Subscribe(refresh);
    _claimed = GameManagerEvents::OnClaimedGameEventRewardsAction.Subscribe(refresh);
}

// The toggles are cleared without notifying, so no listener runs while the tabs are being hidden.
// SelectedDay is kept.
void UITasksEventCustomDayTabs::OnDisable() {
    _tasksUpdated = {};
    _claimed = {};
    for (const DayTab& tab : _tabs)
        if (Toggle* toggle = tab.toggle.Get()) toggle->SetIsOnWithoutNotify(false);
    TurnOffTasksEventComponents();
}

void UITasksEventCustomDayTabs::TurnOffTasksEventComponents() {
    views::Show(_tasksEventCustomTimer, false);
    views::Show(_tasksEventLockedDetails, false);
}

// Events are compared by pointer, before the move overwrites the old one, so a new object for the
// same event counts as another event. With the same object and no ForceTab the chosen day stays.
void UITasksEventCustomDayTabs::SetEvent(UIEventDetails& panel, std::shared_ptr<GameEvent> gameEvent) {
    const bool other = gameEvent != _gameEvent;
    _gameEvent = std::move(gameEvent);
    _eventDetails = Weak<UIEventDetails>(&panel);
    if (!_gameEvent) return;
    if (other || ForceTab) {
        // A result of 0 means no day is unlocked and falls back to day 1: with days 1 to 3 open
        // the tabs start on 3, with none open on 1. ForceTab is used up here.
        const std::int32_t latest = FindLatestUnlockedDay();
        SelectedDay = latest > 0 ? latest : 1;
        ForceTab = false;
    }
    UpdateTabComponents();
    SetTabs();
    ShowDay();
}

std::int32_t UITasksEventCustomDayTabs::FindLatestUnlockedDay() const {
    return _gameEvent ? tasks_event::FindLatestUnlockedDay(*_gameEvent, Clock::ServerNow()) : 0;
}

// The day must lie in 1 to kDays, because it is stored before OnSelectTab checks the range.
void UITasksEventCustomDayTabs::ForceAndSetSpecificTab(std::int32_t day) {
    SelectedDay = day;
    SetTabs();
    OnSelectTab(day);
}

void UITasksEventCustomDayTabs::UpdateTabComponents() {
    if (!_gameEvent) return;
    const Clock::TimePoint now = Clock::ServerNow();
    const bool announced = TasksAnnounced(*_gameEvent);
    // Days count from 1 and _tabs from 0, so day 1 is _tabs[0].
    for (std::int32_t day = 1; day <= tasks_event::kDays; ++day) {
        UITasksEventComponentDayTab* tab = _tabs[day - 1].tab.Get();
        if (tab == nullptr) continue;
        tab->Set(day);
        const bool unlocked = !announced && tasks_event::IsDayUnlocked(*_gameEvent, day, now);
        const std::int32_t ready = tasks_event::ClaimableTasks(*_gameEvent, day);
        tab->SetLockedState(!unlocked);
        views::Show(tab->_redDot, unlocked && ready > 0);
        views::SetText(tab->_redDot, std::to_string(ready));
    }
}

// Turns on the toggle of SelectedDay and the others off. Doing it without notifying matters: a
// notification would call OnSelectTab, which calls SetTabs again.
void UITasksEventCustomDayTabs::SetTabs() {
    for (std::int32_t day = 1; day <= tasks_event::kDays; ++day)
        if (Toggle* toggle = _tabs[day - 1].toggle.Get()) toggle->SetIsOnWithoutNotify(day == SelectedDay);
}

// Handles a tap as well as a refresh of the current day. An unlocked day goes through the panel,
// whose listing ends in ShowDay by way of the hook; a locked day, or a panel that is gone, calls
// ShowDay directly.
void UITasksEventCustomDayTabs::OnSelectTab(std::int32_t day) {
    if (day < 1 || day > tasks_event::kDays || !_gameEvent) return;
    SelectedDay = day;
    SetTabs();
    if (Toggle* toggle = _tabs[day - 1].toggle.Get())
        Utils::ScaleTarget(toggle->graphic ? *toggle->graphic.Get() : toggle->Object());
    const bool unlocked =
        !TasksAnnounced(*_gameEvent) && tasks_event::IsDayUnlocked(*_gameEvent, day, Clock::ServerNow());
    // An unlocked day's tasks are the details panel's rows: it lists them again for this day.
    if (UIEventDetails* panel = _eventDetails.Get(); panel != nullptr && unlocked) {
        // The flag must be up for the whole Set call, because the hook reads it during the
        // listing. Without it the hook would set ForceTab, and tapping day 2 while day 4 is the
        // latest unlocked would jump back to day 4.
        _listingChosenDay = true;
        panel->Set(_gameEvent, EventListingType::Tasks);
        _listingChosenDay = false;
    } else {
        ShowDay();
    }
}

// Selects the current day again, so its lock is checked against the present time, then updates the
// marks on the tabs.
void UITasksEventCustomDayTabs::RefreshTasks() {
    SetTabs();
    OnSelectTab(SelectedDay);
    UpdateTabComponents();
}

// Has three outcomes. An unlocked day shows the requirement rows and hides the locked views; a
// locked day hides the rows and shows preview and countdown; an announced event shows the preview
// alone.
void UITasksEventCustomDayTabs::ShowDay() {
    if (!_gameEvent) return;
    const bool announced = TasksAnnounced(*_gameEvent);
    const bool unlocked =
        !announced && tasks_event::IsDayUnlocked(*_gameEvent, SelectedDay, Clock::ServerNow());
    UIEventDetails* panel = _eventDetails.Get();
    if (panel != nullptr) views::Show(panel->_requirementsHolder, unlocked);
    if (unlocked) {
        TurnOffTasksEventComponents();
        return;
    }
    views::Show(_tasksEventLockedDetails, true);
    views::Show(_tasksEventCustomTimer, !announced);
    if (!announced) {
        if (UITasksEventCustomTimer* timer = _tasksEventCustomTimer.Get()) {
            Weak<UITasksEventCustomDayTabs> self(this);
            // The callback goes through RefreshTasks rather than ShowDay, so a day that has opened
            // by then gets its task rows listed in place of the preview.
            timer->SetTimerText(_gameEvent, SelectedDay, [self] {
                if (UITasksEventCustomDayTabs* tabs = self.Get()) tabs->RefreshTasks();
            });
        }
    }
    if (UITasksEventCustomLockedDetails* preview = _tasksEventLockedDetails.Get())
        preview->SetLockedDetailsInfo(_gameEvent, SelectedDay);
}

UITasksEventCustomDayTabs* UITasksEventCustomDayTabs::Build(SceneObject& row) {
    using namespace views;
    // Under the tasks row (at 690 in the panel): the tabs at 250 (the header above them is the
    // tasks actions') and the locked day's views over the task rows' area.
    SceneObject* root = MakeRect("Tasks Event", &row, {1040, 10}, {0, -690});
    auto* tabs = root->AddComponent<UITasksEventCustomDayTabs>();
    const Color gold = Utils::HexToColor("FFCE54");
    SceneObject* strip = MakeRect("Day Tabs", root, {1040, 110}, {0, 250});
    for (int day = 1; day <= tasks_event::kDays; ++day) {
        // Tabs are centred 208 apart: day 1 at -416, day 2 at -208, day 3 at 0. At 190 wide they
        // leave gaps of 18.
        Toggle* toggle =
            MakeToggle(fmt::format("Day {}", day), strip, {190, 90},
                       {-416 + 208 * static_cast<float>(day - 1), 0}, fmt::format("Day {}", day));
        auto* tab = toggle->Object().AddComponent<UITasksEventComponentDayTab>();
        SceneObject* text = toggle->Object().Find("Text");
        tab->_dayText = Weak<Text>(text != nullptr ? text->GetComponent<Text>() : nullptr);
        Image* lock = Picture("Locked", &toggle->Object(), {30, 30}, {75, 25}, "icon_lock");
        lock->color = Utils::HexToColor("8A8A8A");
        tab->_locked = Weak<SceneObject>(&lock->Object());
        SceneObject* dot = MakeRect("Red Dot", &toggle->Object(), {40, 40}, {-75, 25});
        dot->AddComponent<Image>()->color = Utils::HexToColor("C62828");
        tab->_redDot = Weak<Text>(Label("Count", dot, {40, 40}, {}, 20));
        tabs->_tabs[day - 1] = {Weak<Toggle>(toggle), Weak<UITasksEventComponentDayTab>(tab)};
        Weak<UITasksEventCustomDayTabs> self(tabs);
        // Only switching on selects a day; the toggle that goes off is ignored, so a change of tab
        // leads to one selection. The day is captured by value because the loop variable moves on.
        toggle->onValueChanged.AddListener([self, day](bool isOn) {
            if (UITasksEventCustomDayTabs* owner = self.Get(); owner != nullptr && isOn)
                owner->OnSelectTab(day);
        });
    }

    // A locked day: the countdown over the preview.
    SceneObject* locked = MakeRect("Locked Day", root, {1000, 900}, {0, -330});
    locked->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* preview = locked->AddComponent<UITasksEventCustomLockedDetails>();
    // The countdown is a child of the locked day's view, so hiding that view hides the countdown
    // too.
    SceneObject* countdown = MakeRect("Countdown", locked, {900, 110}, {0, 360});
    auto* timer = countdown->AddComponent<UITasksEventCustomTimer>();
    timer->_unlockAtText = Weak<Text>(Label("Unlocks In", countdown, {900, 44}, {0, 30}, 26));
    timer->_timerText = Weak<Text>(Label("Timer", countdown, {400, 50}, {0, -30}, 34, gold));
    preview->_previewPointsText = Weak<Text>(Label("Points Title", locked, {900, 40}, {0, 240}, 26));
    // The item cells are built at 200 and pop their own scale when shown: holders scale them.
    SceneObject* pointsHolder = MakeRect("Points", locked, {200, 200}, {0, 160});
    pointsHolder->GetComponent<RectTransform>()->localScale = {0.45f, 0.45f, 1};
    // The port may return no cell; the points display then stays an empty reference.
    if (SceneObject* points = Ports::Get<RewardCellsPort>().BuildItemCell(*pointsHolder, "Points Item")) {
        points->SetActive(true);
        preview->_pointsItemDisplay = Weak<SceneObject>(points);
    }
    preview->_previewRewardsText = Weak<Text>(Label("Rewards Title", locked, {900, 40}, {0, 80}, 26));
    SceneObject* rewards = MakeRect("Rewards", locked, {kPreviewWidth, kPreviewHeight}, {});
    auto* rewardsRect = rewards->GetComponent<RectTransform>();
    rewardsRect->localScale = {kPreviewScale, kPreviewScale, 1};
    // With the pivot on the top edge, the scaled grid shrinks towards its top and stays under the
    // rewards title.
    rewardsRect->pivot = {0.5f, 1};
    AnchorToTop(*rewards, -400);
    preview->_itemsHolder = Weak<SceneObject>(rewards);
    // Starts hidden; ShowDay turns it on for a locked day.
    locked->SetActive(false);
    tabs->_tasksEventLockedDetails = Weak<UITasksEventCustomLockedDetails>(preview);
    tabs->_tasksEventCustomTimer = Weak<UITasksEventCustomTimer>(timer);
    return tabs;
}

void UITasksEventCustomDayTabs::InstallHooks(DomainContext& context) {
    using Panel = UIEventDetails::KindPanel;
    // The header's hook is installed from here too, so one call sets up the tabs and the header
    // above them.
    UITasksEventActions::InstallHook(context);
    context.SetHook(UIEventDetails::KindHooks, Panel::DayTabs, [](const UIEventDetails::KindCall& call) {
        UIEventListing* row = call.panel._tasksEventDetailsListing.Get();
        if (row == nullptr) return;
        UITasksEventCustomDayTabs* tabs =
            row->Object().GetComponentInChildren<UITasksEventCustomDayTabs>(true);
        if (tabs == nullptr) tabs = Build(row->Object());
        // Each showing of a tasks event opens on its latest unlocked day; a day tab's own
        // re-listing keeps the day it chose.
        if (!tabs->_listingChosenDay) tabs->ForceTab = true;
        tabs->Object().SetActive(true);
        // The tabs stand over the top of the task rows.
        call.panel.ReserveTop(kTasksTabsHeight);
        // Runs last, since it uses the ForceTab decided above and may show the locked views, which
        // need the tabs active.
        tabs->SetEvent(call.panel, call.event);
    });
    // Answers only when the tabs hold this very event object, compared by address. Without a
    // panel, row or tabs, or for another event, it returns no day rather than one chosen for
    // something else.
    context.SetHook(UIEventDetails::SelectedDay, [](const GameEvent& event) -> std::optional<std::int32_t> {
        auto* panel = ServiceLocator::Get<UIEventDetails>();
        UIEventListing* row = panel != nullptr ? panel->_tasksEventDetailsListing.Get() : nullptr;
        auto* tabs =
            row != nullptr ? row->Object().GetComponentInChildren<UITasksEventCustomDayTabs>(true) : nullptr;
        if (tabs == nullptr || tabs->ShownEvent().get() != &event) return std::nullopt;
        return tabs->SelectedDay;
    });
}

}  // namespace bluegray
