// The subscription pack card's art: texts and picture by side and language, the one-time and limit
// marks, the status lines of list and resource cards; and the card itself while its art loads (the
// pulse and the loading indicator), once it has (texts, picture, the ribbon 0.3 s later, a Default
// card's buy button gliding to its place), when the configuration is missing, and when a second pack
// comes before the first one's art.
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/log_capture.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/items/store_product_display.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/subscriptions/subscription_card_art.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
namespace {

using store::SubscriptionPackType;

// The side texts and the special texts all differ, so a result shows which pair was read; flipping
// hasSide alone switches between them. German has an entry for the southern title but none for the
// northern one, which gives the text table its case of a language without an entry.
PromoPackConfig Sided() {
    PromoPackConfig config;
    config.hasSide = true;
    config.titleNorth = {{"English", "Union chest"}};
    config.titleSouth = {{"German", "Kiste"}, {"English", "Rebel chest"}};
    config.descriptionNorth = {{"English", "for the Union"}};
    config.descriptionSouth = {{"English", "for the South"}};
    config.specialTitle = {{"English", "Plain chest"}};
    config.specialTitleDescription = {{"English", "plain"}};
    return config;
}

// BundleName is the prefix of the addresses checked below, such as chest/config.asset and
// chest/image1.png. The amounts return inside expected lines: 100 in the gold subtitle and 30 in
// the validity line, so changing them here breaks those checks. Limit is left unset, which
// StatusOf reads as a pack without a ribbon.
IAPStoreProduct ArtPack(PackTypeEnum type = PackTypeEnum::Normal) {
    IAPStoreProduct pack;
    pack.BundleName = "chest";
    pack.PackType = type;
    pack.GoldAmount = 100;
    pack.DaysSubscription = 30;
    pack.GoldWorth = 4500;
    return pack;
}

// Term lookup, language, registered assets and the current user live in process-wide objects, so
// what a test sets there would reach the tests after it. The card fixture below derives from this
// one and relies on the same setup and teardown.
class SubscriptionCardArtTest : public ::testing::Test {
  protected:
    SubscriptionCardArtTest() {
        // The brackets tell a looked-up term from literal text: "<Days>" went through the lookup,
        // while "Union chest" came straight from the configuration.
        texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
        // ArtOf takes the language as an argument, but SetProduct has no such parameter, so the
        // card tests get their English texts through this setting.
        Localization::Instance().SetLanguageAndCode("English", "en");
    }
    ~SubscriptionCardArtTest() override {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        for (const char* key : {"chest/config.asset", "chest/image1.png", "chest/image2.png",
                                "other/config.asset", "other/image.png"})
            Addressables::Instance().Unregister(key);
        // The derived fixture is the one that sets a user, yet the reset sits here because this
        // destructor runs for both. Without it a northern player would stay in the game state for
        // later tests in the same process.
        Game::Instance().m_User = nullptr;
    }
};

TEST_F(SubscriptionCardArtTest, TextsAndPictureFollowTheSideAndTheLanguage) {
    struct Case {
        bool hasSide;
        PlayerSide side;
        const char* language;
        const char* title;
        const char* description;
        const char* image;
    };
    const std::vector<Case> cases = {
        {true, PlayerSide::North, "English", "Union chest", "for the Union", "chest/image1.png"},
        {true, PlayerSide::South, "English", "Rebel chest", "for the South", "chest/image2.png"},
        // No side yet counts as the South.
        {true, PlayerSide::None, "English", "Rebel chest", "for the South", "chest/image2.png"},
        // A language without an entry leaves the text empty.
        {true, PlayerSide::North, "German", "", "", "chest/image1.png"},
        {false, PlayerSide::North, "English", "Plain chest", "plain", "chest/image.png"},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh configuration in which just hasSide changes. In the last
        // row the northern texts are therefore still filled in, and "Plain chest" proves that they
        // are passed over for the special title, not that they were missing.
        PromoPackConfig config = Sided();
        config.hasSide = c.hasSide;
        // A Normal pack shown as Resources takes its description from the configuration; a
        // subscription pack shown as Default takes the other path, checked after the loop.
        const auto art = store::ArtOf(config, ArtPack(), SubscriptionPackType::Resources, c.side, c.language);
        EXPECT_EQ(art.title, c.title) << c.image << " " << c.language;
        EXPECT_EQ(art.description, c.description) << c.image << " " << c.language;
        EXPECT_EQ(art.imageAddress, c.image);
    }
    // A subscription in the list says what it gives instead.
    const auto listed = store::ArtOf(Sided(), ArtPack(PackTypeEnum::Subscription),
                                     SubscriptionPackType::Default, PlayerSide::North, "English");
    // The expected text comes from SubscriptionDescription for an equal pack, so this fixes which
    // source is chosen and leaves the wording free to change. The configuration does hold a
    // northern description, "for the Union", and it must lose here.
    EXPECT_EQ(listed.description, store::SubscriptionDescription(ArtPack(PackTypeEnum::Subscription)));
    EXPECT_EQ(store::AdvancedDescription(ArtPack()), "<SecondBuilderDescription>");
}

TEST_F(SubscriptionCardArtTest, TheLimitKindWritesTheLimitLine) {
    struct Case {
        bool showLimit;
        PromoPackConfig::LimitType type;
        const char* text;
        bool shown, timeLeftHidden;
    };
    // Daily and Lifetime differ in more than their term: a lifetime limit also hides the time-left
    // line. The last row keeps the Daily type with showLimit off, so the flag decides and the type
    // alone writes nothing.
    const std::vector<Case> cases = {
        {true, PromoPackConfig::LimitType::Daily, "<IncrementalPacksDailyLimit>", true, false},
        {true, PromoPackConfig::LimitType::Lifetime, "<IncrementalPacksLifetimeLimit>", true, true},
        {false, PromoPackConfig::LimitType::Daily, "", false, false},
    };
    for (const Case& c : cases) {
        PromoPackConfig config = Sided();
        config.showLimit = c.showLimit;
        config.limitType = c.type;
        const auto art =
            store::ArtOf(config, ArtPack(), SubscriptionPackType::Default, PlayerSide::North, "English");
        EXPECT_EQ(art.remainingText, c.text);
        EXPECT_EQ(art.remainingShown, c.shown) << c.text;
        EXPECT_EQ(art.timeLeftHidden, c.timeLeftHidden) << c.text;
    }
}

TEST_F(SubscriptionCardArtTest, TheStatusOfListAndResourceCards) {
    IAPStoreProduct limited = ArtPack();
    limited.Limit = 3;
    limited.PurchasedCount = 1;
    // With a limit of 3 and 1 bought, two packs are left, yet no 2 appears in the texts below,
    // because DaysSubscription is 30 and takes over that line.
    const auto three = store::StatusOf(limited);
    EXPECT_EQ(three.ribbonTerm, "LimitedOfferPromoText");
    // The anchors are optional, and the two checks that follow dereference them, so an empty value
    // has to end the test here.
    ASSERT_TRUE(three.anchors);
    EXPECT_EQ(three.anchors->buyButtonY, 35);
    EXPECT_EQ(three.anchors->timeLeftY, 187);
    // The validity days replace the packs-left count.
    EXPECT_EQ(three.remainingText, "<NewShopValidFor> 30 <Days>");
    EXPECT_EQ(three.subtitle, "<PacksReceiveGold> 100");

    IAPStoreProduct once = ArtPack();
    once.Limit = 1;
    // A limit of exactly 1 changes the ribbon from the limited offer to the one-time term; the 3
    // above gives the general one.
    EXPECT_EQ(store::StatusOf(once).ribbonTerm, "OneTimeOnlyPromoText");
    // No limit, no ribbon; no days, no validity line.
    IAPStoreProduct plain = ArtPack();
    plain.DaysSubscription = 0;
    EXPECT_EQ(store::StatusOf(plain).ribbonTerm, "");
    EXPECT_EQ(store::StatusOf(plain).remainingText, "");

    IAPStoreProduct held = ArtPack(PackTypeEnum::Subscription);
    // The pack still has 30 days and 100 gold from ArtPack, so the empty results below come from
    // its being a collectable subscription and not from absent values.
    held.ReadyToCollect = true;
    const auto collect = store::StatusOf(held);
    EXPECT_EQ(collect.ribbonTerm, "");
    EXPECT_FALSE(collect.anchors);
    EXPECT_FALSE(collect.subtitle) << "a held subscription shows its collect button instead";
    EXPECT_EQ(collect.remainingText, "") << "the countdown writes it";
}

// Adds a real card and an engine to drive it. The engine is a member, so it exists before the
// constructor body builds the scene, and it is destroyed before the base destructor unregisters
// assets and clears the user.
class SubscriptionCardTest : public SubscriptionCardArtTest {
  protected:
    SubscriptionCardTest() {
        auto user = std::make_shared<User>();
        // North makes the side visible in the results: a player without a side counts as southern,
        // so a card that ignored the user would show "Rebel chest" instead of "Union chest".
        user->PlayerSide = PlayerSide::North;
        Game::Instance().m_User = user;
        SceneObject* root = SceneObject::Create("Cards");
        root->AddComponent<RectTransform>();
        card = UIComponentStorePack::Build(*root, "Card", 0);
        part = &UIStorePackSubscription::Of(*card);
    }
    // One frame lasts 1/60 s, so 6 frames are 0.1 s and 24 frames are 0.4 s. Waits in these tests
    // are counted in frames and never in real time.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // Registers the configuration and three pictures under one prefix, each arriving after the
    // given number of frames. All three pictures exist, so the one the card shows is the card's
    // choice and not the only one available.
    void RegisterArt(const std::string& bundle, PromoPackConfig config, int frames) {
        // The configuration is captured by value, because the loader may run in a later frame,
        // when this function's parameter is gone.
        Addressables::Instance().Register<PromoPackConfig>(
            bundle + "/config.asset", [config] { return std::make_shared<PromoPackConfig>(config); }, frames);
        for (const char* picture : {"/image1.png", "/image2.png", "/image.png"}) {
            const std::string address = bundle + picture;
            Addressables::Instance().Register<Sprite>(
                address,
                [address] {
                    // The address doubles as the sprite's name, which lets a test compare
                    // spriteName with an address. It is captured by copy since the loop variable
                    // ends with its iteration.
                    return std::make_shared<Sprite>(Sprite{address, "bundle"});
                },
                frames);
        }
    }
    // Wraps a copy, so a test can go on changing its own pack and pass it again without altering
    // the product the card already holds.
    static std::shared_ptr<IAPStoreProduct> Shared(IAPStoreProduct pack) {
        return std::make_shared<IAPStoreProduct>(std::move(pack));
    }
    float BuyY() const {
        return card->_buyButton->Object().GetComponent<RectTransform>()->anchoredPosition.y;
    }

