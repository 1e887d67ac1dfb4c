/*
 * Shows running timers and idle queues as pooled rows under a map tab or a city tab, in a panel
 * that slides open and shut. Expanding selects the tab of the active view, which starts a rebuild:
 * rows return to the pool, then dummy rows for idle queues and rows for running timers are set up
 * again. _queueTimers is the lasting list of running timers; rows are disposable and rebuilt from
 * it. Sorting reorders the rows at once, while category titles and row positions follow on a later
 * frame. Awake must run first, because it makes the pool that row creation needs.
 */
#include "hud/queues/ui_component_new_queue_display.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

using Row = UIComponentNewQueueDisplayItem;

// Ignores ASCII case because the setting is stored in two spellings: Awake writes "true",
// SetToggleCounter writes "True" or "False". Other text, such as "1" or " true" with a space,
// reads as false.
bool ParseBool(const std::string& text) {
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return lower == "true";
}

// Also true for classes derived from T, and false for a null timer, since dynamic_cast of a null
// pointer yields null.
template <typename T>
bool Is(const std::shared_ptr<QueueTimer>& timer) {
    return dynamic_cast<const T*>(timer.get()) != nullptr;
}

}  // namespace

// Asks Has first, so a caller gets nullptr when no panel is registered and has to check for it.
UIComponentNewQueueDisplay* UIComponentNewQueueDisplay::Find() {
    return ServiceLocator::Has<UIComponentNewQueueDisplay>()
               ? ServiceLocator::Get<UIComponentNewQueueDisplay>()
               : nullptr;
}

// ---- life cycle

void UIComponentNewQueueDisplay::Awake() {
    Settings& settings = Settings::Instance();
    if (!settings.HasKey(CounterKey)) settings.SetString(CounterKey, "true");

    // The pool takes its own copy of rowFactory, so the factory must be set before Awake; a later
    // assignment does not reach the pool.
    pool_ = std::make_unique<RowPool<Row>>(PoolName, Object(), rowFactory);
    pool_->onDespawn = [](Row& row) { row.OnDespawned(); };
    if (auto* rect = GetComponent<RectTransform>()) {
        _panelRect = Weak<RectTransform>(rect);
        // The open width is taken here, before any collapse shrinks sizeDelta.x to 0, and is the
        // width an expansion returns to. The cast drops the fraction: 412.7 becomes 412.
        _width = static_cast<float>(static_cast<int>(rect->sizeDelta.x));
    }
    // The first panel to register stays registered. OnDestroy compares Find() with this for the
    // same reason, so a second instance does not unregister the first.
    if (!ServiceLocator::Has<UIComponentNewQueueDisplay>())
        ServiceLocator::Register<UIComponentNewQueueDisplay>(this);

    ToggleGroup* group = _toggleGroup.Get();
    for (const auto& tab : {_mapTab, _cityTab}) {
        UIComponentNewQueueDisplayTab* component = tab.Get();
        Toggle* toggle = component != nullptr ? component->Toggle() : nullptr;
        if (toggle == nullptr) continue;
        if (group != nullptr) toggle->SetGroup(group);
        // Listeners are added in Awake rather than OnEnable, so disabling and enabling the panel
        // does not add them twice.
        toggle->onValueChanged.AddListener([this](bool isOn) { OnTabChanged(isOn); });
    }
    if (Button* button = _toggleCollapseButton.Get())
        button->onClick.AddListener([this] { ToggleDisplayOnOff(); });
}

void UIComponentNewQueueDisplay::OnEnable() {
    // Subscriptions last from OnEnable to OnDisable, so these two events start no rebuild while
    // the panel is disabled. If GameManager has no instance yet, the donations subscription waits
    // for the next OnEnable.
    reinforcements_ = GameManager::OnUpdateReinforcements.Subscribe([this] { InitTimers(); });
    // The donations row follows the chances: a donation or a refill redraws the rows.
    if (GameManager* controller = GameManager::Instance())
        donations_ =
            controller->instanceEvents.UpdateAllianceResearchDonations.Subscribe([this] { InitTimers(); });
}

void UIComponentNewQueueDisplay::OnDisable() {
    reinforcements_.Dispose();
    donations_.Dispose();
}

