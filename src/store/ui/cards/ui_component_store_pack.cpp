/*
 * Fills one store card from a product and keeps it current while it shows. SetProduct and
 * SetGoldProduct each take a new fill number, clear what the last pack left and write the new
 * one's texts, buttons and contents. An art-bundle pack then goes on through LoadBundle,
 * ApplyBundle, ShowBundlePicture and FinishBundle, whose load handlers drop their result when the
 * card has been refilled meanwhile. A one-second timer and the offer status event drive the
 * countdown and the buy button. The widgets are held weakly and come from Lay, which therefore
 * runs before the first fill.
 */
#include "store/ui/cards/ui_component_store_pack.hpp"

#include <optional>
#include <random>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/manager/store_pack_refresh.hpp"
#include "store/model/offered_pack.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/subscription_card_labels.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_round_bubble.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"
#include "store/ui/subscriptions/ui_subscription_card_lists.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/theme_decoration.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Maps channels of 0 to 255 onto 0 to 1, so 51 becomes 0.2. The divisor is a float on purpose:
// whole-number division would turn every channel below 255 into 0.
Color FromColor32(Color32 c) {
    return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The loading pulse: from black to a dark grey and back, 0.8 seconds each way.
constexpr Color kPulseDark{0, 0, 0, 1};
constexpr Color kPulseLight{0.32f, 0.31f, 0.32f, 1};
constexpr float kPulseSeconds = 0.8f;
// A place wider than this takes the theme's wide decoration.

bool FixedRole(const IAPStoreProduct& pack) {
    return pack.ProductBackEndId == store::PlayerSubscriptions::kSecondBuilderPackId ||
           pack.ProductBackEndId == store::PlayerSubscriptions::kSecondResearchPackId;
}

// The tween may outlive the image, so it reads and writes through a weak reference and is linked
// to the image's life. The target is what lets KillTweensOf find it: StopLoadingPulse and
// ResetState depend on that to end a pulse that loops forever.
std::shared_ptr<ValueTween<Color>> Colour(Image& image, Color to, float seconds) {
    EnsureTweenDriver();
    const Weak<Image> weak(&image);
    auto tween = TweenTo([weak] { return weak.Get() != nullptr ? weak.Get()->color : Color{}; },
                         [weak](Color c) {
                             if (Image* i = weak.Get()) i->color = c;
                         },
                         to, seconds);
    tween->SetTarget(&image).SetLink([weak] { return static_cast<bool>(weak); }).SetUpdate(true);
    return tween;
}

// One generator for all cards, seeded at the first call. Cards drawing one after another continue
// the same sequence instead of each starting its own.
std::minstd_rand& DecorationRandom() {
    static std::minstd_rand random{std::random_device{}()};
    return random;
}

}  // namespace

// Runs at the start of each fill, before anything of the new pack is written. What one kind of
// pack shows and another never touches has to be cleared here, or it would stay on the reused
// card. The countdown label and the contents panel are emptied or shown later by the fill itself.
void UIComponentStorePack::ResetState() {
    for (const Weak<Text>* text :
         {&_title, &_description, &_subTitle, &_extraText, &_timeLeft, &_remainingPacks})
        views::SetText(*text, {});
    HideRibbon();
    HideBubble();
    views::Show(_collectButton, false);
    views::Show(_moreInfoButton, false);
    views::Show(_moreInfoButtonLarge, false);
    for (const Weak<Text>* text : {&_freeLabel, &_priceLabel, &_monthlyBenefitsLabel}) {
        views::SetText(*text, {});
        views::Show(*text, false);
    }
    // These two are switched on, not off: ShowCollectState and ShowSubscriptionLabels hide them
    // for some packs, and the next pack needs them back.
    views::Show(_subTitle, true);
    views::Show(_buyButton, true);
    views::SetText(_description, {});
    // Stopped before the colour is reset below, since a running pulse would write its grey over
    // the white again.
    StopLoadingPulse();
    if (Image* picture = _packImage.Get()) {
        picture->spriteName.clear();
        picture->color = Color{1, 1, 1, 1};
        picture->Object().SetActive(false);
    }
    // Cancels a decoration still waiting out its half second, which would otherwise appear for the
    // fill that is now over.
    decoration_.Dispose();
    if (Image* decoration = _themeDecoration.Get()) {
        TweenRunner::Instance().KillTweensOf(decoration);
        decoration->spriteName.clear();
        decoration->Object().SetActive(false);
    }
    views::Show(_playerExclusive, false);
    views::Show(_loadingIndicator, false);
    IsOneTimeOnly = false;
    loading_ = false;
    // The old countdown and the old status subscription end here; the fill starts its own, so a
    // card never runs two of either.
    timer_.Dispose();
    status_.Dispose();
}

