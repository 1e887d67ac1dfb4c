/*
 * Shows running queue timers as a sorted list of pooled rows, with placeholder rows for idle
 * queues. DisplayTimer takes a running timer, drops the matching placeholder and spawns a row; the
 * row then ticks itself, picks a state from the time left, restyles its button and bar, and has
 * the list sort again. When its time is up the row hands itself back through Despawn, and a frame
 * later Refill may add placeholders again. A row reaches the list through its list field, which
 * has to be set before the row is set up. Awake must have created the pool before Init can add
 * rows.
 */
#include "hud/queues/ui_component_queue_display.hpp"

#include <algorithm>

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "hud/queues/queue_row_helpers.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

using LegacyRow = UIComponentQueueDisplayItem;
using LegacyState = LegacyRow::State;
using queue_rows::FractionDone;
using queue_rows::Term;

constexpr std::int32_t kBuildKey = 31557600;
constexpr std::int32_t kResearchKey = 31557601;
constexpr std::int32_t kTrainKey = 31557602;
// The right offsets of a row's countdown label and description, and those in the video-ad states.
constexpr float kLegacyTimerLabelRight = 5;
// Measured inwards from the row's right edge. In a row 560 wide the description ends at 560 - 150
// = 410, and in the video-ad states at 560 - 215 = 345. Both labels give up the same 65 units
// there.
constexpr float kLegacyDescriptionRight = 150;
constexpr float kLegacyVideoTimerLabelRight = 70;
constexpr float kLegacyVideoDescriptionRight = 215;

// Changes the ASCII letters A to Z only. Bytes outside that range pass through as they are, so
// multi-byte UTF-8 characters in a translated text stay intact.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Rows are pooled, so a held weak pointer can still be valid after the same object has been set up
// for a running timer. The flag, which SetupTimer clears, tells the two cases apart.
bool StillDummy(const Weak<LegacyRow>& row) {
    return row && row.Get()->IsDummyTimer();
}

}  // namespace

// ---- the row

Button* LegacyRow::ActionButton() const {
    return _actionButton.Get();
}

// Turns a pooled row into a running timer row. Everything an earlier use may have left behind
// (tween, bar, subscriptions, button listeners) is reset first, then the parts that depend on the
// kind are set, and the countdown starts last because its first tick already needs all of them.
void LegacyRow::SetupTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer) {
    isDummyTimer_ = false;
    KillProgressTween();
    EmptyBar();
    _queueTimer = std::move(queueTimer);
    // The static casts below and in OnUpdateTimer rely on this kind, so kind_ and _queueTimer must
    // change together.
    kind_ = KindOf(_queueTimer.get());
    // Both the previous and the current state are ViewDetails before the subscription is made, so
    // a notification on subscribing finds no change and OnChangeState returns at once. Restyling
    // waits for a tick that picks another state.
    _previousState = LegacyState::ViewDetails;
    stateSubscription_.Dispose();
    _displayState.SetValue(LegacyState::ViewDetails);
    stateSubscription_ = _displayState.Subscribe([this](const LegacyState& state) { OnChangeState(state); });
    // A pooled row may last have shown a kind that disabled its button, so the button is enabled
    // again here and the switch below disables it where needed. OnChangeState does not touch this
    // flag, so the choice lasts for the whole use of the row.
    if (Button* button = _actionButton.Get()) button->interactable = true;
    if (Text* description = _description.Get())
        description->text = _queueTimer ? _queueTimer->Description() : "";
    // Has to come before the switch: the rally and prison cases attach their own actions there,
    // and clearing later would remove them.
    if (Button* button = _actionButton.Get()) button->onClick.RemoveAllListeners();
    actionMetric_.clear();

    switch (kind_) {
        case QueueTimerKind::TrainTroops:
            SetIcon(static_cast<const TrainTroopsTimer&>(*_queueTimer).IsUpgrade ? "upgrade_troops_icon"
                                                                                 : "train_icon");
            break;
        case QueueTimerKind::HealTroops:
            SetIcon("heal_icon");
            break;
        case QueueTimerKind::AllianceQuest:
        case QueueTimerKind::VipQuest:
        case QueueTimerKind::DailyQuest:
            SetIcon("quest_icon");
            break;
        case QueueTimerKind::UpgradeBuilding:
            SetIcon(static_cast<const UpgradeBuildingTimer&>(*_queueTimer).IconName());
            break;
        case QueueTimerKind::March: {
            const std::int32_t type = static_cast<const MarchTimer&>(*_queueTimer).m_MarchType;
            SetIcon(MarchIcon(type));
            if (type == 14) {
                if (Button* button = _actionButton.Get()) button->interactable = false;
            }
            break;
        }
        case QueueTimerKind::Research:
            SetIcon("research_icon");
            break;
        case QueueTimerKind::Gathering:
            SetIcon("gather_icon");
            if (Button* button = _actionButton.Get()) button->interactable = false;
            break;
        case QueueTimerKind::StartRally: {
            SetIcon("queue_rally_icon");
            // The rally is copied now, so the button opens the one known at set-up. The speed-up
            // and help actions read _queueTimer at the click instead.
            auto rally = static_cast<const StartRallyTimer&>(*_queueTimer).ActiveRally;
            SetButtonAction([this, rally] { Sources().OpenRallyDetails(rally); }, "rallyDetails");
            break;
        }
        case QueueTimerKind::UpgradeHeroEquipment:
            SetIcon("construction_icon");
            break;
        case QueueTimerKind::LiberateTroops:
            SetIcon("prison_icon");
            SetButtonAction([this] { OpenBuildingWindow(3, "", ""); }, "openPrisonCamp");
            break;
        default:
            break;
    }

    _timerSubscription.Dispose();
    // Runs on unscaled time, so a changed game speed does not alter the countdown. While the game
    // is not loaded the interval keeps running, but its ticks do nothing.
    _timerSubscription = Interval(
        1.0,
        [this](std::int64_t) {
            if (Sources().GameLoaded()) OnUpdateTimer();
        },
        TimerOptions{.time = TimeMode::Unscaled, .tickAtStart = true, .owner = &Object()});
}