void UIComponentNewQueueDisplay::OnDestroy() {
    reinforcements_.Dispose();
    donations_.Dispose();
    _timer.Dispose();
    // Both routines are member coroutines that work on this object, so they are stopped before it
    // goes away.
    _initRoutine.Stop();
    titleRoutine_.Stop();
    if (Find() == this) ServiceLocator::Unregister<UIComponentNewQueueDisplay>();
}

// ---- the counter setting

bool UIComponentNewQueueDisplay::ToggleCounter() const {
    return ParseBool(Settings::Instance().GetString(CounterKey, "true"));
}

void UIComponentNewQueueDisplay::SetToggleCounter(bool value) {
    Settings& settings = Settings::Instance();
    settings.SetString(CounterKey, value ? "True" : "False");
    settings.TrySave();
    // Applied at once, so the dot on the collapse button changes without waiting for the next
    // rebuild.
    ApplyToggleCounter(value);
}

// ---- collapse and expand

void UIComponentNewQueueDisplay::ResetQueueDisplay() {
    _queueTimers.clear();
    _queueDisplayItems.clear();
    if (pool_) pool_->DespawnAll();
    // After the tutorial the panel starts collapsed; until then it starts expanded, and
    // ToggleDisplay then selects a tab and refills the rows cleared above.
    _isCollapsed = Sources().IsGameTutorialCompleted();
    ToggleDisplay();
}

void UIComponentNewQueueDisplay::ToggleOff() {
    _isCollapsed = true;
    ToggleDisplay();
}

void UIComponentNewQueueDisplay::ToggleOn() {
    _isCollapsed = false;
    ToggleDisplay();
}

void UIComponentNewQueueDisplay::ToggleDisplayOnOff() {
    _isCollapsed = !_isCollapsed;
    ToggleDisplay();
}

void UIComponentNewQueueDisplay::ToggleDisplay() {
    // Forgetting the previous tab makes the next selection count as a change. Otherwise
    // OnTabChanged would return early when the same tab is selected again, and expanding would not
    // rebuild the rows.
    _prevTab.Reset();
    hasPrevTab_ = false;
    QueueDisplaySources& sources = Sources();
    if (!sources.IsGameTutorialActive()) {
        sources.LogMetric(
            "tapQueueDisplayToggleButton",
            JsonObject{{"state", !_isCollapsed}, {"location", sources.IsCityViewActive() ? "city" : "map"}});
    }
    if (RectTransform* rect = _panelRect.Get()) {
        // A tween still running from an earlier toggle is stopped first, or two tweens would write
        // sizeDelta.x at the same time.
        TweenRunner::Instance().KillTweensOf(rect);
        Weak<RectTransform> weak(rect);
        EnsureTweenDriver();
        // The start width is read from the panel itself, so a toggle in mid-slide continues from
        // the current width. The callbacks hold weak references because the panel may be destroyed
        // within the 0.2 seconds.
        auto tween = TweenTo([weak] { return weak ? weak.Get()->sizeDelta.x : 0.0f; },
                             [weak](float x) {
                                 if (weak) weak.Get()->sizeDelta.x = x;
                             },
                             _isCollapsed ? 0.0f : _width, 0.2f);
        Weak<UIComponentNewQueueDisplay> self(this);
        tween->SetEase(Ease::OutQuint).SetTarget(rect).SetLink([weak] { return static_cast<bool>(weak); });
        tween->OnComplete([self] {
            if (UIComponentNewQueueDisplay* panel = self.Get()) panel->ToggleCompleted();
        });
    }
    if (!_isCollapsed) SetupTabs();
}

// Runs when the slide has finished and reads _isCollapsed at that moment. The collider is set from
// here because it is measured from the panel's final width.
void UIComponentNewQueueDisplay::ToggleCompleted() {
    // The arrow turns about the vertical axis; on a flat canvas that is a horizontal mirror.
    if (RectTransform* arrow = _toggleCollapseArrow.Get()) arrow->localScale.x = _isCollapsed ? 1.0f : -1.0f;
    if (CanvasGroup* content = _contentCanvasGroup.Get()) content->interactable = !_isCollapsed;
    if (Button* button = _toggleCollapseButton.Get()) {
        if (auto* rect = button->Object().GetComponent<RectTransform>()) {
            rect->anchoredPosition.x = _isCollapsed ? 130.0f : 119.0f;
        }
    }
    if (Image* glow = _toggleGlow.Get()) Fade(*glow, _isCollapsed ? 0.5f : 0.0f, 0.1f);
    SetColliderSize();
}

