// The store's older pack listings on the widget kit: UIStoreIAPProduct lists one pack (its title,
// price, bonus label, content rows, countdown and buy button); UIStoreIAPProductAssetBundle adds
// what art-bundle promotion layouts carry (a close button, a second title, a reward list that
// scrolls by itself in winter promotions); UIStoreAssetBundlePromo marks such layouts. The newer
// store window does not use them and no flow of the store fills them: they run wherever a layout
// carries them. Main thread only.
//
// Points of attention:
// - The bonus label comes from a fixed table of back-end ids; two promotion packs of the art
//   bundles have their own texts by platform product id.
// - At most five content rows are made under the sorting grid; a pack with more gets a "More"
//   button that sorts last.
// - The countdown runs every second while the listing is enabled; at its end an art-bundle listing
//   presses its own close button and the pack is no longer available.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetGrid;
class WidgetLabel;
class WidgetScrollView;

class UIStoreIAPProduct : public Component {
  public:
    static constexpr int kMaxSortedRows = 5;

    std::shared_ptr<IAPStoreProduct> storeProduct;
    Weak<SceneObject> addedRewardRow;
    Weak<WidgetLabel> titleLabel, priceLabel;
    // The sorting grid (rows sorted by name), or else the plain grid.
    Weak<WidgetGrid> rewardsGrid, trueRewardsGrid;
    Weak<WidgetLabel> bonusLabel;
    Weak<SceneObject> bonusDisplay, buyButton;
    Weak<SceneObject> moreButtonScript;
    Weak<WidgetLabel> timerLabel, subscriptionTitleLabel, expirationLabel, infoLabel;

    virtual void Set(std::shared_ptr<IAPStoreProduct> sp2, SceneObject* moreButton, bool shouldUpdateSize);

    // The text before the term "BonusItemsStore" of a back-end id; none for an id off the table.
    static std::optional<std::string_view> BonusText(std::string_view backEndId);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The countdown's line; the art-bundle listing shows whole seconds.
    virtual std::string TimerText(std::int32_t secondsLeft) const;
    // At the countdown's end, before the pack goes unavailable.
    virtual void OnTimeUp() {}
    void StartCountdown();
    void Tick();
    // The buy button and the timer label show exactly while the pack is available.
    void FollowAvailability();

  private:
    Subscription countdown_;
    Subscription status_;
};

class UIStoreIAPProductAssetBundle final : public UIStoreIAPProduct {
  public:
    // The platform product ids of the two promotions with bonus texts of their own.
    static constexpr const char* kPromotion350 = "bg.promo.winter.350";
    static constexpr const char* kPromotion370 = "bg.promo.winter.370";
    static constexpr float kScrollSpeed = 0.35f;

    Weak<SceneObject> closeButton;
    Weak<WidgetLabel> specialTitle, specialTitleDescription;
    bool isWinterPromo = false;
    Weak<WidgetLabel> secondTitle;
    Weak<WidgetScrollView> scrollView;
    Weak<WidgetGrid> grid;
    Weak<SceneObject> innerScrollViewCollider;
    float rewardsOffset = 0;
    bool reverseScroll = false;

    void Set(std::shared_ptr<IAPStoreProduct> sp2, SceneObject* moreButton, bool shouldUpdateSize) override;
    void SetCloseButtonState(bool isOn);

    // One frame of the winter reward list's scroll: the offset moves by kScrollSpeed times the
    // frame's time, forward (down) until it falls below -(rewards - 136), then back until it rises
    // above -120; `reverse` tells which way it goes now.
    struct Scroll {
        float offset = 0;
        bool reverse = false;
    };
    static Scroll WinterScrollStep(Scroll now, float rewards, float deltaTime);

  protected:
    void Start() override;
    void Update() override;
    std::string TimerText(std::int32_t secondsLeft) const override;
    void OnTimeUp() override;

  private:
    float scrolled_ = 0;
};

// The marker of a promotion layout that comes in an art bundle.
class UIStoreAssetBundlePromo final : public Component {};

}  // namespace bluegray
