// The texts, icons and effects of the troop, token, VIP, castle-upgrade, scroll and supply kinds:
// a table of names per kind, the VIP icon steps, and what a use leaves behind.
#include "items/kinds/reward_item_kinds.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/net/response.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/attribution_port.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

// The parser throws on malformed text, so a typo in a test's JSON surfaces as an exception and not
// as an odd item.
JsonNode RewardJson(const std::string& text) {
    return boost::json::parse(text);
}

// Translations for one test; every other term reads as its key, as in the other tests.
struct Translations {
    // The lookup owns the table, so it does not depend on this object's storage. A term that is
    // present but maps to "" is returned as "", while a term that is absent comes back as its key;
    // the empty-description check below relies on that difference.
    explicit Translations(std::map<std::string, std::string> table) {
        texts::SetTermLookup([table = std::move(table)](std::string_view key, bool) {
            const auto found = table.find(std::string(key));
            return found == table.end() ? std::string(key) : found->second;
        });
    }
    // The lookup is global and outlives the test body, so the key-echoing one is put back here;
    // otherwise later tests that expect plain keys would read this table.
    ~Translations() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
};

// Keeps every tracked name in call order, repeats included, so a test can check both which events
// were sent and how many.
struct RecordingAttribution : AttributionPort {
    std::vector<std::string> events;
    void TrackEvent(const std::string& name) override { events.push_back(name); }
};

class RewardKindTextsTest : public testing::ItemWindowsTest {
  protected:
    // Builds the item through the same details object the fixture holds; the JSON's category
    // decides which kind comes back.
    std::shared_ptr<Item> Make(const std::string& json) { return items.GetInitItem(RewardJson(json)); }
    std::vector<std::string> Toasts() const { return bluegray::testing::QueuedToastTexts(); }
};