// The order matters: the product and the fill number are set first, then the card is cleared, then
// written from `look_`, and the bundle's load starts last. A null product leaves the cleared card
// with its contents hidden.
void UIComponentStorePack::SetProduct(std::shared_ptr<IAPStoreProduct> product) {
    _currentProduct = std::move(product);
    // Marks the loads this fill starts. If fill 4 asks for a bundle and the card is refilled as 5
    // before it arrives, the handler finds 4 against 5 and leaves the card alone.
    const std::uint64_t fill = ++fill_;
    ResetState();
    UISubscriptionCardLists::ShowFor(*this);
    _productOffering.clear();
    if (!_currentProduct) {
        ShowContents();
        return;
    }
    const IAPStoreProduct& pack = *_currentProduct;
    if (!settings.isFullscreenPack) HandleEventDecoration();
    // Kept in a member because the bundle's later steps still read it: ApplyBundle its ribbon,
    // FinishBundle its bubble.
    look_ = store::LookOf(pack, settings);
    ShowPlayerExclusive(pack);
    SetStyle(pack.Rarity);
    // An art-bundle pack's title comes with its bundle; a plain pack's is its own title term, a
    // gold pack's its gold.
    if (pack.IsAssetBundle) {
        // Set once the bundle is in place.
    } else if (!pack.SpecialTitle.empty()) {
        views::SetText(_title, texts::Term(pack.SpecialTitle));
    } else if (pack.GoldAmount > 0) {
        views::SetText(_title, Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldAmount)));
    } else {
        // The pack's name is shown as plain text, so its rich-text marks are escaped; the title
        // term above is the game's own text and is not.
        views::SetText(_title, Utils::EscapeRichText(pack.PackName));
    }
    views::SetText(_subTitle, look_.subtitle);
    views::Show(_subTitle, !look_.subtitle.empty());
    views::SetText(_extraText, look_.extraText);
    views::Show(_extraText, !look_.extraText.empty());
    views::SetText(_remainingPacks, look_.remainingText);
    views::Show(_remainingPacks, look_.remainingShown);
    if (look_.ribbonTerm) ShowRibbon(texts::Term(*look_.ribbonTerm), look_.ribbonDelay);
    // A subscription section's card loads its art through its own part (store/ui/subscriptions/).
    const bool ownBundle = pack.IsAssetBundle && Object().GetComponent<UIStorePackSubscription>() == nullptr;
    // An art-bundle pack's bubble waits for its bundle.
    if (!ownBundle) ShowBubble();
    // Three kinds of card keep their buttons where they are: one whose settings fix the buy
    // button, a subscription pack, and a card of a subscription section.
    if (!settings.hasFixedBuyButton && pack.PackType != PackTypeEnum::Subscription &&
        Object().GetComponent<UIStorePackSubscription>() == nullptr)
        MoveBuyButtonAndCountdown(look_.buyButtonHeight, look_.countdownHeight);
    ShowPriceAndBuy(pack);
    FollowAvailability();
    if (pack.ReadyToCollect) ShowCollectState();
    const bool fixedRole = pack.ProductBackEndId == store::PlayerSubscriptions::kSecondBuilderPackId ||
                           pack.ProductBackEndId == store::PlayerSubscriptions::kSecondResearchPackId;
    views::Show(_moreInfoButton, fixedRole);
    // Comes after ShowPriceAndBuy and ShowCollectState because it overrides both: it replaces the
    // price caption with its own term and, for an active subscription, decides whether the collect
    // button stays.
    ShowSubscriptionLabels();
    // The event is shared by the packs and carries a product id, so the card compares it with its
    // own before it looks at the availability again.
    status_ = IAPStoreProduct::offerStatusChanged.Subscribe([this](const std::string& productId) {
        if (_currentProduct && _currentProduct->ProductId == productId) FollowAvailability();
    });
    SetTimeLeftTimer();
    // Set before ShowContents, which decides from it whether the panel shows, and before the list
    // asks for its cell count.
    _productOffering = pack.ProductOffering;
    ShowContents();
    // Last, because ApplyBundle overwrites the title, the remaining packs and the countdown;
    // started earlier, a load that ended at once would have its texts written over by the lines
    // above.
    if (ownBundle) LoadBundle(fill);
}

// The short fill for a gold pack: title, price, availability and contents, with no style, ribbon,
// bubble, countdown or bundle. It still takes a new fill number, so that a bundle requested by an
// earlier SetProduct cannot land on this pack.
void UIComponentStorePack::SetGoldProduct(std::shared_ptr<IAPStoreProduct> product) {
    _currentProduct = std::move(product);
    ++fill_;
    ResetState();
    UISubscriptionCardLists::ShowFor(*this);
    _productOffering.clear();
    look_ = {};
    views::Show(_timeLeft, false);
    views::Show(_remainingPacks, false);
    if (!_currentProduct) {
        ShowContents();
        return;
    }
    const IAPStoreProduct& pack = *_currentProduct;
    ShowPlayerExclusive(pack);
    if (!settings.isFullscreenPack) HandleEventDecoration();
    views::SetText(_title, Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldAmount)));
    // A worth of zero leaves the description as ResetState left it, empty.
    if (pack.GoldWorth != 0)
        views::SetText(_description, Utils::ReplaceAll(texts::Term("PacksDescription"), "{GOLD_VALUE}",
                                                       Utils::FormatNumber(pack.GoldWorth)));
    ShowPriceAndBuy(pack);
    FollowAvailability();
    status_ = IAPStoreProduct::offerStatusChanged.Subscribe([this](const std::string& productId) {
        if (_currentProduct && _currentProduct->ProductId == productId) FollowAvailability();
    });
    _productOffering = pack.ProductOffering;
    ShowContents();
}

