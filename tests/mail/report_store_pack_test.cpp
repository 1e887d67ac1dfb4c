// The purchase report: the pack's kind from its contents (gold pack, subscriptions, bundle, gift for
// a friend, token received or spent), the contents that are not items in their order, the title,
// description and art (at once for a gold pack, from the bundle's asset when it arrives, never
// for a refused or failing asset), and the body and the listing's texts of each kind.
#include "mail/reports/report_store_pack.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using testing::Json;
using Loot = ReportStorePack::StorePackReportLootExceptions;

const std::map<std::string, std::string> kPackTerms = {
    {"Gold", "Gold"},
    {"GiftPack", "Gift pack"},
    {"PackPurchasedReportTitle", "You bought {PACK_TITLE}"},
    {"GiftFriendPurchasedReportTitle", "Gift sent"},
    {"GiftFriendPurchasedReportMessage", "{PACK_TITLE} for {PLAYER_NAME}: {AMOUNT}"},
    {"GameTokenReceivedReportTitle", "Received {AMOUNT}"},
    {"GameTokenReceivedReportSubtitle", "A token came"},
    {"GiftFriendPurchasedReportSubtitle", "Sent to a friend"},
    {"GameTokenReceivedReportMessage", "got {AMOUNT} from {PACK_TITLE}"},
    {"GameTokenExchangedReportMessage", "spent {AMOUNT}"},
    {"ReportPackRegularDescription", "regular"},
    {"ReportPackNonRenewableSubsDescription", "subscription"},
    {"ReportPackAutoRenewableSubsDescription", "auto-renewing"},
    {"ReportGoldWorthDescription", "worth {GOLD_VALUE} gold"},
};

// A catalogue item that shows its id and amount in the store's label.
class LabelledItem : public Item {
  public:
    using Item::Item;
    // The amount in the label tells whether the pack's count reached the item: the tests expect
    // "88 x3" for a gift and "77 x0" for a token.
    std::string GetStoreTypeDisplay() const override { return Id() + " x" + std::to_string(Amount); }
};

class Catalogue : public ItemCataloguePort {
  public:
    // Each call makes a new item with its own base data, so an amount set on one does not show on
    // the next. Ids other than 77 and 88 give null.
    std::shared_ptr<Item> GetItem(std::int32_t id) const override {
        if (id != 77 && id != 88) return nullptr;
        auto data = std::make_shared<BaseItem>();
        data->SetId(std::to_string(id));
        return std::make_shared<LabelledItem>(data);
    }
};

class ReportStorePackTest : public ::testing::Test {
  protected:
    // The bundle configs list their texts by language name, so the language must be fixed for the
    // "English" entries to be picked.
    ReportStorePackTest() { Localization::Instance().SetLanguageAndCode("English", "en"); }
    ~ReportStorePackTest() override {
        for (const char* key : {"civil/config.asset", "civil/image2.png", "civil/image1.png",
                                "plain/config.asset", "plain/image.png"})
            Addressables::Instance().Unregister(key);
    }
    // Building the report is also what starts the load of a named bundle's asset. The result comes
    // only with the engine's steps, so a test can look at the report before and after.
    static ReportStorePack Pack(const std::string& details) {
        return ReportStorePack(
            Json(R"({"threadId": 5, "itemType": "Report", "type": "purchase", "details": )" + details + "}"));
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }

    testing::MailTerms terms{kPackTerms};
    Catalogue catalogue;
    // Members are destroyed in reverse order: the engine goes first, then this port, then the
    // catalogue the port refers to. Declaring the catalogue after the port would end it while the
    // port still refers to it.
    testing::ScopedPort<ItemCataloguePort> catalogueCalls{catalogue};
    Engine engine;
};

