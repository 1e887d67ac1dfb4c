// A row of the queue panel: one running timer with its icon, description, countdown, progress bar
// and one action button whose look and action follow the row's state; or a dummy row for an idle
// queue, whose button leads to where the queue can be started; or a row of a reinforcement sent.
// Also the panel's tab. Main thread only.
//
// Points of attention:
// - A timer row ticks once a second in real time (the first tick at once, none while the game is
//   not loaded) and chooses its state there; every state change restyles the row, sets its sort
//   key and re-sorts the panel. Rows in one state keep the key they took when they entered it.
// - A timer whose real time is 0 (or less) shows a full bar instead of dividing by zero.
// - When its timer has run out the row despawns itself and tells the panel; a dummy row never
//   ticks.
// - While its state is HelpAvailable the timer is in Game::TimersWithHelpAvailableRx.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hud/queues/queue_display_sources.hpp"
#include "hud/queues/queue_timer_kinds.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class QueueTimer;
class RectTransform;
class SceneObject;
class Text;
class Toggle;
class Tween;
class UIComponentNewQueueDisplay;

class UIComponentNewQueueDisplayItem : public Component {
  public:
    using Category = QueueCategory;
    enum class State : std::int32_t {
        None = -1,
        ViewDetails = 0,
        SpeedUpAvailable = 1,
        FreeSpeedUpAvailable = 2,
        HelpAvailable = 3,
        VideoAdAvailable = 4,
        FreeVideoAdAvailable = 5,
        GoToMap = 6,
    };

    // The sprites of the interface atlas the button icon uses end with this.
    static constexpr const char* kButtonIconSuffix = "_progress_s";

    Weak<Text> _description;
    Weak<Text> _timerLabel;
    Weak<SceneObject> _title;
    Weak<Text> _titleLabel;
    Weak<Button> _actionButton;
    Weak<Text> _actionButtonLabel;
    Weak<Image> _icon;
    Weak<Image> _progressBar;
    Weak<Image> _redDot;
    Weak<Image> _actionButtonIcon;
    Color _progressBarDefaultColor{0.3f, 0.6f, 1, 1};
    Color _progressBarFreeSpeedUpColor{0.8f, 0.4f, 1, 1};
    Color _progressBarHelpAvailableColor{1, 0.8f, 0.2f, 1};
    Color _progressBarVideoAdsAvailableColor{0.3f, 0.9f, 0.3f, 1};
    Color _buttonDummyColor{0.5f, 0.5f, 0.5f, 1};
    Color _buttonDefaultColor{0.2f, 0.5f, 0.9f, 1};
    Color _buttonFreeSpeedUpColor{0.7f, 0.3f, 0.9f, 1};
    Color _buttonHelpAvailableColor{0.9f, 0.7f, 0.1f, 1};
    Color _buttonVideoAdsAvailableColor{0.2f, 0.8f, 0.2f, 1};

    Category DisplayCategory() const { return _displayCategory; }
    bool IsDummyTimer() const { return isDummyTimer_; }
    const std::shared_ptr<bluegray::QueueTimer>& QueueTimer() const { return _queueTimer; }
    std::int32_t QueueIndex() const { return _queueIndex; }
    std::int32_t QueueIndex2() const { return _queueIndex2; }
    Button* ActionButton() const;
    bool IsMapTimer() const { return _queueTimer != nullptr && IsMapKind(kind_); }
    State CurrentState() const { return _displayState.Value(); }
    const std::string& ActionButtonIconName() const { return _actionButtonIconName; }
    // The "buttonType" of the action the button runs now; empty without one.
    const std::string& ActionMetric() const { return actionMetric_; }

    void SetupTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer);
    void SetupDummyTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer,
                         const std::optional<QueueReinforcement>& reinforcement);
    void HideCategoryTitle();
    void SetCategoryTitle();
    void SetCustomDescription(int idx);
    // One tick of the countdown (the one-second interval calls it).
    void OnUpdateTimer();
    // The pool took the row back: it stops ticking until it is set up again.
    void OnDespawned();

    // The panel the row belongs to; set by the panel when it spawns the row.
    Weak<UIComponentNewQueueDisplay> panel;

  protected:
    void OnDestroy() override;

  private:
    QueueDisplaySources& Sources() const { return QueueDisplaySources::Current(); }
    bool HasFreeSpeedUp() const;
    bool HasHelpRequest() const;
    bool CanShowVideoAdIndicator() const;
    bool HasDetailsButton() const;
    bool IsRallyMarch() const;
    void SetButtonAction(std::function<void()> action, const std::string& metricAction,
                         std::optional<bool> hasBuilding = std::nullopt);
    void ClearButtonAction();
    void SetButtonColor(Color color);
    void OnChangeState(State state);
    void SetActionButtonIcon();
    void SetIcon(const std::string& sprite);
    void EmptyBar();
    void KillProgressTween();
    void NameObject();
    void SetButtonActionForStartRallyTimer();
    void OpenBuildingWindow(std::int32_t buildingType, const std::string& title, const std::string& text,
                            bool localised);
    void RemoveFromHelpAvailable();
    void StopTick() { _timerSubscription.Dispose(); }

    std::shared_ptr<bluegray::QueueTimer> _queueTimer;
    QueueTimerKind kind_ = QueueTimerKind::Other;
    std::int32_t _queueIndex = 0;
    std::int32_t _queueIndex2 = 0;
    Category _displayCategory = Category::Reinforcement;
    std::string _actionButtonIconName = "goto_arrow";
    bool isDummyTimer_ = false;
    Subscription _timerSubscription;
    State _previousState = State::None;
    ReactiveProperty<State> _displayState{State::None};
    Subscription stateSubscription_;
    std::shared_ptr<Tween> _progressBarTween;
    std::string actionMetric_;
};

// A tab of the panel: its toggle and the two backgrounds of its looks.
class UIComponentNewQueueDisplayTab : public Component {
  public:
    Weak<SceneObject> _redDot;
    Weak<bluegray::Toggle> _toggle;
    Weak<Image> _bgOn;
    Weak<Image> _bgOff;

    bluegray::Toggle* Toggle() const;
    void SetAsActive(bool active);
    bool IsActiveLook() const;
};

}  // namespace bluegray
