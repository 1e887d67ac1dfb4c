// The resource trove's section of the store's permanent events tab: the day's single resource
// packs, one row each with its resources, daily limit, price and buy button; the bundle's buy-all
// button with its price and discount bubble; the bonus banner of the castle's level; the
// countdown to the next daily reset; the information button that opens the stats modal. After a
// trove purchase has been delivered it lists the resources received in a toast. It shows while
// the remote flag "resourceTrove" is on and trove packs are offered. Main thread only.
//
// Points of attention:
// - The rows are the store window's trove list as prepared (a bundle gets no row); the buy-all
//   button follows the offered packs (store/ui/sections/resource_trove_rules.hpp).
// - A tap buys the pack the server offers under the row's id at that moment; none offered any
//   more gives the purchase-not-completed toast. A pack bought up to its daily limit takes no tap
//   until the server's daily reset offers it again.
// - The countdown runs to the midnight after the login; once that has passed, the next refresh of
//   the trove (the server's reset) starts it towards the following midnight.
#pragma once

#include <memory>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class ScaleButton;
class Text;

class UIComponentResourceTroveRow final : public Component {
  public:
    Weak<Text> _priceLabel, _dailyLimitText, _resourceTitle;
    Weak<ScaleButton> _buyButton;
    Weak<Image> _resourceIcon;
    std::shared_ptr<IAPStoreProduct> _product;

    void Set(std::shared_ptr<IAPStoreProduct> pack);
    void BuyAction();

    static UIComponentResourceTroveRow* Build(SceneObject& parent, float y);
};

class UIResourceTroveStoreSection final : public Component {
  public:
    static constexpr const char* SectionName = "ResourceTrove";
    static constexpr float kRowStep = 150;

    Weak<Text> _bigTransparentDescription, _bigNormalDescription, _smallDescription;
    Weak<ScaleButton> _infoButton, _buyButton;
    Weak<Text> _buyButtonDescription, _timerText, _priceText;
    Weak<Image> _roundBubble;
    Weak<Text> _bubbleMain, _bubbleSecondary;
    Weak<RectTransform> _scroller;
    std::shared_ptr<IAPStoreProduct> _product;
    std::vector<Weak<UIComponentResourceTroveRow>> _resourceTroveListings;

    // The registered section, when the store window exists.
    static UIResourceTroveStoreSection* Find();
    // Whether the section is on offer: the remote flag and a trove pack offered.
    static bool Available();
    // The sub-tab shows: the visit mark, then the packs.
    void OnShown();
    void RefreshEvent();
    void SetRewards();
    void SetTimer();
    void OnBuyButtonClicked();
    // After the delivery of a trove pack: the resources received, in a toast.
    void AfterPackPurchase(bool purchased, const IAPStoreProduct& pack);

    static UIResourceTroveStoreSection* Build(SceneObject& holder);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Subscription timer_;
    // The moment whose next midnight the countdown runs to (store/ui/sections/resource_trove_rules.hpp).
    Clock::TimePoint dayStart_ = kMinDateTime;
};

}  // namespace bluegray