// A rarity without a style leaves the card looking as it did. The check on the four parts is also
// what allows the code below to use them without testing each one again.
void UIComponentStorePack::SetStyle(ItemRarity rarity) {
    // Only a card with all four parts takes a style.
    if (!_backgroundImage.Get() || !_headerBackground.Get() || !_timeLeft.Get() || !_remainingPacks.Get())
        return;
    const bool subscription = _currentProduct && _currentProduct->PackType == PackTypeEnum::Subscription;
    const std::optional<store::PackCardStyle> style = store::StyleOf(rarity, subscription);
    if (!style) return;
    _backgroundImage->spriteName = style->backgroundSprite;
    _headerBackground->spriteName = style->headerSprite;
    _headerBackground->color = FromColor32(style->headerTint);
    for (const Weak<Text>* text : {&_timeLeft, &_remainingPacks})
        text->Get()->color = FromColor32(style->textColor);
}

// Both arguments are design heights turned into anchored positions. A button height of 0 puts the
// button at kBuyButtonRestY, and a countdown height equal to kTimeLeftRestHeight puts the label at
// kTimeLeftRestY; other values shift them by the difference times kMoveScale.
void UIComponentStorePack::MoveBuyButtonAndCountdown(float buyButtonHeight, float countdownHeight) {
    // A move still running gives way to the new one.
    for (std::shared_ptr<Tween>* move : {&buyButtonMove_, &countdownMove_}) {
        // SetProduct starts a move of 0.2 seconds and a bundle that loads quickly asks for another
        // within that time. Two tweens on one position would pull against each other, so the first
        // is killed.
        if (*move) (*move)->Kill();
        move->reset();
    }
    if (ScaleButton* buy = _buyButton.Get())
        buyButtonMove_ = AnchorPosY(*buy->Object().GetComponent<RectTransform>(),
                                    kBuyButtonRestY + buyButtonHeight * kMoveScale, 0.2f);
    if (Text* timeLeft = _timeLeft.Get())
        countdownMove_ =
            AnchorPosY(*timeLeft->Object().GetComponent<RectTransform>(),
                       kTimeLeftRestY + (countdownHeight - kTimeLeftRestHeight) * kMoveScale, 0.2f);
}

// Stacks cards from the parent's top edge down: takes the height already used and returns the
// height used with this card. With 500 used, the card's top lies at 510 and the result is 520 plus
// Height(), which leaves 10 above and 10 below. Height() depends on what the fill has shown, so
// the card is filled first.
float UIComponentStorePack::HangBelow(float used) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = {0, -(used + 10 + kHeight * 0.5f)};
    return used + Height() + 20;
}

bool UIComponentStorePack::IsLoading() const {
    return loading_;
}

// The subscription strip counts before the contents panel: while it is active its height is added,
// and the panel's is not looked at.
float UIComponentStorePack::Height() const {
    if (const UISubscriptionCardLists* lists = UISubscriptionCardLists::Of(*this);
        lists != nullptr && lists->Object().ActiveSelf())
        return kHeight + UISubscriptionCardLists::kStripHeight;
    const SceneObject* contents = _contents.Get();
    return contents != nullptr && contents->ActiveSelf() ? kHeight + kContentsHeight : kHeight;
}

// An art-bundle pack shows the panel even with nothing to list, because the description, which its
// bundle fills, lies on the panel too. The list is reloaded here since its rows come from the
// offering just set.
void UIComponentStorePack::ShowContents() {
    // The two fixed subscriptions list their content on a strip of their own.
    const bool shown = _currentProduct && !FixedRole(*_currentProduct) &&
                       (_currentProduct->IsAssetBundle || !_productOffering.empty());
    views::Show(_contents, shown);
    if (RecyclingList* list = _scroller.Get(); list != nullptr && shown) list->ReloadData(0);
}

std::int32_t UIComponentStorePack::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<std::int32_t>(_productOffering.size());
}

float UIComponentStorePack::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return kContentsRowHeight;
}

