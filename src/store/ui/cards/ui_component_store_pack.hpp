// A store pack card: one offered pack inside a store section, with its title, gold lines, rarity
// style, limit line and ribbon, bonus or discount bubble, countdown and buy button (which starts the
// pack's purchase). It follows the pack's availability: an unavailable pack's buy button takes no
// taps. A pack that stands for a held subscription (ReadyToCollect) shows its collect button
// instead of the buy button, disabled once today's content is collected, and the time to the
// subscription's end; the second builder's and second research's cards open the subscription
// information panel from their more-information buttons and show their free-week, price and
// monthly-benefits lines (store/ui/cards/subscription_card_labels.hpp); once today's content is
// collected, the large more-information button takes the collect button's place.
//
// An art-bundle pack's card then loads the bundle's settings asset and picture: until they are in
// place its picture pulses and its loading indicator shows; the title and description come from
// the asset's texts in the current language (by the player's side for a side bundle), and the
// asset may mark the offer one-time only or with a daily or lifetime limit. A bundle that fails to
// load leaves the card in its loading look (logged), its buy button working. Every card but the
// full-screen one fades in the event theme's decoration half a second after it is filled.
// The pack's contents show in a strip below the card's rectangle: the description and a recycling
// list of rows of 130 (Height() tells how far the card reaches). Main thread only.
//
// Unless its buy button keeps its place, a card raises its buy button and countdown while a limit
// line shows (a limited pack, or an art bundle's daily or lifetime limit), and the full-screen card
// once its bundle is in place; the moves take 0.2 s and stay clear of the texts around them.
// An art-bundle pack's bubble shows once its bundle is in place.
//
// The kinds of card (UIStorePackGoldPack, UIStorePackFeatured, UIStorePackPromo,
// UIStorePackFeaturedPromo) are made with Build<Kind>; the gold packs' cards are filled with
// SetGoldProduct: the gold, its worth and the contents only.
//
// Points of attention:
// - A card refilled while its bundle loads takes only the latest pack's results: a load that
//   finishes for an earlier pack is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/items/item_types.hpp"
#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/tween.hpp"
#include "store/ui/cards/pack_card_look.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Image;
class SceneObject;
class ScaleButton;
class Text;
class UIComponentRedRibbon;
class UIComponentRoundBubble;

struct PromoPackConfig;

class UIComponentStorePack : public Component, public IRecyclingListSource {
  public:
    static constexpr float kHeight = 300;
    // Where the buy button and the countdown rest, and how far they move: a fifth of the heights
    // the moves name (measured from a buy button at 0 and a countdown at 166), which keeps both
    // clear of the lines beside and above them.
    static constexpr float kBuyButtonRestY = -80;
    static constexpr float kTimeLeftRestY = -80;
    static constexpr float kTimeLeftRestHeight = 166;
    static constexpr float kMoveScale = 0.2f;
    // The contents strip below the card: the description and two whole rows of the list, so that a
    // pack of one or two contents shows them uncut and a longer one scrolls from a whole row.
    static constexpr float kContentsHeight = 320;
    static constexpr float kContentsRowHeight = 130;

    Weak<Text> _title, _description, _subTitle, _extraText, _timeLeft, _remainingPacks;
    Weak<ScaleButton> _buyButton, _collectButton, _moreInfoButton, _moreInfoButtonLarge;
    // The fixed subscriptions' lines.
    Weak<Text> _freeLabel, _priceLabel, _monthlyBenefitsLabel;
    Weak<Image> _backgroundImage, _headerBackground;
    Weak<UIComponentRedRibbon> _redRibbon;
    // The ribbon's picture (the subscription cards show it themselves).
    Weak<Image> _ribbonImage;
    Weak<UIComponentRoundBubble> _roundBubble;
    // The badge of a pack made for the player ("ExclusiveFor" and the player's name).
    Weak<SceneObject> _playerExclusive;
    Weak<Text> _playerExclusiveText;
    // The pack's picture (from its art bundle) and the event theme's decoration.
    Weak<Image> _packImage, _themeDecoration;
    Weak<SceneObject> _loadingIndicator;
    // The contents strip and its list of the pack's lines.
    Weak<SceneObject> _contents;
    Weak<RecyclingList> _scroller;
    std::vector<StoreProductDisplay> _productOffering;
    // The art bundle marks the offer one-time only (never with a limit above 1).
    bool IsOneTimeOnly = false;
    store::PackCardSettings settings;
    std::shared_ptr<IAPStoreProduct> _currentProduct;

