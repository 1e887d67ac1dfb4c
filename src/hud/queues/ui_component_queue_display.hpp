// The older queue list of the HUD: one flat list of rows, one per running timer, with dummy rows for
// the idle training, building and research queues, and a button that grows the list from two rows
// to all of them and back. Fed only through its own DisplayTimer and set up through its own Init;
// the game's timers go to the newer panel. Registered in the service locator while it lives. Main
// thread only.
//
// Points of attention:
// - Rows are pooled ("QueueDisplayItems") and stand by one key ascending (time left as it was when
//   the row entered its state; 1, 2, 3 for the free, help and free-video states); the idle rows
//   carry keys near a year in seconds, so they come last: builder, research, training.
// - When a row despawns, its timer leaves the list and the idle rows of queues left without a
//   timer come back a frame later (no second research row comes back that way).
// - A tap never collapses the list. With two rows or fewer the grow button is hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/queues/queue_display_sources.hpp"
#include "hud/queues/queue_timer_kinds.hpp"
#include "hud/queues/row_pool.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Tween;
class UIComponentQueueDisplay;

class UIComponentQueueDisplayItem : public Component {
  public:
    // The right offsets of the countdown label and the description: room for the action button,
    // and for the video-ad indicator beside it in the video-ad states.
    void SetLabelRightOffsets(float timerLabel, float description);
    enum class State : std::int32_t {
        None = -1,
        ViewDetails = 0,
        SpeedUpAvailable = 1,
        FreeSpeedUpAvailable = 2,
        HelpAvailable = 3,
        VideoAdAvailable = 4,
        FreeVideoAdAvailable = 5,
    };
    static constexpr const char* BuildAvailableName = "31557600";
    static constexpr const char* ResearchAvailableName = "31557601";
    static constexpr const char* TrainAvailableName = "31557602";

    Weak<Text> _description;
    Weak<Text> _timerLabel;
    Weak<Text> _actionButtonLabel;
    Weak<Button> _actionButton;
    Weak<Image> _icon;
    Weak<Image> _progressBar;
    Weak<SceneObject> _videoAdIndicator;
    Color _progressBarDefaultColor{0.3f, 0.6f, 1, 1};
    Color _progressBarFreeSpeedUpColor{0.8f, 0.4f, 1, 1};
    Color _progressBarHelpAvailableColor{1, 0.8f, 0.2f, 1};
    Color _progressBarVideoAdsAvailableColor{0.3f, 0.9f, 0.3f, 1};
    Color _buttonDummyColor{0.5f, 0.5f, 0.5f, 1};
    Color _buttonDefaultColor{0.2f, 0.5f, 0.9f, 1};
    Color _buttonFreeSpeedUpColor{0.7f, 0.3f, 0.9f, 1};
    Color _buttonHelpAvailableColor{0.9f, 0.7f, 0.1f, 1};
    Color _buttonVideoAdsAvailableColor{0.2f, 0.8f, 0.2f, 1};

    Weak<UIComponentQueueDisplay> list;

    bool IsDummyTimer() const { return isDummyTimer_; }
    const std::shared_ptr<bluegray::QueueTimer>& QueueTimer() const { return _queueTimer; }
    std::int32_t QueueIndex() const { return _queueIndex; }
    State CurrentState() const { return _displayState.Value(); }
    const std::string& ActionMetric() const { return actionMetric_; }
    Button* ActionButton() const;

    void SetupTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer);
    void SetupDummyTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer);
    void OnUpdateTimer();
    void OnDespawned();

  protected:
    void OnDestroy() override;

  private:
    QueueDisplaySources& Sources() const { return QueueDisplaySources::Current(); }
    void OnChangeState(State state);
    void SetButtonAction(std::function<void()> action, const std::string& metricAction,
                         std::optional<bool> hasBuilding = std::nullopt);
    void SetButtonColor(Color color);
    void SetIcon(const std::string& sprite);
    void SetLabel(const std::string& term);
    void ShowVideoIndicator(bool shown);
    void EmptyBar();
    void KillProgressTween();
    void OpenBuildingWindow(std::int32_t buildingType, const std::string& title, const std::string& text);

    std::shared_ptr<bluegray::QueueTimer> _queueTimer;
    QueueTimerKind kind_ = QueueTimerKind::Other;
    std::int32_t _queueIndex = 0;
    bool isDummyTimer_ = false;
    Subscription _timerSubscription;
    State _previousState = State::None;
    ReactiveProperty<State> _displayState{State::None};
    Subscription stateSubscription_;
    std::shared_ptr<Tween> _progressBarTween;
    std::string actionMetric_;
};

