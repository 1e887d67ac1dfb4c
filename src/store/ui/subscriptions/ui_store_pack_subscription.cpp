/*
 * Turns a general store pack card into a subscription card by adding a picture, a loading
 * indicator and art that is loaded in steps. PlaceCards lays out a list and calls SetProduct on
 * each card, which resets it and loads the configuration, then the picture, and only then writes
 * the texts. The paths through a finished or failed load end in Finish, which applies the pack's
 * status lines and may start the countdown. A generation number, raised whenever a pack is set,
 * lets completions of earlier loads recognise that they are outdated.
 */
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"

#include <chrono>
#include <string>
#include <utility>

#include "model/config/tolerant_json.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/model/store_pack_config.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/pack_card_look.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "ui/widgets/recycling_list.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The first card's centre below the list's top, as the store's other lists place theirs.
constexpr float kSubscriptionFirstCardY = -160;

// Before a user exists the side falls back to South, so the card can still choose its texts and
// picture.
PlayerSide SubscriptionCardSide() {
    const Game& game = Game::Instance();
    return game.m_User ? game.m_User->GetPlayerSide() : PlayerSide::South;
}

// Shared by the delayed ribbon and the countdown, so both run on unscaled time with the card's
// object as owner.
TimerOptions SubscriptionCardTimer(SceneObject& owner) {
    return TimerOptions{TimeMode::Unscaled, true, &owner, true};
}

}  // namespace

// Can be called repeatedly on the same card: an existing part is returned first, so a reused card
// doesn't get a second picture and indicator.
UIStorePackSubscription& UIStorePackSubscription::Of(UIComponentStorePack& card) {
    if (auto* part = card.Object().GetComponent<UIStorePackSubscription>()) return *part;
    SceneObject& root = card.Object();
    auto* part = root.AddComponent<UIStorePackSubscription>();
    part->_card = Weak<UIComponentStorePack>(&card);
    // The picture sits right of the texts and above the bubble, under everything else of the card.
    Image* image = views::Picture("Pack Image", &root, {100, 70}, {100, 55});
    image->raycastTarget = false;
    image->Object().SetSiblingIndex(1);
    part->_packImage = Weak<Image>(image);
    Image* indicator = views::Picture("Loading Indicator", &root, {48, 48}, {100, 55});
    indicator->spriteName = "loading_spinner";
    indicator->raycastTarget = false;
    indicator->Object().SetActive(false);
    part->_loadingIndicator = Weak<SceneObject>(&indicator->Object());
    // The description of the pack's art, in the extra line's place (a subscription card leaves that
    // line empty).
    if (card._description.Get() == nullptr) {
        Text* description =
            views::Label("Description", &root, {480, 50}, {-220, -25}, 22, {0.12f, 0.1f, 0.08f, 1});
        views::FitCaption(*description);
        card._description = Weak<Text>(description);
    }
    return *part;
}

void UIStorePackSubscription::PlaceCards(RectTransform& content, const Packs& packs,
                                         SubscriptionPackType type, float step) {
    // Existing children are reused by index. With 5 children and 3 packs, children 3 and 4 are
    // destroyed and 0 to 2 refilled. Working on a copy of the child list keeps the indices stable,
    // and the second loop reads only entries below the pack count, so it never reaches a destroyed
    // one.
    const std::vector<SceneObject*> cards = content.Object().Children();
    for (std::size_t i = packs.size(); i < cards.size(); ++i) Destroy(cards[i]);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // With a step of 300 the cards sit at -160, -460 and -760.
        const float y = kSubscriptionFirstCardY - static_cast<float>(i) * step;
        UIComponentStorePack* card = i < cards.size()
                                         ? cards[i]->GetComponent<UIComponentStorePack>()
                                         : UIComponentStorePack::Build(content.Object(), "Pack", y);
        if (card == nullptr) continue;
        RectTransform* rect = card->Object().GetComponent<RectTransform>();
        // Anchored to the top centre, so y counts down from the content's upper edge; reused cards
        // get this again too.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, y};
        // Activated before SetProduct, which reloads the contents list only if that list is active
        // in the hierarchy.
        card->Object().SetActive(true);
        Of(*card).SetProduct(packs[i], type);
    }
    // The scrollable height follows the pack count: 3 packs at a step of 300 make 900, and no
    // packs make 0.
    content.sizeDelta.y = static_cast<float>(packs.size()) * step;
}

