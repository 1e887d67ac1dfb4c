/*
 * Fills the piggy-bank window from the first piggy-bank event in the game state and turns its
 * clicks into a purchase, a rewarded video or a tooltip. Build makes the widgets once; after that
 * OnEnable and the points and gold events run ISet, which copies the event's figures into fields
 * and then calls the helpers that read those fields. The order inside ISet therefore matters:
 * several helpers overwrite what an earlier one has shown. One-second timers keep the date line
 * and the video cool-down current, and both they and the event subscriptions are dropped in
 * OnDisable.
 */
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/events_screens.hpp"
#include "events/variants/piggy/event_video_ads.hpp"
#include "events/variants/shop/ui/shop_event_window_rules.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

void HideTopPiggyScreen() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// Falls back to 0 without a user, so the signature in HasSeenPiggyWindowCheck can be built before
// a user is loaded.
std::uint64_t PiggyUserId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

PlayerSide PiggyPlayerSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GetPlayerSide() : PlayerSide::South;
}

// Tints the Image on the button's own object. A button that is gone, or has no Image, is skipped.
void SetPiggyTint(const Weak<Button>& button, Color color) {
    if (Button* b = button.Get())
        if (auto* image = b->Object().GetComponent<Image>()) image->color = color;
}

void SetPiggySprite(const Weak<Image>& image, const std::string& sprite) {
    if (Image* i = image.Get()) i->spriteName = sprite;
}

// The price of the game store pack whose internal id is `packId` read as a number: the platform
// store's price of its product, or none.
std::optional<std::string> PiggyStorePackPrice(const std::string& packId) {
    // The whole id has to be a number: "12" passes, while "12a" stops at the "a" and is turned
    // down by the end check. An empty id fails with an error code, as does one too large for 32
    // bits.
    std::int32_t internalId = 0;
    const auto [end, error] = std::from_chars(packId.data(), packId.data() + packId.size(), internalId);
    if (error != std::errc() || end != packId.data() + packId.size()) return std::nullopt;
    const Game& game = Game::Instance();
    // Two lookups in a row: the internal id finds the pack, then the pack's ExternalId finds the
    // store product that carries the price. A pack without a matching product does not end the
    // search, so a later pack with the same internal id can still give one.
    for (const auto& pack : game.GameStorePacks) {
        if (pack.InternalId != internalId) continue;
        for (const auto& product : game.m_InAppPurchaseStoreItems)
            if (product && product->ProductId == pack.ExternalId) return product->price;
    }
    return std::nullopt;
}

}  // namespace

// ---- life cycle

void UIWindowPiggyBankEvent::Awake() {
    SimpleTweenScreen::Awake();
    // The locator entry is freed before this window takes it, so a newly made window replaces an
    // earlier one. OnDestroy has the matching check.
    if (ServiceLocator::Has<UIWindowPiggyBankEvent>()) ServiceLocator::Unregister<UIWindowPiggyBankEvent>();
    ServiceLocator::Register<UIWindowPiggyBankEvent>(this);
}

void UIWindowPiggyBankEvent::OnEnable() {
    SimpleTweenScreen::OnEnable();
    // Starting from an empty list keeps a repeated enable from stacking subscriptions, which would
    // run the set-up several times for one update.
    _whileEnabled.clear();
    _whileEnabled.push_back(GameManager::UpdateEventPoints.Subscribe([this] { Set(); }));
    _whileEnabled.push_back(
        GameManager::UpdateGoldAmount.Subscribe([this](std::uint32_t gold) { Set(gold); }));
    // The first fill comes before the video subscriptions, so an availability change finds the
    // event and the cool-down already read.
    Set();
    RewardedVideos& videos = RewardedVideos::Instance();
    _whileEnabled.push_back(
        videos.OnAvailabilityChanged.Subscribe([this](bool ready) { DisplayAdsTimer(ready); }));
    _whileEnabled.push_back(videos.OnClosed.Subscribe([this] { RewardedVideoAdClosedEvent(); }));
    // Raised last, when ISet has already refreshed GameManager::hasSeenPiggyWindow, so listeners
    // see the new value and not the one from before the window was shown.
    OnOpenPiggyWindow.Invoke();
}

