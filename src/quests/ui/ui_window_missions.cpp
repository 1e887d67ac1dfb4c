/*
 * Runs a tabbed quest window in which _selectedTab decides what nearly all the other parts show.
 * Awake maps the toggles to tabs and wires the buttons; OnShow draws the chosen tab and subscribes
 * to the game's update events, and OnHide drops those subscriptions. Set redraws in a fixed order,
 * rows before footer, because the footer reads the mission count and quest kind that the rows step
 * stores. A tap goes through OnSelectTab, which either commits the tab and calls Set or opens
 * something else and leaves _selectedTab alone. Badge counts come from the GameManager lists,
 * whichever tab is open.
 */
#include "quests/ui/ui_window_missions.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "items/ports/item_alliance_port.hpp"
#include "items/ports/item_vip_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/items/base_item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "quests/collection/quest_collection.hpp"
#include "quests/quest_pushes.hpp"
#include "quests/ui/missions_rules.hpp"
#include "quests/ui/ui_component_expandable_mission.hpp"
#include "quests/ui/ui_daily_tasks_status.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/popup_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using missions::Row;
using quests::QuestCollection;

// Daily leaves the switch for the final return, so a value outside the three named kinds also gets
// the daily date.
Clock::TimePoint RefreshDate(TimeBasedQuestType kind) {
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return GameManager::dateForAllianceQuestsRefresh;
        case TimeBasedQuestType::VIP:
            return GameManager::dateForVipQuestsRefresh;
        case TimeBasedQuestType::Daily:
            break;
    }
    return GameManager::dateForDailyQuestsRefresh;
}

// A missing VIP record counts as inactive, just as a missing player record below counts as having
// no alliance.
bool VipActive() {
    const auto& vip = Game::Instance().VipState;
    return vip && vip->IsActive;
}

bool InAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

// The text is computed even for a count of 0, where the badge is hidden.
void ShowDot(const Weak<UIComponentRedDot>& dot, int count) {
    if (UIComponentRedDot* badge = dot.Get())
        badge->ToggleVisibility(count > 0, missions::BadgeText(count), true);
}

// Builds the badge and hands it its references by hand. The Canvas has to be added before it is
// looked up for the _canvas field.
UIComponentRedDot* RedDot(SceneObject& parent, Vector2 at) {
    SceneObject* object = views::MakeRect("Badge", &parent, {44, 44}, at);
    object->AddComponent<Canvas>();
    object->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = object->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(object->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(object->GetComponent<Canvas>());
    Text* count = views::Label("Count", object, {44, 44}, {}, 22);
    count->alignment = Text::Alignment::Center;
    dot->_label = Weak<Text>(count);
    return dot;
}

}  // namespace

void UIWindowMissions::Awake() {
    BaseScreen::Awake();
    // Keyed by toggle pointer so that OnSelectTab can go from a toggle to its tab. Tabs without a
    // toggle would share the single null key, which is why the loops over this map test the
    // pointer.
    _viewsTypes = {{_townTab.Get(), MissionsTab::Town},
                   {_dailyTasksTab.Get(), MissionsTab::DailyTasks},
                   {_commanderTab.Get(), MissionsTab::Commander},
                   {_allianceTab.Get(), MissionsTab::Alliance},
                   {_vipTab.Get(), MissionsTab::Vip}};
    // The listeners hold a weak reference, so one that fires after the window is destroyed does
    // nothing.
    Weak<UIWindowMissions> self(this);
    for (const auto& [toggle, tab] : _viewsTypes) {
        // The map's keys point to const toggles, while adding a listener or switching one needs a
        // mutable pointer.
        if (auto* t = const_cast<Toggle*>(toggle))
            t->onValueChanged.AddListener([self](bool isOn) {
                if (auto* window = self.Get()) window->OnSelectTab(isOn);
            });
    }
    if (Button* all = _collectAllButton.Get())
        all->onClick.AddListener([self] {
            if (auto* window = self.Get()) window->CollectAllMissions();
        });
    if (Button* refresh = _refreshButton.Get())
        refresh->onClick.AddListener([self] {
            if (auto* window = self.Get()) window->RefreshMissions();
        });
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            auto* window = self.Get();
            if (ScreenManager* screens = window ? window->screenManager.Get() : nullptr) screens->Hide();
        });
    // Filled here so that rows exist before the first SetMissions takes them.
    if (MissionsObjectPool* pool = _missionsObjectPool.Get()) pool->PopulateList();
}

