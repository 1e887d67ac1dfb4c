// A store pack card: one offered pack inside a store section, with its title, gold lines, rarity
// style, limit line and ribbon, bonus or discount bubble, countdown and buy button (which starts the
// pack's purchase). It follows the pack's availability: an unavailable pack's buy button takes no
// taps. A pack that stands for a held subscription (ReadyToCollect) shows its collect button
// instead of the buy button, disabled once today's content is collected, and the time to the
// subscription's end; the second builder's and second research's cards open the subscription
// information panel from their more-information buttons and show their free-week, price and
// monthly-benefits lines (store/ui/cards/subscription_card_labels.hpp); once today's content is
// collected, the large more-information button takes the collect button's place. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/ui/cards/pack_card_look.hpp"

namespace bluegray {

class Image;
class SceneObject;
class ScaleButton;
class Text;

class UIComponentStorePack final : public Component {
  public:
    Weak<Text> _title, _description, _subTitle, _extraText, _timeLeft, _remainingPacks;
    Weak<ScaleButton> _buyButton, _collectButton, _moreInfoButton, _moreInfoButtonLarge;
    // The fixed subscriptions' lines.
    Weak<Text> _freeLabel, _priceLabel, _monthlyBenefitsLabel;
    Weak<Image> _backgroundImage, _headerBackground;
    Weak<Text> _redRibbon, _bubbleMain, _bubbleSecondary;
    Weak<Image> _bubbleImage, _ribbonImage;
    // The badge of a pack made for the player ("ExclusiveFor" and the player's name).
    Weak<SceneObject> _playerExclusive;
    Weak<Text> _playerExclusiveText;
    store::PackCardSettings settings;
    std::shared_ptr<IAPStoreProduct> _currentProduct;

    void SetProduct(std::shared_ptr<IAPStoreProduct> product);
    void BuyAction();
    // From now on the buy button also logs "welcomeScreen" "tapPurchase" with the pack's id (the
    // full-screen featured pack's cards); once per card.
    void AddWelcomeScreenMetric();
    // Collects today's content of the held subscription the card shows.
    void OnCollectButtonClicked();
    void OnMoreInfoButtonClicked();
    const store::PackCardLook& Look() const { return look_; }

    // A card under `parent` at `at`.
    static UIComponentStorePack* Build(SceneObject& parent, const std::string& name, float y);

  protected:
    void OnDisable() override;

  private:
    void ResetState();
    void SetTimeLeftTimer();
    void Tick();
    void FollowAvailability();
    void ShowCollectState();
    // The second builder's and second research's lines and buttons; hidden for any other pack.
    void ShowSubscriptionLabels();
    store::PackCardLook look_;
    Subscription status_;
    Subscription timer_;
    bool welcomeScreenMetric_ = false;
};

}  // namespace bluegray