// One tick: moves the bar and the label, picks the state by priority, then gives the row back if
// no time is left. Time left is read from the timer each time and not counted down here, so a
// skipped tick causes no drift.
void LegacyRow::OnUpdateTimer() {
    if (!_queueTimer || !Sources().HasPlayer()) return;
    const std::int32_t left = _queueTimer->TimeLeft();
    // The previous tween lasts longer than the gap between ticks, so it is usually still running
    // and would write to the same anchor as the new one.
    KillProgressTween();
    if (Image* bar = _progressBar.Get()) {
        if (RectTransform* rect = bar->rectTransform()) {
            Weak<RectTransform> weak(rect);
            EnsureTweenDriver();
            // The bar's width is its right anchor: a quarter done means anchorMax.x = 0.25. The
            // tween starts from the present anchor and takes 1.1 s against a tick of 1 s, so the
            // bar keeps gliding until the next tick replaces it. The weak pointer lets it end
            // quietly if the bar is destroyed.
            _progressBarTween = TweenTo(
                [weak] {
                    return weak ? weak.Get()->anchorMax : Vector2{0, 1};
                },
                [weak](Vector2 v) {
                    if (weak) weak.Get()->anchorMax = v;
                },
                Vector2{FractionDone(*_queueTimer), 1}, 1.1f);
            _progressBarTween->SetEase(Ease::Linear).SetUpdate(true).SetTarget(rect).SetLink([weak] {
                return static_cast<bool>(weak);
            });
        }
    }
    if (Text* label = _timerLabel.Get()) label->text = Utils::FormatTime(static_cast<double>(left));

    QueueDisplaySources& sources = Sources();
    const bool freeSpeedUp = kind_ == QueueTimerKind::UpgradeBuilding;
    const bool helpRequest = (kind_ == QueueTimerKind::HealTroops &&
                              !static_cast<const HealTroopsTimer&>(*_queueTimer).IsAvAHeal) ||
                             kind_ == QueueTimerKind::UpgradeBuilding || kind_ == QueueTimerKind::Research ||
                             kind_ == QueueTimerKind::UpgradeHeroEquipment;
    const bool details = kind_ == QueueTimerKind::StartRally || kind_ == QueueTimerKind::LiberateTroops;
    LegacyState state = LegacyState::SpeedUpAvailable;
    // The first match wins: free speed-up, help, video ad, details, and plain speed-up as the
    // fallback. The limit is in minutes and the time left in seconds, both ends included: with 5
    // free minutes, 300 s left qualifies and 301 s does not.
    if (left <= sources.FreeSpeedUpMinutes() * 60 && freeSpeedUp) {
        state = LegacyState::FreeSpeedUpAvailable;
    } else if (!_queueTimer->isHelpRequested() && sources.IsInAlliance() && helpRequest) {
        state = LegacyState::HelpAvailable;
    } else if (sources.CanShowVideoAd() && IsVideoAdKind(kind_) && _queueTimer->HasVideoAdIndicator()) {
        // With a minimum of 600 s, a timer with 601 s left gets VideoAdAvailable and one with 600
        // s gets FreeVideoAdAvailable.
        state = left > sources.VideoAdsMinTimer() ? LegacyState::VideoAdAvailable
                                                  : LegacyState::FreeVideoAdAvailable;
    } else if (details) {
        state = LegacyState::ViewDetails;
    }
    // A changed state reaches OnChangeState from here, which sets the sort key and sorts the list.
    _displayState.SetValue(state);

    // The interval is stopped even when the list is gone or no longer holds this row, so an
    // expired row does not go on ticking.
    if (left < 1) {
        _timerSubscription.Dispose();
        if (UIComponentQueueDisplay* display = list.Get(); display != nullptr && display->IsSpawned(this)) {
            display->Despawn(*this);
        }
    }
}

// An offset is an inset: 150 is stored as offsetMax.x = -150. The vertical offset is kept, and a
// label that is missing is skipped without affecting the other.
void LegacyRow::SetLabelRightOffsets(float timerLabel, float description) {
    for (const auto& [label, offset] :
         {std::pair{&_timerLabel, timerLabel}, std::pair{&_description, description}}) {
        Text* text = label->Get();
        RectTransform* rect = text != nullptr ? text->Object().GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        rect->SetOffsetMax({-offset, rect->offsetMax().y});
    }
}

