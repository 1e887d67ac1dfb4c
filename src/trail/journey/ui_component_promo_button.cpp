/*
 * Offers the trail's first store pack through a header button with a countdown, and on a tap hands
 * that pack to the store pack overlay. CheckForPromoButton is where the paths meet: enabling, a
 * trail update and the static CheckForPromoButtons, which the overlay calls as it closes, all end
 * there. It reads the offer again, shows or hides the inner canvas and restarts the one-second
 * timer. The component sits on the outer holder, so hiding the canvas does not disable it and a
 * later offer can still bring the button back.
 */
#include "trail/journey/ui_component_promo_button.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/store_pack_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/model/game_data.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

// Only the front of the list counts: with packs A and B listed, B is offered once A has left the
// list. The end time is not looked at here; the countdown deals with that.
std::shared_ptr<IAPStoreProduct> UIComponentPromoButton::FirstOffer() {
    const GameData& data = GameData::Instance();
    if (data.VeldStorePacks.empty()) return nullptr;
    return Ports::Get<StorePort>().ReadStorePack(data.VeldStorePacks.front());
}

void UIComponentPromoButton::CheckForPromoButtons() {
    if (ServiceLocator::Has<UIComponentPromoButton>())
        ServiceLocator::Get<UIComponentPromoButton>()->CheckForPromoButton();
}

void UIComponentPromoButton::Awake() {
    // The newest button takes over the registration, so a rebuilt header does not clash with an
    // older one still waiting to be destroyed.
    if (ServiceLocator::Has<UIComponentPromoButton>()) ServiceLocator::Unregister<UIComponentPromoButton>();
    ServiceLocator::Register<UIComponentPromoButton>(this);
}

void UIComponentPromoButton::OnDestroy() {
    _timerSubscription.Dispose();
    // A newer button may have registered itself by now; without the comparison this one would
    // remove its successor's entry.
    if (ServiceLocator::Has<UIComponentPromoButton>() &&
        ServiceLocator::Get<UIComponentPromoButton>() == this)
        ServiceLocator::Unregister<UIComponentPromoButton>();
}

void UIComponentPromoButton::OnEnable() {
    // The trail's init data comes with each trail reply's round: a new trail may bring new offers.
    trailUpdated_ = GameData::OnCurrentTrailUpdated.Subscribe([this] { CheckForPromoButton(); });
    CheckForPromoButton();
}

void UIComponentPromoButton::OnDisable() {
    trailUpdated_.Dispose();
    _timerSubscription.Dispose();
}

bool UIComponentPromoButton::IsShown() const {
    const SceneObject* canvas = _promoButtonCanvas.Get();
    return canvas != nullptr && canvas->ActiveSelf();
}

void UIComponentPromoButton::CheckForPromoButton() {
    offer_ = FirstOffer();
    if (SceneObject* canvas = _promoButtonCanvas.Get()) canvas->SetActive(offer_ != nullptr);
    // Dropped before the early return, so no countdown of a former offer goes on when the list has
    // become empty.
    _timerSubscription.Dispose();
    if (!offer_) return;
    TimerOptions options;
    options.time = TimeMode::Unscaled;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerSubscription = Interval(
        1.0,
        [this](std::int64_t) {
            if (!offer_) return;
            const double remaining =
                std::chrono::duration<double>(offer_->ExpireTime - Clock::ServerNow()).count();
            // Clamped at zero: a tick 0.4 s past the end gives -0.4 and writes the time for 0, and
            // only then is the canvas hidden below.
            views::SetText(_label, Utils::FormatTime(remaining > 0 ? remaining : 0.0));
            if (remaining > 0) return;
            if (SceneObject* canvas = _promoButtonCanvas.Get()) canvas->SetActive(false);
            _timerSubscription.Dispose();
        },
        options);
}

void UIComponentPromoButton::OnPromoButtonClick() {
    std::shared_ptr<IAPStoreProduct> offer = FirstOffer();
    if (!offer) return;
    std::int32_t internalId = 0;
    const std::string& id = offer->ProductBackEndId;
    // Both checks are needed: "42" is read to its end, while "42a" stops at the letter without an
    // error, so only the end pointer tells that the id is no plain number.
    const auto parsed = std::from_chars(id.data(), id.data() + id.size(), internalId);
    if (parsed.ec != std::errc() || parsed.ptr != id.data() + id.size())
        log::Warn("[Veldtrek] the trail's pack id \"{}\" is no number", offer->ProductBackEndId);
    // The product is added once: a tap after the pack was closed finds it listed already.
    GameStorePackList& products = Game::Instance().GameStorePacks;
    const bool listed = std::any_of(products.begin(), products.end(), [&](const GameStorePack& product) {
        // Both ids must match for the pack to count as listed.
        return product.ExternalId == offer->ProductId && product.InternalId == internalId;
    });
    if (!listed) products.push_back({offer->ProductId, internalId, false});
    if (VeldtrekStorePack* pack = VeldtrekStorePack::Instance()) pack->ShowStorePack(offer);
    // The walk is resumed by the overlay's CloseAction.
    if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Get<VeldtrekManager>()->PauseTrail();
}

SceneObject* UIComponentPromoButton::Build(SceneObject& header) {
    using namespace views;
    SceneObject* holder = MakeRect("Offer", &header, {170, 190}, {-440, -440});
    SceneObject* canvas = MakeRect("Button Canvas", holder, {170, 190}, {});
    auto* button = MakeButton<ScaleButton>("Button", canvas, {150, 150}, {0, 20}, std::string(), 30);
    if (Image* background = button->Object().GetComponent<Image>()) {
        background->spriteName = "vt_store_offer_button";
        background->color = Color{0.62f, 0.38f, 0.1f, 1};
    }
    if (Text* caption = Caption(button)) {
        caption->color = Color::White();
        caption->text = texts::Term("VeldtrekOfferButton");
    }
    Text* label = Label("Time", canvas, {170, 40}, {0, -75}, 28, Color::White());
    label->alignment = Text::Alignment::Center;
    label->raycastTarget = false;
    Image* shade = Picture("Shade", canvas, {170, 40}, {0, -75}, "vt_label_shade");
    shade->color = Color{0, 0, 0, 0.7f};
    shade->raycastTarget = false;
    // The shade is made after the label and would be drawn over it; taking the label's index puts
    // it underneath.
    shade->Object().SetSiblingIndex(label->Object().SiblingIndex());
    auto* component = holder->AddComponent<UIComponentPromoButton>();
    component->_promoButtonCanvas = Weak<SceneObject>(canvas);
    component->_promoButton = Weak<ScaleButton>(button);
    component->_label = Weak<Text>(label);
    button->onClick.AddListener([component] { component->OnPromoButtonClick(); });
    canvas->SetActive(false);
    return holder;
}

}  // namespace bluegray::ZOLT::Veldtrek
