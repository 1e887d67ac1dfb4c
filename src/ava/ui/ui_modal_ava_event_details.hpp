// "Modal - AvA Event Details": the duel's home. Its state area shows the announced line before the
// battle's statistics can be seen and the score board from the preparation on, kept current by a
// one-second countdown that also refreshes the event tab's buttons at stage changes; below it the
// stage's description, the event and rewards tabs, the player's availability chooser (during the
// registration), and the rankings and help buttons.
//
// Points of attention:
// - The stage seen at the previous tick survives between openings.
// - Which widget the state area shows is decided at opening and again on the matchmaking-finished
//   and battle-end events.
// Main thread only.
#pragma once

#include <vector>

#include "model/state/ava_event.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class Toggle;
class UIAvAEventTabContent;
class UIAvARewardsTabContent;
class UIAvAUserAvailabilitySelector;
class UIComponentAvAAnnouncedStatus;
class UIComponentAvAStatus;

class UIModalAvAEventDetails final : public SimpleTweenScreen {
  public:
    UIModalAvAEventDetails() = default;
    // Never copied: its subscriptions are its own.
    UIModalAvAEventDetails(const UIModalAvAEventDetails&) = delete;
    static constexpr const char* kScreenName = "Modal - AvA Event Details";
    enum class ViewType : std::int32_t { Event = 0, Rewards = 1 };

    Weak<Button> _infoButton, _rankings, _closeButton;
    Weak<UIComponentAvAAnnouncedStatus> _avaAnnouncedStatus;
    Weak<UIComponentAvAStatus> _avaStatus;
    Weak<Text> _description;
    Weak<SceneObject> _rewardsNotificationDot;
    Weak<Text> _rewardsNotificationText;
    Weak<SceneObject> _leaderboardNotificationDot;
    Weak<UIAvAUserAvailabilitySelector> _availabilitySelector;
    Weak<Toggle> _eventTab, _rewardsTab;
    Weak<UIAvAEventTabContent> _eventView;
    Weak<UIAvARewardsTabContent> _rewardsView;
    ViewType _selectedTab = ViewType::Event;
    AvAStages::Type _currentStage = AvAStages::Type::Registration;

    void SetStatus();
    void SetTabContent();
    void SetNotificationDot();
    void UpdateTimer();
    void OnSelectTab(ViewType view);
    bool TimerRunning() const { return ticking_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Tick();
    Routine Badge();
    std::vector<Subscription> whileShown_;
    RoutineHandle timer_, badge_;
    bool ticking_ = false;
};

}  // namespace bluegray