Toggle* UIWindowMissions::ToggleOf(MissionsTab tab) const {
    for (const auto& [toggle, value] : _viewsTypes)
        if (value == tab) return const_cast<Toggle*>(toggle);
    return nullptr;
}

// Switches the tab from code and redraws at once. It does not pass through OnSelectTab, so the VIP
// and alliance checks, the metric and the scroll reset do not apply.
void UIWindowMissions::ForceAndSetTab(MissionsTab tab) {
    _selectedTab = tab;
    SetTabs();
    Set();
}

void UIWindowMissions::SetTabs() {
    // Switching without notification matters: a normal change would call the listeners and
    // re-enter OnSelectTab, which redraws and logs a tap.
    for (const auto& [toggle, tab] : _viewsTypes)
        if (auto* t = const_cast<Toggle*>(toggle)) t->SetIsOnWithoutNotify(tab == _selectedTab);
}

// The tab may have been chosen beforehand with ForceTab, so the toggles are brought into line with
// _selectedTab before the content is drawn.
void UIWindowMissions::OnShow() {
    BaseScreen::OnShow();
    SetTabs();
    Set();
    if (MainUIView* hud = MainUIView::Find()) hud->SoftHide();
    Weak<UIWindowMissions> self(this);
    _onTimeBased = GameManager::OnUpdateTimeBasedMissions.Subscribe([self] {
        if (auto* window = self.Get()) window->UpdateTimeBasedMissions();
    });
    _onDailyTasks = GameManager::UpdateDailyTasks.Subscribe([self] {
        if (auto* window = self.Get()) window->UpdateDailyTasks();
    });
    _onTown = GameManager::OnUpdateTownMissions.Subscribe([self] {
        if (auto* window = self.Get()) window->UpdateTownMissions();
    });
    // The count passed in is not used; SetRedDots counts again from the lists.
    _onAvailable = GameManager::UpdateAvailableQuests.Subscribe([self](std::int32_t count) {
        if (auto* window = self.Get()) window->SetRedDots(count);
    });
    // Called after the subscriptions are in place, so an event raised during these calls reaches
    // the window.
    quests::QuestPushes::UpdateAllAvailableQuests();
    quests::QuestPushes::UpdateAllCompletedQuests();
    // The zero delay puts the badge count after this call instead of inside it.
    _redDotsLater = After(0.0,
                          [self] {
                              if (auto* window = self.Get()) window->SetRedDots();
                          },
                          {.owner = &Object()});
}

void UIWindowMissions::OnHide() {
    _selectedTab = MissionsTab::Town;
    if (MainUIView* hud = MainUIView::Find()) hud->SoftShow();
    // Ends the footer countdown; the next SetFooter starts a new one if the tab needs it.
    _timerObservable.Dispose();
    ToggleGroup* group = _toggleGroup.Get();
    if (group != nullptr) group->allowSwitchOff = true;
    // Leaves no toggle on while hidden. SetTabs switches the right one back on at the next OnShow.
    for (const auto& [toggle, tab] : _viewsTypes)
        if (auto* t = const_cast<Toggle*>(toggle)) t->SetIsOnWithoutNotify(false);
    if (group != nullptr) group->allowSwitchOff = false;
    _onTimeBased.Dispose();
    _onDailyTasks.Dispose();
    _onTown.Dispose();
    _onAvailable.Dispose();
}

