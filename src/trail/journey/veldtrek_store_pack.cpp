/*
 * Runs the full-screen store pack overlay: it opens for a product, loads its price, counts its
 * time down, carries a purchase through and restarts the trail afterwards. ShowStorePack starts an
 * opening, which leads through AnimatePack and the product loading to SetPackData, where the buy
 * button appears. A tap goes from BuyPack through the payment intent to the store's purchase and,
 * once that completes, to UpdateTrail and CloseAction. showId_ numbers the openings so that
 * answers meant for an earlier one are dropped, and _completionSource holds the one caller waiting
 * for the result.
 */
#include "trail/journey/veldtrek_store_pack.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/net/metric_request.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/ui_component_promo_button.hpp"
#include "trail/model/game_data.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null when no manager is registered; callers have to check.
VeldtrekManager* PackTrailManager() {
    return ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
}

// Null when the group is gone or has no rectangle, so the animations can leave out that part.
RectTransform* RectOf(const Weak<CanvasGroup>& group) {
    return group.Get() != nullptr ? group->Object().GetComponent<RectTransform>() : nullptr;
}

void ShowPackButton(const Weak<ScaleButton>& button, bool shown) {
    if (ScaleButton* buy = button.Get()) buy->Object().SetActive(shown);
}

// The server's form of a date: "yyyy-MM-ddTHH:mm:ss.fffZ" (UTC).
std::string ServerDateText(Clock::TimePoint utc) {
    using namespace std::chrono;
    // Flooring splits the time into a whole day and a rest that is never negative, even before
    // 1970. A time 36 hours after the epoch gives day 1970-01-02 and a rest of 12 hours, written
    // as "1970-01-02T12:00:00.000Z". Anything finer than a millisecond is cut off.
    const auto day = floor<days>(utc);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(utc - day)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

}  // namespace

// One endless tween runs a share from 0 to 1 over the sweep and the rest together, and Place turns
// that share into a position. Stop comes first, so a second Play replaces the running sweep
// instead of adding another.
void UIComponentPackShine::Play() {
    Stop();
    const Weak<UIComponentPackShine> self(this);
    // The getter and the setter outlive this call, so the value they work on is shared between
    // them rather than a local.
    auto share = std::make_shared<float>(0.0f);
    auto sweep = TweenTo([share] { return *share; },
                         [self, share](float p) {
                             *share = p;
                             if (UIComponentPackShine* shine = self.Get()) shine->Place(p);
                         },
                         1.0f, kSweepSeconds + kRestSeconds);
    sweep->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetUpdate(true);
    // The loop has no end of its own; the link ties it to the component's life.
    sweep->SetLink([self] { return self.Get() != nullptr; });
    sweep_ = sweep;
    Place(0);
}

void UIComponentPackShine::Stop() {
    if (sweep_) sweep_->Kill();
    sweep_ = nullptr;
    if (RectTransform* band = _band.Get()) band->Object().SetActive(false);
}

// The first part of p, up to kSweepSeconds out of the whole period, moves the band; for the rest
// of the period it is hidden.
void UIComponentPackShine::Place(float p) {
    RectTransform* band = _band.Get();
    const RectTransform* card = Object().GetComponent<RectTransform>();
    if (band == nullptr || card == nullptr) return;
    const float sweeping = kSweepSeconds / (kSweepSeconds + kRestSeconds);
    band->Object().SetActive(p < sweeping);
    if (p >= sweeping) return;
    // From the card's left edge to its right one, the band inside the card all the way.
    const float room = std::max(0.0f, card->rect().width - band->sizeDelta.x);
    // Positions count from the card's middle. With a card 900 wide and a band of 120 the room is
    // 780: the middle of the band goes from -390 through 0 at half the sweep to 390, so its edges
    // just reach -450 and 450. A card narrower than the band gives room 0 and the band stays
    // centred.
    band->anchoredPosition.x = -room / 2 + room * (p / sweeping);
}

