// The HUD's gold buttons: the main gold button (the gold amount, the door to the store, its store
// badge and two attention animations: a wiggle for timed packs and a coin flip for packs that ask to
// be noticed), the older kit's gold button with the same animations, the disabled gold button shown
// while the store is not available, and the free-gold button that counts down the friends' gold
// gifts of the gold mine. Main thread only.
//
// Points of attention:
// - At most one animation routine runs per button: a new one replaces the running one.
// - The main button stays non-interactable until the store's product list has loaded.
// - The free-gold countdown ticks in real time against the server-corrected clock and hides its
//   button at zero or once the collection limit is reached.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {

class Canvas;
class ScaleButton;
class SceneObject;
class Text;
class UIComponentRedDot;
class WidgetButton;
class WidgetLabel;
class FBGoldReceived;
class IAPStoreProduct;

namespace gold_buttons {

struct PromoFlags {
    bool wiggle = false;
    bool specialPack = false;
    friend bool operator==(PromoFlags, PromoFlags) = default;
};
// The animation flags over the store packs: a wiggle for timed packs (but a lone timed pack with the
// back-end id 4), a coin flip for a pack that asks to notify the user.
PromoFlags CheckGoldPromo(const std::vector<std::shared_ptr<IAPStoreProduct>>& packs);
// The countdown end over the gifts received: the only gift's expiry; with more, the last one in list
// order still ahead of now; none when there is nothing to change.
std::optional<Clock::TimePoint> CollectGoldExpire(const std::vector<FBGoldReceived>& gifts);

}  // namespace gold_buttons

class UIComponentMainGoldButton final : public Component {
  public:
    UIComponentMainGoldButton() = default;
    UIComponentMainGoldButton(const UIComponentMainGoldButton&) = delete;

    Weak<Text> _amount;
    Weak<SceneObject> _goldCoinNormal, _goldCoinSpecial;
    Weak<UIComponentRedDot> _redDot;
    Weak<Canvas> _canvas;
    Weak<ScaleButton> _button;
    bool _playButtonWiggleAnimation = false;
    bool _playSpecialPackAnimation = false;
    std::shared_ptr<Sequence> _wiggleButtonSequence;

    static UIComponentMainGoldButton* Find();
    void CheckForNotifications();
    void HandleVisibility(bool shouldSeeMain);
    void Disable();
    void Enable();
    void OnGoldAmountUpdate(std::uint32_t goldAmount);
    void UpdateNotifications(int count);
    void OpenStore();
    void CheckForGoldPromo();
    void SetPromoNotifications();
    bool IsAnimating() const { return animation_.IsRunning(); }
    int AnimationsStarted() const { return animationsStarted_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine Animation();
    Routine IHandleVisibility(bool shouldSeeMain);
    Routine IOpenStore();
    void StartAnimation();
    bool Interactable() const;
    RoutineHandle animation_;
    RoutineHandle visibility_;  // the last HandleVisibility's, which a later one stops
    bool shownMain_ = true;     // what the last HandleVisibility asked for
    int animationsStarted_ = 0;
    Subscription tabCounts_;
    std::size_t tabEntries_ = 0;
    std::vector<Subscription> whileShown_;
};

class UIGoldButton final : public Component {
  public:
    UIGoldButton() = default;
    UIGoldButton(const UIGoldButton&) = delete;

    Weak<WidgetLabel> m_GoldAmountLabel;
    Weak<SceneObject> goldCoinNormal, goldCoinSpecial;
    Weak<SceneObject> _disabledGoldButton;
    std::shared_ptr<Sequence> wiggleButtonSequence;
    bool playButtonWiggleAnimation = false;
    bool playSpecialPackAnimation = false;

    void OnClick() { OpenStore(); }
    void OpenStore();
    void HandleVisibility(bool shouldSeeMain, bool shouldSeeDisabled);
    void CheckForGoldPromo();
    void SetPromoNotifications();
    bool IsAnimating() const { return animation_.IsRunning(); }
    int AnimationsStarted() const { return animationsStarted_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { whileShown_.clear(); }

  private:
    Routine Animation();
    Routine IOpenStore();
    RoutineHandle animation_;
    RoutineHandle visibility_;  // the last HandleVisibility's, which a later one stops
    bool shownMain_ = true;     // what the last HandleVisibility asked for
    int animationsStarted_ = 0;
    std::vector<Subscription> whileShown_;
};

class UIDisabledGoldButton final : public Component {
  public:
    UIDisabledGoldButton() = default;
    UIDisabledGoldButton(const UIDisabledGoldButton&) = delete;
    Weak<WidgetLabel> _goldLabel;

  protected:
    void OnEnable() override;
    void OnDisable() override { whileShown_.clear(); }
    void OnDestroy() override { whileShown_.clear(); }

  private:
    std::vector<Subscription> whileShown_;
};

// The older alliance button's badge: it follows every refresh of the player record and shows
// nothing (the HUD's alliance badge is the bottom menu's). Its button is its own object's when unset.
class UIAllianceButtonNotification final : public Component {
  public:
    UIAllianceButtonNotification() = default;
    UIAllianceButtonNotification(const UIAllianceButtonNotification&) = delete;
    Weak<WidgetButton> allianceBtnRef;
    // The checks run on the player record's refreshes.
    int Checks() const { return checks_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { userRefresh_ = {}; }

  private:
    void CheckNotification();
    Subscription userRefresh_;
    int checks_ = 0;
};

class UICollectGoldButton final : public Component {
  public:
    Weak<WidgetLabel> timer;
    Clock::TimePoint collectGoldExpire = kMinDateTime;

    // Over the controller's gifts of this login, or the gifts given.
    void UpdateCollectGoldTimer();
    void UpdateCollectGoldTimer(const std::vector<FBGoldReceived>& gifts);
    void StartTimer();
    void UpdateTimer();
    void OnClick();
    void OpenCollectWindow();
    bool IsCounting() const { return ticking_.IsActive(); }

  protected:
    void OnDestroy() override { ticking_ = {}; }

  private:
    Subscription ticking_;
};

}  // namespace bluegray
