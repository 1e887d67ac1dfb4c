// The missions window ("Window - Missions"): the town quests by category under the recommended
// quest, the daily tasks under their activity chests, and the daily, alliance and VIP missions
// under their timer, one tab each, with tab badges, a collect-all button and a footer countdown to
// the next refresh. Rows come from a pool and call the quest claims; the window sends nothing.
//
// Points of attention:
// - The VIP tab without active VIP and the alliance tab without an alliance are never selected:
//   the VIP activation, or the join-alliance question, opens instead and a cancel brings the
//   previous tab back.
// - Hiding the window resets it to the town tab and shows the HUD again.
// - The daily-tasks countdown runs to the device's local midnight, the missions' to the server's
//   refresh date in device UTC.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "model/state/quest_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "quests/ports/quests_windows.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class MissionsObjectPool;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentExpandableMission;
class UIComponentRedDot;
class UIComponentTimerProgress;
class UIDailyTasksStatus;

class UIWindowMissions final : public BaseScreen, public UIWindowMissionsSetup {
  public:
    static constexpr const char* kScreenName = quests_screens::Missions;

    Weak<ToggleGroup> _toggleGroup;
    Weak<Toggle> _townTab, _dailyTasksTab, _commanderTab, _allianceTab, _vipTab;
    Weak<UIComponentRedDot> _dailyTasksTabNotificationDot, _commanderTabNotificationDot,
        _allianceTabNotificationDot, _vipTabNotificationDot;
    Weak<UIComponentExpandableMission> _recommendedMission;
    Weak<UIDailyTasksStatus> _dailyTasks;
    Weak<UIComponentTimerProgress> _timerProgress;
    Weak<SceneObject> _refreshStatus;
    Weak<Text> _refreshStatusLabel;
    Weak<Button> _refreshButton, _collectAllButton, _closeButton;
    Weak<MissionsObjectPool> _missionsObjectPool;
    Weak<Text> _noMissions;
    Weak<ScrollRect> _scrollRect;

    int _secondsUntilRefresh = 0;
    std::string _refreshStatusPrefix;
    bool _isTimeBased = false;
    TimeBasedQuestType _timeBasedQuestType = TimeBasedQuestType::Daily;
    MissionsTab _selectedTab = MissionsTab::Town;
    int _missionsCount = 0;

    void ForceTab(MissionsTab tab) { _selectedTab = tab; }
    void ForceAndSetTab(MissionsTab tab) override;
    void SetTabs();
    void Set();
    void SetMissions();
    void SetFooter();
    void UpdateRefreshTimer();
    void OnSelectTab(bool isOn);
    void SetRedDots(int notUsed = 0);
    void UpdateTimeBasedMissions();
    void UpdateDailyTasks();
    void UpdateTownMissions();
    void CollectAllMissions();
    void RefreshMissions();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    Toggle* ToggleOf(MissionsTab tab) const;
    void SetTimerBar();
    std::map<const Toggle*, MissionsTab> _viewsTypes;
    Subscription _timerObservable, _onTimeBased, _onDailyTasks, _onTown, _onAvailable, _redDotsLater,
        _scrollLater;
};

}  // namespace bluegray