void UIWindowPiggyBankEvent::OnDisable() {
    // These callbacks hold a plain pointer to the window, so they must not outlast the time it is
    // enabled. The timers below go for the same reason.
    _whileEnabled.clear();
    _timerObservable = {};
    _timerObservableAd = {};
    _claimByObservable = {};
    SimpleTweenScreen::OnDisable();
}

void UIWindowPiggyBankEvent::OnDestroy() {
    // Only the window that is registered removes the entry. If a newer window has taken the place
    // in Awake, destroying the older one must leave the newer registration alone.
    if (ServiceLocator::Has<UIWindowPiggyBankEvent>() &&
        ServiceLocator::Get<UIWindowPiggyBankEvent>() == this)
        ServiceLocator::Unregister<UIWindowPiggyBankEvent>();
}

// ---- set-up

void UIWindowPiggyBankEvent::Set() {
    ISet();
}

// Exists to fit the gold event, which passes an amount. The amount plays no part: everything is
// read again from the game state.
void UIWindowPiggyBankEvent::Set(std::uint32_t /*notUsed*/) {
    ISet();
}

// Null when no event has been taken yet or when it has no player part. The pointer leads into the
// event held by _gameEvent, so it should not be kept past the next ISet, which may put another
// event there.
GameEventComponent* UIWindowPiggyBankEvent::Details() const {
    auto* user = dynamic_cast<UserGameEvent*>(_gameEvent.get());
    return user != nullptr ? &user->Details : nullptr;
}

// Reads the event into the fields first and then updates the widgets from them. It runs again on
// every points or gold update, so each step has to replace its earlier result and not add to it.
void UIWindowPiggyBankEvent::ISet() {
    const auto& events = Game::Instance().m_GameEvents;
    const auto found = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e && e->Type == GameEvent::EventServerType::PiggyBank;
    });
    // Without such an event the fields and widgets stay as they were, including an event taken
    // earlier.
    if (found == events.end()) return;
    // The bank is the player's own part of the event; an event without one leaves the window as it
    // was instead of waiting for a part that never comes.
    if (dynamic_cast<UserGameEvent*>(found->get()) == nullptr) {
        log::Warn("[events] the piggy-bank event {} has no player part", (*found)->Id);
        return;
    }
    // Sharing ownership keeps the event alive for the click handlers and later calls, even if the
    // game's list is replaced meanwhile.
    _gameEvent = *found;
    _eventTheme = _gameEvent->EventTheme;
    // The dereference relies on the cast above: the same object has just proved to be a
    // UserGameEvent, so Details cannot return null here.
    GameEventComponent& details = *Details();

    const piggy_bank::BankLevel level = piggy_bank::LevelOf(details.PiggyBankLevel, details.Rewards.size());
    // Level 0 stands for a bank without prizes. Going on would read the prize at index -1 further
    // down.
    if (level.level == 0) {
        log::Warn("[events] the piggy-bank event {} has no levels", _gameEvent->Id);
        return;
    }
    _currentEventLevel = level.level;
    isEventFinishedEarly = level.finishedEarly;

    // A title-only tooltip above the open button that leaves the window usable under it.
    if (TooltipTrigger* trigger = _tooltipTrigger.Get()) {
        trigger->options.styleName = "CleanSimpleJustTitle";
        trigger->SetText("TitleText", texts::Term("PiggyBankGenericOpenTooltipLessThan75"));
        trigger->options.blocking = false;
        trigger->options.position = TooltipPosition::Above;
        trigger->options.alignment = TooltipAlignment::Middle;
        trigger->options.maxTextWidth = 300;
        trigger->options.staysOpen = true;
        trigger->options.openedByCode = true;
    }
    SetDateLine();

    // Levels count from 1 and the prizes from 0: level 3 reads Rewards[2].
    const GameEventPrize& prize = details.Rewards[static_cast<std::size_t>(_currentEventLevel - 1)];
    const piggy_bank::Milestones milestones = piggy_bank::MilestonesOf(details.Points(), prize.PointsNeeded);
    _currentPointsAmount = milestones.shownPoints;
    secondMilestonePointsNeeded = milestones.second;
    firstMilestonePointsNeeded = milestones.first;
    isFirstMilestoneUnlocked = milestones.firstReached;
    isSecondMilestoneUnlocked = milestones.secondReached;
    views::Show(_milestone1Particles, isFirstMilestoneUnlocked);
    views::Show(_milestone2Particles, isSecondMilestoneUnlocked);
    // The maximum is set before the value, so the coins are placed on the range of the current
    // level. A negative requirement from the data becomes an empty range of 0.
    if (Slider* slider = _coinSlider.Get()) {
        slider->maxValue = static_cast<float>(std::max<std::int64_t>(prize.PointsNeeded, 0));
        slider->SetValueWithoutNotify(static_cast<float>(_currentPointsAmount));
    }

    // Must come before DisplayAdsTimer, whose ticks measure the cool-down with this span.
    // isEventFinishedEarly, which the same call tests, was set further up.
    videoAdsTimeSpan = Seconds(details.VideoAdsTimerSeconds);
    DisplayAdsTimer(true);

    // ISetupCurrentPackAndButton searches the store products by this id, so it has to be set
    // first.
    milestonePackID = prize.PackId;
    ISetupCurrentPackAndButton();
    SetTextsAndArt(milestones);

    // The stored marker is read before the early-finish step, because FinishedEventEarly sets the
    // flag to true whatever the marker says. The other way round, that true could be lost.
    GameManager::hasSeenPiggyWindow = HasSeenPiggyWindowCheck();
    // Comes after the button and text steps on purpose: those show both buttons and write the coin
    // amount, which this call then hides and replaces.
    if (isEventFinishedEarly) FinishedEventEarly();
    FinishedStateWindow();
}