class UIComponentQueueDisplay : public Component {
  public:
    static constexpr const char* PoolName = "QueueDisplayItems";
    using Row = UIComponentQueueDisplayItem;

    Weak<Canvas> _canvas;
    Weak<RectTransform> _verticalLayoutGroup;  // the rows' parent
    Weak<RectTransform> _parentGroup;
    Weak<RectTransform> _group;
    Weak<Button> _toggleCollapseButton;
    Weak<Text> _toggleCollapseButtonLabel;
    int _prefabHeight = 110;
    float spacing = 6;
    float topPadding = 10;
    RowPool<Row>::Factory rowFactory;

    static UIComponentQueueDisplay* Find();

    void Init();
    void ClearQueue();
    void DisplayTimer(const std::shared_ptr<bluegray::QueueTimer>& timer);
    void SortQueueDisplay();
    void ToggleCollapse();
    void ForceToggleCollapse(bool isCollapsed);
    void UpdateQueueDisplay();
    Row* AddDummyTimer(std::shared_ptr<bluegray::QueueTimer> timer);
    void OnQueueItemSpawned(const std::shared_ptr<bluegray::QueueTimer>& timer);
    void OnQueueItemRemoved(const std::shared_ptr<bluegray::QueueTimer>& timer);

    // A row whose timer ran out leaves the list.
    void Despawn(Row& row);
    bool IsSpawned(const Row* row) const { return pool_ && pool_->IsSpawned(row); }
    int ActiveTimers() const { return pool_ ? static_cast<int>(pool_->SpawnedCount()) : 0; }
    std::vector<Row*> RowsInOrder() const;
    const std::vector<std::shared_ptr<bluegray::QueueTimer>>& Timers() const { return _queueTimers; }
    bool IsCollapsed() const { return _isCollapsed; }
    bool LayoutGroupEnabled() const { return layoutEnabled_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    QueueDisplaySources& Sources() const { return QueueDisplaySources::Current(); }
    Routine SetUp();
    Routine Refill();
    void OnTimerAdded(const std::shared_ptr<bluegray::QueueTimer>& timer);
    void OnTimerRemoved(const std::shared_ptr<bluegray::QueueTimer>& timer);
    void CheckVideoAdsIndicator();
    void RefreshTileAnimations(QueueTimerKind kind);
    void UpdateDisplayHeight();
    void UpdateCollapseButtonState();
    void TweenHeights(float height, int ease);
    // The list's box collider, when it has one, covers the parent group and 50 units above and below.
    void FitCollider();
    void EnableLayoutGroup();
    void Layout();
    bool Holds(QueueTimerKind kind) const;

    std::vector<std::shared_ptr<bluegray::QueueTimer>> _queueTimers;
    Weak<Row> _dummyTrainTroopsTimer;
    Weak<Row> _dummyBuildTimer;
    Weak<Row> _dummyBuildTimer2ndBuilder;
    Weak<Row> _dummyResearchTimer;
    Weak<Row> _dummyResearchTimer2ndResearch;
    std::unique_ptr<RowPool<Row>> pool_;
    bool _isCollapsed = false;
    bool _isFirstEnable = true;
    bool layoutEnabled_ = false;
    Subscription _onSortTimer;
    RoutineHandle setUp_;
};

// A new legacy row object under `parent`, and the list under `parent` (not fed until Init).
UIComponentQueueDisplayItem* BuildLegacyQueueDisplayRow(SceneObject& parent);
UIComponentQueueDisplay* BuildLegacyQueueDisplay(SceneObject& parent);

}  // namespace bluegray
