// The queue panel of the main screen: the collapsible list of the player's running timers, one row
// per timer, with a dummy row for every idle queue the player could start now, under two tabs (the
// city's queues and the map's marches). Every timer the game shows arrives through DisplayTimer.
// Registered in the service locator while it lives. Main thread only.
//
// Points of attention:
// - Rows are pooled ("NewQueueDisplayItems"): a rebuild despawns them all and spawns them again;
//   only the latest rebuild runs (a new one stops the one running), and it waits until the game has
//   loaded and the player has a side.
// - A timer shown is kept in the collection until its row finds it run out; inserting the same
//   object twice shows two rows (callers pass each running timer once).
// - The rows stand by category ascending, then first key descending, then second key ascending;
//   equal rows the most recently spawned first. Titles follow one frame after a sort, and the
//   layout one tenth of a second after that, coalesced.
// - A tab that is on stays on when tapped; only an expansion turns both off, to select the tab of
//   the view shown and rebuild it (the panel does not follow a view switch by itself: the switch
//   collapses it).
// - The city tab's red dot counts the idle city queues; the collapse button's dot shows the same
//   count while the setting "queueDisplayCounter" is on. On the map tab both keep their last state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/queues/queue_display_sources.hpp"
#include "hud/queues/row_pool.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Toggle;
class ToggleGroup;
class UIComponentRedDot;
struct Rally;

// What the panel has done, for the benchmark and the tests.
struct QueueDisplayCounters {
    std::uint64_t sorts = 0;
    std::uint64_t titlePasses = 0;
    std::uint64_t layouts = 0;
    std::uint64_t rebuilds = 0;
};

class UIComponentNewQueueDisplay : public Component {
  public:
    static constexpr const char* PoolName = "NewQueueDisplayItems";
    static constexpr const char* CounterKey = "queueDisplayCounter";
    using Row = UIComponentNewQueueDisplayItem;
    using RowFactory = RowPool<Row>::Factory;

    Weak<CanvasGroup> _contentCanvasGroup;
    Weak<ToggleGroup> _toggleGroup;
    Weak<RectTransform> _scrollContent;
    Weak<Button> _toggleCollapseButton;
    Weak<RectTransform> _toggleCollapseArrow;
    Weak<Image> _toggleGlow;
    Weak<UIComponentRedDot> _toggleRedDot;
    Weak<UIComponentNewQueueDisplayTab> _mapTab;
    Weak<UIComponentNewQueueDisplayTab> _cityTab;
    Weak<UIComponentRedDot> _cityTabRedDot;
    // Makes a new row object under the given parent (the panel's row template).
    RowFactory rowFactory;
    // The height of a row and the gap between rows, for the layout.
    float rowHeight = 110;
    float rowSpacing = 6;
    float titleHeight = 40;

    // The panel registered in the service locator, or none.
    static UIComponentNewQueueDisplay* Find();

    bool ToggleCounter() const;
    void SetToggleCounter(bool value);
    const std::shared_ptr<Rally>& ActiveRally() const { return _activeRally; }

    void ResetQueueDisplay();
    void ToggleOff();
    void ToggleOn();
    void InitTimers();
    void SortQueueDisplay();
    void RemoveTimer(const std::shared_ptr<QueueTimer>& timer);
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer);
    RectTransform* GetScrollContent() const { return _scrollContent.Get(); }

    // The rows spawned, in spawn order; the rows under the content, in child order.
    std::vector<Row*> SpawnedRows() const;
    std::vector<Row*> RowsInOrder() const;
    bool IsSpawned(const Row* row) const;
    // Despawns the row when it is spawned.
    void OnDespawn(Row& row);
    bool IsCollapsed() const { return _isCollapsed; }
    bool IsMapTabActive() const;
    int CityTabRedDotCount() const;
    const std::vector<std::shared_ptr<QueueTimer>>& Timers() const { return _queueTimers; }
    const QueueDisplayCounters& Counters() const { return counters_; }
    std::size_t RowSpawns() const { return pool_ ? pool_->Spawns() : 0; }
    std::size_t RowsMade() const { return pool_ ? pool_->Made() : 0; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    QueueDisplaySources& Sources() const { return QueueDisplaySources::Current(); }
    void ToggleDisplayOnOff();
    void ToggleDisplay();
    void ToggleCompleted();
    // A box collider on the panel's object (none by default) takes the panel's size after a fold.
    void SetColliderSize();
    void SetupTabs();
    void OnTabChanged(bool isOn);
    Routine IInitTimers();
    void InitCityTimers();
    void InitMapTimers();
    Row* AddDummyTimer(std::shared_ptr<QueueTimer> timer);
    Row* AddDummyTimer(const QueueReinforcement& reinforcement);
    Row* SpawnRow();
    void OnTimerAdded(const std::shared_ptr<QueueTimer>& timer);
    void OnTimerRemoved(const std::shared_ptr<QueueTimer>& timer);
    void RemoveReplacedDummyRows(const std::shared_ptr<QueueTimer>& timer, QueueTimerKind kind);
    void CheckVideoAdsIndicator();
    void RefreshTileAnimationsBasedOnTimer(QueueTimerKind kind);
    Routine SetCategoryTitle();
    void SetMarchDummyTimerTitle();
    void SetRedDotCount();
    void ApplyToggleCounter(bool isOn);
    void RebuildLayout();
    void InsertTimer(const std::shared_ptr<QueueTimer>& timer);
    bool EraseTimer(const std::shared_ptr<QueueTimer>& timer);

    std::vector<Row*> _queueDisplayItems;
    std::vector<std::shared_ptr<QueueTimer>> _queueTimers;
    std::map<QueueCategory, Row*> _categoryTitles;
    RoutineHandle _initRoutine;
    RoutineHandle titleRoutine_;
    bool _isCollapsed = false;
    float _width = 0;
    Weak<RectTransform> _panelRect;
    Weak<Toggle> _activeTab;
    Weak<Toggle> _prevTab;
    bool hasPrevTab_ = false;
    std::unique_ptr<RowPool<Row>> pool_;
    Subscription _timer;
    Subscription reinforcements_;
    Subscription donations_;
    Subscription expiryRebuild_;
    std::shared_ptr<Rally> _activeRally;
    QueueDisplayCounters counters_;
};

}  // namespace bluegray
