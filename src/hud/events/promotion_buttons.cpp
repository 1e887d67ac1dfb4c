/*
 * Drives three HUD buttons from the game model: two follow the in-app purchase packs, the third a
 * cross-promotion event. The pack buttons check again at each UpdateStorePacks signal while
 * subscribed, keep the pack on show in _promoPack and hand it to a shared path that logs the tap,
 * hides open screens and loads the store at that pack. The special button walks a copied list in a
 * routine that shows one pack per slot and drops ended packs at the end of a round. Remaining
 * times are measured against Clock::ServerNow().
 */
#include "hud/events/promotion_buttons.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "core/ports/events_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

// Null while no GameManager instance exists; OpenStore then skips its metric and still opens the
// store.
GameManager* PromotionController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

// The cast to whole seconds cuts toward zero, so 90.9 s left is formatted as 90. An end already
// passed would give a negative count, which is why both callers test the end first.
std::string Left(Clock::TimePoint end) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(end - Clock::ServerNow()).count();
    return Utils::FormatTime(static_cast<double>(seconds));
}

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// button is held weakly and looked up again after the wait, as it may be destroyed while the store
// loads.
Routine OpenCanvasStore(Weak<ScaleButton> button, std::shared_ptr<IAPStoreProduct> pack) {
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(true);
    if (ScreenManager* screens = ScreenManager::Find()) {
        BaseScreen* store = co_await screens->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
        // The tab can be chosen only once the screen has loaded. Without a pack the store still
        // opens, with no tab picked.
        if (store != nullptr && pack) {
            Ports::Get<StorePort>().SetStoreTabOnPack(static_cast<StoreSection>(pack->StoreSection),
                                                      pack->ProductBackEndId, true);
        }
    }
    // Reached also when there is no screen manager or the load gave null, so the indicator does
    // not stay on after a failed opening.
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(false);
}

void OpenStore(Component& host, Weak<ScaleButton> button, const std::shared_ptr<IAPStoreProduct>& pack) {
    if (GameManager* controller = PromotionController()) {
        controller->LogMetric("store", {{"location", controller->IsCityViewActive() ? "city" : "map"},
                                        {"promoButton", 1},
                                        {"pack id", pack ? pack->ProductBackEndId : std::string()}});
    }
    // Everything is hidden before the routine starts; the other way round, this call could hide
    // the store screen the routine brings up.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    host.StartRoutine(OpenCanvasStore(std::move(button), pack));
}

// Maps 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2. The float divisors keep this from
// being an integer division that would drop the fraction.
Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

