// The subscription pack card: a store pack card (store/ui/cards/ui_component_store_pack.hpp) of the
// subscription sections, shown as one of three kinds (Default in the subscriptions list, Resources
// in the resources section, Advanced for the two fixed auto-renewing subscriptions). On top of the
// card's own fill it loads the pack's art: while the art configuration and picture load, the
// picture pulses and the loading indicator shows; then the title, description and picture by the
// player's side, the one-time ribbon 0.3 s later, the limit line, and for a Default card the buy
// button and countdown glide to their places. Cards of the list and the resources section then show
// their status lines (gold, ribbon, packs left or validity) and, for a held subscription, the time
// to its end. Main thread only.
//
// Points of attention:
// - A configuration that fails to load is logged ("Failed to load promo pack config for: " and the
//   bundle) and leaves the reset texts (an Advanced card keeps its fallback description); the
//   picture keeps pulsing and the card's prices, buttons and status still work.
// - A second SetProduct while the art of the first still loads wins: the earlier loads' results
//   are dropped.
// - The description sits in the extra line's place; on the fixed subscriptions' cards it shows
//   only while their price line does not.
// - This platform draws nothing: the catalogue holds stand-in art for the bundle of each
//   configured pack of these sections (RegisterStandInArt), whose title is the pack's title term.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/assets/assets.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"
#include "store/ui/subscriptions/subscription_card_art.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class UIComponentStorePack;
struct PromoPackConfig;

class UIStorePackSubscription final : public Component {
  public:
    using SubscriptionPackType = store::SubscriptionPackType;
    using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;
    static constexpr Color kPulseFrom{0.12f, 0.12f, 0.12f, 1};
    static constexpr Color kPulseTo{0.29f, 0.28f, 0.29f, 1};
    // The card's rest places of the buy button and the countdown, and the heights they stand for.
    static constexpr float kBuyButtonRestY = -80;
    static constexpr float kTimeLeftRestY = -80;
    static constexpr float kTimeLeftRestHeight = 166;
    // A height of the pack layout moves an element by this share of it on the card.
    static constexpr float kAnchorScale = 0.2f;

    Weak<UIComponentStorePack> _card;
    Weak<Image> _packImage;
    Weak<SceneObject> _loadingIndicator;
    SubscriptionPackType _packType = SubscriptionPackType::Default;
    bool IsOneTimeOnly = false;

    // Fills the card with `pack` as a card of `type`; the art follows on later frames.
    void SetProduct(std::shared_ptr<IAPStoreProduct> pack, SubscriptionPackType type);
    // A Default card's buy button and countdown glide to these heights in 0.2 s.
    void UpdateAnchors(float buyButtonY, float timeLeftY);
    // The art of the last SetProduct is still loading.
    bool IsLoading() const { return loading_; }

    // The card's subscription part, made the first time.
    static UIStorePackSubscription& Of(UIComponentStorePack& card);
    // The cards of `packs` under `content` as cards of `type`, `step` apart from the top (the
    // earlier cards are filled again, the ones beyond the packs go).
    static void PlaceCards(RectTransform& content, const Packs& packs, SubscriptionPackType type, float step);
    // The stand-in art of the bundle of each configured pack of the subscription sections
    // (subscriptions and resource packs) in the platform's catalogue; keys already there are kept.
    static void RegisterStandInArt();

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Reset(const IAPStoreProduct& pack);
    void OnConfigLoaded(const std::shared_ptr<PromoPackConfig>& config, std::uint64_t generation);
    void OnImageLoaded(const store::SubscriptionCardArt& art, std::uint64_t generation);
    void Finish();
    void ShowDescription();
    void CheckProductStatus();
    void StartCountdown();
    void Tick();
    void StopPulse();
    void ReleaseLoads();
    bool FixedRole() const;
    std::shared_ptr<IAPStoreProduct> Pack() const;

    std::uint64_t generation_ = 0;
    bool loading_ = false;
    std::shared_ptr<Tween> pulse_;
    Subscription ribbon_, countdown_;
    AssetLoadHandle configLoad_, imageLoad_;
};

}  // namespace bluegray