void UIComponentNewQueueDisplay::SetColliderSize() {
    auto* collider = Object().GetComponent<BoxCollider>();
    const auto* rect = Object().GetComponent<RectTransform>();
    if (collider == nullptr || rect == nullptr) return;
    // The touch area reaches past the panel's width, over the collapse button beside it.
    const Rect area = rect->rect();
    // The extra 150 is shared by both sides, as the box stays centred on the panel: a width of 300
    // gives 450, or 75 more on each side. At width 0 a strip 150 wide can still be touched.
    collider->size = {area.width + 150, area.height, 1};
    const Vector2 centre = area.center();
    collider->center = {centre.x, centre.y, 0};
}

// ---- tabs

void UIComponentNewQueueDisplay::SetupTabs() {
    Toggle* map = _mapTab ? _mapTab.Get()->Toggle() : nullptr;
    Toggle* city = _cityTab ? _cityTab.Get()->Toggle() : nullptr;
    // Only here may both tabs go off (the group keeps one on against taps), so that the tab of the
    // view shown is selected afresh and rebuilt on every expansion.
    ToggleGroup* group = _toggleGroup.Get();
    if (group != nullptr) group->allowSwitchOff = true;
    for (Toggle* toggle : {map, city}) {
        if (toggle != nullptr) toggle->SetIsOn(false);
    }
    if (group != nullptr) group->allowSwitchOff = false;
    QueueDisplaySources& sources = Sources();
    // With neither view active no tab is selected here, so this expansion starts no rebuild.
    if (map != nullptr && sources.IsMapViewActive()) map->SetIsOn(true);
    if (city != nullptr && sources.IsCityViewActive()) city->SetIsOn(true);
}

void UIComponentNewQueueDisplay::OnTabChanged(bool isOn) {
    ToggleGroup* group = _toggleGroup.Get();
    // Switching tabs reports twice, once for the toggle going off and once for the one going on;
    // the first report is dropped here. The AnyTogglesOn test also guards the use of the active
    // toggle below.
    if (!isOn || group == nullptr || !group->AnyTogglesOn()) return;
    for (const auto& tab : {_mapTab, _cityTab}) {
        if (UIComponentNewQueueDisplayTab* component = tab.Get()) component->SetAsActive(false);
    }
    Toggle* active = group->ActiveToggle();
    _activeTab = Weak<Toggle>(active);
    for (const auto& tab : {_mapTab, _cityTab}) {
        UIComponentNewQueueDisplayTab* component = tab.Get();
        if (component != nullptr && component->Toggle() == active) component->SetAsActive(true);
    }
    // The highlight above is refreshed even for the same tab, but the punch, the metric and the
    // rebuild need a real change. hasPrevTab_ tells "no tab chosen yet" apart from a weak
    // reference that has become null.
    if (hasPrevTab_ && _prevTab.Get() == active) return;
    _prevTab = Weak<Toggle>(active);
    hasPrevTab_ = true;
    if (auto* rect = active->Object().GetComponent<RectTransform>())
        PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 0.2f);
    QueueDisplaySources& sources = Sources();
    sources.LogMetric("tapQueueDisplayTabChanged",
                      JsonObject{{"tab", IsMapTabActive() ? "map" : "city"},
                                 {"location", sources.IsCityViewActive() ? "city" : "map"}});
    InitTimers();
}

// False when the map tab or its toggle is missing, so the panel then behaves as if the city tab
// were shown.
bool UIComponentNewQueueDisplay::IsMapTabActive() const {
    const UIComponentNewQueueDisplayTab* map = _mapTab.Get();
    const Toggle* toggle = map != nullptr ? map->Toggle() : nullptr;
    return toggle != nullptr && toggle->isOn();
}

// ---- rebuild

void UIComponentNewQueueDisplay::InitTimers() {
    // A rebuild still waiting is dropped and started afresh. Since IInitTimers waits at least one
    // frame before it adds rows, a burst of events within a frame ends in a single set of rows.
    _initRoutine.Stop();
    _initRoutine = Engine::Current().StartRoutine(IInitTimers(), {.owner = &Object()});
}

