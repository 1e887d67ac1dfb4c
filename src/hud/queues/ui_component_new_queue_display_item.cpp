/*
 * Drives one pooled row of the queue panel, either for a running timer or as an idle or
 * reinforcement row, and holds the two looks of a tab. SetupTimer dresses the row and starts a
 * one-second tick; OnUpdateTimer moves the bar, rewrites the countdown and picks a state; a change
 * of that state reaches OnChangeState, which sets colours, button action, icon and sort key and
 * asks the panel to sort again. SetupDummyTimer cuts off both the tick and the state subscription,
 * so such a row stays as it was dressed. Either set-up may follow the other on the same object, so
 * each one clears what the last left behind. Rows share the game's list of timers that can still
 * ask for help, which they add to and remove from as their state changes.
 */
#include "hud/queues/ui_component_new_queue_display_item.hpp"

#include <algorithm>

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/queues/queue_row_helpers.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using ItemState = UIComponentNewQueueDisplayItem::State;

constexpr const char* kBuildingDetails = city_screens::BuildingDetails;

using queue_rows::FractionDone;
using queue_rows::ReplaceAll;
using queue_rows::Term;

}  // namespace

Button* UIComponentNewQueueDisplayItem::ActionButton() const {
    return _actionButton.Get();
}

// ---- kind tests

bool UIComponentNewQueueDisplayItem::HasFreeSpeedUp() const {
    // Tests the kind alone; the time limit for the free speed-up is checked in OnUpdateTimer.
    return _queueTimer && kind_ == QueueTimerKind::UpgradeBuilding;
}

// Says whether this kind of timer can ask for help at all. Whether help was already requested and
// whether the player is in an alliance are tested by the tick, so a true here does not yet mean
// HelpAvailable.
bool UIComponentNewQueueDisplayItem::HasHelpRequest() const {
    if (!_queueTimer) return false;
    switch (kind_) {
        case QueueTimerKind::HealTroops:
            return !static_cast<const HealTroopsTimer&>(*_queueTimer).IsAvAHeal;
        case QueueTimerKind::UpgradeBuilding:
        case QueueTimerKind::Research:
        case QueueTimerKind::UpgradeHeroEquipment:
            return true;
        default:
            return false;
    }
}

bool UIComponentNewQueueDisplayItem::CanShowVideoAdIndicator() const {
    return _queueTimer && IsVideoAdKind(kind_);
}

// Kinds whose button opens a window of their own. They end in ViewDetails, which sets no action in
// OnChangeState, so the button keeps the one SetupTimer gave it. A kind added here needs an action
// there too.
bool UIComponentNewQueueDisplayItem::HasDetailsButton() const {
    if (!_queueTimer) return false;
    return kind_ == QueueTimerKind::StartRally || kind_ == QueueTimerKind::TavernChest ||
           kind_ == QueueTimerKind::AllianceResearchDonations || kind_ == QueueTimerKind::LiberateTroops;
}

bool UIComponentNewQueueDisplayItem::IsRallyMarch() const {
    // The cast has no null check: it relies on kind_ being taken from _queueTimer in the same
    // set-up, so the two must be changed together.
    return kind_ == QueueTimerKind::March && static_cast<const MarchTimer&>(*_queueTimer).m_MarchType == 14;
}

// ---- set-up

