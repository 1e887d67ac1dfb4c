// The store pack card: the badge of a pack made for the player (shown only for such a pack, with the
// term "ExclusiveFor" and the player's name, escaped as text of the player's own); an art-bundle
// pack's loading look until its bundle is in place, its texts, picture and contents from the bundle,
// a bundle that never loads, and a card refilled while its bundle loads; the buy button's and the
// countdown's moves with the limit lines and on the full-screen card; the bubble that waits for the
// bundle; a gold pack's card.
#include "store/ui/cards/ui_component_store_pack.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/ports/event_kinds_port.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/cards/pack_card_look.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_round_bubble.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/cards/ui_store_pack_kinds.hpp"
#include "support/scoped_port.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
namespace {

// Fills one card twice, first with a pack that names the player and then with one that does not,
// because a refilled card must also take the badge away again.
TEST(StorePackCardTest, APackMadeForThePlayerNamesThemEscaped) {
    Engine engine;
    // The angle brackets mark text that went through the term lookup, so a key written straight to
    // the label would not match.
    texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
    auto user = std::make_shared<User>();
    // The name holds markup on purpose: unescaped, the label would read it as bold formatting
    // instead of showing the brackets the player typed.
    user->Name = "[b]Amos[/b]";
    Game::Instance().m_User = user;
    SceneObject* root = SceneObject::Create("Cards");
    root->AddComponent<RectTransform>();
    UIComponentStorePack* card = UIComponentStorePack::Build(*root, "Card", 0);

    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = "20";
    pack->ShowPlayerName = true;
    card->SetProduct(pack);
    ASSERT_TRUE(card->_playerExclusive->ActiveSelf());
    EXPECT_EQ(card->_playerExclusiveText->text, "<ExclusiveFor> " + Utils::EscapeRichText("[b]Amos[/b]"));
    // Escaping must leave the letters of the name readable, which a comparison with the escaper's
    // own output would not prove.
    EXPECT_NE(card->_playerExclusiveText->text.find("Amos"), std::string::npos);

    auto plain = std::make_shared<IAPStoreProduct>();
    plain->ProductBackEndId = "21";
    card->SetProduct(plain);
    EXPECT_FALSE(card->_playerExclusive->ActiveSelf());

    // The user and the term lookup are shared by the whole process, so they are put back for the
    // tests that run later.
    Game::Instance().m_User = nullptr;
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

// Gives each test an engine, one card and two bundles with different loading times. "spring" takes
// three frames and has a picture; "autumn" takes one and has none. Any other name has no bundle
// behind it unless the test registers one.
class StorePackBundleCardTest : public ::testing::Test {
  protected:
    StorePackBundleCardTest() {
        // The bundles' texts are filed under "English", so the language has to be set for the card
        // to find them.
        Localization::Instance().SetLanguageAndCode("English", "en");
        // Terms read as their keys.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        root->AddComponent<RectTransform>();
        card = UIComponentStorePack::Build(*root, "Card", 0);
        // Three frames make this bundle slower than "autumn". The test that refills a loading card
        // needs that gap to make the first request finish last.
        Bundle("spring", "Spring chest", "Gold for the spring", 3);
        Addressables::Instance().Register<Sprite>(
            "spring/image.png",
            [] {
                return std::make_shared<Sprite>(Sprite{"spring/image.png", "spring"});
            },
            1);
        Bundle("autumn", "Autumn chest", "Gold for the autumn", 1);
    }
    // Registrations live in a shared registry and would outlast the fixture. Only the fixture's
    // own keys are listed, so a test that registers another bundle must remove it itself.
    ~StorePackBundleCardTest() override {
        for (const char* key : {"spring/config.asset", "spring/image.png", "autumn/config.asset"})
            Addressables::Instance().Unregister(key);
    }
    // Registers a bundle's config under its name plus "/config.asset", so "spring" becomes
    // "spring/config.asset". The last argument is how many frames the load takes.
    static void Bundle(const std::string& name, const std::string& title, const std::string& description,
                       int frames) {
        auto config = std::make_shared<PromoPackConfig>();
        config->specialTitle = {{"English", title}};
        config->specialTitleDescription = {{"English", description}};
        // The loader captures the shared pointer by value, which keeps the config alive for as
        // long as the registration holds the loader.
        Addressables::Instance().Register<PromoPackConfig>(
            name + "/config.asset", [config] { return config; }, frames);
    }
    // Makes a pack whose contents come from the pack itself, while its title, description and
    // picture are left to the bundle. Zero lines give a card without contents.
    static std::shared_ptr<IAPStoreProduct> Pack(const std::string& bundle, std::size_t lines) {
        auto pack = std::make_shared<IAPStoreProductAssetBundle>();
        pack->ProductBackEndId = "20";
        pack->BundleName = bundle;
        for (std::size_t i = 0; i < lines; ++i) {
            StoreProductDisplay line;
            line.displayText = "Line " + std::to_string(i);
            line.displayAmount = std::to_string(i + 1);
            pack->ProductOffering.push_back(line);
        }
        return pack;
    }
    // Advances in sixtieths of a second, so Steps(30) is half a second. Frames matter for the
    // loads and seconds for the fades and moves.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // Reads the rows from the scroller's active cells, which are those on screen and not the whole
    // list. Cells of another type are passed over.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (RecyclingCellView* view : card->_scroller->ActiveCellViews()) {
            const auto* row = dynamic_cast<UIComponentStoreProductListing*>(view);
            if (row != nullptr) rows.push_back(row->_name->text + " " + row->_amount->text);
        }
        return rows;
    }