// The pack is read from the card each time and not stored here, so later callbacks see what the
// card shows at that moment, or null once the card is gone.
std::shared_ptr<IAPStoreProduct> UIStorePackSubscription::Pack() const {
    const UIComponentStorePack* card = _card.Get();
    return card != nullptr ? card->_currentProduct : nullptr;
}

// These two packs are recognised by their back-end id. Reset keeps their subtitle and
// CheckProductStatus skips them entirely.
bool UIStorePackSubscription::FixedRole() const {
    const auto pack = Pack();
    return pack && (pack->ProductBackEndId == store::PlayerSubscriptions::kSecondBuilderPackId ||
                    pack->ProductBackEndId == store::PlayerSubscriptions::kSecondResearchPackId);
}

void UIStorePackSubscription::SetProduct(std::shared_ptr<IAPStoreProduct> pack, SubscriptionPackType type) {
    UIComponentStorePack* card = _card.Get();
    if (card == nullptr) return;
    // Raised before the old loads are released, so a completion that still arrives for them
    // compares unequal. If the pack of generation 4 finishes loading after generation 5 was set,
    // its result is dropped.
    const std::uint64_t generation = ++generation_;
    ReleaseLoads();
    // The previous pack's delayed ribbon and countdown must stop here, or they would act on the
    // card while it shows the new pack.
    ribbon_.Dispose();
    countdown_.Dispose();
    _packType = type;
    IsOneTimeOnly = false;
    card->SetProduct(std::move(pack));
    // Read back from the card, because the argument has been moved from.
    const std::shared_ptr<IAPStoreProduct> shown = Pack();
    if (!shown) {
        StopPulse();
        views::Show(_loadingIndicator, false);
        loading_ = false;
        return;
    }
    // The card's list: the pack's daily lines, then its perks.
    if (!shown->PerksOffering.empty()) {
        card->_productOffering.insert(card->_productOffering.end(), shown->PerksOffering.begin(),
                                      shown->PerksOffering.end());
        // An inactive list isn't reloaded now; the perks are already in the card's offering by
        // then.
        if (RecyclingList* list = card->_scroller.Get();
            list != nullptr && list->Object().ActiveInHierarchy())
            list->ReloadData(0);
    }
    // Must come before the load starts, since it clears the texts and ribbon that the completions
    // fill in.
    Reset(*shown);
    loading_ = true;
    const std::string& bundle = shown->BundleName;
    // Without a usable bundle name there is no address to load from, so the card goes straight to
    // its status lines.
    if (bundle.empty() || !IsSafeName(bundle, "the subscription card's bundle")) {
        log::Error("Failed to load promo pack config for: {}", bundle);
        Finish();
        return;
    }
    configLoad_ = Addressables::Instance().LoadAssetAsync<PromoPackConfig>(store::ConfigAddressOf(*shown));
    // The completion may outlive this component, so it holds a weak reference and does nothing
    // once the component is gone.
    const Weak<UIStorePackSubscription> self(this);
    configLoad_->AddCompleted([self, generation](AssetLoad& done) {
        UIStorePackSubscription* live = self.Get();
        if (live != nullptr) live->OnConfigLoaded(done.Result<PromoPackConfig>(), generation);
    });
}

// Needs a living card: it dereferences _card unchecked, which SetProduct has tested beforehand.
void UIStorePackSubscription::Reset(const IAPStoreProduct& pack) {
    UIComponentStorePack& card = *_card.Get();
    for (const Weak<Text>* text : {&card._title, &card._description, &card._extraText})
        views::SetText(*text, {});
    views::Show(card._ribbonImage, false);
    if (!FixedRole()) {
        views::SetText(card._subTitle, {});
        views::Show(card._subTitle, false);
    }
    // Back to the rest places a Default card left them at.
    const auto rest = [](SceneObject* object, float y) {
        if (object == nullptr) return;
        RectTransform* rect = object->GetComponent<RectTransform>();
        // A move begun by UpdateAnchors for the previous pack may still be running and would
        // overwrite the rest position on its next step.
        TweenRunner::Instance().KillTweensOf(rect);
        rect->anchoredPosition.y = y;
    };
    rest(card._buyButton.Get() != nullptr ? &card._buyButton->Object() : nullptr, kBuyButtonRestY);
    rest(card._timeLeft.Get() != nullptr ? &card._timeLeft->Object() : nullptr, kTimeLeftRestY);
    // An interim text for the loading time; OnImageLoaded replaces it with the configured
    // description.
    if (_packType == SubscriptionPackType::Advanced)
        views::SetText(card._description, store::AdvancedDescription(pack));
    ShowDescription();
    // The loading pulse.
    StopPulse();
    if (Image* image = _packImage.Get()) {
        // The previous pack's picture is cleared so that only the pulsing colour shows during the
        // load.
        image->spriteName.clear();
        image->color = kPulseFrom;
        const Weak<Image> weak(image);
        pulse_ = TweenTo([weak] { return weak.Get() != nullptr ? weak->color : kPulseFrom; },
                         [weak](Color color) {
                             if (Image* live = weak.Get()) live->color = color;
                         },
                         kPulseTo, 0.8f);
        // Loops without end, 0.8 seconds each way, until StopPulse kills it or the linked image is
        // gone.
        pulse_->SetLoops(-1, LoopType::Yoyo).SetTarget(image).SetLink([weak] {
            return weak.Get() != nullptr;
        });
    }
    views::Show(_loadingIndicator, true);
}