TEST_F(ReportStorePackTest, TheContentsDecideThePacksKind) {
    struct Case {
        const char* details;
        bool standard, subscription, autoRenewable, bundle;
        const char* body;
    };
    // The kind follows from which keys are present. "days" makes a subscription; with both
    // "bonuses" and "perks" beside it the pack is auto-renewing, even when the list of perks is
    // empty. The flags can overlap: the last row is a standard pack and a bundle at once.
    const std::vector<Case> cases = {
        {R"({"loot": {"gold": 100}})", true, false, false, false, "regular"},
        {R"({"loot": {"days": 30}})", false, true, false, false, "subscription"},
        {R"({"loot": {"days": 30, "bonuses": {"4": 10}, "perks": []}})", false, false, true, false,
         "auto-renewing"},
        // Bonuses without perks are none of the three; the body is the auto-renewing one.
        {R"({"loot": {"days": 30, "bonuses": {"4": 10}}})", false, false, false, false, "auto-renewing"},
        // The presence of "storeSection", not its text, makes a bundle a store pack.
        {R"({"bundleName": "civil", "storeSection": "", "loot": {}})", true, false, false, false, "regular"},
        {R"({"bundleName": "x\u0001y", "loot": {}})", true, false, false, true, "regular"},
    };
    for (const Case& c : cases) {
        const ReportStorePack pack = Pack(c.details);
        EXPECT_EQ(pack.IsStandardPack, c.standard) << c.details;
        EXPECT_EQ(pack.IsStandardSubscription, c.subscription) << c.details;
        EXPECT_EQ(pack.IsAutoRenewableSubscription, c.autoRenewable) << c.details;
        EXPECT_EQ(pack.IsBundlePack, c.bundle) << c.details;
        EXPECT_EQ(pack.GetBody(), c.body) << c.details;
        // GetTitle is empty for each kind, the gold pack included; the title shown to the player
        // is read from ListingTitle in the tests below.
        EXPECT_EQ(pack.GetTitle(), "");
    }
    // Without details: no flag, and the auto-renewing body.
    const ReportStorePack bare(Json(R"({"threadId": 6, "itemType": "Report", "type": "purchase"})"));
    EXPECT_FALSE(bare.IsStandardPack || bare.IsBundlePack || bare.ReportTitleValue());
    EXPECT_EQ(bare.GetBody(), "auto-renewing");
}

TEST_F(ReportStorePackTest, AGoldPackListsItsGoldAndPerksAndIsTitledAtOnce) {
    // The regular gold of 0 is left out of the list, and the title falls back to the one-time 500.
    // A perk listed twice gives one entry with the amount 1, and the perks come before the
    // one-time gold.
    const ReportStorePack oneTime = Pack(
        R"({"bundleName": "civil", "storeSection": "gold", "loot": {"gold": 0, "oneTime": {"gold": 500},)"
        R"( "perks": ["secondResearch", "secondBuilder", "secondResearch"], "bonuses": {"12": 5, "3": 7}}})");
    using Entry = std::pair<Loot, std::int32_t>;
    EXPECT_EQ(
        oneTime.PackExceptions,
        (std::vector<Entry>{{Loot::SecondResearch, 1}, {Loot::SecondBuilder, 1}, {Loot::OneTimeGold, 500}}));
    // The bonuses keep the entry's order, 12 before 3; holding them in a map sorted by key would
    // turn them round.
    EXPECT_EQ(oneTime.PackBonuses, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{12, 5}, {3, 7}}));
    EXPECT_EQ(oneTime.ReportTitleValue(), "500 Gold");
    EXPECT_EQ(oneTime.ListingTitle(), "You bought 500 Gold");
    EXPECT_EQ(oneTime.ListingSubtitle(), "");
    ASSERT_TRUE(oneTime.ReportTitleValue());
    const ReportStorePack gold = Pack(R"({"loot": {"gold": 1200, "oneTime": {"gold": 500}}})");
    // With both amounts present the title takes the regular gold alone: 1,200, neither the
    // one-time 500 nor the sum of 1,700.
    EXPECT_EQ(gold.ReportTitleValue(), "1,200 Gold");
    EXPECT_EQ(gold.PackExceptions, (std::vector<Entry>{{Loot::Gold, 1200}, {Loot::OneTimeGold, 500}}));
    ReportStorePack art = Pack(R"({"loot": {}})");
    ASSERT_TRUE(art.PackSprite().Value());
    // Searching back from position 0 matches only at the start of the name, so whatever follows
    // "goldBanner" is left open. No frame has been stepped, so the art does not wait for a load.
    EXPECT_EQ(art.PackSprite().Value()->name.rfind("goldBanner", 0), 0u);
    EXPECT_EQ(art.ReportTitleValue(), "0 Gold");
}