void UIComponentNewQueueDisplayItem::SetupTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer) {
    // Undoes what an earlier use of the row may have left: the red dot of an idle row, a category
    // title, a half-run tween. The tween is killed before the bar is emptied, since a live one
    // would write its own width over the empty bar.
    if (Image* dot = _redDot.Get()) dot->Object().SetActive(false);
    HideCategoryTitle();
    isDummyTimer_ = false;
    KillProgressTween();
    EmptyBar();

    _queueTimer = std::move(queueTimer);
    kind_ = KindOf(_queueTimer.get());
    // These two kinds start from None so that the ViewDetails of their first tick counts as a
    // change and OnChangeState gives them the default colours and the arrow icon. Other kinds
    // start as ViewDetails, so a first ViewDetails is dropped and what is set below stands.
    const bool appliesFirstView =
        kind_ == QueueTimerKind::TavernChest || kind_ == QueueTimerKind::AllianceResearchDonations;
    _previousState = appliesFirstView ? ItemState::None : ItemState::ViewDetails;
    // A row taken from the pool starts over: the state it had for its last timer is not applied to
    // this one (it would restyle the row, and a stale help state would offer help for this timer).
    stateSubscription_.Dispose();
    // The value and _previousState are made equal before subscribing, so a notification carrying
    // this starting value returns at once from OnChangeState without restyling or sorting.
    _displayState.SetValue(_previousState);
    stateSubscription_ = _displayState.Subscribe([this](const ItemState& state) { OnChangeState(state); });

    if (Button* button = _actionButton.Get()) {
        button->interactable = true;
        button->Object().SetActive(true);
    }
    if (Text* description = _description.Get())
        description->text = _queueTimer ? _queueTimer->Description() : "";
    if (Text* label = _timerLabel.Get()) label->SetAlpha(1);
    _displayCategory = CategoryOf(kind_);

    // Listeners of the last use go before the switch, because several kinds set no action in it.
    // Those get theirs from OnChangeState once a tick has chosen a state.
    ClearButtonAction();
    switch (kind_) {
        case QueueTimerKind::TrainTroops:
            SetIcon(static_cast<const TrainTroopsTimer&>(*_queueTimer).IsUpgrade ? "upgrade_troops_icon"
                                                                                 : "train_icon");
            break;
        case QueueTimerKind::HealTroops:
            SetIcon("heal_icon");
            break;
        case QueueTimerKind::DailyQuest:
        case QueueTimerKind::AllianceQuest:
        case QueueTimerKind::VipQuest:
            SetIcon("quest_icon");
            break;
        case QueueTimerKind::UpgradeBuilding:
            SetIcon(static_cast<const UpgradeBuildingTimer&>(*_queueTimer).IconName());
            break;
        case QueueTimerKind::UpgradeHeroEquipment:
            SetIcon("construction_icon");
            break;
        case QueueTimerKind::Research:
            SetIcon(static_cast<const ResearchTimer&>(*_queueTimer).IconName());
            break;
        case QueueTimerKind::TavernChest: {
            const auto& chest = static_cast<const TavernChestTimer&>(*_queueTimer);
            SetIcon(chest.IconName(Sources().NewTavernEnabled()));
            SetButtonAction([this] { Sources().OpenTavernWindow(); }, _queueTimer->GetStringType());
            break;
        }
        case QueueTimerKind::AllianceResearchDonations:
            SetIcon(static_cast<const AllianceResearchDonationsTimer&>(*_queueTimer).IconName());
            if (Text* description = _description.Get())
                description->text = Term("AllianceResearchQueueZeroChancesDescription");
            SetButtonAction([this] { Sources().OpenAllianceResearchWindow(); }, _queueTimer->GetStringType());
            break;
        case QueueTimerKind::Gathering: {
            SetIcon("gather_icon");
            // The id is copied into the action, so the tap goes to this gathering without reading
            // the timer again.
            const std::uint64_t id = static_cast<const GatheringTimer&>(*_queueTimer).GatheringId;
            SetButtonAction([this, id] { Sources().GoToGathering(id); }, "gatheringTimer");
            break;
        }
        case QueueTimerKind::StartRally:
            SetIcon("queue_rally_icon");
            _actionButtonIconName = "view";
            SetButtonActionForStartRallyTimer();
            break;
        case QueueTimerKind::LiberateTroops:
            SetIcon("prison_icon");
            SetButtonAction([this] { OpenBuildingWindow(3, "", "", false); }, "openPrisonCamp");
            break;
        case QueueTimerKind::March: {
            const std::int32_t type = static_cast<const MarchTimer&>(*_queueTimer).m_MarchType;
            SetIcon(MarchIcon(type));
            // The same value is tested in IsRallyMarch, which keeps such a march in ViewDetails
            // and so keeps the action set here. The two tests must agree.
            if (type == 14) {
                _actionButtonIconName = "view";
                SetButtonActionForStartRallyTimer();
            }
            break;
        }
        case QueueTimerKind::Other:
            break;
    }

    // The sort keys, icon and name are settled here because a row whose first state equals its
    // starting one never gets them from OnChangeState. The name is built from the category and the
    // first key, so NameObject has to follow both.
    _queueIndex = _queueTimer ? _queueTimer->TimeLeft() : 0;
    _queueIndex2 = 0;
    NameObject();
    SetActionButtonIcon();

    // The tick of the previous timer is stopped before a new one starts. Ticks run on unscaled
    // time, so a changed game speed does not slow the countdown, and the first is asked for at the
    // start instead of a second later. While the game is loading the ticks pass without effect,
    // and the row comes to life on the first one after that.
    StopTick();
    _timerSubscription = Interval(
        1.0,
        [this](std::int64_t) {
            if (Sources().GameLoaded()) OnUpdateTimer();
        },
        TimerOptions{.time = TimeMode::Unscaled, .tickAtStart = true, .owner = &Object()});
}