Routine UIComponentNewQueueDisplay::IInitTimers() {
    ++counters_.rebuilds;
    // Cleared before the wait as well, so rows of the previous tab do not stay visible while the
    // player data is not ready.
    _queueDisplayItems.clear();
    if (pool_) pool_->DespawnAll();
    auto ready = [this] { return Sources().IsPlayerReady(); };
    co_await WaitUntil(ready);
    co_await NextFrame{};
    // Rows a timer event added while this waited are rebuilt below with all the others.
    _queueDisplayItems.clear();
    if (pool_) pool_->DespawnAll();
    if (IsMapTabActive()) {
        InitMapTimers();
    } else {
        InitCityTimers();
    }
    // AddDummyTimer does not sort, so this call is what orders a tab that has dummy rows but no
    // running timers.
    SortQueueDisplay();
}

void UIComponentNewQueueDisplay::InitCityTimers() {
    QueueDisplaySources& sources = Sources();
    // A copy: a row creation may remove a donations timer from the collection.
    const std::vector<std::shared_ptr<QueueTimer>> timers = _queueTimers;
    auto cityTimers = [&] {
        for (const auto& timer : timers) {
            if (!IsMapKind(KindOf(timer.get()))) OnTimerAdded(timer);
        }
    };
    // Before the tutorial is completed the city tab shows running timers alone, without dummy rows
    // for idle queues.
    if (!sources.IsGameTutorialCompleted()) {
        cityTimers();
        return;
    }
    if (!sources.BuildingsMaxLevelReached()) {
        AddDummyTimer(std::make_shared<UpgradeBuildingTimer>(std::uint8_t{1}));
        if (sources.NrOfBuilders() > 1)
            AddDummyTimer(std::make_shared<UpgradeBuildingTimer>(std::uint8_t{2}));
    }
    if (!sources.ResearchesMaxLevelReached()) {
        // Dummies come first and the final loop replaces them. With two research queues and a
        // running ResearchTimer of Index 1, dummies 1 and 2 are made, then the timer removes dummy
        // 1, leaving one running row and one idle row.
        for (std::int32_t queue = 1; queue <= (sources.AvailableResearchesQueues() > 1 ? 2 : 1); ++queue) {
            auto research = std::make_shared<ResearchTimer>();
            research->Index = queue;
            AddDummyTimer(research);
        }
    }
    AddDummyTimer(std::make_shared<TrainTroopsTimer>(JsonNode(JsonObject{})));
    if (sources.GetBuildingTileId(12).has_value() && sources.HasInjuredTroops()) {
        AddDummyTimer(std::make_shared<HealTroopsTimer>(JsonNode(JsonObject{})));
    }
    if (sources.HasImprisonedTroops())
        AddDummyTimer(std::make_shared<LiberateTroopsTimer>(JsonNode(JsonObject{})));
    if (sources.HasTavernChests()) {
        for (auto kind : {TavernState::ChestKind::Secret, TavernState::ChestKind::Mystery}) {
            if (sources.IsTavernChestAvailableFree(kind))
                AddDummyTimer(std::make_shared<TavernChestTimer>(kind));
        }
    }
    if (sources.HasAllianceDonations()) {
        // With chances left, the waiting timer is cancelled and a dummy row shown; with none left,
        // a timer is started unless one exists. If starting it already adds a row, the final loop
        // adds the timer again and the donations case in RemoveReplacedDummyRows drops the older
        // row.
        if (sources.AllianceDonationChances().Current > 0) {
            sources.CancelDonationsTimer();
            AddDummyTimer(std::make_shared<AllianceResearchDonationsTimer>());
        } else if (!sources.HasDonationsTimer()) {
            sources.StartDonationsTimer();
        }
    } else {
        sources.CancelDonationsTimer();
        const auto found = std::find_if(_queueTimers.begin(), _queueTimers.end(), [](const auto& timer) {
            return Is<AllianceResearchDonationsTimer>(timer);
        });
        if (found != _queueTimers.end()) {
            // Holds its own reference because EraseTimer takes the timer by reference: passing
            // *found would refer into the vector, and the erase would change that element before
            // OnTimerRemoved reads it.
            const std::shared_ptr<QueueTimer> timer = *found;
            EraseTimer(timer);
        }
    }
    // The timers as they stand after the donations step (it may have dropped or started one).
    const std::vector<std::shared_ptr<QueueTimer>> now = _queueTimers;
    for (const auto& timer : now) {
        if (!IsMapKind(KindOf(timer.get()))) OnTimerAdded(timer);
    }
    SetRedDotCount();
}