// The VIP rows sit on the edges of the icon steps. 1,000 points still take icon 1 and 1,001 take
// icon 2; 604,800 seconds (seven days) still take icon 2 and one second more takes icon 3. A token
// whose event is not recognised, here "nothing", falls back to the generic icon and texts.
TEST_F(RewardKindTextsTest, TheNamesOfEachKind) {
    const struct {
        const char* json;
        const char* icon;
        const char* title;
        const char* description;
        // Null leaves the store text unchecked, as in the vipTime rows; "" requires it to be
        // empty.
        const char* storeType;
        bool generic;
    } cases[] = {
        {R"({"category":"troopsItem","type":3,"tier":2,"amount":1500})", "troop_tier_2_3",
         "troopsTier2Type3ItemTitle", "troopsTier2Type3ItemDescription", "", true},
        {R"({"category":"troopsItem","type":7,"tier":1})", "troop_tier_1_7", "troopsTier1Type7ItemTitle",
         "troopsTier1Type7ItemDescription", "", true},
        {R"({"category":"token","type":"shop","event":"HALLOWEEN","tokenRarity":"common"})",
         "token_shop_common_halloween", "TokenShopCommonHalloweenTitle",
         "TokenShopCommonHalloweenDescription", "", false},
        {R"({"category":"token","type":"grind","event":"christmas"})", "token_grind_christmas",
         "TokenGrindChristmasTitle", "TokenGrindChristmasDescription", "", false},
        {R"({"category":"token","type":"weekly","event":"nothing"})", "token_generic", "TokenGenericTitle",
         "TokenGenericDescription", "", false},
        {R"({"category":"vipPoints","amount":1000})", "vipPoints1", "vipPointsItemTitle",
         "vipPointsItemDescription", "1,000", true},
        {R"({"category":"vipPoints","amount":1001})", "vipPoints2", "vipPointsItemTitle",
         "vipPointsItemDescription", "1,001", true},
        {R"({"category":"vipPoints","amount":50001})", "vipPoints3", "vipPointsItemTitle",
         "vipPointsItemDescription", "50k", true},
        {R"({"category":"vipTime","seconds":86400})", "vipTime1", "vipTimeItemTitle",
         "vipTimeItemDescription", nullptr, true},
        {R"({"category":"vipTime","seconds":604800})", "vipTime2", "vipTimeItemTitle",
         "vipTimeItemDescription", nullptr, true},
        {R"({"category":"vipTime","seconds":604801})", "vipTime3", "vipTimeItemTitle",
         "vipTimeItemDescription", nullptr, true},
        {R"({"category":"instantUpgrade","level":12})", "instantUpgrade12", "instantUpgradeCastleItemTitle",
         "instantUpgradeCastleItemDescription", "", true},
        {R"({"category":"upgradeScroll","amount":3})", "upgrade_scrolls", "UpgradeScroll",
         "UpgradeScrollsToolTip", "", false},
        {R"({"category":"supplyPart","supplyId":9})", "commander_supplies_9", "SupplyItem9", "", "", true},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Item> item = Make(c.json);
        ASSERT_NE(item, nullptr) << c.json;
        EXPECT_EQ(item->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(item->GetTitle(), c.title) << c.json;
        EXPECT_EQ(item->GetDescription(), c.description) << c.json;
        if (c.storeType) {
            EXPECT_EQ(item->GetStoreTypeDisplay(), c.storeType) << c.json;
        }
        EXPECT_EQ(item->CanUseGeneric(), c.generic) << c.json;
    }
}

TEST_F(RewardKindTextsTest, PlaceholdersTakeTheAmountLevelPointsAndTime) {
    const Translations terms({{"troopsTier1Type1ItemDescription", "{AMOUNT} infantry"},
                              {"troopsTier1Type2ItemDescription", ""},
                              {"instantUpgradeCastleItemTitle", "Castle {LEVEL}"},
                              {"vipPointsItemTitle", "{POINTS} VIP points"},
                              {"vipTimeItemDescription", "VIP for {TIME}"}});
    EXPECT_EQ(Make(R"({"category":"troopsItem","type":1,"tier":1,"amount":12500})")->GetDescription(),
              "12,500 infantry");
    // An empty translation has no placeholder to fill and must come out empty, without the amount
    // or the key in its place.
    EXPECT_EQ(Make(R"({"category":"troopsItem","type":2,"tier":1,"amount":5})")->GetDescription(), "");
    EXPECT_EQ(Make(R"({"category":"instantUpgrade","level":7})")->GetTitle(), "Castle 7");
    EXPECT_EQ(Make(R"({"category":"vipPoints","amount":2500})")->GetTitle(), "2,500 VIP points");
    // The expected time comes from the shared formatter, so this checks that {TIME} is filled from
    // the seconds, not how two hours are worded.
    EXPECT_EQ(Make(R"({"category":"vipTime","seconds":7200})")->GetDescription(),
              "VIP for " + Utils::FormatTimeFriendly(7200.0f));
}

TEST_F(RewardKindTextsTest, AVipUseShowsOneItemsValueAndCountsTheActivation) {
    RecordingAttribution attribution;
    // The port refers to this local object, so it has to be withdrawn before the test returns.
    Ports::Provide<AttributionPort>(attribution);
    const Translations terms(std::map<std::string, std::string>{{"VipPointsAddedNotification", "+{POINTS}"}});
    const std::shared_ptr<Item> points = Make(R"({"category":"vipPoints","amount":100})");
    // The hook is called directly with a default response. Five items of 100 points are used, yet
    // the toast expected below reads +100, not +500, and the activation is counted once, not five
    // times.
    points->AfterUseItem(points, 5, Response{});
    Steps(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ConfirmationGetItemTitle | +100"});
    EXPECT_EQ(attribution.events, std::vector<std::string>{"activateVip"});

    // Time opens the missions window too, on its VIP tab.
    struct Missions : QuestsPort {
        std::vector<MissionsTab> opened;
        void OpenMissionsWindow(MissionsTab tab) override { opened.push_back(tab); }
    } missions;
    // Installed after the points use, so only the time item's call can be recorded. Being declared
    // after missions, it is destroyed first and never outlives the object it refers to.
    testing::ScopedPort<QuestsPort> quests(missions);
    const std::shared_ptr<Item> time = Make(R"({"category":"vipTime","seconds":3600})");
    time->AfterUseItem(time, 1, Response{});
    Steps(4);
    EXPECT_EQ(missions.opened, std::vector<MissionsTab>{MissionsTab::Vip});
    // The recorder still holds the event from the points use, so two means that the time item
    // added exactly one.
    EXPECT_EQ(attribution.events.size(), 2u);
    Ports::Withdraw<AttributionPort>(attribution);
}

TEST_F(RewardKindTextsTest, ASuccessfulCastleUpgradeClearsItsFlag) {
    // Set by hand so that the check below passes only if the hook itself clears the flag. The flag
    // is static and shared with other tests.
    Game::ItemUpgradeCastleInUse = true;
    const std::shared_ptr<Item> upgrade = Make(R"({"category":"instantUpgrade","level":3})");
    upgrade->AfterUseItem(upgrade, 1, Response{});
    EXPECT_FALSE(Game::ItemUpgradeCastleInUse);
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

// Supply 9 is defined twice, and the tooltip comes from the first definition, "b", so bonus 40 of
// "c" does not appear. Within "b" only the first level counts: bonus 12 shows 5%, not the second
// level's 10%. The key "x" is not a bonus number and is skipped. Each line, the last included,
// ends in a newline.
TEST_F(RewardKindTextsTest, ASupplysTooltipListsTheBonusesOfItsFirstLevel) {
    Game& game = Game::Instance();
    const JsonNode supplies = RewardJson(R"({"a": {"id": 8, "levels": {"1": {"bonuses": {"7": 1}}}},
        "b": {"id": 9, "levels": [{"bonuses": {"12": 5, "30": 2.5, "x": 1}}, {"bonuses": {"12": 10}}]},
        "c": {"id": 9, "levels": [{"bonuses": {"40": 3}}]}})");
    // Boost.JSON objects iterate in insertion order, so "b" enters the list before "c"; the
    // first-match expectation depends on it.
    Game::List<SupplyItem> definitions;
    for (const auto& [key, value] : supplies.get_object())
        definitions.push_back(std::make_shared<SupplyItem>(JsonRef(value)));
    game.SupplyItemsDefinitions = std::move(definitions);
    const std::shared_ptr<Item> supply = Make(R"({"category":"supplyPart","supplyId":9})");
    EXPECT_EQ(supply->GetTooltipDescription(), BonusTypes::GetBonusLocalizedName(12) + " - 5%\n" +
                                                   BonusTypes::GetBonusLocalizedName(30) + " - 2.5%\n");
    EXPECT_EQ(Make(R"({"category":"supplyPart","supplyId":77})")->GetTooltipDescription(), "")
        << "an unknown supply";
    // The item was made while the definitions existed, so an empty tooltip now shows that they are
    // looked up at each call and not kept in the item. The reset also stops this list from
    // reaching later tests through the shared game state.
    game.SupplyItemsDefinitions.reset();
    EXPECT_EQ(supply->GetTooltipDescription(), "");
}

}  // namespace
}  // namespace bluegray
