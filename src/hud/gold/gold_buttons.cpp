/*
 * Keeps the HUD's gold labels current and draws attention to store offers. The main and the older
 * gold button listen to gold and pack signals while enabled; a pack signal recomputes two flags,
 * and a routine reads them on each round to wiggle the button and flip its two coins. For the main
 * button, HandleVisibility chooses between Disable and Enable, and its latest decision also binds
 * the routine that opens the store. The free-gold button counts down to a gift's expiry and hides
 * itself when that has passed or the collect limit is met.
 */
#include "hud/gold/gold_buttons.hpp"

#include <algorithm>

#include "core/accounts/account_manager.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "hud/gold/attention_tweens.hpp"
#include "hud/gold_mine/gold_mine_panels.hpp"
#include "hud/gold_mine/social_gold_mine.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

GameManager* Controller() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

// Summed in 64 bits and then clamped: two tabs of 2,000,000,000 give 2,147,483,647 instead of
// overflowing. Without a manager the count is 0.
std::int32_t StoreTabNotificationsCount() {
    GameManager* controller = Controller();
    if (controller == nullptr) return 0;
    std::int64_t sum = 0;
    for (const auto& [tab, count] : controller->StoreTabNotificationsRX.Value()) sum += count;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void LogLocated(const std::string& route) {
    if (GameManager* controller = Controller()) {
        controller->LogMetric(route, {{"location", controller->IsCityViewActive() ? "city" : "map"}});
    }
}

// Swaps the two coins' visibility (each takes the other's former state).
void SwapCoins(SceneObject* normal, SceneObject* special) {
    // Both states are read before either is written; otherwise the second coin would copy the
    // first one's new state.
    const bool a = normal->ActiveSelf();
    const bool b = special->ActiveSelf();
    normal->SetActive(b);
    special->SetActive(a);
}

// Twelve swaps, an even number, leave both coins as they were at the start. A full run takes 12 x
// 0.2 + 0.5 = 2.9 s. Both coins are looked up again after each wait, and the routine ends as soon
// as one is gone.
Routine FlipCoins(Weak<SceneObject> normal, Weak<SceneObject> special) {
    for (int i = 0; i < 12; ++i) {
        SceneObject* n = normal.Get();
        SceneObject* s = special.Get();
        if (n == nullptr || s == nullptr) co_return;
        SwapCoins(n, s);
        co_await WaitSeconds{0.2};
    }
    co_await WaitSeconds{0.5};
}

std::shared_ptr<Sequence> BuildWiggle(SceneObject& object, Weak<SceneObject> normal,
                                      Weak<SceneObject> special) {
    // A flip stopped after an odd number of swaps leaves the wrong coin showing, so building a
    // wiggle also puts the normal coin back.
    if (SceneObject* n = normal.Get()) n->SetActive(true);
    if (SceneObject* s = special.Get()) s->SetActive(false);
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return nullptr;
    auto wiggle = MakeWiggle(*rect);
    // Held here so that preparing the button does not play anything; the animation routines get a
    // playing one from RestartWiggle. Without a RectTransform the result is null, which callers
    // test before use.
    wiggle->Pause();
    return wiggle;
}

// Restarts a kept wiggle from its start: a played one is rebuilt on the same transform.
std::shared_ptr<Sequence> RestartWiggle(SceneObject& object, std::shared_ptr<Sequence> wiggle) {
    // The old sequence is ended before a new one is made, so two of them do not drive the same
    // scale and angle at once.
    if (wiggle) wiggle->Kill(true);
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return nullptr;
    auto fresh = MakeWiggle(*rect);
    return fresh;
}

// Must match MakeWiggle: 2 x 0.3 + 4 x 0.1 = 1.0 s. The animation routines wait by this value, so
// a longer wiggle with the old constant would be overlapped by the next step.
constexpr double kWiggleLength = 1.0;

}  // namespace