void UIComponentNewQueueDisplay::InitMapTimers() {
    QueueDisplaySources& sources = Sources();
    const std::vector<QueueReinforcement> sent = sources.ReinforcementsSent();
    for (const QueueReinforcement& reinforcement : sent) AddDummyTimer(reinforcement);
    std::int32_t mapTimers = 0;
    const std::vector<std::shared_ptr<QueueTimer>> timers = _queueTimers;
    for (const auto& timer : timers) {
        if (!IsMapKind(KindOf(timer.get()))) continue;
        ++mapTimers;
        OnTimerAdded(timer);
    }
    // Idle slots are what the sent reinforcements and running map timers leave over: capacity 5
    // with 2 timers and 1 reinforcement gives 2 dummy rows. A result of zero or less adds none.
    const std::int32_t free =
        sources.ActiveMarchesCapacity() - mapTimers - static_cast<std::int32_t>(sent.size());
    for (std::int32_t slot = 0; slot < free; ++slot) {
        AddDummyTimer(std::make_shared<MarchTimer>(0, GridVector{}, 0, 0, 0));
    }
}

Row* UIComponentNewQueueDisplay::SpawnRow() {
    RectTransform* content = _scrollContent.Get();
    // Null before Awake or without a scroll content; callers have to check the result before using
    // the row.
    if (!pool_ || content == nullptr) return nullptr;
    Row* row = pool_->Spawn(content->Object());
    row->panel = Weak<UIComponentNewQueueDisplay>(this);
    return row;
}

Row* UIComponentNewQueueDisplay::AddDummyTimer(std::shared_ptr<QueueTimer> timer) {
    Row* row = SpawnRow();
    if (row == nullptr) return nullptr;
    // Dummy rows are recorded here because RemoveReplacedDummyRows searches this list; an
    // unrecorded dummy would stay beside the running timer that should replace it. Rows of running
    // timers are not recorded.
    _queueDisplayItems.push_back(row);
    row->SetupDummyTimer(std::move(timer), std::nullopt);
    return row;
}

Row* UIComponentNewQueueDisplay::AddDummyTimer(const QueueReinforcement& reinforcement) {
    Row* row = SpawnRow();
    if (row == nullptr) return nullptr;
    _queueDisplayItems.push_back(row);
    row->SetupDummyTimer(nullptr, reinforcement);
    return row;
}

// ---- showing and removing timers

void UIComponentNewQueueDisplay::DisplayTimer(const std::shared_ptr<QueueTimer>& timer) {
    if (!timer) return;
    // A timer with no time left is taken off the list; if it was not listed, nothing happens.
    // Unlike RemoveTimer, this path does not schedule a rebuild.
    if (timer->TimeLeft() > 0) {
        InsertTimer(timer);
    } else {
        EraseTimer(timer);
    }
}

void UIComponentNewQueueDisplay::InsertTimer(const std::shared_ptr<QueueTimer>& timer) {
    // Listed before OnTimerAdded, so the new timer already takes part when the video-ad marker is
    // assigned.
    _queueTimers.push_back(timer);
    OnTimerAdded(timer);
}

// Returns false, with no follow-up work, for a timer that is not listed. The argument must not
// refer to an element of _queueTimers itself.
bool UIComponentNewQueueDisplay::EraseTimer(const std::shared_ptr<QueueTimer>& timer) {
    const auto found = std::find(_queueTimers.begin(), _queueTimers.end(), timer);
    if (found == _queueTimers.end()) return false;
    _queueTimers.erase(found);
    OnTimerRemoved(timer);
    return true;
}