void UIComponentNewQueueDisplayItem::SetButtonActionForStartRallyTimer() {
    // The metric name is fixed now, but the rally is looked up at the tap: a rally that became
    // active after the set-up opens its details, and without a panel or an active rally the march
    // menu opens instead.
    const std::string metric = _queueTimer ? _queueTimer->GetStringType() : CategoryName(_displayCategory);
    SetButtonAction(
        [this] {
            UIComponentNewQueueDisplay* display = panel.Get();
            if (display != nullptr && display->ActiveRally()) {
                Sources().OpenRallyDetails(display->ActiveRally());
            } else {
                Sources().OpenMarchMenu();
            }
        },
        metric);
}

// ---- the tick

void UIComponentNewQueueDisplayItem::OnUpdateTimer() {
    // One tick: bar, countdown, state, then the end of the timer. The time left is read once, so
    // the label, the choice of state and the expiry test all work from the same number.
    if (!_queueTimer || !Sources().HasPlayer()) return;
    const std::int32_t left = _queueTimer->TimeLeft();

    // Each tick replaces the tween of the one before. The new one runs from wherever the bar
    // stands to the share now done and lasts 1.1 seconds, slightly longer than the tick, so the
    // bar is still moving when the next tick takes over and does not pause in between.
    KillProgressTween();
    if (Image* bar = _progressBar.Get()) {
        if (RectTransform* rect = bar->rectTransform()) {
            const float to = FractionDone(*_queueTimer);
            // The tween can outlive the bar, so its callbacks hold a weak handle: once the rect is
            // gone the getter answers an empty bar and the setter does nothing.
            Weak<RectTransform> weak(rect);
            EnsureTweenDriver();
            _progressBarTween = TweenTo(
                [weak] {
                    return weak ? weak.Get()->anchorMax : Vector2{0, 1};
                },
                [weak](Vector2 v) {
                    if (weak) weak.Get()->anchorMax = v;
                },
                Vector2{to, 1}, 1.1f);
            _progressBarTween->SetEase(Ease::Linear).SetUpdate(true).SetTarget(rect).SetLink([weak] {
                return static_cast<bool>(weak);
            });
        }
    }
    if (Text* label = _timerLabel.Get()) label->text = Utils::FormatTime(static_cast<double>(left));

    QueueDisplaySources& sources = Sources();
    const std::int32_t minutes = sources.FreeSpeedUpMinutes();
    // The first test that holds wins, so the order is the priority. With 5 free minutes the limit
    // is 300 seconds: a building upgrade with 300 left becomes FreeSpeedUpAvailable, while one
    // with 301 goes on to the help test, then to the video ad and details tests. If none holds,
    // the paid speed-up remains.
    ItemState state = ItemState::SpeedUpAvailable;
    if (kind_ == QueueTimerKind::Gathering) {
        state = ItemState::GoToMap;
    } else if (left <= minutes * 60 && HasFreeSpeedUp()) {
        state = ItemState::FreeSpeedUpAvailable;
    } else if (!_queueTimer->isHelpRequested() && sources.IsInAlliance() && HasHelpRequest()) {
        state = ItemState::HelpAvailable;
    } else if (sources.CanShowVideoAd() && CanShowVideoAdIndicator() && _queueTimer->HasVideoAdIndicator()) {
        // A time left exactly equal to the minimum counts as the free ad; only a longer one gives
        // VideoAdAvailable.
        state =
            left > sources.VideoAdsMinTimer() ? ItemState::VideoAdAvailable : ItemState::FreeVideoAdAvailable;
    } else if (HasDetailsButton() || IsRallyMarch()) {
        state = ItemState::ViewDetails;
    }
    // Set on each tick, but OnChangeState ignores a state equal to the last one, so a steady row
    // is neither restyled nor sorted again.
    _displayState.SetValue(state);

    // An expired timer stops ticking even when no panel holds the row. The spawned test keeps a
    // row that was already given back from removing a timer a second time.
    if (left <= 0) {
        StopTick();
        UIComponentNewQueueDisplay* display = panel.Get();
        if (display != nullptr && display->IsSpawned(this)) {
            // A copy, because RemoveTimer takes a reference and the row, once despawned, may be
            // set up for another timer. The copy keeps this one alive and the argument unchanged
            // until the call returns.
            std::shared_ptr<bluegray::QueueTimer> timer = _queueTimer;
            display->OnDespawn(*this);
            display->RemoveTimer(timer);
        }
    }
}