// Full redraw for the current tab. The flag and prefix come first because the later steps read
// them.
void UIWindowMissions::Set() {
    // If SetMissions returns early for want of a pool or controller, the count stays 0 and the
    // footer keeps the collect-all button hidden.
    _missionsCount = 0;
    _isTimeBased = missions::IsTimeBased(_selectedTab);
    // The town tab gets the daily-tasks prefix too, but it never appears, since SetFooter hides
    // the status there.
    _refreshStatusPrefix =
        texts::Term(_isTimeBased ? "DailyQuestRefreshQuestsTimer" : "DailyTasksRefreshTimer");
    const GameManager* controller = GameManager::Instance();
    views::Show(_recommendedMission,
                _selectedTab == MissionsTab::Town && controller && controller->recommendedQuest);
    // Filled on whichever tab is open, although the row is visible only on the town tab.
    if (UIComponentExpandableMission* row = _recommendedMission.Get())
        if (controller && controller->recommendedQuest)
            row->SetRecommendedQuest(controller->recommendedQuest);
    views::Show(_dailyTasks, _selectedTab == MissionsTab::DailyTasks);
    SetTimerBar();
    SetMissions();
    SetFooter();
}

// Needs only _isTimeBased and _selectedTab, so it can run before the rows are drawn.
void UIWindowMissions::SetTimerBar() {
    UIComponentTimerProgress* bar = _timerProgress.Get();
    if (bar == nullptr) return;
    bar->Object().SetActive(_isTimeBased);
    if (!_isTimeBased) return;
    const Game& game = Game::Instance();
    // The kind is derived from the tab, not taken from _timeBasedQuestType: SetMissions updates
    // that field later, so during a tab change it still holds the kind shown before.
    switch (missions::KindOf(_selectedTab)) {
        case TimeBasedQuestType::Daily:
            bar->Set(game.m_DailyQuestTimer);
            break;
        case TimeBasedQuestType::Alliance:
            bar->Set(game.m_AllianceQuestTimer);
            break;
        case TimeBasedQuestType::VIP:
            bar->Set(game.m_VipQuestTimer);
            break;
    }
}

// Rebuilds the list from scratch: all rows go back to the pool, then one is taken for each entry
// of the current tab. Without a pool or controller it returns before hiding anything, so the old
// rows stay.
void UIWindowMissions::SetMissions() {
    MissionsObjectPool* pool = _missionsObjectPool.Get();
    const GameManager* controller = GameManager::Instance();
    if (pool == nullptr || controller == nullptr) return;
    pool->HideAll(true);
    // Hidden for all tabs first, because only the time-based branch may show it again.
    views::Show(_noMissions, false);
    if (_selectedTab == MissionsTab::Town) {
        const std::vector<Row> rows = missions::TownRows(controller->cityQuests);
        // The list mixes header rows with quest rows, so the count comes from CountedRows and not
        // from the size of the list.
        _missionsCount = static_cast<int>(missions::CountedRows(rows));
        for (const Row& row : rows) {
            UIComponentExpandableMission* line = pool->GetPooledObject();
            if (row.kind == Row::Kind::Header) {
                line->SetHeader(row.header);
            } else {
                line->SetTownQuest(row.town);
            }
        }
    } else if (_selectedTab == MissionsTab::DailyTasks) {
        _missionsCount = static_cast<int>(controller->dailyTasks.size());
        for (const auto& task : controller->dailyTasks)
            if (task) pool->GetPooledObject()->SetDailyTask(task);
    } else if (_isTimeBased) {
        // Stored for the steps that come later: SetFooter picks the refresh date by it, and the
        // collect-all and refresh buttons act on it.
        _timeBasedQuestType = missions::KindOf(_selectedTab);
        const auto list = quests::QuestPushes::Missions(*controller, _timeBasedQuestType);
        // Null entries are counted here but get no row. The footer only asks whether the count is
        // above 0.
        _missionsCount = static_cast<int>(list.size());
        if (Text* none = _noMissions.Get()) {
            none->text = texts::Term(missions::NoMissionsTerm(_selectedTab));
            none->Object().SetActive(list.empty());
        }
        for (const auto& mission : list)
            if (mission) pool->GetPooledObject()->SetTimeBased(mission, _timeBasedQuestType);
    }
    // Comes last, so that it sees all the rows now in use.
    pool->LayOut();
}