// Needs a non-null timer. A rebuild calls this for timers already in _queueTimers, so it must not
// add to that list; InsertTimer does that. The static_casts here and in RemoveReplacedDummyRows
// depend on KindOf matching the timer's real class.
void UIComponentNewQueueDisplay::OnTimerAdded(const std::shared_ptr<QueueTimer>& timer) {
    QueueDisplaySources& sources = Sources();
    const QueueTimerKind kind = KindOf(timer.get());
    if (kind == QueueTimerKind::TavernChest && sources.IsGameTutorialActive()) return;
    if (kind == QueueTimerKind::StartRally)
        _activeRally = static_cast<const StartRallyTimer&>(*timer).ActiveRally;
    // Done before SpawnRow so that the row just released can be reused for this timer, as the pool
    // hands out its last freed row first.
    RemoveReplacedDummyRows(timer, kind);
    Row* row = SpawnRow();
    if (row == nullptr) return;
    CheckVideoAdsIndicator();
    row->SetupTimer(timer);
    RefreshTileAnimationsBasedOnTimer(kind);
    SortQueueDisplay();
    SetRedDotCount();
}

void UIComponentNewQueueDisplay::RemoveReplacedDummyRows(const std::shared_ptr<QueueTimer>& timer,
                                                         QueueTimerKind kind) {
    auto despawnIf = [this](auto&& matches, bool firstOnly) {
        for (Row* row : _queueDisplayItems) {
            // Despawning does not trim _queueDisplayItems, and the pool reuses rows, so an entry
            // may meanwhile show a running timer. The IsDummyTimer test keeps such a row in place.
            if (!row->IsDummyTimer() || !matches(*row)) continue;
            OnDespawn(*row);
            if (firstOnly) return;
        }
    };
    auto ofKind = [](QueueTimerKind k) {
        return [k](const Row& row) { return KindOf(row.QueueTimer().get()) == k; };
    };
    // Kinds with several queues are matched by index or chest kind, so an idle second queue keeps
    // its dummy; kinds without an index give up the first dummy found.
    switch (kind) {
        case QueueTimerKind::UpgradeBuilding: {
            const auto index = static_cast<const UpgradeBuildingTimer&>(*timer).m_Index;
            despawnIf(
                [index](const Row& row) {
                    const auto* dummy = dynamic_cast<const UpgradeBuildingTimer*>(row.QueueTimer().get());
                    return dummy != nullptr && dummy->m_Index == index;
                },
                false);
            break;
        }
        case QueueTimerKind::Research: {
            const auto index = static_cast<const ResearchTimer&>(*timer).Index;
            despawnIf(
                [index](const Row& row) {
                    const auto* dummy = dynamic_cast<const ResearchTimer*>(row.QueueTimer().get());
                    return dummy != nullptr && dummy->Index == index;
                },
                false);
            break;
        }
        case QueueTimerKind::TrainTroops:
        case QueueTimerKind::HealTroops:
        case QueueTimerKind::LiberateTroops:
            despawnIf(ofKind(kind), true);
            break;
        case QueueTimerKind::TavernChest: {
            const auto chestKind = static_cast<const TavernChestTimer&>(*timer).Kind;
            despawnIf(
                [chestKind](const Row& row) {
                    const auto* dummy = dynamic_cast<const TavernChestTimer*>(row.QueueTimer().get());
                    return dummy != nullptr && dummy->Kind == chestKind;
                },
                false);
            break;
        }
        case QueueTimerKind::AllianceResearchDonations: {
            despawnIf(ofKind(kind), true);
            // At most one donations row: the older one goes, dummy or not.
            for (Row* row : SpawnedRows()) {
                // SpawnedRows returns a copy, so despawning inside the loop is fine. The new
                // timer's own row is not spawned until afterwards and cannot be hit.
                if (KindOf(row->QueueTimer().get()) == QueueTimerKind::AllianceResearchDonations)
                    OnDespawn(*row);
            }
            break;
        }
        case QueueTimerKind::March:
        case QueueTimerKind::Gathering:
        case QueueTimerKind::StartRally:
            // Marches, gathering and rallies share the same slots, so each takes the place of one
            // idle March row and the number of rows stays level.
            despawnIf(ofKind(QueueTimerKind::March), true);
            break;
        default:
            break;
    }
}