// ---- states

void UIComponentNewQueueDisplayItem::OnChangeState(ItemState state) {
    // Applies a new state. Colours start from the defaults, so a case names only those that
    // differ, and the row loses the colours of the state it leaves.
    if (state == _previousState) return;
    const bool tutorial = Sources().IsGameTutorialActive();
    const std::int32_t left = _queueTimer ? _queueTimer->TimeLeft() : 0;
    Color bar = _progressBarDefaultColor;
    Color button = _buttonDefaultColor;
    switch (state) {
        case ItemState::None:
        case ItemState::ViewDetails:
            _actionButtonIconName =
                (IsRallyMarch() || kind_ == QueueTimerKind::StartRally) ? "view" : "goto_arrow";
            // The key is a snapshot taken when the state changes, not on every tick, so the row's
            // place and name hold still while it counts down.
            _queueIndex = left;
            break;
        case ItemState::SpeedUpAvailable:
            _actionButtonIconName = "speedup";
            _queueIndex = left;
            SetButtonAction([this] { Sources().OpenSpeedUpWindow(_queueTimer); }, "speedUp");
            break;
        case ItemState::FreeSpeedUpAvailable:
            bar = _progressBarFreeSpeedUpColor;
            button = _buttonFreeSpeedUpColor;
            _actionButtonIconName = "speedup";
            // Small fixed keys stand in for the time left in the states that offer something free.
            // As larger keys come first, rows of one category with 600 and 120 seconds left stand
            // above a free ad (3), a help request (2) and a free speed-up (1).
            _queueIndex = 1;
            SetButtonAction([this] { Sources().UseFreeSpeedUp(_queueTimer); }, "free");
            break;
        case ItemState::HelpAvailable: {
            bar = _progressBarHelpAvailableColor;
            button = _buttonHelpAvailableColor;
            _actionButtonIconName = "speedup";
            _queueIndex = 2;
            SetButtonAction(
                [this] {
                    // Membership is checked again at the tap: once the timer has left the list, by
                    // an earlier tap or through another place, a further tap sends no second
                    // request. The removal follows the request at once, without waiting for a tick
                    // to see that help was requested.
                    auto& help = Game::Instance().TimersWithHelpAvailableRx;
                    const auto& list = help.Value();
                    if (std::find(list.begin(), list.end(), _queueTimer) == list.end()) return;
                    const std::shared_ptr<bluegray::QueueTimer> timer = _queueTimer;
                    Sources().RequestHelp(timer);
                    RemoveFromHelpAvailable();
                },
                "help");
            auto& help = Game::Instance().TimersWithHelpAvailableRx;
            // Added only when absent, so that a timer stands in the list once. The list is copied,
            // changed and set as a whole, which lets its subscribers hear of the change.
            if (std::find(help.Value().begin(), help.Value().end(), _queueTimer) == help.Value().end()) {
                auto list = help.Value();
                list.push_back(_queueTimer);
                help.SetValue(std::move(list));
            }
            break;
        }
        case ItemState::VideoAdAvailable:
            _actionButtonIconName = "speedup";
            _queueIndex = left;
            SetButtonAction([this] { Sources().OpenSpeedUpWindow(_queueTimer); }, "videoAd");
            break;
        case ItemState::FreeVideoAdAvailable:
            // During the tutorial the free ad takes the look and the metric name of a free
            // speed-up. The tap opens the speed-up window either way.
            if (tutorial) {
                bar = _progressBarFreeSpeedUpColor;
                button = _buttonFreeSpeedUpColor;
                _actionButtonIconName = "speedup";
            } else {
                bar = _progressBarVideoAdsAvailableColor;
                button = _buttonVideoAdsAvailableColor;
                _actionButtonIconName = "watch_ad";
            }
            _queueIndex = 3;
            SetButtonAction([this] { Sources().OpenSpeedUpWindow(_queueTimer); },
                            tutorial ? "freeTrainFromTutorial" : "freeVideoAd");
            break;
        case ItemState::GoToMap:
            _actionButtonIconName = "goto_arrow";
            _queueIndex = left;
            // The kind is tested before the cast, so GoToMap on another kind changes only the icon
            // and the key.
            if (kind_ == QueueTimerKind::Gathering) {
                const std::uint64_t id = static_cast<const GatheringTimer&>(*_queueTimer).GatheringId;
                SetButtonAction([this, id] { Sources().GoToGathering(id); }, "gatheringTimer");
            }
            break;
    }
    if (Image* image = _progressBar.Get()) image->color = bar;
    SetButtonColor(button);
    // Leaving HelpAvailable, for instance because help was requested or the free speed-up came
    // into reach, takes the timer off the shared list. This has to come before _previousState is
    // overwritten, which is what tells that the row was in that state.
    if (_previousState == ItemState::HelpAvailable && state != ItemState::HelpAvailable)
        RemoveFromHelpAvailable();

    _previousState = state;
    SetActionButtonIcon();
    // The panel sorts only after the new key is in place; an earlier call would order the row by
    // its old key.
    if (UIComponentNewQueueDisplay* display = panel.Get()) display->SortQueueDisplay();
    NameObject();
}