UIComponentPackShine* UIComponentPackShine::Build(SceneObject& card) {
    using namespace views;
    SceneObject* root = Stretched("Shine", &card);
    Image* band = Picture("Band", root, {120, 0}, {}, "vt_store_shine");
    band->color = Color{1, 0.96f, 0.85f, 0.22f};
    band->raycastTarget = false;
    if (auto* rect = band->Object().GetComponent<RectTransform>()) {
        // As tall as the card.
        rect->anchorMin = {0.5f, 0};
        rect->anchorMax = {0.5f, 1};
        // With the vertical anchors at 0 and 1, a height of 0 here means no difference from the
        // parent's height. Both horizontal anchors are at the middle, so 120 is the real width and
        // the x position is an offset from the centre, as Place expects.
        rect->sizeDelta = {120, 0};
    }
    band->Object().SetActive(false);
    auto* shine = root->AddComponent<UIComponentPackShine>();
    shine->_band = Weak<RectTransform>(band->Object().GetComponent<RectTransform>());
    return shine;
}

// Shows the pack of the first outcome that names one and waits for the overlay's answer. The
// result is true only after a completed purchase whose trail restart also succeeded; it is false
// when there is nothing to show, when the player closes the pack, when another pack takes its
// place or when the restart fails.
Task<bool> VeldtrekStorePack::OfferOutcomePack(std::vector<EventChoiceOutcome> partyOutcomes) {
    const auto named =
        std::find_if(partyOutcomes.begin(), partyOutcomes.end(),
                     [](const EventChoiceOutcome& outcome) { return outcome.StoreProductId != 0; });
    VeldtrekStorePack* pack = Instance();
    if (named == partyOutcomes.end() || pack == nullptr) co_return false;
    // The pack as the trail's offers keep it: its server id and its end.
    JsonObject offer;
    offer["internalId"] = named->StoreProductId;
    offer["endAt"] = ServerDateText(named->StoreProductDuration);
    std::shared_ptr<IAPStoreProduct> product = Ports::Get<StorePort>().ReadStorePack(offer);
    if (!product || product->ProductId.empty()) {
        log::Warn("[Veldtrek] the store has no pack {} to offer", named->StoreProductId);
        co_return false;
    }
    // Set from the outcome's own time, since the text form above keeps milliseconds at most.
    product->ExpireTime = named->StoreProductDuration;
    Game::Instance().GameStorePacks.push_back({product->ProductId, named->StoreProductId, false});
    // Added at the end of the list the header button reads, so the pack can still be found there
    // after it is closed; an offer already at the front keeps its place on the button.
    GameData::Instance().VeldStorePacks.push_back(offer);
    TaskCompletion<bool> answer;
    pack->ShowStorePack(product, [answer](bool bought) mutable { answer.TrySetResult(bought); });
    co_return co_await answer.GetTask();
}

VeldtrekStorePack* VeldtrekStorePack::Instance() {
    return ServiceLocator::Has<VeldtrekStorePack>() ? ServiceLocator::Get<VeldtrekStorePack>() : nullptr;
}

bool VeldtrekStorePack::IsOpenNow() {
    const VeldtrekStorePack* pack = Instance();
    return pack != nullptr && pack->IsStorePackOpen();
}

std::string VeldtrekStorePack::TimeLeftText(double remaining) {
    if (remaining <= 0) return texts::Term("ExpiredGoldGift");
    return texts::Term("TimeLeft") + ": " + Utils::FormatTime(remaining);
}

void VeldtrekStorePack::Awake() {
    // The newest overlay takes over, and OnDestroy unregisters only its own entry, so the order in
    // which an old and a new overlay come and go does not matter.
    if (ServiceLocator::Has<VeldtrekStorePack>()) ServiceLocator::Unregister<VeldtrekStorePack>();
    ServiceLocator::Register<VeldtrekStorePack>(this);
}

void VeldtrekStorePack::OnDestroy() {
    _timerSubscription.Dispose();
    if (ServiceLocator::Has<VeldtrekStorePack>() && ServiceLocator::Get<VeldtrekStorePack>() == this)
        ServiceLocator::Unregister<VeldtrekStorePack>();
}