    Engine engine;
    UIComponentStorePack* card = nullptr;
    UIStorePackSubscription* part = nullptr;
};

TEST_F(SubscriptionCardTest, TheArtPulsesWhileItLoadsThenShowsBySideWithTheRibbonLater) {
    PromoPackConfig config = Sided();
    config.showOneTimeOnly = true;
    // Three frames of delay leave the two-frame step below inside the loading phase.
    RegisterArt("chest", config, 3);
    part->SetProduct(Shared(ArtPack()), SubscriptionPackType::Default);
    Image* image = part->_packImage.Get();
    EXPECT_TRUE(part->IsLoading());
    EXPECT_TRUE(part->_loadingIndicator->ActiveSelf());
    EXPECT_EQ(card->_title->text, "");
    // Checked before any frame has run: SetProduct itself puts the picture at the start of the
    // pulse.
    EXPECT_EQ(image->color.r, UIStorePackSubscription::kPulseFrom.r);
    Steps(2);
    EXPECT_GT(image->color.r, UIStorePackSubscription::kPulseFrom.r) << "the pulse runs";
    EXPECT_LE(image->color.r, UIStorePackSubscription::kPulseTo.r);

    // Eight frames have now passed, enough for two loads of three frames each even when one waits
    // for the other. Too little time has gone by for the 0.3 s ribbon delay, so the ribbon must
    // still be hidden.
    Steps(6);
    ASSERT_FALSE(part->IsLoading());
    EXPECT_FALSE(part->_loadingIndicator->ActiveSelf());
    EXPECT_EQ(card->_title->text, "Union chest");
    EXPECT_EQ(card->_description->text, "for the Union");
    EXPECT_EQ(image->spriteName, "chest/image1.png");
    EXPECT_FALSE(card->_ribbonImage->Object().ActiveSelf()) << "the one-time ribbon comes after 0.3 s";
    // Another 0.4 s outlasts both the 0.3 s ribbon delay and the 0.2 s glide of the button, so the
    // final values can be compared without allowing for a movement in progress.
    Steps(24);
    EXPECT_EQ(image->color.r, 1.0f) << "white once loaded";
    ASSERT_TRUE(card->_ribbonImage->Object().ActiveSelf());
    EXPECT_EQ(card->_redRibbon->_text->text, "<OneTimeOnlyPromoText>");
    // The buy button glides up in 0.2 s, and goes back to its rest for the next pack.
    EXPECT_FLOAT_EQ(BuyY(),
                    UIStorePackSubscription::kBuyButtonRestY + 125 * UIStorePackSubscription::kAnchorScale);
    // No frame runs between this call and the check after it, so the button has to return to its
    // rest at once and not by a second glide.
    part->SetProduct(Shared(ArtPack()), SubscriptionPackType::Resources);
    EXPECT_FLOAT_EQ(BuyY(), UIStorePackSubscription::kBuyButtonRestY);
}

TEST_F(SubscriptionCardTest, AMissingConfigurationKeepsTheResetTextsAndTheFallback) {
    // The capture has to exist before SetProduct, or an error logged at the start of the load
    // would be missed.
    testing::LogCapture logs;
    IAPStoreProduct pack = ArtPack();
    pack.BundleName = "missing";
    // No loader is registered for "missing", so the load ends without a configuration. The
    // Advanced type has a description that does not depend on one, which is why that text is
    // present while the title stays empty.
    part->SetProduct(Shared(pack), SubscriptionPackType::Advanced);
    Steps(4);
    EXPECT_FALSE(part->IsLoading());
    EXPECT_FALSE(part->_loadingIndicator->ActiveSelf());
    EXPECT_EQ(card->_title->text, "");
    EXPECT_EQ(card->_description->text, "<SecondBuilderDescription>");
    EXPECT_LT(part->_packImage->color.r, 1.0f) << "no art: the picture keeps its loading look";
    const auto errors = logs.Messages(spdlog::level::err);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Failed to load promo pack config for: missing"),
              errors.end());
    EXPECT_TRUE(card->_buyButton->Object().ActiveSelf()) << "the pack can still be bought";
}