    // Declared first, so the engine exists before the initialiser of root creates a scene object.
    Engine engine;
    SceneObject* root = SceneObject::Create("Cards");
    UIComponentStorePack* card = nullptr;
};

TEST_F(StorePackBundleCardTest, APackPulsesUntilItsBundleIsInPlaceThenShowsItsTextsPictureAndContents) {
    card->SetProduct(Pack("spring", 3));
    EXPECT_TRUE(card->IsLoading());
    EXPECT_TRUE(card->_loadingIndicator->ActiveSelf());
    ASSERT_TRUE(card->_packImage->Object().ActiveSelf());
    // No frame has passed since the fill, so the dark colour must be set by the fill itself and
    // not by the first step of the pulse.
    EXPECT_LT(card->_packImage->color.r, 0.33f) << "the picture pulses dark while loading";
    EXPECT_EQ(card->_title->text, "");
    EXPECT_EQ(card->_description->text, "");
    EXPECT_TRUE(card->_contents->ActiveSelf());
    // The contents are known before the bundle arrives, so the card has its full height from the
    // start.
    EXPECT_EQ(card->Height(), UIComponentStorePack::kHeight + UIComponentStorePack::kContentsHeight);
    Steps(1);
    // Rows of 130 in a list of 180: the first two rows are on screen.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Line 0 1", "Line 1 2"}));

    // Nine frames in all have now passed, enough for the three of the config and the one of the
    // picture.
    Steps(8);
    EXPECT_FALSE(card->IsLoading());
    EXPECT_FALSE(card->_loadingIndicator->ActiveSelf());
    EXPECT_EQ(card->_title->text, "Spring chest");
    EXPECT_EQ(card->_description->text, "Gold for the spring");
    EXPECT_EQ(card->_packImage->spriteName, "spring/image.png");
    // The colour returns gradually, so a third of a second is allowed before it is compared with
    // full brightness.
    Steps(20);
    EXPECT_FLOAT_EQ(card->_packImage->color.r, 1.0f) << "the picture turns to full colour once loaded";
}