// Restyles the row for a new state and gives it the key the list sorts by, where a smaller key
// stands higher. The fixed keys 1, 2 and 3 put free speed-up, help and free video ad in that
// order; the other states use the seconds left.
void LegacyRow::OnChangeState(LegacyState state) {
    // The tick sets a state every second. Without this check a repeated notification would rebuild
    // the button listeners and sort the list again each time.
    if (state == _previousState) return;
    // Indicator and offsets go back to the plain look before the switch, so only the two video-ad
    // states have to change them.
    ShowVideoIndicator(false);
    SetLabelRightOffsets(kLegacyTimerLabelRight, kLegacyDescriptionRight);
    const std::int32_t left = _queueTimer ? _queueTimer->TimeLeft() : 0;
    Color bar = _progressBarDefaultColor;
    Color button = _buttonDefaultColor;
    switch (state) {
        case LegacyState::SpeedUpAvailable:
            // The key is taken once, on entering the state. A row that enters with 900 s left
            // keeps the key 900 while its label counts on.
            _queueIndex = left;
            SetLabel("SpeedUp");
            SetButtonAction([this] { Sources().OpenSpeedUpWindow(_queueTimer); }, "speedUp");
            break;
        case LegacyState::FreeSpeedUpAvailable:
            _queueIndex = 1;
            bar = _progressBarFreeSpeedUpColor;
            button = _buttonFreeSpeedUpColor;
            SetLabel("Free");
            SetButtonAction([this] { Sources().UseFreeSpeedUp(_queueTimer); }, "free");
            break;
        case LegacyState::HelpAvailable:
            _queueIndex = 2;
            bar = _progressBarHelpAvailableColor;
            button = _buttonHelpAvailableColor;
            SetLabel("Help");
            SetButtonAction([this] { Sources().RequestHelp(_queueTimer); }, "help");
            break;
        case LegacyState::VideoAdAvailable:
            _queueIndex = left;
            SetLabel("SpeedUp");
            ShowVideoIndicator(true);
            SetLabelRightOffsets(kLegacyVideoTimerLabelRight, kLegacyVideoDescriptionRight);
            SetButtonAction([this] { Sources().OpenSpeedUpWindow(_queueTimer); }, "videoAd");
            break;
        case LegacyState::FreeVideoAdAvailable:
            _queueIndex = 3;
            bar = _progressBarVideoAdsAvailableColor;
            button = _buttonVideoAdsAvailableColor;
            SetLabel("Free");
            ShowVideoIndicator(true);
            SetLabelRightOffsets(kLegacyVideoTimerLabelRight, kLegacyVideoDescriptionRight);
            SetButtonAction([this] { Sources().OpenSpeedUpWindow(_queueTimer); }, "freeVideoAd");
            break;
        case LegacyState::ViewDetails:
        case LegacyState::None:
            // No action is attached here, so one that SetupTimer gave a rally or prison row stays
            // on the button.
            _queueIndex = left;
            SetLabel("View");
            break;
    }
    if (Image* image = _progressBar.Get()) image->color = bar;
    SetButtonColor(button);
    _previousState = state;
    // Needs the new _queueIndex, so it follows the switch. The sort covers all spawned rows, not
    // just this one.
    if (UIComponentQueueDisplay* display = list.Get()) display->SortQueueDisplay();
    Object().SetName(std::to_string(_queueIndex));
}

// Makes the row a placeholder for an idle queue. It starts no interval, so its state, texts and
// key stay as set here until the row is set up again. The timer passed in only supplies the kind
// and, for a build, the icon.
void LegacyRow::SetupDummyTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer) {
    isDummyTimer_ = true;
    _timerSubscription.Dispose();
    // The subscription goes before the state is set to None; otherwise OnChangeState would run and
    // replace the look and the key of the placeholder.
    stateSubscription_.Dispose();
    _displayState.SetValue(LegacyState::None);
    _previousState = LegacyState::None;
    SetButtonColor(_buttonDummyColor);
    ShowVideoIndicator(false);
    SetLabelRightOffsets(kLegacyTimerLabelRight, kLegacyDescriptionRight);
    KillProgressTween();
    EmptyBar();
    _queueTimer = std::move(queueTimer);
    kind_ = KindOf(_queueTimer.get());
    if (Text* label = _timerLabel.Get()) label->text = "Zzz...";
    QueueDisplaySources& sources = Sources();
    auto describe = [this](const std::string& key) {
        if (Text* description = _description.Get()) description->text = Term(key);
    };
    switch (kind_) {
        case QueueTimerKind::TrainTroops:
            describe("TrainingQueueIdle");
            SetIcon("train_icon");
            SetLabel("Train");
            // The key is parsed from a text member, so that member must begin with a number:
            // std::stoi throws when it finds none.
            _queueIndex = std::stoi(TrainAvailableName);
            // Whether the building exists is looked up now and stored for the metric, while the
            // action looks the tile up again at the click. The two can differ if the building was
            // built in between.
            SetButtonAction([this] { OpenBuildingWindow(10, "NoBarracksTitle", "NoBarracksDescription"); },
                            "train", sources.GetBuildingTileId(10).has_value());
            break;
        case QueueTimerKind::Research:
            describe("ResearchQueueIdle");
            SetIcon("research_icon");
            SetLabel("Research");
            _queueIndex = std::stoi(ResearchAvailableName);
            SetButtonAction([this] { OpenBuildingWindow(11, "NoCollegeTitle", "NoCollegeDescription"); },
                            "research", sources.GetBuildingTileId(11).has_value());
            break;
        case QueueTimerKind::UpgradeBuilding:
            describe("BuildingQueueIdle");
            SetIcon(static_cast<const UpgradeBuildingTimer&>(*_queueTimer).IconName());
            SetLabel("Build");
            _queueIndex = std::stoi(BuildAvailableName);
            SetButtonAction([this] { Sources().ShowBuilding(); }, "build", false);
            break;
        default:
            break;
    }
}