// Must follow SetMissions, whose _missionsCount and _timeBasedQuestType it reads.
void UIWindowMissions::SetFooter() {
    const bool daily = _selectedTab == MissionsTab::DailyTasks;
    views::Show(_refreshStatus, daily || _isTimeBased);
    views::Show(_refreshButton, _isTimeBased);
    // Stopped before the branches, because the town tab returns below without starting a new
    // countdown and the old one would keep ticking.
    _timerObservable.Dispose();
    const GameManager* controller = GameManager::Instance();
    bool collectAll = false;
    if (_selectedTab == MissionsTab::Town && controller != nullptr) {
        // One completed quest is enough to offer the button; null entries are skipped.
        collectAll = std::any_of(
            controller->cityQuests.begin(), controller->cityQuests.end(),
            [](const auto& q) { return q && q->QuestCategory == CityQuest::Category::Completed; });
    } else if (daily && controller != nullptr) {
        _secondsUntilRefresh = missions::SecondsToLocalMidnight(Clock::LocalNow());
        collectAll = std::any_of(controller->dailyTasks.begin(), controller->dailyTasks.end(),
                                 [](const auto& t) { return t && t->IsAvailableForCollect(); });
    } else if (_isTimeBased) {
        _secondsUntilRefresh = missions::SecondsUntil(Clock::UtcNow(), RefreshDate(_timeBasedQuestType));
        // The offer depends on the benefit of the VIP level, not on VIP being active. With
        // inactive VIP the button can still appear, and CollectAllMissions then leads to the
        // activation.
        collectAll = missions::VipLevelHas(missions::AutoCompleteBenefit(_timeBasedQuestType));
    }
    // The count also matters here: a VIP level with the benefit still gets no button when the list
    // is empty.
    views::Show(_collectAllButton, collectAll && _missionsCount > 0);
    if (!daily && !_isTimeBased) return;
    // Draws the label at once, since the interval's first tick comes a second later. Starting from
    // 90, this call shows 90 and leaves 89 for that tick.
    UpdateRefreshTimer();
    Weak<UIWindowMissions> self(this);
    // Unscaled time keeps the countdown at one step per real second when the game's time scale
    // changes.
    _timerObservable = Interval(1.0,
                                [self](std::int64_t) {
                                    if (auto* window = self.Get()) window->UpdateRefreshTimer();
                                },
                                {.time = TimeMode::Unscaled, .owner = &Object(), .stopOnDisable = true});
}

// Shows the value first and then lowers it. From 1 it shows 1, then 0, and stays at 0 because the
// step down needs at least 1. An empty text hides the label.
void UIWindowMissions::UpdateRefreshTimer() {
    const std::string text = missions::FooterText(_refreshStatusPrefix, _secondsUntilRefresh);
    views::SetText(_refreshStatusLabel, text);
    views::Show(_refreshStatusLabel, !text.empty());
    if (_secondsUntilRefresh >= 1) --_secondsUntilRefresh;
}

