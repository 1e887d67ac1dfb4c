// "Window - Alliance Research": the alliance's researches as three trees on the Economy, Military
// and Expertise tabs, a red badge with the open donation chances on the tab of the recommended
// research, the timer of the research the alliance runs, today's donated points and the time left
// until the daily reset. A tap on a node opens the research (or expertise) details.
//
// Points of attention:
// - The tab shown last comes back on the next show (Economy the first time); SetTab with None or
//   the tab shown changes nothing.
// - The donation day starts at midnight UTC of the server-corrected clock; once it has passed the
//   next day starts at that midnight, not at the moment it was noticed.
// - Each tree is rebuilt from the research definitions on every refresh (a refresh push while
//   shown), so a node always shows the record's current level.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "alliance/ports/alliance_expertise_help.hpp"
#include "alliance/ports/alliance_windows.hpp"
#include "model/state/alliance_research_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Button;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentTimerProgress;
}  // namespace bluegray

namespace bluegray::alliance_research {

class UIWindowAllianceResearch final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = alliance_screens::AllianceResearch;
    using ViewType = AllianceResearch::ResearchType;

    Weak<ScrollRect> _scrollRect;
    Weak<UIComponentTimerProgress> _timerProgress;
    Weak<SceneObject> _economyTree, _militaryTree, _expertiseTree;
    Weak<SceneObject> _expertiseInfoButtonContainer;
    Weak<Button> _expertiseInfoButton;
    Weak<Text> _todayPointsText, _todayPointsTimer;
    Weak<ToggleGroup> _toggleGroup;
    Weak<Toggle> _economyTab, _militaryTab, _expertiseTab;
    Weak<SceneObject> _economyTabNotificationDot, _militaryTabNotificationDot, _expertiseTabNotificationDot;
    Weak<Text> _economyTabBadgeText, _militaryTabBadgeText, _expertiseTabBadgeText;
    Weak<Button> _closeButton;

    void SetTab(ViewType viewType);
    void RefreshView();
    ViewType CurrentViewType() const { return _viewType; }
    Clock::TimePoint DayStartTime() const { return _startTime; }
    // Updates the day timer from the server-corrected now.
    void TickDayTimer();

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void OnTabChanged();
    void RefreshTodayPoints();
    void RebuildTree(SceneObject& tree, ViewType tab);
    static void OpenResearch(std::int32_t type);
    static void OpenExpertise(std::int32_t type);
    // The help modal on the alliance expertise.
    static void OpenExpertiseHelp();

    std::map<Toggle*, ViewType> _viewsTypes;
    ViewType _viewType = ViewType::Economy;
    ViewType _previousViewType = ViewType::None;
    Clock::TimePoint _startTime{};
    std::int64_t lastShownSeconds_ = -1;
    bool settingTabs_ = false;
    Subscription refresh_;
};

}  // namespace bluegray::alliance_research