namespace promotions {

Packs SpecialPromos(const Packs& packs) {
    Packs special;
    for (const auto& pack : packs) {
        // Icon types count from 1; zero or less means no promotion icon. Null entries are dropped
        // here, so AnimatePromos can dereference its packs without a test.
        if (pack && pack->IconTypeIndex > 0) special.push_back(pack);
    }
    return special;
}

// Gives null for an empty list or when no pack matches; CheckForPromos reads that as "hide the
// button".
std::shared_ptr<IAPStoreProduct> NewPlayerPack(const Packs& packs) {
    for (const auto& pack : packs) {
        if (pack && pack->ProductBackEndId == "4") return pack;
    }
    return nullptr;
}

// A stored start of 10:00 with a duration of 90 ends at 11:30. Without a stored start the end is
// counted from the moment of the call, so AnimatePromos asks once per slot and holds the answer
// for that slot.
Clock::TimePoint OfferEnd(const IAPStoreProduct& pack) {
    if (!pack.IsAssetBundle || pack.FakeTimerDuration <= 0) return pack.ExpireTime;
    Clock::TimePoint start = Clock::ServerNow();
    // The bundle name is the key's text and nothing more: the settings store binds it as a value.
    std::string key = "loop_";
    key += pack.BundleName;
    Settings& settings = Settings::Instance();
    if (settings.HasKey(key)) {
        if (const auto stored =
                Utils::ParseExactUtc(settings.GetString(key), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")) {
            start = *stored;
        } else {
            log::Warn("Date is in wrong format.");
        }
    }
    return start + std::chrono::minutes(pack.FakeTimerDuration);
}

}  // namespace promotions

// ---- animated promotion button

void UIComponentAnimatedPromosButton::Start() {
    Object().SetActive(false);
    if (ScaleButton* b = _button.Get()) b->onClick.AddListener([this] { OpenStoreWindow(); });
    if (Game::Instance().GameLoaded) CheckForPromos();
}

void UIComponentAnimatedPromosButton::OnEnable() {
    // Assigning replaces the former subscription, so enabling again does not stack callbacks. The
    // lambda captures this, so the subscription must end before the component does; OnDestroy goes
    // through OnDisable for that.
    packs_ = GameManager::UpdateStorePacks.Subscribe([this] { CheckForPromos(); });
}

void UIComponentAnimatedPromosButton::OnDisable() {
    packs_ = {};
    _timerObservable = {};
}

void UIComponentAnimatedPromosButton::CheckForPromos() {
    _promoPack = promotions::NewPlayerPack(Game::Instance().m_InAppPurchaseStoreItems);
    _isNewPlayerPromoAvailable = _promoPack != nullptr;
    // The old countdown is dropped before the pack is tested, so none runs on for a pack that has
    // left the list.
    _timerObservable = {};
    if (!_promoPack) {
        ToggleVisibility(false);
        return;
    }
    // A pack alone does not show the button: it stays hidden while the store is not loaded.
    ToggleVisibility(GameManager::isStoreLoaded);
    _timerObservable = Interval(
        0.0, [this](std::int64_t tick) { UpdateTimer(static_cast<long>(tick)); },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
    if (Image* icon = _icon.Get()) {
        icon->spriteName = "new-player-pack-icon";
        icon->atlasName = "PromoPackAtlas";
    }
}

// At the expiry the countdown drops the very subscription that is calling it and returns at once.
// The label keeps its last text, and visibility is not touched here.
void UIComponentAnimatedPromosButton::UpdateTimer(long /*notUsed*/) {
    if (!_promoPack || Clock::ServerNow() >= _promoPack->ExpireTime) {
        _timerObservable = {};
        return;
    }
    if (Text* label = _label.Get()) label->text = Left(_promoPack->ExpireTime);
}

void UIComponentAnimatedPromosButton::ToggleVisibility(bool isVisible) {
    Object().SetActive(isVisible);
}

void UIComponentAnimatedPromosButton::OpenStoreWindow() {
    OpenStore(*this, _button, _promoPack);
}

// ---- special promotions button

void UIComponentSpecialPromosButton::Start() {
    StartRoutine(IStart());
}

// Hides the button, binds the tap, then looks once a frame until the game has loaded, because the
// pack list is read from the loaded model.
Routine UIComponentSpecialPromosButton::IStart() {
    ToggleVisibility(false);
    if (ScaleButton* b = _button.Get()) b->onClick.AddListener([this] { OpenStoreWindow(); });
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    CheckForPromos();
}

void UIComponentSpecialPromosButton::OnEnable() {
    packs_ = GameManager::UpdateStorePacks.Subscribe([this] { CheckForPromos(); });
}

// Switches the canvas and not the object, so the object stays active and its routines and pack
// subscription go on while nothing is drawn.
void UIComponentSpecialPromosButton::ToggleVisibility(bool isVisible) {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(isVisible);
}

// The cycle works on its own copy, so a model change does not shift positions under the running
// routine; packs that arrive later enter with the next StartCycle. While hasCycle_ is set, neither
// CheckForPromos nor ForceStartAnimation starts a second cycle.
void UIComponentSpecialPromosButton::StartCycle() {
    cycle_ = promotions::SpecialPromos(Game::Instance().m_InAppPurchaseStoreItems);
    hasCycle_ = true;
    if (Object().ActiveInHierarchy()) _coroutineTimer = StartRoutine(AnimatePromos());
}

void UIComponentSpecialPromosButton::CheckForPromos() {
    // Reset even under a running cycle. The slot on show holds its own pack pointer, so its
    // countdown is not disturbed.
    _currentIndex = 0;
    if (!promotions::SpecialPromos(Game::Instance().m_InAppPurchaseStoreItems).empty()) {
        ToggleVisibility(GameManager::isStoreLoaded);
        if (!hasCycle_) StartCycle();
        return;
    }
    ToggleVisibility(false);
    ForceCloseAnimation();
}

void UIComponentSpecialPromosButton::ForceStartAnimation() {
    if (promotions::SpecialPromos(Game::Instance().m_InAppPurchaseStoreItems).empty() || hasCycle_) return;
    StartCycle();
}

// Clearing the flag lets the next check or ForceStartAnimation build a new cycle; the old list
// stays in cycle_ until StartCycle replaces it.
void UIComponentSpecialPromosButton::ForceCloseAnimation() {
    _coroutineTimer.Stop();
    hasCycle_ = false;
}

// Each pass of the outer loop is one slot: a pack's look, then up to 60 ticks of one second. Ended
// packs gather in removals and leave cycle_ only after the last position, so indexes stay valid
// within a round. The routine ends when the list is empty.
Routine UIComponentSpecialPromosButton::AnimatePromos() {
    promotions::Packs removals;
    while (!cycle_.empty()) {
        // The position is a public field and is also reset from outside the routine, so it is
        // brought back into range before it is used.
        if (_currentIndex >= cycle_.size()) _currentIndex = 0;
        const std::shared_ptr<IAPStoreProduct> pack = cycle_[_currentIndex];
        const Clock::TimePoint end = promotions::OfferEnd(*pack);
        const auto n = static_cast<std::size_t>(pack->IconTypeIndex);
        // Types start at 1 and entries at 0, so type 3 reads entries[2]. Testing n >= 1 first
        // keeps the unsigned n - 1 from wrapping. A type beyond the table leaves the previous
        // slot's icon and colours in place.
        if (n >= 1 && n - 1 < _iconDefinitions.entries.size()) {
            const auto& [sprite, colour] = _iconDefinitions.entries[n - 1];
            if (Image* icon = _icon.Get()) {
                icon->spriteName = sprite;
                icon->atlasName = "PromoPackAtlas";
            }
            if (Image* glow = _glow.Get()) glow->color = ToColor(colour);
            if (Image* background = _background.Get()) background->color = ToColor(colour);
        }
        // OpenStoreWindow reads this field, so a tap during the slot leads to the pack being
        // shown.
        _promoPack = pack;
        for (int tick = 0; tick < 60; ++tick) {
            // Looked up afresh at each tick, since the label may be destroyed during a wait.
            Text* label = _label.Get();
            if (end < Clock::ServerNow()) {
                if (label != nullptr) {
                    label->SetEnabled(false);
                    label->text = "00:00:00";
                }
                // The slot's own pack: the position may have been reset meanwhile.
                removals.push_back(pack);
                // Without this wait, a list of ended packs would be run through in a single frame.
                co_await WaitRealtime{1.0};
                break;
            }
            if (label != nullptr) {
                label->SetEnabled(true);
                label->text = Left(end);
            }
            co_await WaitRealtime{1.0};
        }
        if (_currentIndex + 1 < cycle_.size()) {
            ++_currentIndex;
        } else {
            // Compared by pointer, so another pack with equal contents stays. With A, B and C
            // where B has ended, the list becomes A, C after C's slot and the next round starts at
            // A.
            std::erase_if(cycle_, [&removals](const auto& p) {
                return std::find(removals.begin(), removals.end(), p) != removals.end();
            });
            removals.clear();
            _currentIndex = 0;
        }
    }
}

void UIComponentSpecialPromosButton::OpenStoreWindow() {
    OpenStore(*this, _button, _promoPack);
}

// ---- cross-promotion button

void UIComponentCrossPromoButton::Start() {
    StartRoutine(IStart());
}

Routine UIComponentCrossPromoButton::IStart() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    while (!Game::Instance().GameEventsLoaded) co_await NextFrame{};
    if (Image* icon = _icon.Get()) {
        icon->spriteName = "crosspromoEvent-icon";
        icon->atlasName = "UIAtlas";
    }
    // Bound only after the events have loaded, so an earlier tap does nothing.
    if (Button* b = _button.Get()) b->onClick.AddListener([this] { OpenSpecificEvent(); });
    // The first matching event in the model's order is taken; with none found the canvas stays
    // off.
    for (const auto& e : Game::Instance().m_GameEvents) {
        if (e && e->Type == "cross-promo") {
            _crossPromoEvent = e;
            break;
        }
    }
    if (_crossPromoEvent) CheckCrossPromoEvent();
}

void UIComponentCrossPromoButton::CheckCrossPromoEvent() {
    if (!_crossPromoEvent) return;
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    RefreshNotificationBubble();
    StartRoutine(StartTimer());
}

void UIComponentCrossPromoButton::RefreshNotificationBubble() {
    if (!_crossPromoEvent) return;
    const std::int32_t count = _crossPromoEvent->GetClaimableRewardsCount();
    if (UIComponentRedDot* badge = _notification.Get())
        badge->ToggleVisibility(count > 0, std::to_string(count), true);
}

Routine UIComponentCrossPromoButton::StartTimer() {
    for (;;) {
        // Tested on each pass because the field is public and may be cleared during the wait; the
        // routine then ends.
        if (!_crossPromoEvent) co_return;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_crossPromoEvent->FinishDate -
                                                                              Clock::ServerNow())
                                 .count();
        if (seconds <= 0) {
            if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
        }
        if (Text* label = _timeLeft.Get()) label->text = Utils::FormatTime(static_cast<double>(seconds));
        co_await WaitRealtime{1.0};
    }
}

void UIComponentCrossPromoButton::ForceStartTimer() {
    if (!_crossPromoEvent || hasTimer_) return;
    hasTimer_ = true;
    if (Object().ActiveInHierarchy()) _coroutineTimer = StartRoutine(StartTimer());
}

void UIComponentCrossPromoButton::ForceCloseTimer() {
    _coroutineTimer.Stop();
    hasTimer_ = false;
}

void UIComponentCrossPromoButton::OpenSpecificEvent() {
    UIWindow::ShowClean(nullptr, false, false);
    if (ScreenManager* screens = ScreenManager::Find()) {
        // Hiding comes before opening, so it cannot act on the events window opened next. Without
        // an event the tap still clears the screens and opens nothing.
        screens->HideAll();
        if (_crossPromoEvent)
            Ports::Get<EventsPort>().OpenEventsWindow(static_cast<std::int32_t>(_crossPromoEvent->Id));
    }
}

}  // namespace bluegray