// Replaces whatever the button did before with the action and a second listener that logs the tap.
// Without a button nothing changes, and actionMetric_ keeps its old value too.
void LegacyRow::SetButtonAction(std::function<void()> action, const std::string& metricAction,
                                std::optional<bool> hasBuilding) {
    Button* button = _actionButton.Get();
    if (button == nullptr) return;
    // States change and rows are reused, so without this one tap would also run the actions of
    // earlier states.
    button->onClick.RemoveAllListeners();
    actionMetric_ = metricAction;
    button->onClick.AddListener(std::move(action));
    button->onClick.AddListener([this, metricAction, hasBuilding] {
        QueueDisplaySources& sources = Sources();
        JsonObject parameters;
        parameters["location"] = sources.IsCityViewActive() ? "city" : "map";
        parameters["timerType"] = _queueTimer ? _queueTimer->GetStringType() : std::string();
        parameters["buttonType"] = metricAction;
        // The field is left out of the metric when no value was given, which keeps "not
        // applicable" apart from false.
        if (hasBuilding) parameters["hasBuilding"] = *hasBuilding;
        sources.LogMetric("tapProgressBarButton", parameters);
    });
}

// Opens the details screen of the building of this type if the city has one; otherwise shows a
// message built from the two terms.
void LegacyRow::OpenBuildingWindow(std::int32_t buildingType, const std::string& title,
                                   const std::string& text) {
    QueueDisplaySources& sources = Sources();
    if (const auto tile = sources.GetBuildingTileId(buildingType)) {
        GameManager::activeTileId = *tile;
        sources.ShowScreen(city_screens::BuildingDetails, buildingType != 3);
        return;
    }
    // An empty title means the caller wants no message, so a missing building then leaves the tap
    // without effect.
    if (!title.empty()) sources.Toast(Term(title), Term(text), "advisor_circle");
}

void LegacyRow::SetButtonColor(Color color) {
    if (Button* button = _actionButton.Get()) queue_rows::SetButtonColors(*button, color);
}
void LegacyRow::SetIcon(const std::string& sprite) {
    if (Image* icon = _icon.Get()) icon->spriteName = sprite;
}
void LegacyRow::SetLabel(const std::string& term) {
    if (Text* label = _actionButtonLabel.Get()) label->text = Term(term);
}
void LegacyRow::ShowVideoIndicator(bool shown) {
    if (SceneObject* indicator = _videoAdIndicator.Get()) indicator->SetActive(shown);
}
// Kill the progress tween before calling this, as both set-up methods do; a running tween would
// write its own anchor over the empty one.
void LegacyRow::EmptyBar() {
    if (Image* bar = _progressBar.Get()) {
        if (RectTransform* rect = bar->rectTransform()) rect->anchorMax = Vector2{0, 1};
    }
}
void LegacyRow::KillProgressTween() {
    if (_progressBarTween) {
        _progressBarTween->Kill();
        _progressBarTween.reset();
    }
}
// The pool calls this through the onDespawn hook set in Awake. The state subscription stays, but
// with the tick stopped the row sets no new state; the next set-up or OnDestroy disposes it.
void LegacyRow::OnDespawned() {
    _timerSubscription.Dispose();
    KillProgressTween();
}
void LegacyRow::OnDestroy() {
    OnDespawned();
    stateSubscription_.Dispose();
}

// ---- the list

UIComponentQueueDisplay* UIComponentQueueDisplay::Find() {
    return ServiceLocator::Has<UIComponentQueueDisplay>() ? ServiceLocator::Get<UIComponentQueueDisplay>()
                                                          : nullptr;
}

void UIComponentQueueDisplay::Awake() {
    // The canvas stays off until SetUp has seen the game loaded, so the half-built list is not
    // shown.
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    pool_ = std::make_unique<RowPool<Row>>(PoolName, Object(), rowFactory);
    pool_->onDespawn = [](Row& row) { row.OnDespawned(); };
    if (Button* button = _toggleCollapseButton.Get())
        button->onClick.AddListener([this] { ToggleCollapse(); });
    // The first list to wake takes the service slot and a later one leaves it alone. OnDestroy
    // therefore checks that the slot is its own before clearing it.
    if (!ServiceLocator::Has<UIComponentQueueDisplay>())
        ServiceLocator::Register<UIComponentQueueDisplay>(this);
}