void UIStorePackSubscription::OnConfigLoaded(const std::shared_ptr<PromoPackConfig>& config,
                                             std::uint64_t generation) {
    if (generation != generation_) return;
    // The handle is given back as soon as the load is done; the shared pointer passed in keeps the
    // configuration usable below.
    Addressables::Release(configLoad_);
    configLoad_.reset();
    const std::shared_ptr<IAPStoreProduct> pack = Pack();
    UIComponentStorePack* card = _card.Get();
    if (!pack || card == nullptr) return;
    // Without a configuration no picture is requested, since its address comes from the art; the
    // status lines still appear.
    if (!config) {
        log::Error("Failed to load promo pack config for: {}", pack->BundleName);
        Finish();
        return;
    }
    const store::SubscriptionCardArt art = store::ArtOf(*config, *pack, _packType, SubscriptionCardSide(),
                                                        Localization::Instance().CurrentLanguage());
    // A pack of several purchases shows its limit, never the one-time mark.
    IsOneTimeOnly = art.oneTimeOnly && pack->Limit <= 1;
    // On the two fixed-role cards this line stays. On the others it lasts until CheckProductStatus
    // replaces it with the text from StatusOf, hiding it if that is empty.
    views::SetText(card->_remainingPacks, art.remainingText);
    if (art.remainingShown) views::Show(card->_remainingPacks, true);
    if (art.timeLeftHidden) views::Show(card->_timeLeft, false);
    // The usual places for a card with art. For a pack with a limit above 1, StatusOf later asks
    // for a buy button height of 35 instead of 125.
    UpdateAnchors(125, 187);
    imageLoad_ = Addressables::Instance().LoadAssetAsync<Sprite>(art.imageAddress);
    const Weak<UIStorePackSubscription> self(this);
    // The art is captured by value because the local one ends with this call. The texts wait for
    // the picture, and a picture that fails to load is only logged, so title and description are
    // still written.
    imageLoad_->AddCompleted([self, generation, art](AssetLoad& done) {
        UIStorePackSubscription* live = self.Get();
        if (live == nullptr || generation != live->generation_) return;
        if (const auto sprite = done.Result<Sprite>()) {
            if (Image* image = live->_packImage.Get()) image->spriteName = sprite->name;
        } else {
            log::Warn("Failed to load image");
        }
        live->OnImageLoaded(art, generation);
    });
}

void UIStorePackSubscription::OnImageLoaded(const store::SubscriptionCardArt& art, std::uint64_t generation) {
    if (generation != generation_) return;
    Addressables::Release(imageLoad_);
    imageLoad_.reset();
    UIComponentStorePack* card = _card.Get();
    if (card == nullptr) return;
    // The pulse has to end before the fade begins, since both write the picture's colour. The fade
    // starts from whatever colour the pulse had reached.
    StopPulse();
    if (Image* image = _packImage.Get()) {
        const Weak<Image> weak(image);
        TweenTo(
            [weak] {
                return weak.Get() != nullptr ? weak->color : Color{1, 1, 1, 1};
            },
            [weak](Color color) {
                if (Image* live = weak.Get()) live->color = color;
            },
            Color{1, 1, 1, 1}, 0.2f)
            ->SetTarget(image)
            .SetLink([weak] { return weak.Get() != nullptr; });
    }
    views::SetText(card->_title, art.title);
    views::SetText(card->_description, art.description);
    ShowDescription();
    views::Show(card->_ribbonImage, false);
    if (IsOneTimeOnly) {
        const Weak<UIComponentStorePack> weakCard(card);
        // Finish runs below before this delay is over. For a pack with a limit of 1,
        // CheckProductStatus cancels the timer and shows the ribbon at once, so the delayed one
        // appears only for packs without a limit and for fixed-role cards.
        ribbon_ = After(
            0.3,
            [weakCard] {
                if (UIComponentStorePack* live = weakCard.Get()) {
                    if (UIComponentRedRibbon* ribbon = live->_redRibbon.Get())
                        ribbon->SetText(texts::Term("OneTimeOnlyPromoText"));
                    views::Show(live->_ribbonImage, true);
                }
            },
            SubscriptionCardTimer(card->Object()));
    }
    Finish();
}