// Attaches the taps and puts the overlay in its hidden state. The flag keeps a second call from
// adding the listeners twice, which would start two purchases with one tap.
void VeldtrekStorePack::Wire() {
    if (wired_) return;
    wired_ = true;
    ShowPackButton(_buyButton, false);
    if (ScaleButton* buy = _buyButton.Get()) buy->onClick.AddListener([this] { BuyPack(); });
    if (ScaleButton* close = _closeButton.Get()) {
        close->onClick.AddListener([this] {
            JsonObject parameters;
            parameters["action"] = "close";
            // The product may not be set yet, in which case the metric carries an empty id.
            parameters["packId"] = _product ? _product->ProductBackEndId : std::string();
            // The player is known inside the trail: the metric goes at once.
            StartRoutine(SendMetricRequest("veldtrekPack", parameters));
            // True, because closing without a purchase has to answer a waiting caller.
            CloseAction(true);
        });
    }
    Hide();
}

// Goes by the alpha alone: false until the opening fade has made its first step, and true until
// the closing fade has reached 0.
bool VeldtrekStorePack::IsStorePackOpen() const {
    const CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr && group->alpha > 0;
}

// Sets the state the next opening starts from: AnimatePack grows the overlay from this scale and
// fades the close button in from this alpha without resetting either. It does not touch the
// countdown or the waiting caller, which CloseAction handles.
void VeldtrekStorePack::Hide() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
        if (RectTransform* rect = group->Object().GetComponent<RectTransform>())
            rect->localScale = Vector3{kHiddenScale, kHiddenScale, kHiddenScale};
    }
    if (CanvasGroup* close = _closeButtonCanvasGroup.Get()) close->alpha = 0;
    // The rays stop turning and the shine rests while nothing shows them.
    if (raysTurn_) raysTurn_->Kill();
    if (UIComponentPackShine* shine = _shiny.Get()) shine->Stop();
}

void VeldtrekStorePack::Show() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void VeldtrekStorePack::Complete(bool result) {
    // The field is emptied before the callback runs. The caller is thus answered at most once, and
    // a callback that opens another pack does not have its new entry wiped afterwards.
    if (auto done = std::exchange(_completionSource, nullptr)) done(result);
}

void VeldtrekStorePack::ShowStorePack(std::shared_ptr<IAPStoreProduct> product,
                                      std::function<void(bool)> done) {
    // A caller without a product is answered at once, and a pack already on screen stays
    // untouched.
    if (!product) {
        if (done) done(false);
        return;
    }
    // The former caller must get its answer before its callback is overwritten below, or it would
    // wait forever.
    Complete(false);
    // Answers still under way for the former pack carry the old number: a request made at 3 is
    // ignored once this makes it 4.
    ++showId_;
    _product = std::move(product);
    _completionSource = std::move(done);
    StartRoutine(IShowStorePack());
}

Routine VeldtrekStorePack::IShowStorePack() {
    co_await NextFrame{};
    AnimatePack();
}