namespace gold_buttons {

// Timed packs ask for the wiggle, except when the only one is pack "4". That pack alone gives
// false, pack "4" with another timed pack gives true, and a single timed pack with another id
// gives true. The special-pack flag is independent and needs just one pack with NotifyUser.
PromoFlags CheckGoldPromo(const std::vector<std::shared_ptr<IAPStoreProduct>>& packs) {
    PromoFlags flags;
    std::size_t timed = 0;
    const IAPStoreProduct* firstTimed = nullptr;
    for (const auto& pack : packs) {
        if (!pack) continue;
        if (pack->HasTimer) {
            if (firstTimed == nullptr) firstTimed = pack.get();
            ++timed;
        }
        if (pack->NotifyUser) flags.specialPack = true;
    }
    // The count is tested first, so firstTimed is known to be set when it is dereferenced.
    flags.wiggle = timed > 0 && !(timed < 2 && firstTimed->ProductBackEndId == "4");
    return flags;
}

// A single gift's end is returned even when it has passed, and UpdateTimer then deals with it.
// Among several, ended gifts are passed over, and the result is empty when all have ended.
std::optional<Clock::TimePoint> CollectGoldExpire(const std::vector<FBGoldReceived>& gifts) {
    if (gifts.empty()) return std::nullopt;
    if (gifts.size() == 1) return gifts.front().ExpireTime();
    std::optional<Clock::TimePoint> end;
    const Clock::TimePoint now = Clock::ServerNow();
    for (const FBGoldReceived& gift : gifts) {
        if (gift.ExpireTime() > now) end = gift.ExpireTime();
    }
    return end;
}

}  // namespace gold_buttons

// ---- main gold button

UIComponentMainGoldButton* UIComponentMainGoldButton::Find() {
    // Null before Awake has registered a button and after OnDestroy has removed it, so callers
    // must test the result.
    return ServiceLocator::Has<UIComponentMainGoldButton>() ? ServiceLocator::Get<UIComponentMainGoldButton>()
                                                            : nullptr;
}

void UIComponentMainGoldButton::Awake() {
    ServiceLocator::Register<UIComponentMainGoldButton>(this);
    // References already assigned are kept; only empty ones are filled from the button's own
    // object.
    if (!_canvas) _canvas = Weak<Canvas>(Object().GetComponent<Canvas>());
    if (!_button) _button = Weak<ScaleButton>(Object().GetComponent<ScaleButton>());
}

void UIComponentMainGoldButton::Start() {
    if (ScaleButton* button = _button.Get()) button->onClick.AddListener([this] { OpenStore(); });
    SetPromoNotifications();
    if (GameManager* controller = Controller()) {
        // Set before subscribing, so a signal that brings a map of the same size does no work.
        // This is the number of tabs, not the sum of their counts.
        tabEntries_ = controller->StoreTabNotificationsRX.Value().size();
        tabCounts_ = controller->StoreTabNotificationsRX.Subscribe([this](const auto& tabs) {
            if (tabs.size() == tabEntries_) return;
            tabEntries_ = tabs.size();
            UpdateNotifications(static_cast<int>(tabs.size()));
        });
    }
}

void UIComponentMainGoldButton::OnDestroy() {
    whileShown_.clear();
    tabCounts_ = {};
    // Only the registered instance removes the registration: if a newer button has taken the
    // place, destroying the old one must not unregister it.
    if (ServiceLocator::Has<UIComponentMainGoldButton>() &&
        ServiceLocator::Get<UIComponentMainGoldButton>() == this) {
        ServiceLocator::Unregister<UIComponentMainGoldButton>();
    }
}

void UIComponentMainGoldButton::OnEnable() {
    // The store opens once the platform store's products have loaded.
    if (ScaleButton* button = _button.Get()) button->interactable = GameManager::isStoreLoaded;
    // Gold signals are not heard while the button is disabled, so the label and badge are brought
    // up to date here.
    OnGoldAmountUpdate(Game::Instance().m_GoldAmount);
    // The flags outlast a disabled spell, so an animation that was due resumes without waiting for
    // a pack signal.
    if (_playButtonWiggleAnimation || _playSpecialPackAnimation) StartAnimation();
    // Cleared first so that a repeated enable does not leave two callbacks for one signal.
    whileShown_.clear();
    whileShown_.push_back(
        GameManager::UpdateGoldAmount.Subscribe([this](std::uint32_t gold) { OnGoldAmountUpdate(gold); }));
    whileShown_.push_back(GameManager::UpdateStorePacks.Subscribe([this] { CheckForGoldPromo(); }));
}