// The first enable does not sort, because SetUp sorts once its rows exist. Later ones sort to
// bring the order and positions up to date.
void UIComponentQueueDisplay::OnEnable() {
    if (_isFirstEnable) {
        _isFirstEnable = false;
        return;
    }
    SortQueueDisplay();
}

void UIComponentQueueDisplay::OnDestroy() {
    _onSortTimer.Dispose();
    setUp_.Stop();
    if (Find() == this) ServiceLocator::Unregister<UIComponentQueueDisplay>();
}

// Starts the list afresh and can be called again. Rows go straight back to the pool, not through
// Despawn, so no Refill is started for them, and a SetUp still waiting is stopped before it could
// compete with the new one.
void UIComponentQueueDisplay::Init() {
    _queueTimers.clear();
    if (pool_) pool_->DespawnAll();
    setUp_.Stop();
    setUp_ = Engine::Current().StartRoutine(SetUp(), {.owner = &Object()});
}

// Adds the placeholders at once, then waits for the game to load before it shows the canvas. The
// second build and research rows exist only if the player has more than one such queue at this
// moment.
Routine UIComponentQueueDisplay::SetUp() {
    QueueDisplaySources& sources = Sources();
    _dummyTrainTroopsTimer =
        Weak<Row>(AddDummyTimer(std::make_shared<TrainTroopsTimer>(JsonNode(JsonObject{}))));
    _dummyBuildTimer = Weak<Row>(AddDummyTimer(std::make_shared<UpgradeBuildingTimer>(std::uint8_t{1})));
    if (sources.NrOfBuilders() > 1) {
        _dummyBuildTimer2ndBuilder =
            Weak<Row>(AddDummyTimer(std::make_shared<UpgradeBuildingTimer>(std::uint8_t{2})));
    }
    _dummyResearchTimer = Weak<Row>(AddDummyTimer(std::make_shared<ResearchTimer>()));
    if (sources.AvailableResearchesQueues() > 1) {
        auto second = std::make_shared<ResearchTimer>();
        second->Index = 2;
        _dummyResearchTimer2ndResearch = Weak<Row>(AddDummyTimer(second));
    }
    auto loaded = [this] { return Sources().GameLoaded(); };
    co_await WaitUntil(loaded);
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    co_await NextFrame{};
    SortQueueDisplay();
}

void UIComponentQueueDisplay::ClearQueue() {
    _queueTimers.clear();
    if (pool_) pool_->DespawnAll();
}

// Takes both news of a running timer and news that one has ended. For an ended timer only the
// bookkeeping is done here; its row leaves on its own tick.
void UIComponentQueueDisplay::DisplayTimer(const std::shared_ptr<bluegray::QueueTimer>& timer) {
    if (!timer) return;
    if (timer->TimeLeft() > 0) {
        // The timer is listed before its row is added. OnTimerAdded may despawn a placeholder,
        // which starts a Refill, and that must find the new timer or it would put the placeholder
        // back.
        _queueTimers.push_back(timer);
        OnTimerAdded(timer);
        return;
    }
    // Timers are matched by pointer, not by content. Once erased here, the timer is not found
    // again when its row despawns, so OnTimerRemoved does not run twice for it.
    const auto found = std::find(_queueTimers.begin(), _queueTimers.end(), timer);
    if (found == _queueTimers.end()) return;
    _queueTimers.erase(found);
    OnTimerRemoved(timer);
}

void UIComponentQueueDisplay::OnTimerAdded(const std::shared_ptr<bluegray::QueueTimer>& timer) {
    const QueueTimerKind kind = KindOf(timer.get());
    auto remove = [this](Weak<Row>& held) {
        if (StillDummy(held)) Despawn(*held.Get());
    };
    if (kind == QueueTimerKind::TrainTroops) remove(_dummyTrainTroopsTimer);
    if (kind == QueueTimerKind::UpgradeBuilding) {
        // Index 2 stands for the second queue; with any other index the first placeholder goes.
        remove(static_cast<const UpgradeBuildingTimer&>(*timer).m_Index == 2 ? _dummyBuildTimer2ndBuilder
                                                                             : _dummyBuildTimer);
    }
    if (kind == QueueTimerKind::Research) {
        remove(static_cast<const ResearchTimer&>(*timer).Index == 2 ? _dummyResearchTimer2ndResearch
                                                                    : _dummyResearchTimer);
    }
    EnableLayoutGroup();
    RectTransform* parent = _verticalLayoutGroup.Get();
    if (!pool_ || parent == nullptr) return;
    Row* row = pool_->Spawn(parent->Object());
    // Must precede SetupTimer, since the first tick may already sort the list or give the row back
    // through this pointer.
    row->list = Weak<UIComponentQueueDisplay>(this);
    OnQueueItemSpawned(timer);
    // Also before SetupTimer, whose first tick reads the timer's video-ad indicator.
    CheckVideoAdsIndicator();
    row->SetupTimer(timer);
    RefreshTileAnimations(kind);
}

void UIComponentQueueDisplay::OnTimerRemoved(const std::shared_ptr<bluegray::QueueTimer>& timer) {
    CheckVideoAdsIndicator();
    RefreshTileAnimations(KindOf(timer.get()));
}

