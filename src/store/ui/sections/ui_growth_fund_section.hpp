// A growth fund's section of the store's permanent events tab: until the fund's pack is bought,
// its price and buy button; afterwards the owned text; in both states one row per milestone with
// its gold, its state (locked, claimable, claimed) and a claim button. The first visit of each
// fund per player stores its "{0}Event_{1}" mark. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/growth/growth_funds.hpp"

namespace bluegray {

class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class ScaleButton;
class ScrollRectEnsureVisible;
class Text;

// One milestone row.
class UIComponentPermanentEventRewardRow final : public Component {
  public:
    Weak<Text> _title, _description, _claimedLabel;
    Weak<ScaleButton> _claimButton;
    Weak<Image> _image, _background, _lock, _checkmark;
    Weak<CanvasGroup> _canvasGroup;
    std::uint32_t _currentLevel = 0;
    store::GrowthFunds::Fund _fund = store::GrowthFunds::Fund::City;
    store::ClaimedStatus RewardStatus = store::ClaimedStatus::Unavailable;

    void Set(store::GrowthFunds::Fund fund, std::uint32_t level, std::uint32_t gold, bool claimed,
             bool owned);
    void OnClaimButtonClicked();

    static UIComponentPermanentEventRewardRow* Build(SceneObject& parent, std::uint32_t level, float y);
};

class UIGrowthFundSection final : public Component {
  public:
    static constexpr float kRowStep = 170;

    store::GrowthFunds::Fund _fund = store::GrowthFunds::Fund::City;
    Weak<Text> _description, _priceLabel;
    Weak<ScaleButton> _buyButton;
    Weak<RectTransform> _scroller;
    Weak<ScrollRectEnsureVisible> _ensureVisible;
    std::shared_ptr<IAPStoreProduct> _product;
    std::vector<Weak<UIComponentPermanentEventRewardRow>> _rewardRows;

    // The registered section of a fund, when its window exists.
    static UIGrowthFundSection* Find(store::GrowthFunds::Fund fund);
    // What the section shows when its sub-tab opens: the visit mark, then the rows. The monster
    // fund's rows then follow each new last-killed monster level until the section hides.
    void OnShown();
    void RefreshEvent();
    void SetRewards();
    // Half a second after the section shows, centres its first claimable row past the fourth.
    void ScrollToFirstUnclaimedReward();
    void OnBuyButtonClicked();
    // After the delivery of the fund's pack: owned from now on.
    void AfterPackPurchase(bool purchased);

    static UIGrowthFundSection* Build(SceneObject& holder, store::GrowthFunds::Fund fund);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Subscription packsUpdated_;
    Subscription killedLevel_;
    Subscription scrollWait_;
};

}  // namespace bluegray