// Turning interactable off also ends the animation routine at its next check. The tab subscription
// is not part of whileShown_ and lives until OnDestroy.
void UIComponentMainGoldButton::OnDisable() {
    if (ScaleButton* button = _button.Get()) button->interactable = false;
    whileShown_.clear();
}

bool UIComponentMainGoldButton::Interactable() const {
    const ScaleButton* button = _button.Get();
    return button != nullptr && button->interactable;
}

void UIComponentMainGoldButton::OnGoldAmountUpdate(std::uint32_t goldAmount) {
    if (Text* amount = _amount.Get())
        amount->text = Utils::FormatNumberKilo(static_cast<std::uint64_t>(goldAmount));
    CheckForNotifications();
}

// Chooses between three badge states: hidden when the store has no active notifications, a mark or
// an empty badge when it has some but the tab counts sum to less than 1, and the counted form
// otherwise.
void UIComponentMainGoldButton::CheckForNotifications() {
    UIComponentRedDot* badge = _redDot.Get();
    if (badge == nullptr || Controller() == nullptr) return;
    StorePort& store = Ports::Get<StorePort>();
    if (!store.AnyActiveStoreNotifications()) {
        badge->Hide();
        return;
    }
    if (StoreTabNotificationsCount() < 1) {
        badge->Show(store.HasStoreExclamationMark() ? "!" : "", false, false);
        return;
    }
    UpdateNotifications(StoreTabNotificationsCount());
}

// The argument is ignored and the sum is read again, because the tab subscription passes the
// number of tabs, not the number of notifications.
void UIComponentMainGoldButton::UpdateNotifications(int /*count*/) {
    UIComponentRedDot* badge = _redDot.Get();
    if (badge == nullptr) return;
    if (StoreTabNotificationsCount() > 0)
        badge->Show(std::string(), false, true);
    else
        badge->Hide();
}

void UIComponentMainGoldButton::CheckForGoldPromo() {
    const auto flags = gold_buttons::CheckGoldPromo(Game::Instance().m_InAppPurchaseStoreItems);
    // The flags are stored before the early return because a running routine reads them to know
    // when to end.
    _playButtonWiggleAnimation = flags.wiggle;
    _playSpecialPackAnimation = flags.specialPack;
    if (!flags.wiggle && !flags.specialPack) return;  // a running routine ends at its next check
    animation_.Stop();
    // While the button is out of the hierarchy only the flags change; OnEnable starts the routine
    // from them later.
    if (Object().ActiveInHierarchy()) StartAnimation();
}

// Stopping the former routine first keeps two of them from swapping the coins and restarting the
// wiggle against each other.
void UIComponentMainGoldButton::StartAnimation() {
    animation_.Stop();
    animation_ = StartRoutine(Animation());
    ++animationsStarted_;
}

void UIComponentMainGoldButton::SetPromoNotifications() {
    if (_wiggleButtonSequence) _wiggleButtonSequence->Kill(true);
    _wiggleButtonSequence = BuildWiggle(Object(), _goldCoinNormal, _goldCoinSpecial);
}

Routine UIComponentMainGoldButton::Animation() {
    for (;;) {
        if (!Object().ActiveInHierarchy() || !Interactable()) co_return;
        if (_playButtonWiggleAnimation) {
            _wiggleButtonSequence = RestartWiggle(Object(), _wiggleButtonSequence);
            co_await WaitSeconds{kWiggleLength + 0.5};
        }
        if (_playSpecialPackAnimation && _goldCoinNormal && _goldCoinSpecial) {
            co_await FlipCoins(_goldCoinNormal, _goldCoinSpecial);
        }
        // Read after the steps, so flags cleared during a round let that round finish and skip the
        // pause.
        if (!_playButtonWiggleAnimation && !_playSpecialPackAnimation) co_return;
        co_await WaitSeconds{1.0};
    }
}