// Called after each change of the description: the line shows only if it has text and the price
// label is switched off, as the two would overlap.
void UIStorePackSubscription::ShowDescription() {
    UIComponentStorePack* card = _card.Get();
    if (card == nullptr) return;
    // The fixed subscriptions' price line takes the same place while it shows.
    const Text* price = card->_priceLabel.Get();
    const Text* description = card->_description.Get();
    views::Show(card->_description, description != nullptr && !description->text.empty() &&
                                        (price == nullptr || !price->Object().ActiveSelf()));
}

// Shared end of the successful and the failed paths, so the indicator disappears and loading_
// clears in both.
void UIStorePackSubscription::Finish() {
    CheckProductStatus();
    views::Show(_loadingIndicator, false);
    loading_ = false;
}

void UIStorePackSubscription::CheckProductStatus() {
    const std::shared_ptr<IAPStoreProduct> pack = Pack();
    UIComponentStorePack* card = _card.Get();
    // The fixed subscriptions' cards keep the status lines the card gave them.
    if (!pack || card == nullptr || FixedRole()) return;
    const store::SubscriptionCardStatus status = store::StatusOf(*pack);
    views::SetText(card->_subTitle, status.subtitle.value_or(std::string()));
    views::Show(card->_subTitle, status.subtitle.has_value());
    if (!status.ribbonTerm.empty()) {
        // Drops a pending one-time ribbon, which would otherwise set its own text over this one
        // after its delay.
        ribbon_.Dispose();
        if (UIComponentRedRibbon* ribbon = card->_redRibbon.Get())
            ribbon->SetText(texts::Term(status.ribbonTerm));
        views::Show(card->_ribbonImage, true);
    }
    views::SetText(card->_remainingPacks, status.remainingText);
    views::Show(card->_remainingPacks, !status.remainingText.empty());
    if (status.anchors) UpdateAnchors(status.anchors->buyButtonY, status.anchors->timeLeftY);
    // Only a held subscription counts down; until the first tick the line keeps the status text
    // set above.
    if (pack->ReadyToCollect) StartCountdown();
}

void UIStorePackSubscription::StartCountdown() {
    UIComponentStorePack* card = _card.Get();
    if (card == nullptr) return;
    countdown_ = Interval(
        1, [this](std::int64_t) { Tick(); }, SubscriptionCardTimer(card->Object()));
}

void UIStorePackSubscription::Tick() {
    const std::shared_ptr<IAPStoreProduct> pack = Pack();
    UIComponentStorePack* card = _card.Get();
    if (!pack || card == nullptr) return;
    // Measured against server time. The cast truncates towards zero, so with 0.9 seconds left the
    // result is 0 and the pack already counts as expired.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(pack->ExpireTime - Clock::ServerNow()).count();
    // While time remains the countdown is written in the remaining-packs line, so the separate
    // time label stays hidden; it returns only at expiry, showing zero.
    views::Show(card->_timeLeft, false);
    if (left <= 0) {
        // This changes the shared pack record, so other holders of the same pack see it as
        // unavailable too.
        pack->SetIsAvailable(false);
        if (ScaleButton* buy = card->_buyButton.Get()) buy->interactable = false;
        views::SetText(card->_timeLeft, store::CountdownText(0));
        views::Show(card->_timeLeft, true);
        views::Show(card->_remainingPacks, false);
        // Nothing is left to count, so the timer stops after this one pass.
        countdown_.Dispose();
        return;
    }
    views::SetText(card->_remainingPacks, store::HeldTimeRemaining(left));
    views::Show(card->_remainingPacks, true);
}