// Plays the opening in three steps of kStepSeconds: the overlay fades in and grows, then the card
// with the bonus punch, then the rays. Appended tweens follow one another, joined ones run beside
// the last appended one. If the overlay, the card or the rays are missing, nothing is shown.
void VeldtrekStorePack::AnimatePack() {
    CanvasGroup* group = _canvasGroup.Get();
    CanvasGroup* top = _topContent.Get();
    CanvasGroup* rays = _rays.Get();
    if (group == nullptr || top == nullptr || rays == nullptr) return;
    // A reopening can come while an earlier animation still runs; a closing fade left alive would
    // pull the alpha to 0 against the new opening.
    for (const auto& tween : {opening_, raysTurn_, closeButtonFade_, closing_})
        if (tween) tween->Kill();
    top->alpha = 0;
    rays->alpha = 0;
    RectTransform* topRect = RectOf(_topContent);
    if (topRect != nullptr) topRect->localScale = Vector3{0, 0, 0};
    Show();
    LoadPackFromStore();

    auto sequence = MakeSequence();
    sequence->Append(Fade(*group, 1, kStepSeconds));
    if (RectTransform* rect = RectOf(_canvasGroup)) {
        auto grow = Scale(*rect, 1, kStepSeconds);
        grow->SetEase(Ease::OutBack);
        sequence->Join(grow);
    }
    sequence->Append(Fade(*top, 1, kStepSeconds));
    if (topRect != nullptr) {
        auto grow = Scale(*topRect, 1, kStepSeconds);
        grow->SetEase(Ease::OutBack);
        sequence->Join(grow);
    }
    if (RectTransform* bonus = _bonusDisplay.Get()) {
        // The punch swings around the current scale, so one cut short earlier must not leave its
        // size behind.
        bonus->localScale = Vector3::One();
        sequence->Join(PunchScale(*bonus, Vector3{0.4f, 0.4f, 0.4f}, kStepSeconds, 10, 1));
    }
    sequence->Append(Fade(*rays, 1, kStepSeconds));
    opening_ = sequence;
    // The rays turn for good once they show, one turn in thirty seconds.
    if (RectTransform* raysRect = RectOf(_rays)) {
        const Weak<RectTransform> turning(raysRect);
        auto angle = std::make_shared<float>(0.0f);
        auto turn = TweenTo([angle] { return *angle; },
                            [angle, turning](float degrees) {
                                *angle = degrees;
                                if (RectTransform* r = turning.Get())
                                    r->localRotation = Quaternion::AboutZ(degrees);
                            },
                            360.0f, kRaysTurnSeconds);
        // The delay equals the two steps before the rays fade in, so the turn starts together with
        // that fade. A full turn ends where it began, which hides the jump at each restart.
        turn->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetDelay(2 * kStepSeconds);
        turn->SetLink([turning] { return turning.Get() != nullptr; });
        raysTurn_ = turn;
    }
    if (CanvasGroup* close = _closeButtonCanvasGroup.Get()) {
        auto fade = Fade(*close, 1, kStepSeconds);
        fade->SetDelay(kCloseButtonDelay);
        closeButtonFade_ = fade;
    }
}

void VeldtrekStorePack::LoadPackFromStore() {
    // Hidden until SetPackData has a price to put on it, so no tap can come before the product is
    // known.
    ShowPackButton(_buyButton, false);
    StartRoutine(ILoadPackFromStore());
}

Routine VeldtrekStorePack::ILoadPackFromStore() {
    co_await NextFrame{};
    if (!_product) co_return;
    if (_iapProduct && _iapProduct->productId == _product->ProductId) {
        SetPackData();
        co_return;
    }
    // The store may answer after the overlay is destroyed or after another pack was opened. The
    // weak reference covers the first case and the opening's number the second.
    const Weak<VeldtrekStorePack> self(this);
    const std::uint64_t show = showId_;
    Ports::Get<StorePort>().LoadProductData(
        _product->ProductId, [self, show](std::optional<IAPProduct> data) {
            VeldtrekStorePack* pack = self.Get();
            if (pack == nullptr || pack->showId_ != show || !pack->_product) return;
            // Without data the buy button stays hidden, as LoadPackFromStore left it, while the
            // overlay remains up and can be closed.
            if (!data) {
                log::Warn("[Veldtrek] the store has no data of the product {}; the pack cannot be bought",
                          pack->_product->ProductId);
                return;
            }
            pack->_iapProduct = std::move(data);
            pack->_product->SetPrice(pack->_iapProduct->price);
            pack->SetPackData();
        });
}

// Fills in what depends on the loaded product: the price on the buy button, the countdown and the
// shine. The loading circle is switched off as well, since an earlier purchase attempt may have
// left it on.
void VeldtrekStorePack::SetPackData() {
    if (!_product) return;
    if (ScaleButton* buy = _buyButton.Get()) {
        views::SetText(buy->Label, _product->Price());
        buy->ToggleLoadingIndicator(false);
        ShowPackButton(_buyButton, true);
    }
    _timerSubscription.Dispose();
    // The translated prefix is looked up once here instead of at each tick.
    timeLeftPrefix_ = texts::Term("TimeLeft") + ": ";
    TimerOptions options;
    // Unscaled time keeps the countdown running while the trail's time scale is stopped.
    options.time = TimeMode::Unscaled;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerSubscription = Interval(
        1.0, [this](std::int64_t) { CountDown(); }, options);
    if (UIComponentPackShine* shine = _shiny.Get()) shine->Play();
}