void UIComponentNewQueueDisplayItem::RemoveFromHelpAvailable() {
    // Does nothing when the timer is not listed, so it can be called repeatedly and subscribers
    // get no empty change. It looks for the current _queueTimer and must therefore run before that
    // is replaced.
    auto& help = Game::Instance().TimersWithHelpAvailableRx;
    const auto& list = help.Value();
    if (std::find(list.begin(), list.end(), _queueTimer) == list.end()) return;
    auto copy = list;
    std::erase(copy, _queueTimer);
    help.SetValue(std::move(copy));
}

// ---- dummy rows

void UIComponentNewQueueDisplayItem::SetupDummyTimer(std::shared_ptr<bluegray::QueueTimer> queueTimer,
                                                     const std::optional<QueueReinforcement>& reinforcement) {
    // Dresses a row that does not count down: an idle queue when a timer is given, else a
    // reinforcement. A timer takes precedence if both are passed.
    isDummyTimer_ = true;
    HideCategoryTitle();
    // Disposed first, so that setting None below does not reach OnChangeState, which would restyle
    // the row and sort the panel. The help entry, which OnChangeState would otherwise clear, is
    // therefore removed by hand, while _queueTimer still names the old timer.
    stateSubscription_.Dispose();
    if (_previousState == ItemState::HelpAvailable) RemoveFromHelpAvailable();
    _displayState.SetValue(ItemState::None);
    _previousState = ItemState::None;
    StopTick();
    SetButtonColor(_buttonDummyColor);
    KillProgressTween();
    EmptyBar();
    _queueTimer = std::move(queueTimer);
    kind_ = KindOf(_queueTimer.get());
    // Idle rows show their text dimmed; SetupTimer puts the alpha back to 1 when the row serves a
    // running timer.
    if (Text* label = _timerLabel.Get()) label->SetAlpha(0.7f);
    if (Button* button = _actionButton.Get()) {
        button->interactable = true;
        button->Object().SetActive(true);
    }
    ClearButtonAction();

    Text* description = _description.Get();
    Text* countdown = _timerLabel.Get();
    auto describe = [description](const std::string& text) {
        if (description != nullptr) description->text = text;
    };
    auto count = [countdown](const std::string& text) {
        if (countdown != nullptr) countdown->text = text;
    };

    if (_queueTimer) {
        count(Term("ProgressBarQueueIdle"));
        // An idle march slot shows no red dot; the other idle queues do.
        if (Image* dot = _redDot.Get()) dot->Object().SetActive(kind_ != QueueTimerKind::March);
        // Defaults for an idle row; a case below overrides only what differs, so these lines must
        // stay above the switch.
        _actionButtonIconName = "goto_arrow";
        _queueIndex = 0;
        _queueIndex2 = 0;
        _displayCategory = CategoryOf(kind_);
        QueueDisplaySources& sources = Sources();
        switch (kind_) {
            case QueueTimerKind::TrainTroops:
                describe(Term("TroopsQueueDescription"));
                SetIcon("train_icon");
                // The last argument is worked out now, at set-up, and only reported with the tap.
                // The action looks the building up again, so one built in the meantime still
                // opens. Both lookups must use the same building type.
                SetButtonAction(
                    [this] { OpenBuildingWindow(10, "NoBarracksTitle", "NoBarracksDescription", true); },
                    "train", sources.GetBuildingTileId(10).has_value());
                break;
            case QueueTimerKind::Research: {
                const auto& research = static_cast<const ResearchTimer&>(*_queueTimer);
                describe(research.GetQueueDisplayTitle());
                SetIcon("research_icon");
                // Among idle rows of one category the larger first key stands higher: a building
                // slot (2) above research (1) above those left at 0. The second key then puts
                // slots of one kind in the order of their index, 0 before 1.
                _queueIndex = 1;
                _queueIndex2 = research.Index;
                SetButtonAction(
                    [this] { OpenBuildingWindow(11, "NoCollegeTitle", "NoCollegeDescription", true); },
                    "research", sources.GetBuildingTileId(11).has_value());
                break;
            }
            case QueueTimerKind::UpgradeBuilding: {
                const auto& building = static_cast<const UpgradeBuildingTimer&>(*_queueTimer);
                describe(building.GetQueueDisplayTitle());
                SetIcon("construction_icon");
                _queueIndex = 2;
                _queueIndex2 = building.m_Index;
                SetButtonAction([this] { Sources().ShowBuilding(); }, "build", false);
                break;
            }
            case QueueTimerKind::HealTroops:
                describe(Term("HospitalQueueDescription"));
                SetIcon("heal_icon");
                SetButtonAction(
                    [this] { OpenBuildingWindow(12, "No hospital built", "No hospital built!", false); },
                    "healTroopsIdleTimer");
                break;
            case QueueTimerKind::LiberateTroops:
                describe(Term("PrisonCampQueueDescription"));
                SetIcon("prison_icon");
                SetButtonAction([this] { OpenBuildingWindow(3, "", "", false); }, "liberateTroopsIdleTimer");
                break;
            case QueueTimerKind::TavernChest: {
                const auto& chest = static_cast<const TavernChestTimer&>(*_queueTimer);
                describe(chest.Description());
                count(Term("TavernChestQueueIdle"));
                SetIcon(chest.IconName(sources.NewTavernEnabled()));
                // Overrides the dummy colour set above, so this row stands out from the plain idle
                // ones.
                SetButtonColor(_buttonVideoAdsAvailableColor);
                SetButtonAction([this] { Sources().OpenTavernWindow(); }, chest.GetStringType());
                break;
            }
            case QueueTimerKind::AllianceResearchDonations:
                describe(Term("AllianceResearchQueueDescription"));
                count(_queueTimer->Description());
                SetIcon("research_point_icon");
                SetButtonColor(_buttonVideoAdsAvailableColor);
                SetButtonAction([this] { Sources().OpenAllianceResearchWindow(); },
                                "allianceResearchDonationsTimer");
                break;
            case QueueTimerKind::March:
                // An idle march has nothing to open: the button is made inert and gets no action.
                // No description is set here either; the numbered text comes through
                // SetCustomDescription.
                SetIcon("attack_icon");
                _actionButtonIconName = "idle";
                if (Button* button = _actionButton.Get()) button->interactable = false;
                break;
            default:
                break;
        }
    } else if (reinforcement) {
        // There is no timer to take a category from, so it is set directly, and the countdown
        // label carries the coordinates instead of a time. The name is the wonder's when WonderId
        // is above zero, else the player's.
        _displayCategory = Category::Reinforcement;
        _queueIndex = 0;
        _queueIndex2 = 1;
        _actionButtonIconName = "view";
        if (Image* dot = _redDot.Get()) dot->Object().SetActive(false);
        const std::string& name =
            reinforcement->WonderId > 0 ? reinforcement->WonderName : reinforcement->PlayerName;
        // The name comes from other players (or the server): it must not become markup.
        describe(Term("Reinforcing") + " <b>" + Utils::EscapeRichText(name) + "</b>");
        count(reinforcement->Coordinates);
        SetIcon("queue_reinforce_icon");
        SetButtonAction([this] { Sources().OpenMarchMenu(); }, "reinforcement_queue_timer");
    }
    SetActionButtonIcon();
    // An idle row is named for its category too: two of them (two free chests, two free march
    // slots) must not share a name, which a path to either would reach the first of.
    NameObject();
}