// Takes its figures from the fields ISet has just filled, so it cannot run before them. The
// milestones are passed along because the description depends on which of them is reached.
void UIWindowPiggyBankEvent::SetTextsAndArt(const piggy_bank::Milestones& milestones) {
    const piggy_bank::Art art = piggy_bank::ArtOf(PiggyPlayerSide(), _eventTheme, _gameEvent->Type);
    views::Show(_southHatObject, art.hatShown);
    SetPiggySprite(_southHatObject, art.hat);
    SetPiggySprite(_foregroundImage, art.foreground);
    SetPiggySprite(_backgroundImage, art.background);
    // The level count is the number of prizes: with five prizes and the second level shown, the
    // "{STAGE}" part reads 2/5.
    views::SetText(_titleText, piggy_bank::TitleText({_currentEventLevel,
                                                      static_cast<std::int32_t>(Details()->Rewards.size()),
                                                      isEventFinishedEarly}));
    views::SetText(_descriptionText,
                   piggy_bank::DescriptionText(IsEventFinished(), isEventFinishedEarly, milestones));
    views::SetText(_shakeText, texts::Term("PiggyBankShakeButton"));
    views::SetText(_coinAmountText, Utils::FormatNumberKilo(_currentPointsAmount));
    views::SetText(_milestone1Amount, Utils::FormatNumberKilo(firstMilestonePointsNeeded));
    views::SetText(_milestone2Amount, Utils::FormatNumberKilo(secondMilestonePointsNeeded));
}