// Runs at each tick. While time is left it only rewrites the label; once the end is reached it
// shows the expired text, marks the product unavailable and takes the buy button away, leaving the
// overlay open for the player to close.
void VeldtrekStorePack::CountDown() {
    if (!_product) return;
    const double remaining = std::chrono::duration<double>(_product->ExpireTime - Clock::ServerNow()).count();
    if (remaining > 0) {
        // Written into the label's own text, whose room the first tick made: a tick allocates
        // nothing.
        if (Text* label = _timeLeft.Get()) {
            // Assigning replaces the old text, so the prefix does not pile up from tick to tick.
            label->text.assign(timeLeftPrefix_);
            label->text += Utils::FormatTime(remaining);
        }
        return;
    }
    views::SetText(_timeLeft, TimeLeftText(remaining));
    _product->SetIsAvailable(false);
    ShowPackButton(_buyButton, false);
    _timerSubscription.Dispose();
}

void VeldtrekStorePack::BuyPack() {
    if (!_product) return;
    if (ScaleButton* buy = _buyButton.Get()) buy->ToggleLoadingIndicator(true);
    StartRoutine(IBuyPack());
}

// Asks the server for a payment intent before the store is involved. The opening's number is taken
// before the wait and compared after it, so an intent for one pack cannot start the purchase of
// another opened meanwhile.
Routine VeldtrekStorePack::IBuyPack() {
    co_await NextFrame{};
    if (!_product) co_return;
    const std::uint64_t show = showId_;
    const StorePort::PaymentIntent intent =
        co_await Ports::Get<StorePort>().AddPaymentIntent(_product->ProductBackEndId);
    if (showId_ == show) IntentAnswered(intent.code, intent.payload);
}

void VeldtrekStorePack::IntentAnswered(std::int32_t code, const std::string& payload) {
    if (ScaleButton* buy = _buyButton.Get()) buy->ToggleLoadingIndicator(false);
    if (!_product) return;
    // An answer that is OK but has no payload counts as a failure too. The loading circle is
    // already off and the buy button still stands, so the player can try again.
    if (code != Response::OK || payload.empty()) {
        // Without the server's intent the purchase could not be matched to the player: not started.
        log::Warn("[Veldtrek] the payment intent of pack {} was answered {}{}; nothing is bought",
                  _product->ProductBackEndId, ResponseCodeName(code),
                  payload.empty() ? " without a payload" : "");
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "");
        return;
    }
    const Weak<VeldtrekStorePack> self(this);
    const std::uint64_t show = showId_;
    Ports::Get<StorePort>().PurchaseProduct(_product, payload, [self, show](bool completed) {
        VeldtrekStorePack* pack = self.Get();
        if (pack != nullptr && pack->showId_ == show) pack->OnPurchasedFinished(completed);
    });
}

void VeldtrekStorePack::OnPurchasedFinished(bool completed) {
    StartRoutine(IOnPurchasedFinished(completed));
}

// Ends a completed purchase. One that did not complete changes nothing here: the pack stays open
// as it was.
Routine VeldtrekStorePack::IOnPurchasedFinished(bool completed) {
    co_await NextFrame{};
    if (!completed) co_return;
    views::SetText(_timeLeft, std::string());
    ShowPackButton(_buyButton, false);
    // Stopped so that no further tick writes a time over the text just cleared.
    _timerSubscription.Dispose();
    // Started as a routine of its own, so the restart request runs during the pause and the fade
    // below instead of delaying them.
    UpdateTrail();
    co_await WaitSeconds{kBoughtPause};
    if (CanvasGroup* group = _canvasGroup.Get()) {
        auto fade = Fade(*group, 0, kStepSeconds);
        if (RectTransform* rect = group->Object().GetComponent<RectTransform>()) {
            auto shrink = Scale(*rect, 0, kStepSeconds);
            shrink->SetEase(Ease::OutExpo);
        }
        closing_ = fade;
    }
    // Has to come before CloseAction, which makes the header button read this list again; finding
    // it empty, the button hides.
    GameData::Instance().VeldStorePacks.clear();
    // False, because IUpdateTrail gives the answer: the end of the fade could otherwise report
    // false before the restart's reply has arrived.
    CloseAction(false);
}