TEST_F(StorePackBundleCardTest, ABundleThatNeverLoadsKeepsTheLoadingLookAndTheBuyButton) {
    // Nothing is registered under this name, so the load has no result to bring.
    card->SetProduct(Pack("missing", 0));
    Steps(10);
    EXPECT_TRUE(card->IsLoading());
    EXPECT_TRUE(card->_loadingIndicator->ActiveSelf());
    EXPECT_EQ(card->_title->text, "");
    // Buying does not depend on the bundle's art, so the button takes taps even though the card
    // keeps its loading look.
    EXPECT_TRUE(card->_buyButton->interactable);
    // An unsafe bundle name is never loaded.
    card->SetProduct(Pack("../spring", 0));
    Steps(10);
    EXPECT_EQ(card->_title->text, "");
    EXPECT_TRUE(card->IsLoading());
}

TEST_F(StorePackBundleCardTest, ACardRefilledWhileItsBundleLoadsShowsOnlyTheLatestPack) {
    // The first pack's bundle arrives after the second's: its late results are dropped.
    card->SetProduct(Pack("spring", 1));
    card->SetProduct(Pack("autumn", 1));
    // Ten frames outlast both loads. If the result for "spring", due two frames after that of
    // "autumn", were still applied, the title would read "Spring chest".
    Steps(10);
    EXPECT_EQ(card->_title->text, "Autumn chest");
    EXPECT_EQ(card->_description->text, "Gold for the autumn");
    EXPECT_FALSE(card->IsLoading());
    // The loading look shows the picture, so a bundle without one has to hide it once loading
    // ends.
    EXPECT_FALSE(card->_packImage->Object().ActiveSelf()) << "autumn has no picture";
}

// Every theme decorates the store; the narrow ornament fits a card's corner.
class DecoratingEvents final : public EventKindsPort {
  public:
    // The two widths return different names, so the sprite on the card tells which one it asked
    // for. The theme's number is ignored.
    std::string StoreDecoration(std::int32_t, bool wide) const override {
        return wide ? "wide-ornament" : "ornament";
    }
};

TEST_F(StorePackBundleCardTest, TheRibbonFadesInTheBubbleGrowsThenPulsesAndTheThemeOrnamentFadesIn) {
    DecoratingEvents events;
    // Declared after the port it is given, so it is destroyed first and the port outlives its use.
    testing::ScopedPort<EventKindsPort> eventKinds(events);
    auto pack = Pack("spring", 0);
    // The limit brings the ribbon and the bonus brings the bubble. The ornament needs neither and
    // comes from the events port.
    pack->Limit = 3;
    pack->ShowBonus = true;
    pack->BonusAmount = "20";
    card->SetProduct(pack);
    CanvasGroup* ribbon = card->_ribbonImage->Object().GetComponent<CanvasGroup>();
    RectTransform* bubble = card->_roundBubble->Object().GetComponent<RectTransform>();
    ASSERT_TRUE(card->_ribbonImage->Object().ActiveSelf());
    EXPECT_EQ(card->_redRibbon->_text->text, "LimitedOfferPromoText");
    // Read before any frame runs: both parts are already active, but transparent or at zero size,
    // so they don't flash at full strength before their animations start.
    EXPECT_FLOAT_EQ(ribbon->alpha, 0.0f);
    EXPECT_FLOAT_EQ(bubble->localScale.x, 0.0f);
    EXPECT_FALSE(card->_themeDecoration->Object().ActiveSelf());
    // Half a second is past the ribbon's 0.3 second fade but within the bubble's growth, which is
    // why the scale is checked against a range.
    Steps(30);
    EXPECT_FLOAT_EQ(ribbon->alpha, 1.0f) << "faded in over 0.3 seconds";
    EXPECT_GT(bubble->localScale.x, 0.2f);
    EXPECT_LT(bubble->localScale.x, 1.0f) << "still growing";
    // About 1.17 seconds have passed since the fill, well beyond the half second the ornament
    // waits.
    Steps(40);
    ASSERT_TRUE(card->_themeDecoration->Object().ActiveSelf()) << "half a second after the fill";
    EXPECT_EQ(card->_themeDecoration->spriteName, "ornament");
    float largest = 0;
    // The pulse swells and shrinks, so a single reading could fall anywhere in it. Three seconds
    // are sampled frame by frame and the largest scale is compared with the peak of 1.05, with a
    // little slack for rounding.
    for (int i = 0; i < 180; ++i) {
        Steps(1);
        largest = std::max(largest, bubble->localScale.x);
    }
    EXPECT_GT(largest, 1.02f) << "it pulses once grown";
    EXPECT_LE(largest, 1.05f + 1e-4f);
    EXPECT_FLOAT_EQ(card->_themeDecoration->color.a, 1.0f);

    // The full-screen card carries no ornament; a pack without a limit or bubble shows neither.
    card->settings.isFullscreenPack = true;
    card->SetProduct(Pack("spring", 0));
    Steps(60);
    EXPECT_FALSE(card->_themeDecoration->Object().ActiveSelf());
    EXPECT_FALSE(card->_roundBubble->Object().ActiveSelf());
    EXPECT_FALSE(card->_ribbonImage->Object().ActiveSelf());
}