void UIWindowPiggyBankEvent::SetDateLine() {
    // Both countdowns write to the same label. Dropping both first leaves at most one running,
    // however often ISet repeats.
    _timerObservable = {};
    _claimByObservable = {};
    // The plain date range is the starting text. It stays visible if the countdown chosen below
    // has nothing to show.
    views::SetText(_timerText, Utils::FormatTimeDayMonthYearToLocalFromDateTime(_gameEvent->StartDate) +
                                   " - " +
                                   Utils::FormatTimeDayMonthYearToLocalFromDateTime(_gameEvent->FinishDate));
    // The callbacks hold their own reference, so a tick always reads the event its countdown was
    // started for, even after _gameEvent changes.
    const std::shared_ptr<GameEvent> event = _gameEvent;
    const TimerOptions options{.tickAtStart = true, .owner = &Object(), .stopOnDisable = true};
    // The choice is made once per call and not on each tick. At exactly the finish date the event
    // still takes the running countdown, as the comparison is strict.
    if (event->FinishDate < Clock::ServerNow()) {
        _claimByObservable = Interval(
            1.0,
            [this, event](std::int64_t) {
                const auto text = piggy_bank::ClaimTimerText(event->ClaimByDate, Clock::ServerNow());
                // No text means the claim-by date has been reached. The countdown ends and the
                // label keeps the last text it was given.
                if (!text) {
                    _claimByObservable = {};
                    return;
                }
                views::SetText(_timerText, *text);
            },
            options);
        return;
    }
    _timerObservable = Interval(
        1.0,
        [this, event](std::int64_t) {
            const auto text =
                shop_window::TimeLeftText(event->StartDate, event->FinishDate, Clock::ServerNow());
            if (!text) {
                _timerObservable = {};
                return;
            }
            views::SetText(_timerText, *text);
        },
        options);
}

// Decides what the open button does. With a product and the first milestone reached it buys; with
// a product but too few points it explains itself by tooltip; without a product it shows the
// tooltip while the event is not finished and does nothing afterwards.
void UIWindowPiggyBankEvent::ISetupCurrentPackAndButton() {
    // Shown again each time, because an earlier FinishedEventEarly may have hidden both buttons.
    views::Show(_openButton, true);
    views::Show(_shakeButton, true);
    const auto& products = Game::Instance().m_InAppPurchaseStoreItems;
    const auto found = std::find_if(products.begin(), products.end(), [this](const auto& product) {
        return product && product->ProductBackEndId == milestonePackID;
    });
    _hasProduct = found != products.end();
    // The product is copied, so OnUnlockClick buys the one whose price was shown, even if the
    // store list is reloaded in between. Without a match the copy is reset, so no old product
    // stays behind.
    _currentProduct = _hasProduct ? **found : IAPStoreProduct{};
    Button* open = _openButton.Get();
    const Weak<UIWindowPiggyBankEvent> self(this);
    // Swaps the click handler and does not add one. As the set-up repeats with every points
    // update, adding alone would leave several handlers, and one click would then start several
    // purchases.
    auto listen = [open, self](void (UIWindowPiggyBankEvent::*handler)()) {
        if (open == nullptr) return;
        open->onClick.RemoveAllListeners();
        open->onClick.AddListener([self, handler] {
            if (UIWindowPiggyBankEvent* window = self.Get()) (window->*handler)();
        });
    };
    views::SetText(_openButtonText, texts::Term("OpenButton"));
    if (_hasProduct && isFirstMilestoneUnlocked) {
        listen(&UIWindowPiggyBankEvent::OnUnlockClick);
        SetPiggyTint(_openButton, enabledOpenButtonColor);
        views::SetText(_priceText, _currentProduct.price);
        return;
    }
    if (_hasProduct) {
        listen(&UIWindowPiggyBankEvent::ShowTooltip);
    } else {
        // For a finished event this leaves the button without a handler; otherwise the next line
        // installs the tooltip.
        if (open != nullptr) open->onClick.RemoveAllListeners();
        if (!IsEventFinished()) listen(&UIWindowPiggyBankEvent::ShowTooltip);
    }
    SetPiggyTint(_openButton, disabledOpenButtonColor);
    // The price is looked up through the store packs here, so a locked bank can still show what it
    // costs. If that finds nothing, the "NotActive" term takes its place.
    views::SetText(_priceText, PiggyStorePackPrice(milestonePackID).value_or(texts::Term("NotActive")));
}