// ---- titles and descriptions

void UIComponentNewQueueDisplayItem::HideCategoryTitle() {
    if (SceneObject* title = _title.Get()) title->SetActive(false);
}

// A category without a title term, or a term that comes out empty, hides the title object, so no
// blank heading is left above the row.
void UIComponentNewQueueDisplayItem::SetCategoryTitle() {
    const std::string key = CategoryTitleTerm(_displayCategory);
    const std::string text = key.empty() ? std::string() : Term(key);
    if (Text* label = _titleLabel.Get()) label->text = text;
    if (SceneObject* title = _title.Get()) title->SetActive(!text.empty());
}

void UIComponentNewQueueDisplayItem::SetCustomDescription(int idx) {
    // Numbers an idle march row: with a term such as "March {NUMBER}" and idx 2 the row reads
    // "March 2".
    if (Text* description = _description.Get()) {
        description->text = ReplaceAll(Term("MarchQueueDescription"), "{NUMBER}", std::to_string(idx));
    }
}

// ---- the button

void UIComponentNewQueueDisplayItem::ClearButtonAction() {
    if (Button* button = _actionButton.Get()) button->onClick.RemoveAllListeners();
    actionMetric_.clear();
}

void UIComponentNewQueueDisplayItem::SetButtonAction(std::function<void()> action,
                                                     const std::string& metricAction,
                                                     std::optional<bool> hasBuilding) {
    // Replaces the whole behaviour of the button. Earlier listeners are removed first, as
    // otherwise a tap would run the actions of past states too and log one metric for each.
    Button* button = _actionButton.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    actionMetric_ = metricAction;
    button->onClick.AddListener(std::move(action));
    button->onClick.AddListener([this, metricAction, hasBuilding] {
        QueueDisplaySources& sources = Sources();
        // The state is read at the tap, not at set-up. Asking for help leaves the panel open so
        // the player can go on to other rows; any other action folds it.
        if (_displayState.Value() != ItemState::HelpAvailable) {
            if (UIComponentNewQueueDisplay* display = panel.Get()) display->ToggleOff();
        }
        JsonObject parameters;
        parameters["location"] = sources.IsCityViewActive() ? "city" : "map";
        parameters["timerType"] = _queueTimer ? _queueTimer->GetStringType() : CategoryName(_displayCategory);
        parameters["buttonType"] = metricAction;
        // Left out of the metric when the caller gave no value, so "no building" and "not
        // applicable" stay apart.
        if (hasBuilding) parameters["hasBuilding"] = *hasBuilding;
        sources.LogMetric("tapProgressBarButton", parameters);
    });
}