void UIComponentNewQueueDisplay::RemoveTimer(const std::shared_ptr<QueueTimer>& timer) {
    // This takes the timer off the list but leaves its row standing; the rebuild scheduled below
    // is what clears the row.
    EraseTimer(timer);
    if (const auto* rally = dynamic_cast<const StartRallyTimer*>(timer.get());
        rally != nullptr && rally->ActiveRally) {
        Sources().RefreshStartRallyTimer(rally->ActiveRally);
    }
    // Every expiry rebuilds the tab, so a queue that became idle gets its dummy row back.
    Weak<UIComponentNewQueueDisplay> self(this);
    expiryRebuild_ = After(
        0,
        [self] {
            if (UIComponentNewQueueDisplay* panel = self.Get()) panel->InitTimers();
        },
        TimerOptions{.time = TimeMode::Unscaled, .owner = &Object()});
}

void UIComponentNewQueueDisplay::OnTimerRemoved(const std::shared_ptr<QueueTimer>& timer) {
    CheckVideoAdsIndicator();
    RefreshTileAnimationsBasedOnTimer(KindOf(timer.get()));
}

void UIComponentNewQueueDisplay::OnDespawn(Row& row) {
    if (pool_ && pool_->IsSpawned(&row)) pool_->Despawn(&row);
}

void UIComponentNewQueueDisplay::RefreshTileAnimationsBasedOnTimer(QueueTimerKind kind) {
    QueueDisplaySources& sources = Sources();
    if (!sources.IsDsk()) return;
    // Called when a timer is added and when it is removed, so the city tiles are refreshed at both
    // ends of training, healing and research.
    if (kind == QueueTimerKind::TrainTroops || kind == QueueTimerKind::HealTroops ||
        kind == QueueTimerKind::Research) {
        sources.RefreshCityTileAnimations();
    }
}

void UIComponentNewQueueDisplay::CheckVideoAdsIndicator() {
    // The whole list is passed, so a timer whose row belongs to the other tab competes for the
    // marker too.
    MarkVideoAdCandidate(_queueTimers, Sources().VideoAdsMinTimer());
}

// ---- order, titles, numbering

std::vector<Row*> UIComponentNewQueueDisplay::SpawnedRows() const {
    return pool_ ? pool_->Spawned() : std::vector<Row*>{};
}

bool UIComponentNewQueueDisplay::IsSpawned(const Row* row) const {
    return pool_ && pool_->IsSpawned(row);
}

// Follows the sibling order in the scene, which is the order on screen after SortQueueDisplay;
// SpawnedRows gives spawn order instead. Inactive children are skipped.
std::vector<Row*> UIComponentNewQueueDisplay::RowsInOrder() const {
    std::vector<Row*> rows;
    RectTransform* content = _scrollContent.Get();
    if (content == nullptr) return rows;
    for (SceneObject* child : content->Object().Children()) {
        if (!child->ActiveSelf()) continue;
        if (Row* row = child->GetComponent<Row>()) rows.push_back(row);
    }
    return rows;
}

void UIComponentNewQueueDisplay::SortQueueDisplay() {
    if (!pool_ || pool_->SpawnedCount() == 0) return;
    ++counters_.sorts;
    struct SortInfo {
        Row* Component;
        QueueCategory DisplayCategory;
        std::int32_t QueueIndex;
        std::int32_t QueueIndex2;
    };
    std::vector<SortInfo> infos;
    for (Row* row : pool_->Spawned())
        infos.push_back({row, row->DisplayCategory(), row->QueueIndex(), row->QueueIndex2()});
    // Sorted back to front, because each row is then moved to the first place and the last one
    // moved ends on top. Categories 1, 2 and 7 sort as 7, 2, 1 and show as 1, 2, 7. Within a
    // category the higher QueueIndex shows first, then the lower QueueIndex2; on a full tie the
    // row spawned later is on top.
    std::stable_sort(infos.begin(), infos.end(), [](const SortInfo& a, const SortInfo& b) {
        if (a.DisplayCategory != b.DisplayCategory) return a.DisplayCategory > b.DisplayCategory;
        if (a.QueueIndex != b.QueueIndex) return a.QueueIndex < b.QueueIndex;
        return a.QueueIndex2 > b.QueueIndex2;
    });
    for (const SortInfo& info : infos) info.Component->Object().SetAsFirstSibling();
    // Restarting the routine merges the title work: three timers added in one rebuild sort four
    // times, counting the final sort, yet give one title pass.
    titleRoutine_.Stop();
    titleRoutine_ = Engine::Current().StartRoutine(SetCategoryTitle(), {.owner = &Object()});
    SetMarchDummyTimerTitle();
}