void UIComponentQueueDisplay::RefreshTileAnimations(QueueTimerKind kind) {
    QueueDisplaySources& sources = Sources();
    if (sources.IsDsk() && (kind == QueueTimerKind::TrainTroops || kind == QueueTimerKind::HealTroops ||
                            kind == QueueTimerKind::Research)) {
        sources.RefreshCityTileAnimations();
    }
}

void UIComponentQueueDisplay::CheckVideoAdsIndicator() {
    MarkVideoAdCandidate(_queueTimers, Sources().VideoAdsMinTimer());
}

// Returns null without a pool or a parent, and the caller then holds an empty weak pointer. The
// new row is not sorted in here; SetUp does that itself after adding its rows.
UIComponentQueueDisplay::Row* UIComponentQueueDisplay::AddDummyTimer(
    std::shared_ptr<bluegray::QueueTimer> timer) {
    EnableLayoutGroup();
    RectTransform* parent = _verticalLayoutGroup.Get();
    if (!pool_ || parent == nullptr) return nullptr;
    const std::shared_ptr<bluegray::QueueTimer> held = timer;
    Row* row = pool_->Spawn(parent->Object());
    row->list = Weak<UIComponentQueueDisplay>(this);
    OnQueueItemSpawned(held);
    row->SetupDummyTimer(std::move(timer));
    return row;
}

// The check makes a second call for the same row harmless: heights, timers and Refill are handled
// once per removal.
void UIComponentQueueDisplay::Despawn(Row& row) {
    if (!pool_ || !pool_->IsSpawned(&row)) return;
    // Copied before the pool takes the row, so the timer stays alive for the bookkeeping that
    // follows.
    const std::shared_ptr<bluegray::QueueTimer> timer = row.QueueTimer();
    pool_->Despawn(&row);
    OnQueueItemRemoved(timer);
}

void UIComponentQueueDisplay::OnQueueItemSpawned(const std::shared_ptr<bluegray::QueueTimer>&) {
    UpdateDisplayHeight();
    UpdateCollapseButtonState();
}

void UIComponentQueueDisplay::OnQueueItemRemoved(const std::shared_ptr<bluegray::QueueTimer>& timer) {
    UpdateDisplayHeight();
    UpdateCollapseButtonState();
    // A placeholder's timer was not put in _queueTimers, so for such a row this search fails and
    // only the layout and Refill parts run.
    const auto found = std::find(_queueTimers.begin(), _queueTimers.end(), timer);
    if (found != _queueTimers.end()) {
        _queueTimers.erase(found);
        OnTimerRemoved(timer);
    }
    Engine::Current().StartRoutine(Refill(), {.owner = &Object()});
    SortQueueDisplay();
}

// Compares kinds only, not the index of the builder or research queue.
bool UIComponentQueueDisplay::Holds(QueueTimerKind kind) const {
    return std::any_of(_queueTimers.begin(), _queueTimers.end(),
                       [kind](const auto& t) { return KindOf(t.get()) == kind; });
}

// Waits a frame, so changes made in the same frame as the removal are counted. A placeholder
// returns only if no timer of its kind is listed and the held row is no longer a placeholder;
// builds and research also stop at their top level.
Routine UIComponentQueueDisplay::Refill() {
    co_await NextFrame{};
    QueueDisplaySources& sources = Sources();
    if (!Holds(QueueTimerKind::TrainTroops) && !StillDummy(_dummyTrainTroopsTimer)) {
        _dummyTrainTroopsTimer =
            Weak<Row>(AddDummyTimer(std::make_shared<TrainTroopsTimer>(JsonNode(JsonObject{}))));
    }
    if (!sources.BuildingsMaxLevelReached()) {
        if (!Holds(QueueTimerKind::UpgradeBuilding) && !StillDummy(_dummyBuildTimer)) {
            _dummyBuildTimer =
                Weak<Row>(AddDummyTimer(std::make_shared<UpgradeBuildingTimer>(std::uint8_t{1})));
        }
        // The second build row comes back only if its weak pointer is still valid, which means it
        // was created before. A player without a second builder at set-up has no such row to
        // replace.
        if (_dummyBuildTimer2ndBuilder && !Holds(QueueTimerKind::UpgradeBuilding) &&
            !StillDummy(_dummyBuildTimer2ndBuilder) && sources.NrOfBuilders() > 1) {
            _dummyBuildTimer2ndBuilder =
                Weak<Row>(AddDummyTimer(std::make_shared<UpgradeBuildingTimer>(std::uint8_t{2})));
        }
    }
    if (!sources.ResearchesMaxLevelReached() && !Holds(QueueTimerKind::Research) &&
        !StillDummy(_dummyResearchTimer)) {
        _dummyResearchTimer = Weak<Row>(AddDummyTimer(std::make_shared<ResearchTimer>()));
    }
}

std::vector<UIComponentQueueDisplay::Row*> UIComponentQueueDisplay::RowsInOrder() const {
    std::vector<Row*> rows;
    RectTransform* parent = _verticalLayoutGroup.Get();
    if (parent == nullptr) return rows;
    for (SceneObject* child : parent->Object().Children()) {
        if (Row* row = child->GetComponent<Row>()) rows.push_back(row);
    }
    return rows;
}