void VeldtrekStorePack::UpdateTrail() {
    StartRoutine(IUpdateTrail());
}

// Restarts the trail after a purchase and brings the screens up to date with the reply. Each way
// out answers the waiting caller: false when there is no trail to start, the request throws or the
// reply is not OK, true at the very end.
Routine VeldtrekStorePack::IUpdateTrail() {
    GameData& data = GameData::Instance();
    if (data.TrailDefinitions.empty()) {
        Complete(false);
        co_return;
    }
    const std::int32_t trailId = data.TrailDefinitions.begin()->first;
    Response reply;
    try {
        reply = co_await TrailRequests::StartTrail(trailId);
    } catch (const std::exception& e) {
        log::Error("[Veldtrek] the restart after the purchase: {}", e.what());
        Complete(false);
        co_return;
    }
    if (reply.Code() != Response::OK) {
        log::Warn("[Veldtrek] the restart after the purchase was answered {}; the trail stays as it was",
                  ResponseCodeName(reply.Code()));
        Complete(false);
        co_return;
    }
    // The shared data is replaced first, because the overlay and the view below are refreshed
    // after it.
    data.SetCurrentTrail(reply.Message());
    if (ServiceLocator::Has<UIComponentOutcomeOverlay>()) {
        UIComponentOutcomeOverlay* overlay = ServiceLocator::Get<UIComponentOutcomeOverlay>();
        // Run by the overlay itself rather than by this pack, which is closing in the meantime.
        overlay->StartRoutine(overlay->SetActiveEventChoicesDataAsync());
    }
    co_await NextFrame{};
    if (ServiceLocator::Has<VeldUIView>()) ServiceLocator::Get<VeldUIView>()->SetCurrentTrail();
    // The event object still standing belongs to the old trail: its choices play nothing any more.
    if (ServiceLocator::Has<TrailEnvironment>()) {
        TrailEnvironment* environment = ServiceLocator::Get<TrailEnvironment>();
        if (environment->HasEventAsset())
            if (CustomEventAnimation* animation = environment->LastEventAsset()->GetCustomEventAnimation())
                animation->_eventAnimationsList.clear();
    }
    // Last, so a caller waiting in OfferOutcomePack goes on only when the trail data and the view
    // have been renewed.
    Complete(true);
}

// Fades the overlay out and lets the walk go on. With sendCompletionSource the waiting caller gets
// false, but only when the fade has ended and the overlay is hidden; without it the caller is left
// for the trail restart to answer.
void VeldtrekStorePack::CloseAction(bool sendCompletionSource) {
    _timerSubscription.Dispose();
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // An opening cut short by a quick close would otherwise go on raising the alpha while this
        // fade lowers it.
        if (opening_) opening_->Kill();
        const Weak<VeldtrekStorePack> self(this);
        auto fade = Fade(*group, 0, kStepSeconds);
        fade->OnComplete([self, sendCompletionSource] {
            VeldtrekStorePack* pack = self.Get();
            if (pack == nullptr) return;
            pack->Hide();
            if (sendCompletionSource) pack->Complete(false);
        });
        closing_ = fade;
        // Not open any more while it fades: nothing takes taps.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    // Not held back until the fade ends: the walk resumes and the header button looks at its
    // offers as soon as closing begins.
    if (VeldtrekManager* manager = PackTrailManager()) manager->ResumeTrail();
    UIComponentPromoButton::CheckForPromoButtons();
}