// ---- states

void UIWindowPiggyBankEvent::FinishedEventEarly() {
    views::Show(_openButton, false);
    views::Show(_shakeButton, false);
    // Fills the bar to its end whatever the points are, because all levels are done. The
    // "MaxButton" term replaces the number for the same reason.
    if (Slider* slider = _coinSlider.Get()) slider->SetValueWithoutNotify(slider->maxValue);
    views::SetText(_coinAmountText, texts::Term("MaxButton"));
    // A bank finished early counts as seen, which overrides the result ISet has just read from the
    // settings.
    GameManager::hasSeenPiggyWindow = true;
}

void UIWindowPiggyBankEvent::FinishedStateWindow() {
    // Both ways of finishing share one look. The effects and the background particles are set in
    // either direction, so a window reused for a running event loses the finished look again.
    const bool finishedLook = IsEventFinished() || isEventFinishedEarly;
    for (const Weak<SceneObject>* effect :
         {&_backgroundImageEffect, &_foregroundImageEffect, &_foregroundSouthHatImageEffect,
          &_coinGroupImageEffect, &_topCoin1ImageEffect, &_topCoin2ImageEffect})
        views::Show(*effect, finishedLook);
    views::Show(_backgroundParticles, !finishedLook);
}

bool UIWindowPiggyBankEvent::IsEventFinished() const {
    return _gameEvent && _gameEvent->State() == GameEvent::EventState::Finished;
}

bool UIWindowPiggyBankEvent::HasSeenPiggyWindowCheck() const {
    if (!_gameEvent) return false;
    // The marker is a signature made from the user, the event and the event list, not a plain yes
    // or no. A marker stored for another user or event therefore does not match.
    const std::string signature =
        events_button::PiggySignature(PiggyUserId(), *_gameEvent, &Game::Instance().m_GameEvents);
    return Settings::Instance().GetString(events_button::kPiggyBankKey) == signature;
}

// ---- buttons

void UIWindowPiggyBankEvent::OpenPiggyBankEventWindow() {
    ScreenManager* screens = ScreenManager::Find();
    // Checked first, as the window may not exist in the current scene. The call then logs an error
    // and shows nothing.
    if (screens == nullptr || !screens->HasScreen(kScreenName)) {
        log::Error("[events] \"{}\" cannot show here", kScreenName);
        return;
    }
    screens->ShowScreen(kScreenName, false);
}

void UIWindowPiggyBankEvent::OnUnlockClick() {
    // The open button gets this handler only when a product was found. A call without one closes
    // the window and tells the player that the purchase was not completed.
    if (_hasProduct) {
        Ports::Get<StorePort>().BuyPackage(_currentProduct);
        return;
    }
    HideTopPiggyScreen();
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("PurchaseNotCompletedTitle"), texts::Term("PurchaseNotCompletedMessage"),
                     "_empty");
}

void UIWindowPiggyBankEvent::ShowTooltip() {
    if (TooltipTrigger* trigger = _tooltipTrigger.Get()) trigger->ShowTooltip();
}

void UIWindowPiggyBankEvent::ShowHowToGetPointsModal() {
    if (_gameEvent) events_screens::OpenModalEventHowToGetPoints(_gameEvent);
}

void UIWindowPiggyBankEvent::OnShakeClick() {
    // Switched off before anything else, so a second tap cannot ask for another video.
    // CheckAdsTimeLeft switches it on again once the cool-down allows.
    views::SetInteractable(_shakeButton, false);
    if (!_gameEvent) return;
    std::string type = _gameEvent->Type;
    // Only the first letter changes: "piggyBank" becomes "PiggyBank". The cast to unsigned char is
    // needed because toupper is undefined for negative char values.
    if (!type.empty()) type[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
    event_video_ads::ShowEventVideoAd(_gameEvent->Id, type);
}

// Shows the toast and nothing more. The cool-down stamp is written by UpdateLastViewedTimeForAds.
void UIWindowPiggyBankEvent::RewardedVideoAdClosedEvent() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("PiggyWatchAdCompleteTitle"), texts::Term("PiggyWatchAdCompleteDescription"),
                     "");
}