TEST_F(SubscriptionCardTest, ALaterPackWinsOverTheArtOfAnEarlierOne) {
    // The first pack's art takes 4 frames and the second's takes 1, so the older result arrives
    // last. A card that applied whatever came in would end with the first chest.
    RegisterArt("chest", Sided(), 4);
    PromoPackConfig other;
    other.specialTitle = {{"English", "Other chest"}};
    RegisterArt("other", other, 1);
    part->SetProduct(Shared(ArtPack()), SubscriptionPackType::Resources);
    IAPStoreProduct second = ArtPack();
    second.BundleName = "other";
    part->SetProduct(Shared(second), SubscriptionPackType::Resources);
    // Twelve frames go well past the slower load, so a late result from the first pack would have
    // had time to overwrite the card before the checks.
    Steps(12);
    EXPECT_EQ(card->_title->text, "Other chest");
    EXPECT_EQ(part->_packImage->spriteName, "other/image.png");
}

TEST_F(SubscriptionCardTest, TheCardsListShowsTheDailyLinesThenThePerks) {
    using Kind = StoreProductDisplay::TypeException;
    // Reads the card's list anew on each call, so the same helper serves before and after the
    // second pack.
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (const StoreProductDisplay& line : card->_productOffering) shown.push_back(line.displayText);
        return shown;
    };
    IAPStoreProduct pack = ArtPack(PackTypeEnum::Subscription);
    pack.ProductOffering = {{"100 Gold", "", "gold_l", "", false, -1, Kind::Gold, "", -1},
                            {"1 Speed-up", "", "speedup", "", false, 1001, Kind::None, "", -1}};
    pack.PerksOffering = {{"Second builder", "", "", "", true, 1, Kind::SecondBuilder, "", -1}};
    part->SetProduct(Shared(pack), SubscriptionPackType::Default);
    EXPECT_EQ(texts(), (std::vector<std::string>{"100 Gold", "1 Speed-up", "Second builder"}));
    // The next pack's list is its own.
    pack.PerksOffering.clear();
    // The type changes along with the pack, but the two daily lines stay the same. Had the list
    // been appended to instead of replaced, "Second builder" would still be in it.
    part->SetProduct(Shared(pack), SubscriptionPackType::Resources);
    EXPECT_EQ(texts(), (std::vector<std::string>{"100 Gold", "1 Speed-up"}));
}

}  // namespace
}  // namespace bluegray