// Orders the spawned rows by key and places them. Rows call it on a state change, so it can run
// several times in quick succession.
void UIComponentQueueDisplay::SortQueueDisplay() {
    EnableLayoutGroup();
    if (!pool_) return;
    std::vector<Row*> rows = pool_->Spawned();
    // Sorted with the largest key first, because each row is then moved to the front and the last
    // one moved ends on top. Keys 2, 900 and 1 sort to 900, 2, 1 and appear as 1, 2, 900. Rows
    // with equal keys end up in the reverse of the pool's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row* a, const Row* b) { return a->QueueIndex() > b->QueueIndex(); });
    for (Row* row : rows) row->Object().SetAsFirstSibling();
    Layout();
    _onSortTimer.Dispose();
    Weak<UIComponentQueueDisplay> self(this);
    // The layout flag goes off one second after the latest sort, since each sort drops the earlier
    // delay. The weak pointer covers a list destroyed in the meantime.
    _onSortTimer = After(
        1.0,
        [self] {
            if (UIComponentQueueDisplay* list = self.Get()) list->layoutEnabled_ = false;
        },
        TimerOptions{.time = TimeMode::Unscaled, .owner = &Object()});
}

void UIComponentQueueDisplay::EnableLayoutGroup() {
    layoutEnabled_ = true;
}