Routine UIComponentNewQueueDisplay::SetCategoryTitle() {
    co_await NextFrame{};
    ++counters_.titlePasses;
    _categoryTitles.clear();
    for (Row* row : RowsInOrder()) {
        row->HideCategoryTitle();
        // Rows come from top to bottom and emplace keeps the first entry for a category, so the
        // title goes to its topmost row. Titles are hidden first because a row may carry one from
        // an earlier order.
        _categoryTitles.emplace(row->DisplayCategory(), row);
    }
    for (const auto& [category, row] : _categoryTitles) row->SetCategoryTitle();
    // A layout still pending from an earlier pass is dropped, so positions are set once, 0.1
    // seconds after the latest title pass.
    _timer.Dispose();
    Weak<UIComponentNewQueueDisplay> self(this);
    _timer = After(
        0.1,
        [self] {
            if (UIComponentNewQueueDisplay* panel = self.Get()) panel->RebuildLayout();
        },
        TimerOptions{.time = TimeMode::Unscaled, .owner = &Object()});
}

void UIComponentNewQueueDisplay::RebuildLayout() {
    ++counters_.layouts;
    // Rows stack from the top of the content; a row that carries a title is that much taller.
    float y = 0;
    for (Row* row : RowsInOrder()) {
        const SceneObject* title = row->_title.Get();
        if (title != nullptr && title->ActiveSelf()) y += titleHeight;
        // Offsets are negative because y grows upwards. If rowHeight were 100, rowSpacing 10 and
        // titleHeight 40, a titled row would sit at -40, an untitled one below it at -150, and the
        // content would be 260 high.
        if (auto* rect = row->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -y};
        y += rowHeight + rowSpacing;
    }
    if (RectTransform* content = _scrollContent.Get()) content->sizeDelta.y = y;
}

void UIComponentNewQueueDisplay::SetMarchDummyTimerTitle() {
    if (!IsMapTabActive()) return;
    const std::vector<Row*> rows = RowsInOrder();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index]->IsDummyTimer() && rows[index]->IsMapTimer()) {
            // The number is the place among the rows shown, not among the dummies: with two
            // running marches above it, the first idle slot gets 3. The siblings must therefore be
            // sorted before this runs.
            rows[index]->SetCustomDescription(static_cast<int>(index) + 1);
        }
    }
}

// ---- red dots

int UIComponentNewQueueDisplay::CityTabRedDotCount() const {
    if (!pool_) return 0;
    int count = 0;
    // Counts the idle city rows spawned at this moment, so an idle research queue and an idle
    // training queue beside a running upgrade give 2. The result reflects the city only while its
    // rows are built.
    for (const Row* row : pool_->Spawned()) {
        if (row->IsDummyTimer() && !row->IsMapTimer()) ++count;
    }
    return count;
}

void UIComponentNewQueueDisplay::SetRedDotCount() {
    // On the map tab the city rows are in the pool and would count as 0, so the dots keep their
    // last city count.
    if (IsMapTabActive()) return;
    const int count = CityTabRedDotCount();
    if (UIComponentRedDot* dot = _cityTabRedDot.Get()) {
        if (count < 1) {
            dot->Hide();
        } else {
            dot->Show(std::to_string(count), true, true);
        }
        dot->Object().SetActive(count > 0);
    }
    ApplyToggleCounter(ToggleCounter());
}

void UIComponentNewQueueDisplay::ApplyToggleCounter(bool isOn) {
    UIComponentRedDot* dot = _toggleRedDot.Get();
    if (dot == nullptr) return;
    // The setting hides this dot whatever the count is; the dot on the city tab does not depend on
    // it.
    if (!isOn) {
        dot->Object().SetActive(false);
        return;
    }
    const int count = CityTabRedDotCount();
    if (count > 0) dot->Show(std::to_string(count), true, true);
    dot->Object().SetActive(count > 0);
}

}  // namespace bluegray