// Handles a tap on a tab. _selectedTab changes only after both entry checks pass, and the
// callbacks of a refused tab rely on that: SetTabs then restores the tab that was open before.
void UIWindowMissions::OnSelectTab(bool isOn) {
    // One change of the group notifies the toggle switched on and the one switched off: the
    // change is handled once, for the one switched on.
    if (!isOn) return;
    // The listener receives only a flag, not its toggle, so the one that is on has to be searched
    // for; the first found wins.
    Toggle* on = nullptr;
    for (Toggle* toggle :
         {_townTab.Get(), _dailyTasksTab.Get(), _commanderTab.Get(), _allianceTab.Get(), _vipTab.Get()})
        if (toggle != nullptr && toggle->isOn() && on == nullptr) on = toggle;
    if (on == nullptr) return;
    // The [] operator would insert an entry for an unknown toggle. That does not happen while the
    // tab fields are still those Awake put in the map.
    const MissionsTab tab = _viewsTypes[on];
    Weak<UIWindowMissions> self(this);
    // Capturing this is fine here because the lambda runs only within this call; the callbacks
    // handed to other windows use the weak self instead.
    const auto allOff = [this] {
        // The group keeps its last toggle on unless it may have none for the moment.
        ToggleGroup* group = _toggleGroup.Get();
        if (group != nullptr) group->allowSwitchOff = true;
        for (const auto& [toggle, value] : _viewsTypes)
            if (auto* t = const_cast<Toggle*>(toggle)) t->SetIsOnWithoutNotify(false);
        if (group != nullptr) group->allowSwitchOff = false;
    };
    // Example: with Town open and VIP inactive, a tap on the VIP tab clears all toggles and opens
    // the activation. _selectedTab is still Town, so SetTabs later lights Town again, and the list
    // behind was never redrawn.
    if (tab == MissionsTab::Vip && !VipActive()) {
        allOff();
        // A cancelled activation switches the previous tab back on.
        Ports::Get<ItemVipPort>().OpenActivateVip([self] {
            if (auto* window = self.Get()) window->SetTabs();
        });
        return;
    }
    if (tab == MissionsTab::Alliance && !InAlliance()) {
        allOff();
        // The first callback leads on to joining an alliance. The second restores the toggles and
        // then also hides the current screen.
        Ports::Get<PopupPort>().ShowGeneralPopup(
            [] { Ports::Get<ItemAlliancePort>().LaunchJoinAllianceOrAllianceWindow(); },
            [self] {
                if (auto* window = self.Get()) {
                    window->SetTabs();
                    if (ScreenManager* screens = window->screenManager.Get()) screens->Hide();
                }
            },
            texts::Term("Warning"), texts::Term("MissionsJoinAlliance"), false);
        return;
    }
    // From here on the tab counts as chosen, so the metric records only taps that passed both
    // checks.
    _selectedTab = tab;
    if (GameManager* controller = GameManager::Instance())
        controller->LogMetric("tapMissionsType", JsonObject{{"type", missions::TabMetricName(tab)}});
    if (SceneObject* graphic = on->graphic.Get()) Utils::ScaleTarget(*graphic);
    // Scrolls to the top shortly after the redraw below, so the position left by the previous tab
    // is not kept for the new rows. The scroll view and its content are looked up when the delay
    // ends.
    _scrollLater = After(0.2,
                         [self] {
                             auto* window = self.Get();
                             ScrollRect* scroll = window ? window->_scrollRect.Get() : nullptr;
                             if (RectTransform* content = scroll ? scroll->content.Get() : nullptr)
                                 content->anchoredPosition.y = 0;
                         },
                         {.owner = &Object()});
    Set();
}

// The parameter only lets the update event and a plain call share one method. Daily tasks have
// their own count built from tasks and chest thresholds; the other three use the list size, so 3
// alliance quests give a count of 3. The town tab has no badge.
void UIWindowMissions::SetRedDots(int /*notUsed*/) {
    const GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    ShowDot(_dailyTasksTabNotificationDot,
            missions::DailyTasksBadgeCount(controller->dailyTasks, controller->dailyTaskThresholds));
    ShowDot(_commanderTabNotificationDot, static_cast<int>(controller->dailyQuests.size()));
    ShowDot(_allianceTabNotificationDot, static_cast<int>(controller->allianceQuests.size()));
    ShowDot(_vipTabNotificationDot, static_cast<int>(controller->vipQuests.size()));
}