// The view may have shown another row before, so its name and data are both written again. An
// index outside the offering, or a view of another type, is handed back unfilled.
RecyclingCellView* UIComponentStorePack::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(&UIComponentStoreProductListing::Build);
    auto* row = dynamic_cast<UIComponentStoreProductListing*>(view);
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _productOffering.size())
        return view;
    row->Object().SetName("Row " + std::to_string(dataIndex));
    row->SetData(_productOffering[static_cast<std::size_t>(dataIndex)], false);
    return row;
}

// Waits half a second before it dresses the ornament. The wait is held in `decoration_` so that
// ResetState can cancel it, and it looks the card and the image up again when it ends, as both may
// be gone by then.
void UIComponentStorePack::HandleEventDecoration() {
    if (_themeDecoration.Get() == nullptr) return;
    const Weak<UIComponentStorePack> self(this);
    decoration_ = After(
        0.5,
        [self] {
            UIComponentStorePack* card = self.Get();
            Image* image = card != nullptr ? card->_themeDecoration.Get() : nullptr;
            if (image == nullptr) return;
            store::ShowThemeDecoration(*image, DecorationRandom());
        },
        TimerOptions{TimeMode::Scaled, false, &Object(), true});
}

void UIComponentStorePack::ShowRibbon(const std::string& text, float delay) {
    if (UIComponentRedRibbon* ribbon = _redRibbon.Get()) ribbon->Show(text, delay);
}

void UIComponentStorePack::HideRibbon() {
    if (UIComponentRedRibbon* ribbon = _redRibbon.Get()) ribbon->Hide();
}

// `look_` says whether there is a bubble at all; the bubble then works out its texts and colours
// from the product itself.
void UIComponentStorePack::ShowBubble() {
    UIComponentRoundBubble* bubble = _roundBubble.Get();
    if (bubble == nullptr || !look_.bubble || !_currentProduct) return;
    bubble->Show(*_currentProduct);
}

void UIComponentStorePack::HideBubble() {
    if (UIComponentRoundBubble* bubble = _roundBubble.Get()) bubble->Hide();
}

// Loops without end, so it stops only when the picture's tweens are killed. The picture was hidden
// by ResetState and has to be shown again for the pulse to be seen.
void UIComponentStorePack::StartLoadingPulse() {
    Image* picture = _packImage.Get();
    if (picture == nullptr) return;
    TweenRunner::Instance().KillTweensOf(picture);
    picture->color = kPulseDark;
    picture->Object().SetActive(true);
    Colour(*picture, kPulseLight, kPulseSeconds)->SetLoops(-1, LoopType::Yoyo);
}

// Leaves the picture at whatever grey the pulse had reached; the caller brings it back to white,
// ResetState at once and FinishBundle by a short fade.
void UIComponentStorePack::StopLoadingPulse() {
    if (Image* picture = _packImage.Get()) TweenRunner::Instance().KillTweensOf(picture);
}

// Needs a product on the card. The bundle's name becomes the first part of an asset address, so
// that a bundle called "spring" loads "spring/config.asset", and a name that fails the check is
// logged without any load being started.
void UIComponentStorePack::LoadBundle(std::uint64_t fill) {
    StartLoadingPulse();
    views::Show(_loadingIndicator, true);
    loading_ = true;
    const std::string bundle = _currentProduct->BundleName;
    if (!IsSafeName(bundle, "a store pack's bundle")) {
        log::Error("Failed to load promo pack config for: {}", bundle);
        return;
    }
    const AssetLoadHandle load =
        Addressables::Instance().LoadAssetAsync<PromoPackConfig>(bundle + "/config.asset");
    const Weak<UIComponentStorePack> self(this);
    // The load holds itself while it runs; its handler holds it weakly, so a load that never ends
    // (the engine stops first) leaves nothing behind.
    const std::weak_ptr<AssetLoad> held(load);
    load->AddCompleted([held, self, fill, bundle](AssetLoad& done) {
        // The result is taken before the load is released, so the shared pointer keeps the config
        // alive for the rest of the handler. The release comes before the checks on the card, so
        // that the load is let go even when the card is gone or refilled.
        const std::shared_ptr<PromoPackConfig> config = done.Result<PromoPackConfig>();
        Addressables::Release(held.lock());
        UIComponentStorePack* card = self.Get();
        if (card == nullptr || card->fill_ != fill) return;
        if (!config) {
            log::Error("Failed to load promo pack config for: {}", bundle);
            return;
        }
        card->ApplyBundle(fill, *config);
    });
}