TEST_F(ReportStorePackTest, TokensAndGiftsForAFriendNameTheirItem) {
    // The token takes the place of the loot's items: id 1 with the amount 9 is gone, and PackItems
    // holds just 77 with the amount 1. The gold still names the pack, as the body below shows.
    const ReportStorePack received =
        Pack(R"({"packGameTokenReceived": 77, "loot": {"gold": 300, "items": [{"id": 1, "amount": 9}]}})");
    ASSERT_EQ(received.PackItems.size(), 1u);
    EXPECT_EQ(received.PackItems[0], Json(R"({"id": 77, "amount": 1})"));
    EXPECT_TRUE(received.IsPackGameTokenReceived);
    // The label is the catalogue item's, and that item's own amount is still 0; the 1 in PackItems
    // is not passed on to it.
    EXPECT_EQ(received.ListingTitle(), "Received 77 x0");
    EXPECT_EQ(received.HeaderSubtitle(), "A token came");
    EXPECT_EQ(received.GetBody(), "got 77 x0 from 300 Gold");
    EXPECT_EQ(Pack(R"({"packGameTokenSpent": 88})").GetBody(), "spent 88 x0");

    // No frame is stepped here, so the gift's title comes from its own term instead of waiting for
    // the bundle's config. The amount 3 does reach the item's label, unlike the token's amount.
    const ReportStorePack gift =
        Pack(R"({"friendName": "Sue", "bundleName": "civil", "itemsForAFriend": [{"id": 88, "amount": 3}],)"
             R"( "loot": {"buyForAFriend": true}})");
    EXPECT_EQ(gift.ReportTitleValue(), "Gift pack");
    EXPECT_EQ(gift.ListingTitle(), "Gift sent");
    EXPECT_EQ(gift.HeaderSubtitle(), "Sent to a friend");
    EXPECT_EQ(gift.GetBody(), "Gift pack for Sue: 88 x3");
    EXPECT_FALSE(gift.ReportDescriptionValue());
}