// Repeats the parts of Set that depend on the mission lists, in the same order. The tab has not
// changed, so the flag and prefix still hold. On other tabs it returns before the badges.
void UIWindowMissions::UpdateTimeBasedMissions() {
    if (!_isTimeBased) return;
    SetTimerBar();
    SetMissions();
    SetFooter();
    SetRedDots();
}

// The rows are redrawn only when the daily tab is open, but the badges are recounted on any tab,
// since the daily badge is visible from all of them.
void UIWindowMissions::UpdateDailyTasks() {
    if (_selectedTab == MissionsTab::DailyTasks) {
        if (UIDailyTasksStatus* status = _dailyTasks.Get()) status->Set();
        SetMissions();
        SetFooter();
    }
    SetRedDots();
}

void UIWindowMissions::UpdateTownMissions() {
    if (_selectedTab != MissionsTab::Town) return;
    const GameManager* controller = GameManager::Instance();
    // The recommended quest may have changed or gone since the last draw, so the row's visibility
    // is decided again before it is filled.
    if (UIComponentExpandableMission* row = _recommendedMission.Get()) {
        const bool shown = controller && controller->recommendedQuest;
        row->Object().SetActive(shown);
        if (shown) row->SetRecommendedQuest(controller->recommendedQuest);
    }
    SetMissions();
    SetFooter();
}

// Three cases by tab: time-based missions need VIP, daily tasks are collected together, and the
// town tab takes the last line.
void UIWindowMissions::CollectAllMissions() {
    if (_isTimeBased) {
        // The level is tested before the activity. A level without the benefit gets an
        // explanation, a sufficient level with inactive VIP gets the activation window, and only
        // the remaining case collects. After activating, the player has to tap again, because the
        // callback only restores the toggles.
        if (missions::VipLevelHas("completeAllQuests")) {
            if (VipActive()) {
                QuestCollection::CollectAllTimeBasedQuests(_timeBasedQuestType, true);
            } else {
                Weak<UIWindowMissions> self(this);
                Ports::Get<ItemVipPort>().OpenActivateVip([self] {
                    if (auto* window = self.Get()) window->SetTabs();
                });
            }
        } else {
            InterfaceBlocking::Instance().ShowGeneralModal(
                texts::Term("VipDialogTitle"), "", texts::Term("CollectAllQuestsButtonDescription"), true);
        }
        return;
    }
    // The null argument names no single task.
    if (_selectedTab == MissionsTab::DailyTasks) return QuestCollection::CollectDailyTask(nullptr);
    QuestCollection::CollectAllCityQuests();
}

// Works on the kind stored by the last time-based SetMissions. SetFooter shows the button only on
// those tabs, so the kind matches the list on screen.
void UIWindowMissions::RefreshMissions() {
    // The refresh items count their kinds from 1 (daily 1, alliance 2, VIP 3).
    items_windows::OpenSpecificInventoryRefreshQuests(
        static_cast<ItemRefreshQuestsType>(static_cast<int>(_timeBasedQuestType) + 1));
    // Runs as soon as the open call returns; it does not wait for the player to use an item.
    quests::QuestPushes::UpdateAllAvailableQuests();
    quests::QuestPushes::UpdateAllCompletedQuests();
}