// Builds the overlay from back to front, since later siblings are drawn over earlier ones: the
// rays, the card, the time, then the buttons. The component is added last and given its parts by
// reference.
SceneObject* VeldtrekStorePack::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    auto* group = root->AddComponent<CanvasGroup>();
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = Color{0, 0, 0, 0.85f};

    // The rays: beams about the card's middle, evenly turned, which turn together.
    SceneObject* raysObject = MakeRect("Rays", root, {1000, 1000}, {0, 260});
    auto* rays = raysObject->AddComponent<CanvasGroup>();
    rays->interactable = false;
    rays->blocksRaycasts = false;
    for (int beam = 0; beam < kRays; ++beam) {
        Image* ray = Picture(beam == 0 ? std::string("Ray") : fmt::format("Ray ({})", beam + 1), raysObject,
                             {90, 1000}, {}, "vt_store_rays");
        ray->color = Color{0.95f, 0.8f, 0.35f, 0.18f};
        ray->raycastTarget = false;
        if (auto* rect = ray->Object().GetComponent<RectTransform>())
            rect->localRotation = Quaternion::AboutZ(180.0f * static_cast<float>(beam) / kRays);
    }

    SceneObject* topObject = MakeRect("Top Content", root, {900, 760}, {0, 260});
    auto* top = topObject->AddComponent<CanvasGroup>();
    Image* frame = topObject->AddComponent<Image>();
    frame->spriteName = "vt_modal_frame";
    frame->color = Color{0.24f, 0.15f, 0.09f, 1};
    // The shine sweeps under the card's texts.
    UIComponentPackShine* shine = UIComponentPackShine::Build(*topObject);
    Text* title = Label("Title", topObject, {800, 90}, {0, 300}, 48, Color{0.98f, 0.9f, 0.65f, 1});
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("VeldtrekStorePackTitle");
    SceneObject* bonus = MakeRect("Bonus Display", topObject, {420, 300}, {0, 40});
    Image* bonusPicture = bonus->AddComponent<Image>();
    bonusPicture->spriteName = "vt_store_pack_bonus";
    bonusPicture->color = Color{0.36f, 0.2f, 0.1f, 1};
    Text* bonusText = Label("Text", bonus, {380, 260}, {}, 40, Color::White());
    bonusText->alignment = Text::Alignment::Center;
    bonusText->text = texts::Term("VeldtrekStorePackBonus");
    Text* description = Label("Description", topObject, {800, 160}, {0, -260}, 32, Color::White());
    description->alignment = Text::Alignment::Center;
    description->text = texts::Term("VeldtrekStorePackText");

    Text* timeLeft = Label("Time Left", root, {800, 70}, {0, -240}, 36, Color::White());
    timeLeft->alignment = Text::Alignment::Center;
    timeLeft->raycastTarget = false;

    auto* buy = MakeButton<ScaleButton>("Buy", root, {440, 130}, {0, -420}, std::string(), 44);
    if (Image* background = buy->Object().GetComponent<Image>())
        background->color = Color{0.36f, 0.56f, 0.2f, 1};
    buy->Label = Weak<Text>(Caption(buy));
    if (Text* caption = Caption(buy)) caption->color = Color::White();
    Image* spinner = Picture("Loading", &buy->Object(), {80, 80}, {}, "loading_circle");
    spinner->raycastTarget = false;
    spinner->Object().SetActive(false);
    buy->LoadingIndicator = Weak<SceneObject>(&spinner->Object());

    auto* close = MakeButton<ScaleButton>("Close", root, {110, 110}, {440, 760}, "X", 48);
    // The close button has a group of its own, so it can fade in later than the rest of the
    // overlay.
    auto* closeGroup = close->Object().AddComponent<CanvasGroup>();

    auto* pack = root->AddComponent<VeldtrekStorePack>();
    pack->_canvasGroup = Weak<CanvasGroup>(group);
    pack->_topContent = Weak<CanvasGroup>(top);
    pack->_rays = Weak<CanvasGroup>(rays);
    pack->_buyButton = Weak<ScaleButton>(buy);
    pack->_closeButton = Weak<ScaleButton>(close);
    pack->_closeButtonCanvasGroup = Weak<CanvasGroup>(closeGroup);
    pack->_timeLeft = Weak<Text>(timeLeft);
    pack->_bonusDisplay = Weak<RectTransform>(bonus->GetComponent<RectTransform>());
    pack->_shiny = Weak<UIComponentPackShine>(shine);
    // Must follow the assignments above: it skips buttons that are not set and does not attach
    // them on a later call.
    pack->Wire();
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