// Called from the load's handler once the fill number has matched, which is why the product can be
// used unchecked. The bundle's values replace what SetProduct wrote.
void UIComponentStorePack::ApplyBundle(std::uint64_t fill, const PromoPackConfig& config) {
    const IAPStoreProduct& pack = *_currentProduct;
    const Game& game = Game::Instance();
    // The side is passed on to BundleLookOf; without a user it counts as not north.
    const bool north = game.m_User && game.m_User->GetPlayerSide() == PlayerSide::North;
    const store::PackBundleLook bundle =
        store::BundleLookOf(pack, config, Localization::Instance().CurrentLanguage(), north);
    IsOneTimeOnly = bundle.isOneTimeOnly;
    if (bundle.limitTerm) {
        views::SetText(_remainingPacks, texts::Term(*bundle.limitTerm));
        views::Show(_remainingPacks, true);
        if (bundle.hideCountdown) {
            // The timer is stopped along with hiding the label, so Tick does not go on writing a
            // text nobody sees.
            timer_.Dispose();
            views::Show(_timeLeft, false);
        }
        if (!settings.hasFixedBuyButton) MoveBuyButtonAndCountdown(35, 187);
    }
    // The texts are the bundle's own content, in the build.
    views::SetText(_title, bundle.title);
    views::SetText(_description, bundle.description);
    // A one-time offer's ribbon replaces the one from `look_`. Otherwise a ribbon that SetProduct
    // has already started is left running, and it is hidden only when the pack has no term for
    // one.
    if (IsOneTimeOnly) {
        ShowRibbon(texts::Term("OneTimeOnlyPromoText"), 0.3f);
    } else if (!look_.ribbonTerm) {
        HideRibbon();
    }
    // With no picture to wait for, the loading look ends now; otherwise the picture's handler ends
    // it.
    if (!bundle.picture) {
        FinishBundle();
        return;
    }
    ShowBundlePicture(fill, *bundle.picture);
}

// The second load of the same fill, with the same rules for release and refilling as the first. A
// picture that fails to load is logged, but FinishBundle still runs, so the card keeps its texts
// and stops pulsing.
void UIComponentStorePack::ShowBundlePicture(std::uint64_t fill, const std::string& address) {
    const AssetLoadHandle load = Addressables::Instance().LoadAssetAsync<Sprite>(address);
    const Weak<UIComponentStorePack> self(this);
    const std::weak_ptr<AssetLoad> held(load);
    load->AddCompleted([held, self, fill](AssetLoad& done) {
        const std::shared_ptr<Sprite> sprite = done.Result<Sprite>();
        Addressables::Release(held.lock());
        UIComponentStorePack* card = self.Get();
        if (card == nullptr || card->fill_ != fill) return;
        if (!sprite) {
            log::Warn("Failed to load image");
        } else if (Image* picture = card->_packImage.Get()) {
            // The image takes the sprite's name, not the sprite, so it does not need the loaded
            // asset kept.
            picture->spriteName = sprite->name;
        }
        card->FinishBundle();
    });
}

// The pulse is stopped before the fade to white begins: stopping kills the picture's tweens, and
// in the other order it would kill the fade as well.
void UIComponentStorePack::FinishBundle() {
    StopLoadingPulse();
    if (Image* picture = _packImage.Get()) {
        // ResetState cleared the name, so an empty one means that no picture came. The object is
        // then hidden instead of leaving the pulse's dark square on the card.
        if (picture->spriteName.empty()) {
            picture->Object().SetActive(false);
        } else {
            Colour(*picture, Color{1, 1, 1, 1}, 0.2f);
        }
    }
    // The bubble that SetProduct held back for an art-bundle pack appears here.
    if (look_.bubble) {
        ShowBubble();
    } else {
        HideBubble();
    }
    views::Show(_loadingIndicator, false);
    if (settings.isFullscreenPack) MoveBuyButtonAndCountdown(35, 232);
    loading_ = false;
}

// Puts the collect button in the buy button's place. Once collected, it stays in view with another
// caption but cannot be pressed. It runs again after a collect attempt, where it also makes the
// button usable after a failure, as IsCollected is then still false.
void UIComponentStorePack::ShowCollectState() {
    const IAPStoreProduct& pack = *_currentProduct;
    views::Show(_buyButton, false);
    views::Show(_subTitle, false);
    ScaleButton* collect = _collectButton.Get();
    if (collect == nullptr) return;
    views::Show(_collectButton, true);
    collect->interactable = !pack.IsCollected;
    views::SetText(Weak<Text>(views::Caption(collect)),
                   texts::Term(pack.IsCollected ? "MessageRewardCollectedButton" : "Collect"));
    views::SetText(_remainingPacks, {});
}