// Moves only Default cards; the other types stay at their rest places. The arguments are heights
// of the pack layout, scaled to this card: a buy button height of 0 means its rest place, while
// the time label rests at kTimeLeftRestHeight and moves by the scaled difference.
void UIStorePackSubscription::UpdateAnchors(float buyButtonY, float timeLeftY) {
    if (_packType != SubscriptionPackType::Default) return;
    UIComponentStorePack* card = _card.Get();
    if (card == nullptr) return;
    if (ScaleButton* buy = card->_buyButton.Get()) {
        RectTransform* rect = buy->Object().GetComponent<RectTransform>();
        AnchorPosY(*rect, kBuyButtonRestY + buyButtonY * kAnchorScale, 0.2f);
    }
    if (Text* timeLeft = card->_timeLeft.Get()) {
        RectTransform* rect = timeLeft->Object().GetComponent<RectTransform>();
        AnchorPosY(*rect, kTimeLeftRestY + (timeLeftY - kTimeLeftRestHeight) * kAnchorScale, 0.2f);
    }
}

// Can be called with no pulse running, as happens when a card gets its first pack.
void UIStorePackSubscription::StopPulse() {
    if (pulse_) pulse_->Kill();
    pulse_.reset();
}

// Resetting each handle after its release keeps a second call from releasing it again. Both
// callers raise the generation first, so completions of these loads are ignored.
void UIStorePackSubscription::ReleaseLoads() {
    for (AssetLoadHandle* load : {&configLoad_, &imageLoad_}) {
        if (*load) Addressables::Release(*load);
        load->reset();
    }
}

// The countdown doesn't resume by itself when the card is enabled again; it starts through
// SetProduct, which PlaceCards calls after activating a card.
void UIStorePackSubscription::OnDisable() {
    countdown_.Dispose();
}

void UIStorePackSubscription::OnDestroy() {
    // Makes completions that arrive during teardown count as outdated.
    ++generation_;
    ReleaseLoads();
    StopPulse();
}

// Registers catalogue entries for subscription and resource packs whose bundles have none, so that
// SetProduct's loads find a configuration and a picture. Existing entries are left untouched, so
// repeated calls add nothing twice.
void UIStorePackSubscription::RegisterStandInArt() {
    Addressables& catalogue = Addressables::Instance();
    for (const StorePackInfo& info : Game::Instance().m_storePacksInfo) {
        // The packs of the subscription sections: subscriptions and resource packs.
        bool shown = false;
        std::string titleTerm;
        std::string bundle;
        // The needed values are copied into locals, because the JSON node is handed only to this
        // callback.
        info.Peek([&](const JsonNode& json) {
            bundle = store::ReadStorePackInfo(json).BundleName;
            const std::string section = tolerant_json::Text(tolerant_json::Member(json, "storeSection"));
            // Any one of the three is enough: daily rewards, or either of the two sections.
            shown = tolerant_json::Member(json, "dailyRewards") != nullptr || section == "subscriptions" ||
                    section == "resources";
            titleTerm = tolerant_json::Text(tolerant_json::Member(json, "specialTitle"));
        });
        // The same name check as in SetProduct, so a bundle refused there gets no entries here
        // either.
        if (bundle.empty() || !IsSafeName(bundle, "a subscription pack's bundle") || !shown) continue;
        if (!catalogue.Has(bundle + "/config.asset")) {
            // Its title in the language of the moment it loads, as a downloaded bundle has them all.
            catalogue.Register<PromoPackConfig>(bundle + "/config.asset", [titleTerm] {
                auto config = std::make_shared<PromoPackConfig>();
                // Without a title term the configuration keeps its default title list.
                if (!titleTerm.empty())
                    config->specialTitle = {
                        {Localization::Instance().CurrentLanguage(), texts::Term(titleTerm)}};
                return config;
            });
        }
        // Which picture a card requests depends on the configuration's side setting and the
        // player's side, so each of the three addresses is covered separately.
        for (const char* picture : {"/image.png", "/image1.png", "/image2.png"}) {
            const std::string address = bundle + picture;
            if (catalogue.Has(address)) continue;
            // Captured by value, since the loader can run long after this loop's strings are gone.
            catalogue.Register<Sprite>(address, [address, bundle] {
                return std::make_shared<Sprite>(Sprite{address, bundle, false});
            });
        }
    }
}

}  // namespace bluegray