void UIComponentNewQueueDisplayItem::SetButtonColor(Color color) {
    Button* button = _actionButton.Get();
    if (button == nullptr) return;
    queue_rows::SetButtonColors(*button, color);
}

// Needed after every change of _actionButtonIconName, which by itself does not alter the image.
void UIComponentNewQueueDisplayItem::SetActionButtonIcon() {
    if (Image* icon = _actionButtonIcon.Get()) icon->spriteName = _actionButtonIconName + kButtonIconSuffix;
}

void UIComponentNewQueueDisplayItem::SetIcon(const std::string& sprite) {
    if (Image* icon = _icon.Get()) icon->spriteName = sprite;
}

void UIComponentNewQueueDisplayItem::OpenBuildingWindow(std::int32_t buildingType, const std::string& title,
                                                        const std::string& text, bool localised) {
    // The screen call carries no tile, so the active tile is set before it. Without such a
    // building a message is shown instead, translated only when localised is true; otherwise title
    // and text appear exactly as passed.
    QueueDisplaySources& sources = Sources();
    if (const auto tile = sources.GetBuildingTileId(buildingType)) {
        GameManager::activeTileId = *tile;
        sources.ShowScreen(kBuildingDetails, buildingType != 3);
        return;
    }
    // The prison camp's row is only offered while the camp holds troops, so a missing camp shows
    // nothing rather than a window for no building.
    if (title.empty()) return;
    sources.Toast(localised ? Term(title) : title, localised ? Term(text) : text, "advisor_circle");
}