TEST_F(ReportStorePackTest, ABundlesTextsAndArtArriveWithItsAssetOrNever) {
    testing::MailPlayer player(PlayerSide::None);
    auto sided = std::make_shared<PromoPackConfig>();
    sided->hasSide = true;
    // The two English entries check that the first match wins, and the German one before them that
    // the list is searched by language rather than read from its head.
    sided->titleSouth = {{"German", "Paket"}, {"English", "Southern pack"}, {"English", "second"}};
    sided->descriptionSouth = {{"English", "for the South"}};
    sided->titleNorth = {{"English", "Northern pack"}};
    // The 2 keeps the load pending while the report is built, so the empty title and BundleLoading
    // can be checked before the four steps let the config arrive.
    Addressables::Instance().Register<PromoPackConfig>(
        "civil/config.asset", [sided] { return sided; }, 2);
    Addressables::Instance().Register<Sprite>("civil/image2.png", [] {
        return std::make_shared<Sprite>(Sprite{"south", "civil"});
    });

    ReportStorePack bundle = Pack(R"({"bundleName": "civil", "loot": {"days": 30}})");
    std::vector<std::string> titles;
    // Subscribing reports the current value at once, which is the leading "none" expected below.
    // The handle is declared after the vector and the report, so it is destroyed before both and
    // the callback does not outlive what it writes to.
    const Subscription watch =
        bundle.ReportTitle().Subscribe([&](const auto& title) { titles.push_back(title.value_or("none")); });
    EXPECT_EQ(bundle.ListingTitle(), "");
    EXPECT_TRUE(bundle.BundleLoading());
    Steps(4);
    EXPECT_FALSE(bundle.BundleLoading());
    // A player without a side takes the South's texts and image.
    EXPECT_EQ(titles, (std::vector<std::string>{"none", "Southern pack"}));
    EXPECT_EQ(bundle.ListingTitle(), "You bought Southern pack");
    EXPECT_EQ(bundle.ListingSubtitle(), "for the South");
    ASSERT_TRUE(bundle.PackSprite().Value());
    EXPECT_EQ(bundle.PackSprite().Value()->name, "south");

    // No side: the special texts; the gold worth replaces the description; a language without an
    // entry leaves the title none.
    auto plain = std::make_shared<PromoPackConfig>();
    plain->specialTitle = {{"German", "Paket"}};
    plain->specialTitleDescription = {{"English", "special"}};
    Addressables::Instance().Register<PromoPackConfig>("plain/config.asset", [plain] { return plain; });
    ReportStorePack worth = Pack(R"({"bundleName": "plain", "loot": {"goldWorth": 4000}})");
    ReportStorePack special = Pack(R"({"bundleName": "plain", "loot": {}})");
    Steps(3);
    EXPECT_FALSE(worth.ReportTitleValue());
    EXPECT_EQ(worth.ReportDescriptionValue(), "worth 4,000 gold");
    EXPECT_EQ(special.ReportDescriptionValue(), "special");
    EXPECT_FALSE(special.PackSprite().Value());  // no image registered

    // A subscription's description names its days and gold as plain numbers.
    auto subscription = std::make_shared<PromoPackConfig>();
    subscription->specialTitleDescription = {{"English", "{DAYS} days, {GOLD_VALUE1} gold"}};
    Addressables::Instance().Register<PromoPackConfig>("subs/config.asset",
                                                       [subscription] { return subscription; });
    // The 40 days times 250 gold give the expected 10000, written without a separator, where the
    // gold worth above reads 4,000.
    ReportStorePack days = Pack(R"({"bundleName": "subs", "loot": {"days": 40, "gold": 250}})");
    Steps(3);
    ASSERT_TRUE(days.IsStandardSubscription);
    EXPECT_EQ(days.ListingSubtitle(), "40 days, 10000 gold");

    // A missing asset and names the loader refuses leave everything none.
    for (const char* name : {"missing", "../x", "a/b", "c\\\\d"}) {
        // The last name is read twice: c\\\\d in the source is c\\d in the JSON text and c\d once
        // parsed, so the report sees a single backslash.
        ReportStorePack refused = Pack(std::string(R"({"bundleName": ")") + name + R"(", "loot": {}})");
        Steps(3);
        EXPECT_FALSE(refused.ReportTitleValue()) << name;
        EXPECT_FALSE(refused.ReportDescriptionValue()) << name;
        EXPECT_FALSE(refused.PackSprite().Value()) << name;
        EXPECT_FALSE(refused.BundleLoading()) << name << ": nothing more is on its way";
    }
}

TEST_F(ReportStorePackTest, TheFactoryBuildsThePurchaseAndItsLoadMayOutliveIt) {
    testing::MailPlayer player;
    // The 2 leaves the load unfinished when the threads are cleared below; a config that had
    // already arrived would not exercise the late callback.
    Addressables::Instance().Register<PromoPackConfig>(
        "civil/config.asset", [] { return std::make_shared<PromoPackConfig>(); }, 2);
    Game& game = Game::Instance();
    game.MailThreads.Clear();
    const JsonNode threads = Json(R"([{"threadId": 8, "itemType": "Report", "type": "purchase",)"
                                  R"( "details": {"bundleName": "civil", "loot": {}}}])");
    mail::GameMail::SetMailThreads(game, &threads, false);
    ASSERT_EQ(game.MailThreads.size(), 1u);
    const auto* built = game.MailThreads.Find(8);
    ASSERT_NE(built, nullptr);
    // The threads hold a base type, so the cast is what shows that the "purchase" entry became a
    // ReportStorePack. The pointer must not be used once the threads are cleared.
    EXPECT_NE(dynamic_cast<ReportStorePack*>(built->get()), nullptr);
    // The report goes before its asset arrives: the late load changes nothing and does not crash.
    game.MailThreads.Clear();
    Steps(4);
    EXPECT_EQ(game.MailThreads.size(), 0u);
}

TEST_F(ReportStorePackTest, ABundleWhoseLoadsNeverEndLeavesNothingBehindWithTheEngine) {
    testing::MailPlayer player;
    Addressables::Instance().Register<PromoPackConfig>(
        "civil/config.asset", [] { return std::make_shared<PromoPackConfig>(); }, 1000);
    Addressables::Instance().Register<PromoPackConfig>("plain/config.asset",
                                                       [] { return std::make_shared<PromoPackConfig>(); });
    Addressables::Instance().Register<Sprite>(
        "plain/image.png", [] { return std::make_shared<Sprite>(); }, 1000);
    // The count belongs to the shared registry, not to this test, so the check below is made
    // against the number held before the two reports are built.
    const int held = Addressables::Instance().LoadsHeld();
    {
        // One report's asset never arrives, the other's picture never does: the engine stops first.
        ReportStorePack waiting = Pack(R"({"bundleName": "civil", "loot": {}})");
        ReportStorePack drawn = Pack(R"({"bundleName": "plain", "loot": {}})");
        Steps(3);
        EXPECT_FALSE(waiting.ReportTitleValue());
        EXPECT_FALSE(drawn.PackSprite().Value());
        // The two are the config of "civil" and the image of "plain". The config of "plain" has
        // arrived within the three steps and no longer counts.
        EXPECT_EQ(Addressables::Instance().LoadsHeld(), held + 2);
    }
    // The loads go with the engine's routines when the test ends: the sanitizer build's leak check
    // sees any that stays.
}

}  // namespace
}  // namespace bluegray