// Reads the height that the card's moves change. The part's object must have a RectTransform,
// since the result is used without a null check.
float AnchoredY(const Component& part) {
    return part.Object().GetComponent<RectTransform>()->anchoredPosition.y;
}

TEST_F(StorePackBundleCardTest, TheBuyButtonAndCountdownRiseWithALimitLineAndOnTheFullScreenCard) {
    // This bundle asks for a limit line by itself. Its case gives the pack a limit of 1, which
    // shows no line on its own, so the rise there comes from the config.
    auto daily = std::make_shared<PromoPackConfig>();
    daily->showLimit = true;
    daily->limitType = PromoPackConfig::LimitType::Daily;
    Addressables::Instance().Register<PromoPackConfig>(
        "daily/config.asset", [daily] { return daily; }, 1);
    // The buy button's moves are checked as offsets from rest. An offset of 35 is multiplied by
    // the move scale before it is added to this height.
    constexpr float kRest = UIComponentStorePack::kBuyButtonRestY;
    constexpr float kScale = UIComponentStorePack::kMoveScale;
    struct Case {
        const char* what;
        std::string bundle;
        std::int32_t limit;
        bool subscription, fixedBuyButton, fullscreen;
        // Where the buy button and the countdown end, from their rests, in the moves' heights.
        float buyButton, countdown;
    };
    // The last two cases carry limits that would move an ordinary card: "daily" with 3 has both
    // kinds, and the subscription has the same 3 as the first case. Their zero offsets are
    // therefore due to the fixed button and to the pack's type.
    const std::vector<Case> cases = {
        {"a limited pack", "autumn", 3, false, false, false, 35, 187 - 166},
        {"a pack without a limit", "autumn", 1, false, false, false, 0, 0},
        {"a bundle's daily limit", "daily", 1, false, false, false, 35, 187 - 166},
        {"the full-screen card once its bundle is in place", "autumn", 1, false, false, true, 35, 232 - 166},
        {"a fixed buy button stays", "daily", 3, false, true, false, 0, 0},
        {"a subscription shows no limit and stays", "autumn", 3, true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each on a new card, whose parts rest.
        card->Object().SetActive(false);
        card = UIComponentStorePack::Build(*root, std::string("Card: ") + c.what, 0);
        // Both settings go in before SetProduct, because the fill and the load it starts decide
        // where the parts move.
        card->settings.hasFixedBuyButton = c.fixedBuyButton;
        card->settings.isFullscreenPack = c.fullscreen;
        auto pack = Pack(c.bundle, 0);
        pack->Limit = c.limit;
        if (c.subscription) pack->PackType = PackTypeEnum::Subscription;
        card->SetProduct(pack);
        // Half a second covers the one frame of loading and the 0.2 second move after it.
        Steps(30);
        EXPECT_FALSE(card->IsLoading());
        EXPECT_NEAR(AnchoredY(*card->_buyButton), kRest + c.buyButton * kScale, 0.01f);
        EXPECT_NEAR(AnchoredY(*card->_timeLeft), UIComponentStorePack::kTimeLeftRestY + c.countdown * kScale,
                    0.01f);
    }
    // A limited pack's card refilled with a plain one: both go back to rest over 0.2 s.
    auto limited = Pack("autumn", 0);
    limited->Limit = 3;
    card->SetProduct(limited);
    Steps(30);
    card->SetProduct(Pack("autumn", 0));
    // Three frames are 0.05 seconds, a part of the 0.2 second way back, so the button must still
    // be above its rest. A jump straight to rest would fail here.
    Steps(3);
    EXPECT_GT(AnchoredY(*card->_buyButton), kRest) << "still moving";
    Steps(20);
    EXPECT_NEAR(AnchoredY(*card->_buyButton), kRest, 0.01f);
    // The fixture removes only its own keys, so the bundle added by this test is taken out here.
    Addressables::Instance().Unregister("daily/config.asset");
}

// Fills the card with a bundle that arrives and then with one that does not, so the second fill
// must also hide a bubble that is already showing.
TEST_F(StorePackBundleCardTest, AnArtBundlePacksBubbleShowsOnceItsBundleIsInPlace) {
    auto pack = Pack("autumn", 0);
    pack->ShowDiscount = true;
    pack->DiscountAmount = "30";
    card->SetProduct(pack);
    EXPECT_FALSE(card->_roundBubble->Object().ActiveSelf()) << "not before the bundle";
    Steps(3);
    ASSERT_TRUE(card->_roundBubble->Object().ActiveSelf());
    // The pack's amount is a bare number: a discount of "30" gains a minus and a percent sign,
    // while a bonus of "20" gets the percent sign only.
    EXPECT_EQ(card->_roundBubble->_mainLabel->text, "-30%");
    EXPECT_EQ(card->_roundBubble->_image->spriteName, "round-promo-bubble-extra");
    // A bundle that never loads shows no bubble.
    auto lost = Pack("missing", 0);
    // The pack does ask for a bubble, so it stays hidden because of the missing bundle and not for
    // want of a bonus.
    lost->ShowBonus = true;
    lost->BonusAmount = "20";
    card->SetProduct(lost);
    Steps(30);
    EXPECT_FALSE(card->_roundBubble->Object().ActiveSelf());
}

// Builds the bubble and the ribbon directly on the root, without a card, so they show at once and
// wait for no bundle.
TEST_F(StorePackBundleCardTest, TheBubbleShowsTheBonusOverTheDiscountInEachKindsColours) {
    UIComponentRoundBubble* bubble = UIComponentRoundBubble::Build(*root, {140, 90}, {});
    EXPECT_FALSE(bubble->Object().ActiveSelf()) << "hidden when made";
    // The colours are taken from the bubble itself, so the test checks which one is chosen and
    // still holds if the palette changes.
    const Color bonusColour = bubble->_bonusLabelColor;
    const Color discountColour = bubble->_discountLabelColor;
    struct Case {
        bool bonus, discount;
        const char* sprite;
        const char* main;
        const char* secondary;
        Color colour;
    };
    // One bubble goes through the cases in turn. The pack with both comes straight after the
    // discount, so sprite, texts and colours must all switch back to the bonus.
    const Case cases[] = {
        {true, false, "round-promo-bubble", "20%", "BonusItemsStore", bonusColour},
        {false, true, "round-promo-bubble-extra", "-30%", "DiscountStore", discountColour},
        {true, true, "round-promo-bubble", "20%", "BonusItemsStore", bonusColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        IAPStoreProduct pack;
        pack.ShowBonus = c.bonus;
        pack.ShowDiscount = c.discount;
        pack.BonusAmount = "20";
        pack.DiscountAmount = "30";
        bubble->Show(pack);
        ASSERT_TRUE(bubble->Object().ActiveSelf());
        EXPECT_EQ(bubble->_image->spriteName, c.sprite);
        EXPECT_EQ(bubble->_mainLabel->text, c.main);
        EXPECT_EQ(bubble->_secondaryLabel->text, c.secondary);
        EXPECT_EQ(bubble->_mainLabel->color, c.colour);
        EXPECT_EQ(bubble->_secondaryLabel->color, c.colour);
        // Each Show starts again from zero size, also on a bubble that is already visible. No
        // frame runs between the cases, so no growth hides this.
        EXPECT_FLOAT_EQ(bubble->_rectTransform->localScale.x, 0.0f) << "it grows from nothing";
    }
    // This overload puts its two texts on the labels as they are, with no percent sign or term
    // lookup.
    bubble->Show("x2", "Gold");
    EXPECT_EQ(bubble->_mainLabel->text, "x2");
    EXPECT_EQ(bubble->_secondaryLabel->text, "Gold");
    bubble->Show(IAPStoreProduct{});
    EXPECT_FALSE(bubble->Object().ActiveSelf()) << "a pack with neither shows none";

    // The ribbon fades in after its delay and goes transparent when hidden.
    UIComponentRedRibbon* ribbon = UIComponentRedRibbon::Build(*root, {300, 50}, {});
    EXPECT_FALSE(ribbon->Object().ActiveSelf()) << "hidden when made";
    // The second argument is the delay in seconds before the fade begins. The ribbon is active
    // during the wait but transparent.
    ribbon->Show("One time only", 0.3f);
    ASSERT_TRUE(ribbon->Object().ActiveSelf());
    EXPECT_EQ(ribbon->_text->text, "One time only");
    // Fifteen frames are 0.25 seconds, just short of the 0.3 second delay.
    Steps(15);
    EXPECT_FLOAT_EQ(ribbon->_canvasGroup->alpha, 0.0f) << "still waiting for its delay";
    // This brings the total to 0.75 seconds, past the delay and a 0.3 second fade, which end at
    // 0.6.
    Steps(30);
    EXPECT_FLOAT_EQ(ribbon->_canvasGroup->alpha, 1.0f);
    ribbon->SetText("Limited offer");
    EXPECT_EQ(ribbon->_text->text, "Limited offer");
    // Hiding clears the alpha at once, with no frame in between, so a later fade starts from
    // transparent.
    ribbon->Hide();
    EXPECT_FALSE(ribbon->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(ribbon->_canvasGroup->alpha, 0.0f);
}

// The pack carries a limit, a bonus and a timer on purpose: on an ordinary card they would bring a
// ribbon, a bubble and a countdown. Their absence here comes from the kind of card, not from the
// pack.
TEST_F(StorePackBundleCardTest, AGoldPacksCardShowsItsGoldWorthAndContentsOnly) {
    auto* gold = UIComponentStorePack::Build<UIStorePackGoldPack>(*root, "Gold", 0);
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = "15";
    pack->GoldAmount = 12500;
    pack->GoldWorth = 25000;
    pack->Limit = 3;
    pack->ShowBonus = true;
    pack->BonusAmount = "20";
    pack->HasTimer = true;
    StoreProductDisplay line;
    line.displayText = "Gold";
    line.displayAmount = "12,500";
    pack->ProductOffering.push_back(line);
    // Gold cards are filled through their own method, not through the SetProduct used for the
    // other cards.
    gold->SetGoldProduct(pack);
    Steps(2);
    EXPECT_EQ(gold->_title->text, "12,500");
    EXPECT_EQ(gold->_description->text, "PacksDescription") << "the term reads as its key";
    EXPECT_EQ(gold->_subTitle->text, "");
    EXPECT_EQ(gold->_extraText->text, "");
    EXPECT_FALSE(gold->_roundBubble->Object().ActiveSelf());
    EXPECT_FALSE(gold->_ribbonImage->Object().ActiveSelf());
    EXPECT_FALSE(gold->_timeLeft->Object().ActiveSelf());
    EXPECT_FALSE(gold->_remainingPacks->Object().ActiveSelf());
    // A limit of 3 lifts an ordinary card's button, but here it must stay at rest.
    EXPECT_NEAR(AnchoredY(*gold->_buyButton), UIComponentStorePack::kBuyButtonRestY, 0.01f);
    EXPECT_TRUE(gold->_buyButton->interactable);
    EXPECT_TRUE(gold->_contents->ActiveSelf());
    // Without a worth the description is empty.
    pack->GoldWorth = 0;
    gold->SetGoldProduct(pack);
    EXPECT_EQ(gold->_description->text, "");
}

// The countdown counts each second; once the pack runs out while the card shows, the next tick
// reads "ExpiredGoldGift", the pack is no longer available and the buy button takes no tap. A pack
// whose time has already run out starts no countdown.
TEST_F(StorePackBundleCardTest, TheCountdownRunsOutToAnInertBuyButtonAndAnEndedPackStartsNone) {
    // Two times run here. The test clock sets what the countdown reads as now, and the engine's
    // steps let its ticks happen. The clock is moved first each time, so that the tick in the
    // following step sees the new time.
    ScopedTestClock clock(UtcDateTime(2026, 12, 28, 10));
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = "21";
    pack->HasTimer = true;
    // With two seconds left, the readings are 2 at the start, 1 after the first advance, and the
    // expired text when nothing remains.
    pack->EndDate = Clock::ServerNow() + Seconds(2);
    card->SetProduct(pack);
    // The step is far shorter than a second, so a countdown that waited a full interval before its
    // first tick would still have no text.
    engine.Step(0.1);
    ASSERT_TRUE(card->_timeLeft->Object().ActiveSelf());
    EXPECT_EQ(card->_timeLeft->text, store::CountdownText(2)) << "the first tick at once";
    EXPECT_TRUE(card->_buyButton->interactable);
    clock.Advance(Seconds(1));
    engine.Step(1.0);
    EXPECT_EQ(card->_timeLeft->text, store::CountdownText(1));
    EXPECT_TRUE(pack->IsAvailable());
    clock.Advance(Seconds(1));
    engine.Step(1.0);
    EXPECT_EQ(card->_timeLeft->text, "ExpiredGoldGift");
    // The tick marks the pack object itself, so whoever shares this pointer sees it as
    // unavailable, not just the card.
    EXPECT_FALSE(pack->IsAvailable());
    EXPECT_FALSE(card->_buyButton->interactable);
    clock.Advance(Seconds(3));
    engine.Step(1.0);
    EXPECT_EQ(card->_timeLeft->text, "ExpiredGoldGift") << "the ticks have stopped";

    auto ended = std::make_shared<IAPStoreProduct>();
    ended->ProductBackEndId = "22";
    ended->HasTimer = true;
    // Ended one second before the fill, so there is no time left to count. The card still holds
    // the expired text and the inert button of the pack before.
    ended->EndDate = Clock::ServerNow() - Seconds(1);
    card->SetProduct(ended);
    engine.Step(1.0);
    EXPECT_FALSE(card->_timeLeft->Object().ActiveSelf());
    EXPECT_EQ(card->_timeLeft->text, "");
    // Passing the end date does not by itself change this answer. It turns false when a running
    // countdown reaches its end, and none ran for this pack.
    EXPECT_TRUE(ended->IsAvailable()) << "no countdown marked it";
}

}  // namespace
}  // namespace bluegray