// ---- the video cool-down

void UIWindowPiggyBankEvent::DisplayAdsTimer(bool /*notUsed*/) {
    // The button starts out disabled on every call, and only a tick that finds the cool-down over
    // enables it. The argument is ignored, since availability is asked for afresh below.
    views::SetInteractable(_shakeButton, false);
    _timerObservableAd = {};
    // With the event over, the bank finished early or no video available, no timer starts: the
    // button stays disabled and the cool-down line is emptied.
    if (IsEventFinished() || isEventFinishedEarly || !event_video_ads::AreAdsAvailable()) {
        views::SetText(_cooldownShakeText, "");
        return;
    }
    _timerObservableAd = Interval(1.0, [this](std::int64_t) { CheckAdsTimeLeft(); },
                                  {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIWindowPiggyBankEvent::CheckAdsTimeLeft() {
    const GameEventComponent* details = Details();
    // With a cool-down of 3600 seconds and a video seen 1000 seconds ago, 2600 seconds are left.
    // Without event details the wait counts as zero.
    const Clock::Ticks left =
        details != nullptr ? piggy_bank::TimeLeftToNextVideo(
                                 videoAdsTimeSpan, details->LastAdViewedAtTimestamp, Clock::ServerNow())
                           : Clock::Ticks::zero();
    if (left <= Clock::Ticks::zero()) {
        views::SetInteractable(_shakeButton, true);
        views::SetText(_cooldownShakeText, "");
        // Once the button is usable there is nothing left to count, so the timer stops. The next
        // DisplayAdsTimer call starts a new one.
        _timerObservableAd = {};
        return;
    }
    views::SetText(_cooldownShakeText, piggy_bank::CooldownText(left));
}

// Changes the event's own details, so a timer that is already running picks up the new stamp at
// its next tick. It does not start a timer itself.
void UIWindowPiggyBankEvent::UpdateLastViewedTimeForAds() {
    if (GameEventComponent* details = Details()) details->LastAdViewedAtTimestamp = Clock::ServerNow();
}

// ---- the scene

SceneObject* UIWindowPiggyBankEvent::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* window = root->AddComponent<UIWindowPiggyBankEvent>();
    // Over the events list it was opened from, which a close shows again.
    window->layerPriority = LayerPriority::Popup;
    window->hideCurrent = false;
    const auto centred = [](Text* text) {
        text->alignment = Text::Alignment::Center;
        return Weak<Text>(text);
    };
    // Effects are created hidden. ISet shows the milestone particles and FinishedStateWindow the
    // others when their state calls for it.
    const auto effect = [root](const char* name, Vector2 size, Vector2 at) {
        SceneObject* object = MakeRect(name, root, size, at);
        object->SetActive(false);
        return Weak<SceneObject>(object);
    };

    window->_titleText = centred(Label("Title", root, {760, 80}, {0, 860}, 44, Utils::HexToColor("FFCE54")));
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 860}, "X"));
    window->_infoButton = Weak<Button>(MakeButton("Info", root, {100, 100}, {-470, 860}, "?"));
    window->_timerText = centred(Label("Timer", root, {900, 60}, {0, 760}, 28));

    // The bank: its background, the bank itself and the hat, with the finished look's effects.
    Image* background = Picture("Background", root, {960, 760}, {0, 300});
    background->color = Utils::HexToColor("3A2E1E");
    window->_backgroundImage = Weak<Image>(background);
    window->_backgroundImageEffect = effect("Background Effect", {960, 760}, {0, 300});
    // Made without the effect helper because it should start visible: these particles belong to
    // the unfinished look.
    window->_backgroundParticles =
        Weak<SceneObject>(MakeRect("Background Particles", root, {960, 760}, {0, 300}));
    Image* foreground = Picture("Foreground", root, {560, 560}, {0, 260});
    foreground->color = Utils::HexToColor("8A5A6A");
    window->_foregroundImage = Weak<Image>(foreground);
    window->_foregroundImageEffect = effect("Foreground Effect", {560, 560}, {0, 260});
    Image* hat = Picture("South Hat", root, {240, 160}, {0, 580});
    hat->color = Utils::HexToColor("6A6A6A");
    window->_southHatObject = Weak<Image>(hat);
    window->_foregroundSouthHatImageEffect = effect("South Hat Effect", {240, 160}, {0, 580});
    window->_coinGroupImageEffect = effect("Coin Group Effect", {300, 120}, {0, 20});
    window->_topCoin1ImageEffect = effect("Top Coin 1 Effect", {80, 80}, {-90, 560});
    window->_topCoin2ImageEffect = effect("Top Coin 2 Effect", {80, 80}, {90, 560});

    // The coins towards the level's full amount, with the two milestones under the bar.
    window->_coinAmountText =
        centred(Label("Coin Amount", root, {600, 70}, {0, -130}, 40, Utils::HexToColor("FFCE54")));
    Slider* coins = MakeSlider("Coin Slider", root, {900, 40}, {0, -200});
    // The bar only displays the coins; the player must not be able to drag it.
    coins->interactable = false;
    window->_coinSlider = Weak<Slider>(coins);
    // The x position follows from the bar: 900 wide and centred on 0, it runs from -450 to 450, so
    // 75 % lies at -450 + 675 = 225. The second milestone's particles sit at its right end, 450. A
    // change of the bar's width has to move these too.
    window->_milestone1Amount = centred(Label("Milestone 1 Amount", root, {160, 44}, {225, -255}, 26));
    window->_milestone1Particles = effect("Milestone 1 Particles", {60, 60}, {225, -200});
    window->_milestone2Amount = centred(Label("Milestone 2 Amount", root, {160, 44}, {440, -255}, 26));
    window->_milestone2Particles = effect("Milestone 2 Particles", {60, 60}, {450, -200});

    Text* description = Label("Description", root, {900, 130}, {0, -380}, 28);
    // Long translations shrink to fit the box, down to size 14.
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 28;
    description->alignment = Text::Alignment::Center;
    window->_descriptionText = Weak<Text>(description);

    Button* shake =
        MakeButton("Shake Button", root, {380, 110}, {-250, -600}, TermKey{"PiggyBankShakeButton"});
    window->_shakeButton = Weak<Button>(shake);
    window->_shakeText = Weak<Text>(Caption(shake));
    window->_cooldownShakeText = centred(Label("Shake Cooldown", root, {440, 50}, {-250, -700}, 24));
    Button* open = MakeButton("Open Button", root, {380, 110}, {250, -600}, TermKey{"OpenButton"});
    // Starts in the locked colour, which holds until ISetupCurrentPackAndButton picks one.
    if (auto* image = open->Object().GetComponent<Image>()) image->color = window->disabledOpenButtonColor;
    window->_openButton = Weak<Button>(open);
    window->_openButtonText = Weak<Text>(Caption(open));
    window->_priceText = centred(Label("Price", root, {440, 50}, {250, -700}, 26));
    window->_tooltipTrigger = Weak<TooltipTrigger>(open->Object().AddComponent<TooltipTrigger>());

    // The handlers hold a weak reference, so a click that arrives after the window is gone does
    // nothing. The open button gets no handler here, because ISetupCurrentPackAndButton chooses it
    // by state.
    const Weak<UIWindowPiggyBankEvent> self(window);
    shake->onClick.AddPersistentListener([self] {
        if (UIWindowPiggyBankEvent* w = self.Get()) w->OnShakeClick();
    });
    window->_infoButton->onClick.AddPersistentListener([self] {
        if (UIWindowPiggyBankEvent* w = self.Get()) w->ShowHowToGetPointsModal();
    });
    window->_closeButton->onClick.AddPersistentListener([] { HideTopPiggyScreen(); });
    return root;
}

}  // namespace bluegray
