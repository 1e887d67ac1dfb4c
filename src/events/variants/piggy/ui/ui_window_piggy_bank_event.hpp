// "Piggybank Event Window": the piggy-bank event's bank. Its coins (the player's event points) fill
// the current level towards its two milestones, 75 % and 100 %; from the first the level's store
// pack opens the bank. A rewarded video "shakes" the bank once per cool-down, which the server
// rewards. The texts, art and buttons follow the state: filling, openable, finished early (every
// level done) and finished (the event over, until its claim-by date).
//
// Points of attention:
// - Every points or gold update while the window is shown runs the whole set-up again; the window
//   reads the first "piggyBank" event of the list, and without one stays as it was.
// - A piggy-bank event that is not the player's own (no player part) shows nothing new.
// - The shake button is usable only while a video is ready, the event runs, the bank is not
//   finished and the cool-down since the last video has passed (server-corrected clock).
// - The window never writes the seen marker: it only reads it into GameManager::hasSeenPiggyWindow.
// - OnOpenPiggyWindow is raised each time the window is shown; the events button, its bubbles and
//   the event rows recount on it.
// Registered in the service locator while it lives (the video reward finds it there). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/variants/piggy/piggy_bank_rules.hpp"
#include "hud/ports/piggy_bank_signature.hpp"
#include "model/state/game_event.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class GameEventComponent;
class Image;
class SceneObject;
class Slider;
class Text;
class TooltipTrigger;

class UIWindowPiggyBankEvent final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = piggy_bank::kScreenName;
    static inline Event<>& OnOpenPiggyWindow = events_button::OnOpenPiggyWindow;

    Weak<Text> _titleText, _coinAmountText, _descriptionText, _timerText;
    Weak<Image> _foregroundImage, _backgroundImage, _southHatObject;
    Weak<SceneObject> _backgroundImageEffect, _foregroundImageEffect, _foregroundSouthHatImageEffect,
        _coinGroupImageEffect, _topCoin1ImageEffect, _topCoin2ImageEffect;
    Weak<SceneObject> _backgroundParticles, _milestone1Particles, _milestone2Particles;
    Weak<Text> _milestone1Amount, _milestone2Amount;
    Weak<Slider> _coinSlider;
    Weak<Button> _shakeButton;
    Weak<Text> _shakeText, _cooldownShakeText;
    Weak<Button> _openButton;
    Weak<Text> _openButtonText, _priceText;
    Weak<Button> _infoButton, _closeButton;
    Color disabledOpenButtonColor{0.35f, 0.35f, 0.35f, 1};
    Color enabledOpenButtonColor{0.18f, 0.49f, 0.2f, 1};
    Weak<TooltipTrigger> _tooltipTrigger;

    bool isFirstMilestoneUnlocked = false;
    bool isSecondMilestoneUnlocked = false;
    std::int64_t firstMilestonePointsNeeded = 0;
    std::int64_t secondMilestonePointsNeeded = 0;
    std::string milestonePackID;
    bool isEventFinishedEarly = false;

    void Set();
    void Set(std::uint32_t notUsed);
    static void OpenPiggyBankEventWindow();
    void OnUnlockClick();
    void OnShakeClick();
    void ShowTooltip();
    void ShowHowToGetPointsModal();
    void DisplayAdsTimer(bool notUsed);
    void UpdateLastViewedTimeForAds();
    bool HasSeenPiggyWindowCheck() const;
    void FinishedEventEarly();
    void FinishedStateWindow();
    bool IsEventFinished() const;

    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }
    std::int32_t CurrentEventLevel() const { return _currentEventLevel; }
    std::int64_t CurrentPointsAmount() const { return _currentPointsAmount; }
    bool HasProduct() const { return _hasProduct; }
    const IAPStoreProduct& CurrentProduct() const { return _currentProduct; }
    Clock::Ticks VideoAdsTimeSpan() const { return videoAdsTimeSpan; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ISet();
    void ISetupCurrentPackAndButton();
    void SetDateLine();
    void SetTextsAndArt(const piggy_bank::Milestones& milestones);
    void CheckAdsTimeLeft();
    void RewardedVideoAdClosedEvent();
    GameEventComponent* Details() const;

    std::shared_ptr<GameEvent> _gameEvent;
    EventTheme _eventTheme = EventTheme::Generic;
    IAPStoreProduct _currentProduct;
    bool _hasProduct = false;
    std::int32_t _currentEventLevel = 0;
    std::int64_t _currentPointsAmount = 0;
    Clock::Ticks videoAdsTimeSpan{};
    Subscription _timerObservable, _timerObservableAd, _claimByObservable;
    std::vector<Subscription> _whileEnabled;
};

}  // namespace bluegray