// Creates the window's whole object tree in code and returns it still inactive; showing it is left
// to the caller.
SceneObject* UIWindowMissions::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    // Switched off before the component is added, because Awake reads the toggle and button fields
    // that are filled in further down.
    root->SetActive(false);
    auto* window = root->AddComponent<UIWindowMissions>();

    Localize(Label("Title", root, {800, 80}, {0, 880}, 44), "Missions");
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));

    SceneObject* tabs = MakeRect("Tabs", root, {1080, 100}, {0, 770});
    auto* group = tabs->AddComponent<ToggleGroup>();
    window->_toggleGroup = Weak<ToggleGroup>(group);
    // One entry per tab, from left to right. The member pointers say which fields of the window
    // receive the toggle and its badge, so one loop can fill them all; a null badge pointer means
    // the tab has none.
    const struct {
        const char* name;
        const char* term;
        Weak<Toggle> UIWindowMissions::*field;
        Weak<UIComponentRedDot> UIWindowMissions::*dot;
    } tabParts[] = {
        {"Town", "TownQuests", &UIWindowMissions::_townTab, nullptr},
        {"Daily Tasks", "DailyTasks", &UIWindowMissions::_dailyTasksTab,
         &UIWindowMissions::_dailyTasksTabNotificationDot},
        {"Commander", "CommanderQuests", &UIWindowMissions::_commanderTab,
         &UIWindowMissions::_commanderTabNotificationDot},
        {"Alliance", "AllianceQuests", &UIWindowMissions::_allianceTab,
         &UIWindowMissions::_allianceTabNotificationDot},
        {"Vip", "VipQuests", &UIWindowMissions::_vipTab, &UIWindowMissions::_vipTabNotificationDot},
    };
    // Five tabs 200 wide at steps of 216 leave gaps of 16. The centres run from -432 to 432, so
    // the outer edges lie at 532 on both sides, inside the strip's half width of 540.
    float x = -432;
    for (const auto& part : tabParts) {
        Toggle* toggle = MakeToggle(part.name, tabs, {200, 90}, {x, 0}, TermKey{part.term});
        toggle->SetGroup(group);
        window->*part.field = Weak<Toggle>(toggle);
        if (part.dot != nullptr)
            window->*part.dot = Weak<UIComponentRedDot>(RedDot(toggle->Object(), {78, 28}));
        x += 216;
    }

    // This row, the daily status and the timer bar share one band near the top. They can overlap
    // because Set shows the first on the town tab, the second on the daily tab and the bar on
    // time-based tabs.
    UIComponentExpandableMission* recommended = UIComponentExpandableMission::Build(*root);
    recommended->Object().SetName("Recommended Mission");
    if (auto* rect = recommended->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, 590};
    window->_recommendedMission = Weak<UIComponentExpandableMission>(recommended);
    window->_dailyTasks = Weak<UIDailyTasksStatus>(UIDailyTasksStatus::Build(*root, 590));
    UIComponentTimerProgress* timer = UIComponentTimerProgress::Build("Timer", root, {0, 620});
    timer->Object().SetActive(false);
    window->_timerProgress = Weak<UIComponentTimerProgress>(timer);

    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1020, 1180}, {0, -110}, 1000);
    window->_scrollRect = Weak<ScrollRect>(scroll);
    // The pool sits on the scrolled content, the same rectangle whose position OnSelectTab resets.
    RectTransform* content = scroll->content.Get();
    window->_missionsObjectPool =
        Weak<MissionsObjectPool>(content->Object().AddComponent<MissionsObjectPool>());

    // Created without text; SetMissions sets the wording for the tab before showing it.
    Text* none = Label("No Missions", root, {900, 120}, {0, 200}, 34);
    none->alignment = Text::Alignment::Center;
    none->Object().SetActive(false);
    window->_noMissions = Weak<Text>(none);

    // The label is a child of this footer object, so there are two switches: SetFooter hides the
    // whole footer by tab, and UpdateRefreshTimer hides only the label when its text is empty.
    SceneObject* footer = MakeRect("Refresh Status", root, {560, 120}, {-230, -830});
    Text* status = Label("Text", footer, {560, 120}, {}, 28);
    status->alignment = Text::Alignment::Left;
    window->_refreshStatus = Weak<SceneObject>(footer);
    window->_refreshStatusLabel = Weak<Text>(status);
    window->_refreshButton =
        Weak<Button>(MakeButton("Refresh", root, {200, 90}, {160, -830}, TermKey{"Refresh"}));
    window->_collectAllButton =
        Weak<Button>(MakeButton("Collect All", root, {260, 90}, {380, -830}, TermKey{"CollectAll"}));
    return root;
}

}  // namespace bluegray