void UIComponentStorePack::ShowSubscriptionLabels() {
    if (!_currentProduct) return;
    const Game& game = Game::Instance();
    const std::optional<store::SubscriptionCardLabels> labels = store::SubscriptionCardLabelsOf(
        *_currentProduct, Clock::ServerNow(), game.m_User ? game.m_User->Name : std::string());
    // A pack without such labels keeps what the fill has written so far.
    if (!labels) return;
    views::Show(_subTitle, false);
    views::SetText(_extraText, {});
    views::SetText(_freeLabel, labels->freeText);
    views::Show(_freeLabel, labels->freeShown);
    views::SetText(_priceLabel, labels->priceText);
    views::Show(_priceLabel, labels->priceShown);
    views::SetText(_monthlyBenefitsLabel, labels->monthlyBenefitsText);
    views::Show(_monthlyBenefitsLabel, !labels->monthlyBenefitsText.empty());
    if (ScaleButton* buy = _buyButton.Get())
        views::SetText(Weak<Text>(views::Caption(buy)), texts::Term(labels->buyTerm));
    // An active subscription is not for sale again, so its buy button goes, and the collect button
    // follows collectShown even if ShowCollectState has just shown it.
    if (labels->active) {
        views::Show(_buyButton, false);
        views::Show(_collectButton, labels->collectShown);
    }
    views::Show(_moreInfoButtonLarge, labels->largeMoreInfoShown);
}

void UIComponentStorePack::OnCollectButtonClicked() {
    if (!_currentProduct || !_currentProduct->ReadyToCollect || _currentProduct->IsCollected) return;
    std::int32_t packId = 0;
    // std::stoi throws for an id that does not start with a number or does not fit an int; the tap
    // then ends before the button changes.
    try {
        packId = std::stoi(_currentProduct->ProductBackEndId);
    } catch (const std::exception&) {
        return;
    }
    // Disabled before the request goes out, so a second tap cannot send another while the first is
    // pending.
    if (ScaleButton* collect = _collectButton.Get()) {
        collect->ToggleLoadingIndicator(true);
        collect->interactable = false;
    }
    const Weak<UIComponentStorePack> self(this);
    const std::shared_ptr<IAPStoreProduct> pack = _currentProduct;
    // The lambda captures nothing and takes its values as parameters on purpose. Parameters are
    // copied into the coroutine's frame and last across the co_await, while captures would live in
    // the temporary lambda, which is gone by then.
    StartRoutine([](Weak<UIComponentStorePack> card, std::shared_ptr<IAPStoreProduct> shown,
                    std::int32_t id) -> Routine {
        const bool collected = co_await store::PlayerSubscriptions::Collect(id);
        UIComponentStorePack* live = card.Get();
        if (live == nullptr) co_return;
        if (ScaleButton* button = live->_collectButton.Get()) button->ToggleLoadingIndicator(false);
        // Marks the pack the request was made for, which the routine holds itself: the card may
        // have taken another product during the wait. The redraw below is therefore done only if
        // the card still shows that pack.
        if (collected) shown->IsCollected = true;
        if (live->_currentProduct == shown) {
            live->ShowCollectState();
            live->ShowSubscriptionLabels();
        }
        if (collected) store::StorePackRefresh::FireUpdateStorePacks();
    }(self, pack, packId));
}

void UIComponentStorePack::OnMoreInfoButtonClicked() {
    if (!_currentProduct) return;
    if (auto* panel = UISubscriptionInformation::Find()) panel->ShowFor(_currentProduct);
}

// A pack made for the player names them (their name is text of their own: escaped).
void UIComponentStorePack::ShowPlayerExclusive(const IAPStoreProduct& pack) {
    views::Show(_playerExclusive, pack.ShowPlayerName);
    if (!pack.ShowPlayerName) return;
    const Game& game = Game::Instance();
    views::SetText(_playerExclusiveText,
                   texts::Term("ExclusiveFor") + " " +
                       Utils::EscapeRichText(game.m_User ? game.m_User->Name : std::string()));
}

// Writes the price on the button and connects it. The listener finds the product through the card
// at the time of the tap, so it buys what the card shows then.
void UIComponentStorePack::ShowPriceAndBuy(const IAPStoreProduct& pack) {
    ScaleButton* buy = _buyButton.Get();
    if (buy == nullptr) return;
    views::SetText(Weak<Text>(views::Caption(buy)), pack.Price());
    // Without this, each refill would add one more listener, and after three fills a single tap
    // would start three purchases.
    buy->onClick.RemoveAllListeners();
    const Weak<UIComponentStorePack> self(this);
    buy->onClick.AddListener([self] {
        if (auto* card = self.Get()) card->BuyAction();
    });
}

// A card with no product cannot be bought from. The button is only disabled, not hidden.
void UIComponentStorePack::FollowAvailability() {
    if (ScaleButton* buy = _buyButton.Get())
        buy->interactable = _currentProduct && _currentProduct->IsAvailable();
}