// Places rows downwards from the top in sibling order, so it must follow the reordering. With a
// top padding of 10, a height of 110 and a spacing of 5, the rows stand at -10, -125 and -240.
void UIComponentQueueDisplay::Layout() {
    float y = -topPadding;
    for (Row* row : RowsInOrder()) {
        if (auto* rect = row->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
        y -= static_cast<float>(_prefabHeight) + spacing;
    }
}

void UIComponentQueueDisplay::TweenHeights(float height, int ease) {
    for (const Weak<RectTransform>* weak : {&_group, &_parentGroup}) {
        RectTransform* rect = weak->Get();
        if (rect == nullptr) continue;
        // A height tween still running would pull against the new one, for example when two rows
        // are added within 0.2 s.
        TweenRunner::Instance().KillTweensOf(rect);
        EnsureTweenDriver();
        Weak<RectTransform> target(rect);
        auto tween = TweenTo([target] { return target ? target.Get()->sizeDelta.y : 0.0f; },
                             [target](float h) {
                                 if (target) target.Get()->sizeDelta.y = h;
                             },
                             height, 0.2f);
        tween->SetEase(static_cast<Ease>(ease)).SetTarget(rect).SetLink([target] {
            return static_cast<bool>(target);
        });
        // The collider follows once the second height, the parent group's, has arrived.
        if (weak == &_parentGroup) {
            Weak<UIComponentQueueDisplay> self(this);
            tween->OnComplete([self] {
                if (UIComponentQueueDisplay* list = self.Get()) list->FitCollider();
            });
        }
    }
}

void UIComponentQueueDisplay::FitCollider() {
    auto* collider = Object().GetComponent<BoxCollider>();
    const RectTransform* parent = _parentGroup.Get();
    if (collider == nullptr || parent == nullptr) return;
    const Rect area = parent->rect();
    // The extra 100 is spread evenly around the centre: a group 240 high gets a collider of 340,
    // reaching 50 past its top and its bottom.
    collider->size = {area.width, area.height + 100, 1};
    const Vector2 centre = area.center();
    collider->center = {centre.x, centre.y, 0};
}

// Here _isCollapsed is true while the list is open to its full length, the opposite of what the
// name suggests. The two-row view has a fixed height, so a changed number of rows matters only in
// the open view.
void UIComponentQueueDisplay::UpdateDisplayHeight() {
    if (!_isCollapsed) return;
    const float pitch = spacing + static_cast<float>(_prefabHeight);
    TweenHeights(pitch * static_cast<float>(ActiveTimers()) + topPadding, static_cast<int>(Ease::OutExpo));
}

// Switches between the two-row view and the full one. The flag is set before UpdateDisplayHeight,
// which would otherwise return without doing anything.
void UIComponentQueueDisplay::ToggleCollapse() {
    const float pitch = spacing + static_cast<float>(_prefabHeight);
    if (_isCollapsed) {
        _isCollapsed = false;
        TweenHeights(pitch * 2 + topPadding, static_cast<int>(Ease::OutQuint));
    } else {
        _isCollapsed = true;
        UpdateDisplayHeight();
    }
    UpdateCollapseButtonState();
    QueueDisplaySources& sources = Sources();
    if (!sources.IsGameTutorialActive()) {
        sources.LogMetric(
            "tapProgressBarMoreButton",
            JsonObject{{"state", !_isCollapsed}, {"location", sources.IsCityViewActive() ? "city" : "map"}});
    }
}

// Sets the flag and then toggles it, so the list ends in the opposite state: passing true gives
// the two-row view, passing false the full list. Like a tap, it logs the metric unless the
// tutorial is active.
void UIComponentQueueDisplay::ForceToggleCollapse(bool isCollapsed) {
    _isCollapsed = isCollapsed;
    ToggleCollapse();
}

void UIComponentQueueDisplay::UpdateQueueDisplay() {
    UpdateDisplayHeight();
    UpdateCollapseButtonState();
}

void UIComponentQueueDisplay::UpdateCollapseButtonState() {
    Button* button = _toggleCollapseButton.Get();
    if (button == nullptr) return;
    const int active = ActiveTimers();
    // With two rows or fewer there is nothing more to show (a count below zero would read "-1 more").
    if (active <= 2) {
        button->Object().SetActive(false);
        return;
    }
    button->Object().SetActive(true);
    if (Text* label = _toggleCollapseButtonLabel.Get()) {
        // Two rows are visible in the short view, so five active ones read "3" followed by the
        // term in lower case.
        label->text =
            _isCollapsed ? Term("Close") : std::to_string(active - 2) + " " + Lower(Term("MoreButton"));
    }
}

// ---- building

using queue_rows::MakeRect;
using queue_rows::RowLabel;

UIComponentQueueDisplayItem* BuildLegacyQueueDisplayRow(SceneObject& parent) {
    SceneObject* object = MakeRect("Queue Display Item", &parent, {560, 110});
    auto* rect = object->GetComponent<RectTransform>();
    // Anchor and pivot are both at the top centre, so the y written by Layout is the distance from
    // the top of the parent to the top of the row.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    object->SetActive(false);
    auto* row = object->AddComponent<UIComponentQueueDisplayItem>();
    object->AddComponent<Image>()->spriteName = "queue_item_background";
    row->_icon = Weak<Image>(MakeRect("Icon", object, {80, 80}, {-230, 0})->AddComponent<Image>());
    // The two labels stretch across the row from their left edges; each state sets their right
    // offsets (room for the button, and for the video-ad indicator beside it).
    const auto stretched = [object](const std::string& name, float left, float top, float height) {
        // The left, top and height values are relative to the left edge and the middle line of the
        // row: the description, with top 45 and height 40, covers 5 to 45 above the middle.
        Text* label = RowLabel(name, object, {0, height}, {});
        auto* r = label->Object().GetComponent<RectTransform>();
        r->anchorMin = {0, 0.5f};
        r->anchorMax = {1, 0.5f};
        r->SetOffsetMin({left, top - height});
        r->SetOffsetMax({-kLegacyTimerLabelRight, top});
        return label;
    };
    row->_description = Weak<Text>(stretched("Description", 100, 45, 40));
    row->_timerLabel = Weak<Text>(stretched("Timer", 330, 50, 30));
    row->SetLabelRightOffsets(kLegacyTimerLabelRight, kLegacyDescriptionRight);
    SceneObject* track = MakeRect("Progress", object, {360, 20}, {-10, -25});
    SceneObject* fill = MakeRect("Fill", track, {0, 0});
    // Anchored to the left edge with no width at first. The row widens it by moving anchorMax.x
    // towards 1, so on a track of 360 a value of 0.25 shows 90.
    fill->GetComponent<RectTransform>()->anchorMin = {0, 0};
    fill->GetComponent<RectTransform>()->anchorMax = {0, 1};
    row->_progressBar = Weak<Image>(fill->AddComponent<Image>());
    SceneObject* buttonObject = MakeRect("Button", object, {110, 90}, {215, 0});
    buttonObject->AddComponent<Image>();
    row->_actionButton = Weak<Button>(buttonObject->AddComponent<Button>());
    row->_actionButtonLabel = Weak<Text>(RowLabel("Label", buttonObject, {100, 40}, {}));
    SceneObject* indicator = MakeRect("Video Ad", buttonObject, {30, 30}, {40, 35});
    indicator->AddComponent<Image>()->spriteName = "watch_ad_progress_s";
    indicator->SetActive(false);
    row->_videoAdIndicator = Weak<SceneObject>(indicator);
    object->SetActive(true);
    return row;
}

UIComponentQueueDisplay* BuildLegacyQueueDisplay(SceneObject& parent) {
    SceneObject* object = MakeRect("Queue Display", &parent, {600, 240});
    // Kept inactive while it is put together, because Awake reads the canvas, the row factory and
    // the collapse button, which are assigned below.
    object->SetActive(false);
    auto* list = object->AddComponent<UIComponentQueueDisplay>();
    list->rowFactory = [](SceneObject& holder) { return BuildLegacyQueueDisplayRow(holder); };
    list->_canvas = Weak<Canvas>(object->AddComponent<Canvas>());
    list->_parentGroup = Weak<RectTransform>(object->GetComponent<RectTransform>());
    SceneObject* group = MakeRect("Group", object, {600, 240});
    list->_group = Weak<RectTransform>(group->GetComponent<RectTransform>());
    SceneObject* rows = MakeRect("Rows", group, {600, 0});
    rows->GetComponent<RectTransform>()->anchorMin =
        rows->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    list->_verticalLayoutGroup = Weak<RectTransform>(rows->GetComponent<RectTransform>());
    SceneObject* collapse = MakeRect("More Button", object, {200, 60}, {0, -140});
    collapse->AddComponent<Image>();
    list->_toggleCollapseButton = Weak<Button>(collapse->AddComponent<Button>());
    list->_toggleCollapseButtonLabel = Weak<Text>(RowLabel("Label", collapse, {200, 60}, {}));
    object->SetActive(true);
    return list;
}

}  // namespace bluegray