void UIComponentMainGoldButton::Disable() {
    if (ScaleButton* button = _button.Get()) button->interactable = false;
    if (_wiggleButtonSequence) _wiggleButtonSequence->Kill(true);
    // Scale and angle are reset after the wiggle is ended, so one cut short leaves the button
    // neither enlarged nor tilted.
    if (auto* rect = Object().GetComponent<RectTransform>()) {
        rect->localScale = Vector3::One();
        rect->localRotation = Quaternion::Identity();
    }
    animation_.Stop();
}

// Interactable must be set before the promotion check: the animation routine it may start ends at
// once on a button that is not interactable.
void UIComponentMainGoldButton::Enable() {
    if (ScaleButton* button = _button.Get()) button->interactable = true;
    SetPromoNotifications();
    CheckForGoldPromo();
}

void UIComponentMainGoldButton::HandleVisibility(bool shouldSeeMain) {
    // The latest call decides: an earlier one's enabling a frame later must not undo a later
    // switch-off (the full-screen pack's, over a store list that has just arrived).
    shownMain_ = shouldSeeMain;
    visibility_.Stop();
    if (!Object().ActiveInHierarchy()) {
        // A hidden button (the HUD under the tutorial) runs no routine: the change is made at once,
        // and showing the button again takes it from there.
        const bool interactable = shouldSeeMain && GameManager::isStoreLoaded;
        if (ScaleButton* button = _button.Get()) button->interactable = interactable;
        // Disable always runs, also ahead of Enable, so a change starts from a stopped animation
        // and a neutral transform.
        Disable();
        if (interactable) Enable();
        return;
    }
    visibility_ = StartRoutine(IHandleVisibility(shouldSeeMain));
}

// The store's state is read before the wait, so the Enable a frame later follows the decision made
// here. HandleVisibility stops this routine when a newer call arrives within that frame.
Routine UIComponentMainGoldButton::IHandleVisibility(bool shouldSeeMain) {
    const bool interactable = shouldSeeMain && GameManager::isStoreLoaded;
    if (ScaleButton* button = _button.Get()) button->interactable = interactable;
    Disable();
    co_await NextFrame{};
    if (interactable) Enable();
}

void UIComponentMainGoldButton::OpenStore() {
    LogLocated("store");  // GameManager::LogEnterStore
    // Open screens are hidden before the loading routine starts, so this does not hide the store
    // itself.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    StartRoutine(IOpenStore());
    Ports::Get<ServicesPort>().TrackAttributionEvent("tapStoreButton");
}

Routine UIComponentMainGoldButton::IOpenStore() {
    // A weak copy, looked up on both sides of the wait, because the button may be gone by the time
    // the store has loaded.
    Weak<ScaleButton> button = _button;
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(true);
    if (ScreenManager* screens = ScreenManager::Find())
        co_await screens->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(false);
    // The store's full-screen pack may have switched the button off while the store was loading:
    // the indicator's end does not switch it back on.
    if (!shownMain_) Disable();
}

// ---- older gold button

void UIGoldButton::Start() {
    if (Widget* widget = Object().GetComponent<Widget>()) widget->depth = 120;
    SetPromoNotifications();
}

void UIGoldButton::SetPromoNotifications() {
    if (Widget* widget = Object().GetComponent<Widget>()) widget->depth = 120;
    // The former sequence is ended before its pointer is replaced; after that nothing here could
    // stop it.
    if (wiggleButtonSequence) wiggleButtonSequence->Kill(true);
    wiggleButtonSequence = BuildWiggle(Object(), goldCoinNormal, goldCoinSpecial);
}

