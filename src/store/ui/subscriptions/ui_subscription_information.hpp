// The subscription information panel of the store window: what an auto-renewing subscription
// gives (base bonuses and perks, daily loot, the bonuses that grow monthly), the legal links and
// the buttons of the player's state: subscribe to an offered pack; collect today's content or
// unsubscribe while subscribed; collect or subscribe again once cancelled (still running). The second
// builder's and second research's cards show it from their more-information button; the store window hides it
// whenever it shows or hides. It covers the window while shown (its parts under it are put away meanwhile).
// Main thread only.
//
// Points of attention:
// - The panel shows one source per display: an offered pack (NotSubscribed) or a held
//   subscription; hiding forgets both.
// - A held subscription's state comes from the platform store (InAppStore::SubscriptionState of
//   its product): still running and not renewing is CanceledAndStillActive, any other answer
//   Subscribed, a store that does not know the product leaves the state as it is. It is asked
//   when the panel shows and again after each collection.
// - On the phone maker's store (the platform catalogue's "ios") the information texts are that
//   store's, unsubscribing only tells where to do it, and no management link is added.
// - The rules of its texts are plain functions (SubscriptionPanelRules), tested without a scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "model/state/subscription_record.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class SceneObject;
class ScaleButton;
class Text;

enum class SubscriptionProductState : std::int32_t {
    NotSubscribed = 0,
    Subscribed = 1,
    CanceledAndStillActive = 2,
    CanceledAndExpired = 3
};

namespace store {

struct SubscriptionPanelRules {
    // The title term's text: for pack "52" "autoRenewableSubscriptionMoreTitle" with month + 1,
    // else "autoRenewableSubscriptionBenefits"; empty for no pack.
    static std::string Title(const std::string& packId, std::int32_t month);
    static bool ShowsSubTitle(const std::string& packId) { return packId == "52"; }
    // The subscribe button's term and price text of an offered pack: the second builder's pack,
    // never subscribed, offers a free week and names the later price.
    struct SubscribeLabels {
        std::string buttonTerm;
        std::string price;
    };
    static SubscribeLabels ForOffer(const IAPStoreProduct& pack);
    // Whole days left to `expiry` on the server-corrected clock, rounded up.
    static std::int32_t DaysLeft(Clock::TimePoint expiry);
    // The state the platform store's answer gives a held subscription; none when the store does
    // not know the product (the state stays).
    static std::optional<SubscriptionProductState> StateFromPlatform(bool ready, bool active,
                                                                     bool autoRenewing);
    // The cancelled subscription's notice: the days left, then the second notice.
    static std::string CancellationNotice(std::int32_t days);
    // The information text's term for the pack on this platform.
    static std::string InfoTerm(const std::string& packId, bool iPhone);
    // What follows the information text: the terms-of-service and privacy links, and off the phone
    // maker's store a link to the store's subscription management page.
    static std::string LegalLinks(const std::string& termsUrl, const std::string& privacyUrl, bool iPhone,
                                  const std::string& managementUrl);
    // The management page of a subscription's platform product for the app `packageId`: the one
    // the platform store names, else the store's page for that product and app.
    static std::string ManagementPage(const std::string& namedPage, const std::string& productId,
                                      const std::string& packageId);
    // One row of the panel: a block's title (no icon) or an entry with its icon's sprite name
    // (empty for none).
    struct Row {
        std::string text;
        std::string icon;
        bool title = false;
        bool operator==(const Row&) const = default;
    };
    // The rows of the panel's blocks: the base bonuses (perk lines, then permanent bonus lines; a
    // perk by its name, any other line by its amount in `month`), the daily loot, and, when there
    // are any, the monthly lines by their growth text; each block's title first.
    static std::vector<Row> Rows(const std::vector<StoreProductDisplay>& perks,
                                 const std::vector<StoreProductDisplay>& permanent,
                                 const std::vector<StoreProductDisplay>& daily,
                                 const std::vector<StoreProductDisplay>& monthly, std::int32_t month);
};

}  // namespace store

class UISubscriptionInformation final : public Component {
  public:
    static constexpr std::size_t kLineRows = 12;

    Weak<Text> _title, _subTitle, _subscribeInformationText, _purchaseButtonPriceLabel;
    std::vector<Weak<Text>> _lines;
    // The icon beside each line, in the same order.
    std::vector<Weak<Image>> _lineIcons;
    Weak<ScaleButton> _purchaseButton, _subscribedCollectButton, _unsubscribeButton, _closeButton;
    Weak<ScaleButton> _cancelledCollectButton, _resubscribeButton;
    std::shared_ptr<IAPStoreProduct> _storeProduct;
    std::shared_ptr<store::Subscription> _subscription;
    std::int32_t _month = 0;
    SubscriptionProductState _state = SubscriptionProductState::NotSubscribed;

    static UISubscriptionInformation* Find();
    // Shows the held subscription of the card's pack when it is running, else the offered pack.
    void ShowFor(const std::shared_ptr<IAPStoreProduct>& cardPack);
    void Set(std::shared_ptr<store::Subscription> subscription);
    void Set(std::shared_ptr<IAPStoreProduct> storeProduct);
    void Show();
    void Hide();
    bool IsShown() const;
    // While it shows an offered pack that the player now holds as a running subscription (the
    // server delivered it), it shows the held subscription instead.
    void FollowHeldSubscription();
    // Run each time the panel hides, once what it covered shows again (the store refills it).
    std::function<void()> OnHidden;
    // Asks the platform store about the shown subscription and enters the state it gives.
    void CheckSubscriptionStatus();

    static UISubscriptionInformation* Build(SceneObject& storeRoot);

  protected:
    void OnDestroy() override;

  private:
    void ChangeState(SubscriptionProductState state);
    // The window's own parts that were shown, put away while the panel covers them.
    std::vector<Weak<SceneObject>> covered_;
    void OnPurchase();
    void OnCollect();
    void OnUnsubscribe();
    void OnResubscribe();
    // The platform product id of the shown subscription's pack; empty when the packs lack it.
    std::string SubscriptionProductId() const;
    // The platform product id of what the panel shows (the held subscription's or the offered pack's).
    std::string ShownProductId() const;
};

}  // namespace bluegray