// A pack without a timer, or with no time left, gets no countdown and its label is hidden. The
// prefix is fetched once here, so that Tick only has to copy it each second.
void UIComponentStorePack::SetTimeLeftTimer() {
    if (!_timeLeft.Get() || !_currentProduct || !_currentProduct->HasTimer ||
        store::IAPStoreProductExtensions::GetTimeLeft(*_currentProduct) == 0) {
        views::Show(_timeLeft, false);
        return;
    }
    views::Show(_timeLeft, true);
    timeLeftPrefix_ = store::TimeLeftPrefix();
    timer_ = Interval(
        1, [this](std::int64_t) { Tick(); }, TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

// While time is left it only rewrites the label. At zero it writes the closing text, marks the
// product itself as unavailable, which others holding the same shared product see too, updates the
// buy button and ends the timer.
void UIComponentStorePack::Tick() {
    if (!_currentProduct) return;
    const std::int32_t left = store::IAPStoreProductExtensions::GetTimeLeft(*_currentProduct);
    if (left > 0) {
        // CountdownText's text, written into the label's own text, whose room the first tick
        // made: a tick allocates nothing.
        if (Text* label = _timeLeft.Get()) {
            label->text.assign(timeLeftPrefix_);
            label->text += Utils::FormatTime(static_cast<double>(left));
        }
        return;
    }
    views::SetText(_timeLeft, store::CountdownText(left));
    _currentProduct->SetIsAvailable(false);
    FollowAvailability();
    timer_.Dispose();
}

void UIComponentStorePack::BuyAction() {
    if (_currentProduct) store::PackPurchase::BuyPackage(_currentProduct, _buyButton);
}

// May be called repeatedly: the flag lets the listener be added once. It is persistent, apart from
// the purchase listener, which ShowPriceAndBuy removes and adds again with each fill. A call
// before the button exists leaves the flag unset, so a later call can still add it.
void UIComponentStorePack::AddWelcomeScreenMetric() {
    ScaleButton* buy = _buyButton.Get();
    if (welcomeScreenMetric_ || buy == nullptr) return;
    welcomeScreenMetric_ = true;
    const Weak<UIComponentStorePack> self(this);
    buy->onClick.AddPersistentListener([self] {
        UIComponentStorePack* card = self.Get();
        GameManager* controller = GameManager::Instance();
        if (card == nullptr || !card->_currentProduct || controller == nullptr) return;
        JsonObject parameters;
        parameters["action"] = "tapPurchase";
        parameters["packId"] = card->_currentProduct->ProductBackEndId;
        controller->LogMetric("welcomeScreen", parameters);
    });
}

// Serves a card whose list is already linked; Lay, which makes the list itself, sets the delegate
// there.
void UIComponentStorePack::Awake() {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
}

// Stops the countdown while the card is off. SetTimeLeftTimer, run by SetProduct, is what starts
// it again.
void UIComponentStorePack::OnDisable() {
    timer_.Dispose();
}

// The root gets its Image here because Lay looks for one on it to use as the card's background.
SceneObject* UIComponentStorePack::MakeRoot(SceneObject& parent, const std::string& name, float y) {
    SceneObject* root = views::MakeRect(name, &parent, {980, kHeight}, {0, y});
    root->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    return root;
}

// Makes the card's widgets under the root and links them to the card. Meant to run once for a
// card, as each run adds a full set of children. Parts that only some packs use start hidden, and
// a fill shows them.
void UIComponentStorePack::Lay(SceneObject& rootObject, UIComponentStorePack& made) {
    using namespace views;
    SceneObject* root = &rootObject;
    UIComponentStorePack* card = &made;
    Image* background = root->GetComponent<Image>();
    card->_backgroundImage = Weak<Image>(background);
    Image* header = Picture("Header", root, {980, 80}, {0, 110});
    header->color = Color{0.85f, 0.8f, 0.7f, 1};
    card->_headerBackground = Weak<Image>(header);
    const Color dark{0.12f, 0.1f, 0.08f, 1};
    // The title lies on the header, so that the header's look keeps it legible.
    card->_title = Weak<Text>(Label("Title", &header->Object(), {480, 70}, {-220, 0}, 34, dark));
    card->_subTitle = Weak<Text>(Label("Sub Title", root, {480, 50}, {-220, 30}, 28, dark));
    // The countdown rises into the room below this line as it moves.
    card->_extraText = Weak<Text>(Label("Extra Text", root, {480, 44}, {-220, -22}, 24, dark));
    card->_remainingPacks = Weak<Text>(Label("Remaining Packs", root, {300, 44}, {320, 30}, 24, dark));
    card->_timeLeft = Weak<Text>(Label("Time Left", root, {480, 44}, {-220, kTimeLeftRestY}, 24, dark));
    UIComponentRedRibbon* ribbon = UIComponentRedRibbon::Build(*root, {300, 50}, {320, 110});
    card->_redRibbon = Weak<UIComponentRedRibbon>(ribbon);
    card->_ribbonImage = Weak<Image>(ribbon->Object().GetComponent<Image>());
    card->_roundBubble =
        Weak<UIComponentRoundBubble>(UIComponentRoundBubble::Build(*root, {140, 90}, {100, -25}));
    card->_buyButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Buy Button", root, {300, 100}, {320, kBuyButtonRestY}, ""));
    // Shares its spot with the large information button and its column with the buy button; the
    // show methods choose which of them is seen.
    auto* collect = MakeButton<ScaleButton>("Collect Button", root, {300, 100}, {320, -80}, "");
    // The buttons' listeners hold the card weakly, so a tap after the card is gone does nothing.
    const Weak<UIComponentStorePack> self(card);
    collect->onClick.AddPersistentListener([self] {
        if (auto* c = self.Get()) c->OnCollectButtonClicked();
    });
    card->_collectButton = Weak<ScaleButton>(collect);
    collect->Object().SetActive(false);
    auto* moreInfo = MakeButton<ScaleButton>("More Info Button", root, {90, 90}, {120, -80}, "i");
    moreInfo->onClick.AddPersistentListener([self] {
        if (auto* c = self.Get()) c->OnMoreInfoButtonClicked();
    });
    card->_moreInfoButton = Weak<ScaleButton>(moreInfo);
    moreInfo->Object().SetActive(false);
    auto* moreInfoLarge = MakeButton<ScaleButton>("More Info Large Button", root, {300, 100}, {320, -80},
                                                  TermKey{"MoreInformation"}, 26);
    moreInfoLarge->onClick.AddPersistentListener([self] {
        if (auto* c = self.Get()) c->OnMoreInfoButtonClicked();
    });
    card->_moreInfoButtonLarge = Weak<ScaleButton>(moreInfoLarge);
    moreInfoLarge->Object().SetActive(false);
    // Lies exactly where the subtitle is, and the price label nearly where the extra text is. They
    // do not collide because ShowSubscriptionLabels hides the first and empties the second when it
    // fills these.
    card->_freeLabel = Weak<Text>(Label("Free Label", root, {480, 50}, {-220, 30}, 28, dark));
    card->_priceLabel = Weak<Text>(Label("Price Label", root, {480, 50}, {-220, -25}, 24, dark));
    Text* monthly = Label("Monthly Benefits Label", root, {300, 44}, {320, 30}, 22, dark);
    FitCaption(*monthly);
    card->_monthlyBenefitsLabel = Weak<Text>(monthly);
    for (Text* label : {card->_freeLabel.Get(), card->_priceLabel.Get(), monthly})
        label->Object().SetActive(false);
    // Below the countdown, on the left: dark, so that its light text reads on any card style.
    Image* exclusive = Picture("Player Exclusive", root, {480, 40}, {-220, -126});
    exclusive->color = Color{0.2f, 0.12f, 0.05f, 1};
    card->_playerExclusive = Weak<SceneObject>(&exclusive->Object());
    card->_playerExclusiveText = Weak<Text>(Label("Text", &exclusive->Object(), {470, 36}, {}, 22));
    exclusive->Object().SetActive(false);

    // The event theme's ornament, in the free corner between the countdown and the buy button
    // (under no text, so that every line stays legible on any theme).
    Image* decoration = Picture("Theme Decoration", root, {130, 70}, {95, -110});
    decoration->Object().SetActive(false);
    card->_themeDecoration = Weak<Image>(decoration);
    // The pack's picture beside the title, with the loading indicator over it.
    Image* picture = Picture("Pack Image", root, {120, 120}, {100, 85});
    picture->Object().SetActive(false);
    card->_packImage = Weak<Image>(picture);
    Image* loading = Picture("Loading Indicator", root, {60, 60}, {100, 85});
    loading->spriteName = "loading_spinner";
    loading->color = Color{0.95f, 0.93f, 0.85f, 1};
    loading->Object().SetActive(false);
    card->_loadingIndicator = Weak<SceneObject>(&loading->Object());

    // Below the card: the description and the contents list.
    SceneObject* contents =
        MakeRect("Contents", root, {980, kContentsHeight}, {0, -(kHeight + kContentsHeight) * 0.5f});
    // The panel's centre is half the card's height plus half its own below the card's centre, so
    // the two edges meet. With heights of 300 and 200 that is -250, and the panel's top falls at
    // -150, the card's bottom.
    contents->AddComponent<Image>()->color = Color{0.9f, 0.86f, 0.76f, 1};
    Text* description = Label("Description", contents, {940, 50}, {0, kContentsHeight * 0.5f - 30}, 24, dark);
    FitCaption(*description);
    card->_description = Weak<Text>(description);
    // The 60 taken off leave room for the description. That is 50 high and centred 30 below the
    // panel's top, so it ends 55 below it; the list, centred at -25, begins at just that height
    // and stops 5 above the panel's bottom.
    constexpr float kListHeight = kContentsHeight - 60;
    ScrollRect* scroll = MakeVerticalScroll("List", contents, {920, kListHeight}, {0, -25});
    scroll->horizontal = false;
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    // Has to equal the scroll area's height given above, hence the shared constant.
    list->viewportHeight = kListHeight;
    list->Delegate = card;
    card->_scroller = Weak<RecyclingList>(list);
    card->_contents = Weak<SceneObject>(contents);
    contents->SetActive(false);
}

}  // namespace bluegray