// This button and its disabled twin trade places: enabling this one hides the twin, and OnDisable
// shows it again. The label is refreshed because gold signals were not heard in between.
void UIGoldButton::OnEnable() {
    if (SceneObject* disabled = _disabledGoldButton.Get()) disabled->SetActive(false);
    if (WidgetLabel* label = m_GoldAmountLabel.Get())
        label->text = Utils::FormatNumberKilo(static_cast<std::uint64_t>(Game::Instance().m_GoldAmount));
    if (playButtonWiggleAnimation || playSpecialPackAnimation) {
        animation_.Stop();
        animation_ = StartRoutine(Animation());
        ++animationsStarted_;
    }
    whileShown_.clear();
    whileShown_.push_back(GameManager::UpdateGoldAmount.Subscribe([this](std::uint32_t gold) {
        if (WidgetLabel* label = m_GoldAmountLabel.Get())
            label->text = Utils::FormatNumberKilo(static_cast<std::uint64_t>(gold));
    }));
    whileShown_.push_back(GameManager::UpdateStorePacks.Subscribe([this] { CheckForGoldPromo(); }));
}

void UIGoldButton::OnDisable() {
    whileShown_.clear();
    if (SceneObject* disabled = _disabledGoldButton.Get()) disabled->SetActive(true);
}

void UIGoldButton::CheckForGoldPromo() {
    const auto flags = gold_buttons::CheckGoldPromo(Game::Instance().m_InAppPurchaseStoreItems);
    playButtonWiggleAnimation = flags.wiggle;
    playSpecialPackAnimation = flags.specialPack;
    if (!flags.wiggle && !flags.specialPack) return;
    // The running routine is stopped first, so that store-pack changes never stack routines.
    animation_.Stop();
    animation_ = StartRoutine(Animation());
    ++animationsStarted_;
}

// Works like the main button's routine, but being in the hierarchy is the one condition for going
// on; there is no interactable test.
Routine UIGoldButton::Animation() {
    for (;;) {
        if (!Object().ActiveInHierarchy()) co_return;
        if (playButtonWiggleAnimation) {
            wiggleButtonSequence = RestartWiggle(Object(), wiggleButtonSequence);
            co_await WaitSeconds{kWiggleLength + 0.5};
        }
        if (playSpecialPackAnimation && goldCoinNormal && goldCoinSpecial)
            co_await FlipCoins(goldCoinNormal, goldCoinSpecial);
        if (!playButtonWiggleAnimation && !playSpecialPackAnimation) co_return;
        co_await WaitSeconds{1.0};
    }
}

void UIGoldButton::HandleVisibility(bool shouldSeeMain, bool shouldSeeDisabled) {
    // This object is switched first because its OnDisable shows the twin; the next statement then
    // gives the twin its final state. The two conditions ask for opposite store states, so at most
    // one of the buttons is asked to show.
    Object().SetActive(shouldSeeMain && GameManager::isStoreLoaded);
    if (SceneObject* disabled = _disabledGoldButton.Get())
        disabled->SetActive(shouldSeeDisabled && !GameManager::isStoreLoaded);
}

void UIGoldButton::OpenStore() {
    // A button outside the hierarchy starts no routine, so the call then does nothing.
    if (Object().ActiveInHierarchy()) StartRoutine(IOpenStore());
}

Routine UIGoldButton::IOpenStore() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    BaseScreen* store = co_await screens->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
    // The tab is set after the wait because the screen must exist first; a failed load leaves the
    // store port untouched.
    if (store != nullptr) Ports::Get<StorePort>().SetStoreTab(StoreSection::Promos);
}

// ---- disabled gold button

void UIAllianceButtonNotification::Awake() {
    // A reference that is already assigned wins over the one found on the object.
    if (!allianceBtnRef) allianceBtnRef = Weak<WidgetButton>(Object().GetComponent<WidgetButton>());
}

void UIAllianceButtonNotification::OnEnable() {
    userRefresh_ = GameManager::OnRefreshUser.Subscribe([this] { CheckNotification(); });
}

void UIAllianceButtonNotification::CheckNotification() {
    // Counted only: nothing of the older button changes.
    ++checks_;
}

// Shows the current amount at once, then follows the signal; without the first step the label
// would keep its old text until the gold next changed.
void UIDisabledGoldButton::OnEnable() {
    if (WidgetLabel* label = _goldLabel.Get())
        label->text = Utils::FormatNumberKilo(static_cast<std::uint64_t>(Game::Instance().m_GoldAmount));
    whileShown_.clear();
    whileShown_.push_back(GameManager::UpdateGoldAmount.Subscribe([this](std::uint32_t gold) {
        if (WidgetLabel* label = _goldLabel.Get())
            label->text = Utils::FormatNumberKilo(static_cast<std::uint64_t>(gold));
    }));
}