    void SetProduct(std::shared_ptr<IAPStoreProduct> product);
    // A gold pack's card: the player-exclusive badge, the theme decoration, the gold as the title,
    // "PacksDescription" with its worth (empty without a worth), the buy button and the contents.
    void SetGoldProduct(std::shared_ptr<IAPStoreProduct> product);
    // The rarity's background, header and text colours; a rarity outside Common to Legendary
    // leaves them as they are.
    virtual void SetStyle(ItemRarity rarity);
    void BuyAction();
    // From now on the buy button also logs "welcomeScreen" "tapPurchase" with the pack's id (the
    // full-screen featured pack's cards); once per card.
    void AddWelcomeScreenMetric();
    // Collects today's content of the held subscription the card shows.
    void OnCollectButtonClicked();
    void OnMoreInfoButtonClicked();
    const store::PackCardLook& Look() const { return look_; }
    // Whether the art bundle's asset and picture are still loading.
    bool IsLoading() const;
    // How far the card reaches below its top: its rectangle and the strip that hangs below it.
    float Height() const;
    // Hangs the card in its list below what the cards above it use (`used`, from the list's top):
    // 10 below the top for the first, 20 below the one above for the others, with what it shows
    // under its rectangle. Returns what the list uses with it.
    float HangBelow(float used);

    // The contents list's source: one row of 130 per line.
    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    // A card of kind `Card` under `parent` at height `y`.
    template <typename Card = UIComponentStorePack>
    static Card* Build(SceneObject& parent, const std::string& name, float y) {
        SceneObject* root = MakeRoot(parent, name, y);
        Card* card = root->AddComponent<Card>();
        Lay(*root, *card);
        return card;
    }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    static SceneObject* MakeRoot(SceneObject& parent, const std::string& name, float y);
    static void Lay(SceneObject& root, UIComponentStorePack& card);
    // Tweens the buy button and the countdown to the named heights over 0.2 s.
    void MoveBuyButtonAndCountdown(float buyButtonHeight, float countdownHeight);
    void ResetState();
    void SetTimeLeftTimer();
    void Tick();
    // The line naming the player a pack is made for.
    void ShowPlayerExclusive(const IAPStoreProduct& pack);
    // The buy button reads the pack's price and buys it.
    void ShowPriceAndBuy(const IAPStoreProduct& pack);
    void FollowAvailability();
    void ShowCollectState();
    // The second builder's and second research's lines and buttons; hidden for any other pack.
    void ShowSubscriptionLabels();
    void ShowContents();
    // Through the ribbon and the bubble, when the card has them.
    void ShowRibbon(const std::string& text, float delay);
    void HideRibbon();
    void ShowBubble();
    void HideBubble();
    void HandleEventDecoration();
    void StartLoadingPulse();
    void StopLoadingPulse();
    // Steps of an art-bundle pack: its asset, then its picture, each for the fill `fill`.
    void LoadBundle(std::uint64_t fill);
    void ApplyBundle(std::uint64_t fill, const PromoPackConfig& config);
    void ShowBundlePicture(std::uint64_t fill, const std::string& address);
    void FinishBundle();
    store::PackCardLook look_;
    std::uint64_t fill_ = 0;
    bool loading_ = false;
    Subscription decoration_;
    Subscription status_;
    Subscription timer_;
    std::shared_ptr<Tween> buyButtonMove_, countdownMove_;
    // "TimeLeft" and ": ", taken when the countdown starts.
    std::string timeLeftPrefix_;
    bool welcomeScreenMetric_ = false;
};

}  // namespace bluegray
