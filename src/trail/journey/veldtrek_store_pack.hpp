// The trail's store pack: a full-screen overlay that offers one store pack inside the trail, with
// its price on the buy button, a countdown to the offer's end and a close button. Buying records a
// payment intent with the game server and starts the store's purchase of the pack with the
// intent's payload; once the purchase has completed the trail starts again on the server and the
// trail screen shows the new trail. The header's offer button opens it (and pauses the walk).
//
// Points of attention:
// - Everything the store does (the pack's product data, the intent, the purchase) goes through the
//   store's port; nothing here talks to the platform store.
// - Only an intent answered 200 with a payload starts the purchase; any other answer shows the
//   error toast and gives the buy button back.
// - A purchase that does not complete leaves the overlay open with its buy button.
// - Only a restart answered 200 makes the new trail; the show then completes with true. A failed
//   restart completes it with false, so an awaiting caller never hangs. After the restart the
//   event object still standing from the old trail plays no choice animations any more.
// - While the offer shows, the card shines and the rays turn; both rest once it is hidden.
// - Closing resumes the trail at once, before the fade ends; the show completes with false at the
//   fade's end.
// - The countdown runs in real time (the time scale does not slow it), writes its text without
//   allocating once the first tick has sized it, and stops when the overlay is disabled; an
//   offer that has ended shows "ExpiredGoldGift", loses its buy button and is marked unavailable.
// - Registered in the service locator while it exists. IsStorePackOpen: its alpha is above 0.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/model/trail_records.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

// The shine over the pack: a pale band sweeps across the card, then rests off it, over and over
// in real time while it plays.
class UIComponentPackShine : public Component {
  public:
    static constexpr float kSweepSeconds = 0.8f;
    static constexpr float kRestSeconds = 2.0f;

    Weak<RectTransform> _band;

    void Play();
    void Stop();
    bool IsPlaying() const { return sweep_ != nullptr && sweep_->IsActive(); }

    // A shine filling `card`, under the card's texts when built before them.
    static UIComponentPackShine* Build(SceneObject& card);

  protected:
    void OnDisable() override { Stop(); }

  private:
    // The band's place for the loop's share `p` (0..1): across the card, then hidden.
    void Place(float p);
    std::shared_ptr<Tween> sweep_;
};

class VeldtrekStorePack : public Component {
  public:
    static constexpr const char* kScreenName = "VT - Store Pack";
    static constexpr float kHiddenScale = 0.2f;
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kCloseButtonDelay = 1.5f;
    static constexpr float kRaysTurnSeconds = 30.0f;
    static constexpr float kBoughtPause = 0.4f;
    static constexpr int kRays = 12;

    Weak<CanvasGroup> _canvasGroup;
    Weak<CanvasGroup> _topContent;
    Weak<CanvasGroup> _rays;
    Weak<ScaleButton> _buyButton;
    Weak<ScaleButton> _closeButton;
    Weak<CanvasGroup> _closeButtonCanvasGroup;
    Weak<Text> _timeLeft;
    Weak<RectTransform> _bonusDisplay;
    Weak<UIComponentPackShine> _shiny;
    std::shared_ptr<IAPStoreProduct> _product;
    std::optional<IAPProduct> _iapProduct;
    Subscription _timerSubscription;

    // The registered overlay, or none.
    static VeldtrekStorePack* Instance();
    // The registered overlay is open (the trail controller ignores the app's pause meanwhile).
    static bool IsOpenNow();

    // The trail controller's offer after a choice: the first party outcome naming a store pack
    // ("triggerPack") makes it an offer of the trail until its end and shows it; true once it was
    // bought and the trail restarted, false when none is named, the store has no such pack or the
    // player closed it.
    static Task<bool> OfferOutcomePack(std::vector<EventChoiceOutcome> partyOutcomes);

    // The countdown's text for `remaining` seconds: "Time left: 59:59"; "ExpiredGoldGift"'s text at
    // 0 or less.
    static std::string TimeLeftText(double remaining);

    // Shows the overlay for `product`; `done` (may be empty) gets true once the pack was bought and
    // the trail restarted, false when the player closed it (or the restart failed). A show still
    // open is completed with false first.
    void ShowStorePack(std::shared_ptr<IAPStoreProduct> product, std::function<void(bool)> done = {});
    bool IsStorePackOpen() const;
    void Show();
    void Hide();
    void AnimatePack();
    void SetPackData();
    // One tick of the countdown: the time left, or the offer's end.
    void CountDown();
    void LoadPackFromStore();
    void BuyPack();
    void OnPurchasedFinished(bool completed);
    void UpdateTrail();
    void CloseAction(bool sendCompletionSource);
    // The buttons' actions, once.
    void Wire();

    // The overlay, hidden, under the trail scene's canvas `parent`.
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Routine IShowStorePack();
    Routine ILoadPackFromStore();
    Routine IBuyPack();
    Routine IOnPurchasedFinished(bool completed);
    Routine IUpdateTrail();
    void Complete(bool result);
    void IntentAnswered(std::int32_t code, const std::string& payload);

    std::function<void(bool)> _completionSource;
    // "Time left: ", read when the countdown starts.
    std::string timeLeftPrefix_;
    std::shared_ptr<Tween> opening_;
    std::shared_ptr<Tween> raysTurn_;
    std::shared_ptr<Tween> closeButtonFade_;
    std::shared_ptr<Tween> closing_;
    // Counts the shows, so that a late answer of an earlier show changes nothing.
    std::uint64_t showId_ = 0;
    bool wired_ = false;
};

}  // namespace bluegray::ZOLT::Veldtrek