// ---- looks

void UIComponentNewQueueDisplayItem::EmptyBar() {
    // The x of anchorMax is the filled share of the bar: 0 is empty, and the tick moves it towards
    // the fraction done, 0.25 for a quarter.
    if (Image* bar = _progressBar.Get()) {
        if (RectTransform* rect = bar->rectTransform()) rect->anchorMax = Vector2{0, 1};
    }
}

void UIComponentNewQueueDisplayItem::KillProgressTween() {
    if (_progressBarTween) {
        _progressBarTween->Kill();
        _progressBarTween.reset();
    }
}

void UIComponentNewQueueDisplayItem::NameObject() {
    // Two rows of one category with the same time left would share the name.
    views::NameUniquely(Object(), CategoryName(_displayCategory) + "-" + std::to_string(_queueIndex));
}

void UIComponentNewQueueDisplayItem::OnDespawned() {
    // A row in the pool must not tick or animate. The state subscription may stay, since only a
    // tick or a set-up changes the state, and the next set-up disposes of it.
    StopTick();
    KillProgressTween();
}

void UIComponentNewQueueDisplayItem::OnDestroy() {
    // The subscription's callback points at this row, so it is dropped here along with the tick
    // and the tween.
    StopTick();
    KillProgressTween();
    stateSubscription_.Dispose();
}

// ---- the tab

Toggle* UIComponentNewQueueDisplayTab::Toggle() const {
    return _toggle.Get();
}

void UIComponentNewQueueDisplayTab::SetAsActive(bool active) {
    // Swaps the two backgrounds only; the toggle's own on or off value is left alone, so the
    // caller keeps both in step.
    if (Image* on = _bgOn.Get()) on->Object().SetActive(active);
    if (Image* off = _bgOff.Get()) off->Object().SetActive(!active);
}

bool UIComponentNewQueueDisplayTab::IsActiveLook() const {
    // Reads the look back from the "on" background; a tab without that image counts as not active.
    const Image* on = _bgOn.Get();
    return on != nullptr && on->Object().ActiveSelf();
}

}  // namespace bluegray