// ---- free-gold countdown

void UICollectGoldButton::UpdateCollectGoldTimer() {
    UpdateCollectGoldTimer(social_gold_mine::Received());
}

void UICollectGoldButton::UpdateCollectGoldTimer(const std::vector<FBGoldReceived>& gifts) {
    if (gifts.empty()) return;  // nothing to count down
    // When several gifts have all ended, collectGoldExpire keeps its former value. The timer is
    // started all the same, and its first tick hides the button if that time has passed.
    if (const auto end = gold_buttons::CollectGoldExpire(gifts)) collectGoldExpire = *end;
    StartTimer();
}

// Dropping ticking_ first ends an earlier countdown, so repeated updates do not stack timers. The
// first tick comes after a millisecond, the following ones a second apart.
void UICollectGoldButton::StartTimer() {
    ticking_ = {};
    ticking_ = After(
        0.001,
        [this] {
            UpdateTimer();
            // UpdateTimer clears ticking_ when the countdown is over; without this test a new
            // interval would be started for a button that has just hidden itself.
            if (!ticking_.IsActive()) return;
            ticking_ = Interval(
                1.0, [this](std::int64_t) { UpdateTimer(); },
                TimerOptions{TimeMode::Unscaled, false, &Object(), false});
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), false});
}

// Runs at each tick and either writes the time left or finishes the countdown. Whole seconds are
// cut toward zero, so 61.8 s left is formatted as 61.
void UICollectGoldButton::UpdateTimer() {
    const Clock::TimePoint now = Clock::ServerNow();
    const Game& game = Game::Instance();
    const bool limitReached = static_cast<std::int64_t>(game.FBGoldCollectedCount) ==
                              static_cast<std::int64_t>(social_gold_mine::GoldCollectLimit());
    if (collectGoldExpire > now && !limitReached) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(collectGoldExpire - now).count();
        if (WidgetLabel* label = timer.Get()) label->text = Utils::FormatTime(static_cast<double>(left));
        return;
    }
    if (WidgetLabel* label = timer.Get()) label->text = "00:00:00";
    // Dropped before the object is switched off; StartTimer's first callback reads this as the
    // sign not to go on.
    ticking_ = {};
    Object().SetActive(false);
}

void UICollectGoldButton::OnClick() {
    if (AccountManager::IsFbAuthenticated()) {
        // The login's answer may come after the button has been destroyed, so the callback holds
        // it weakly and opens the window only if it still exists.
        Weak<UICollectGoldButton> self(this);
        FacebookSignIn::CallFBLogin([self](bool ok) {
            if (!ok) return;
            // The user name is requested only when it is missing or empty; the collect window does
            // not wait for the answer.
            if (!Game::Instance().m_FBUserName || Game::Instance().m_FBUserName->empty())
                FacebookSignIn::GetFBUserName();
            if (UICollectGoldButton* button = self.Get()) button->OpenCollectWindow();
        });
    } else if (ScreenManager* screens = ScreenManager::Find()) {
        screens->Show(UIModalFacebookConnect::kScreenName);
    }
    LogLocated("tapOnFreeGoldMine");
}

// The window is built once and remembered weakly in the manager's window set, so if it has been
// destroyed the pointer reads null and the next tap builds it again. Without a manager or a holder
// nothing opens.
void UICollectGoldButton::OpenCollectWindow() {
    GameManager* controller = Controller();
    if (controller == nullptr) return;
    SceneObject* window = controller->uiWindows.collectGold.Get();
    if (window == nullptr) {
        // The collection panel is made in the older window holder the first time it is asked for.
        SceneObject* holder = controller->uiWindows.windowHolder.Get();
        if (holder == nullptr) return;
        window = BuildCollectGoldWindow(*holder);
        controller->uiWindows.collectGold = Weak<SceneObject>(window);
    }
    UIWindow::Show(window, false);
}

}  // namespace bluegray
