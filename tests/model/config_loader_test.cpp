// The configuration table loader: the keys' edge cases, a second load of the same document, and one
// bad value among good ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/config/config_document.hpp"
#include "model/config/game_config_loader.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/referral_gold.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"

namespace bluegray {
namespace {

// The two tables the loader reports when they are missing, kept as bare members without braces so
// that Document can append them. Building 1 has three levels, building 10 and research 1 have one
// each.
constexpr const char* kRequired =
    R"("buildings": {"1": {"levels": {"1": {}, "2": {}, "3": {}}}, "10": {"levels": {"1": {}}}},)"
    R"("researches": {"1": {"levels": {"1": {}}}})";

// Wraps bare members in braces and puts the required tables after them. The separating comma is
// added only when there are members, since a leading comma would not parse; the members themselves
// must therefore not end in one.
JsonNode Document(const std::string& members) {
    return boost::json::parse("{" + members + (members.empty() ? "" : ",") + kRequired + "}");
}

// Runs the loader against one Game and records what it hands to the controller, so that a test can
// load several documents in a row and see what each one changed and what survived from the one
// before.
class ConfigLoaderTest : public ::testing::Test {
  protected:
    // The crash reporter is one instance for the whole process, so it is emptied too; a test that
    // counts its exceptions would otherwise count those of earlier tests. The callbacks capture
    // the fixture and write to its members.
    void SetUp() override {
        CrashReporter::Instance().Clear();
        // The model's static tables outlive a Game; each test starts them as on first start.
        Game::constructionMaxLevel = 0;
        Game::ConversionPathSteps.clear();
        Game::LandmarkBonuses.clear();
        Game::AllianceGifts.clear();
        Game::VIPLevels.clear();
        Game::GrowthFundLevelDefinition.clear();
        Game::MonsterGrowthFundLevelDefinition.clear();
        Game::GrowthFundPackId.reset();
        Game::MonsterGrowthFundPackId.reset();
        Game::ResourceTroveBonusesAmount.clear();
        AppsFlyerManager::ThresholdValue = 0;

        controller.SetIsWarFrenzyOn = [this](bool on) { warFrenzy = on; };
        controller.SetEventTheme = [this](std::int32_t theme) { eventTheme = theme; };
        controller.SetSocialLinks = [this](auto links) { socialLinks = std::move(links); };
        controller.SetTroops = [this](auto list) { troops = std::move(list); };
        controller.GoogleConnectCheckedThisSession = [this] { return googleChecked; };
        controller.SetGoogleConnectCheckedThisSession = [this] { googleChecked = true; };
        // Sign-ins and product fetches are counted rather than flagged, so a test can tell a
        // repeated call from a single one.
        controller.StartForcedGooglePlaySignIn = [this] { ++signIns; };
        controller.GetGameProducts = [this] { ++productFetches; };
    }

    // A new loader is made for each call from the current game and controller. A test may
    // therefore replace the game or change a controller setting between two loads, and the next
    // load sees it.
    std::vector<std::string> Load(const JsonNode& document) {
        return GameConfigLoader(*game, settings, controller).LoadDataFromConfig(document);
    }
    std::vector<std::string> Load(const std::string& members) { return Load(Document(members)); }
    // An exact match for string literals, which could otherwise convert to a std::string as well
    // as to a JSON text value.
    std::vector<std::string> Load(const char* members) { return Load(Document(members)); }

    testing::TempDir dir;
    // Must follow dir: the settings file lies in that directory, and the reverse order of
    // destruction releases the settings before the directory goes.
    Settings settings{dir / "settings.db"};
    std::unique_ptr<Game> game = std::make_unique<Game>();
    GameConfigLoader::Controller controller;
    // Optional, so that a callback that was not called differs from one called with false or 0.
    std::optional<bool> warFrenzy;
    std::optional<std::int32_t> eventTheme;
    std::vector<std::pair<JsonNode, std::string>> socialLinks;
    std::vector<JsonNode> troops;
    bool googleChecked = false;
    int signIns = 0;
    int productFetches = 0;
};

// Values are planted before the load to show which ones an absent key puts back to a default. The
// rest is compared with a Game that was never loaded.
TEST_F(ConfigLoaderTest, OnlyBuildingsAndResearchesLeaveTheModelAsReset) {
    game->BeginnerTeleportStartTime = UtcDateTime(2020, 1, 1);
    Game::GrowthFundLevelDefinition[1] = 5;
    Game::MonsterGrowthFundLevelDefinition[1] = 5;
    EXPECT_TRUE(Load(std::string()).empty());

    const Game fresh;
    EXPECT_EQ(game->BeginnerTeleportStartTime, kMinDateTime);
    // The controller is told false even though the key is absent, so the optional holds a value
    // here, whereas the event theme below stays unset because its callback is not called.
    EXPECT_EQ(warFrenzy, false);
    EXPECT_EQ(game->RateMyAppVersion, Game::RateMyAppVersion::InAppDefault);
    EXPECT_EQ(game->ConnectivityBehaviour, Game::ConnectivityPriority::GooglePlay);
    EXPECT_FALSE(game->ForceGooglePlaySignIn);
    EXPECT_FALSE(game->MultipleHeroesEnabled);
    EXPECT_TRUE(Game::GrowthFundLevelDefinition.empty());
    EXPECT_TRUE(Game::MonsterGrowthFundLevelDefinition.empty());
    // Everything else as the model was made.
    EXPECT_TRUE(game->ChapterBookDefinitions.empty());
    EXPECT_TRUE(game->GameStorePacks.empty());
    EXPECT_TRUE(game->StoreTabsOrder.empty());
    EXPECT_FALSE(game->AttackableTilesLevels);
    EXPECT_FALSE(game->EquipmentItemsDefinitions);
    EXPECT_EQ(game->m_MaxBookmarksCapacity, fresh.m_MaxBookmarksCapacity);
    EXPECT_EQ(game->LandmarkRadius, fresh.LandmarkRadius);
    EXPECT_EQ(game->SuperKingdom->RealKingdomID, fresh.SuperKingdom->RealKingdomID);
    EXPECT_FALSE(eventTheme);
    EXPECT_TRUE(troops.empty());
    EXPECT_EQ(signIns + productFetches, 0);
}

// The frenzy counts as on only when the value carries durations under "seconds"; a bonus alone is
// stored but leaves it off. The three loads go off, on, off, so the last one shows that a value of
// the wrong kind ends a running frenzy instead of leaving it on.
TEST_F(ConfigLoaderTest, WarFrenzy) {
    Load(R"("warFrenzy": {"bonusValue": 15})");
    EXPECT_EQ(game->WarFrenzyBonusValue, 15u);
    EXPECT_EQ(warFrenzy, false);

    Load(R"("warFrenzy": {"bonusValue": 20, "seconds": {"3600": 10, "7200": 25}})");
    EXPECT_EQ(game->WarFrenzyBonusValue, 20u);
    EXPECT_EQ(warFrenzy, true);
    // The member names are the durations in seconds and the values their bonuses: 3600 gives 10
    // and 7200 gives 25.
    EXPECT_EQ(game->WarFrenzyDurations,
              (std::unordered_map<std::uint32_t, std::uint32_t>{{3600, 10}, {7200, 25}}));

    Load(R"("warFrenzy": 3)");
    EXPECT_EQ(warFrenzy, false);
}

// The values straddle 255, the largest a byte can hold: 256 would come back as 0 and 300 as 44 if
// the level were narrowed to eight bits.
TEST_F(ConfigLoaderTest, ResearchMaximumLevelsAreWholeNumbersNotBytes) {
    Load(R"("researchesMaxLevel": {"1": 255, "2": 256, "3": 300, "4": 1000})");
    for (auto [type, level] : {std::pair{1, 255}, {2, 256}, {3, 300}, {4, 1000}}) {
        ASSERT_TRUE(game->m_Researches[static_cast<std::size_t>(type)]) << type;
        EXPECT_EQ(game->m_Researches[static_cast<std::size_t>(type)]->maxLevel, level) << type;
    }
}

TEST_F(ConfigLoaderTest, SeventeenTroopsGiveFourTiers) {
    // The lambda is called on the spot to build 17 entries whose types run 1, 2, 3, 4, 1 and so
    // on. Seventeen is not a multiple of four, so the expected 4 shows that the tier count is 17 /
    // 4 rounded down and that the odd entry opens no fifth tier.
    Load(R"("troops": [)" + [] {
        std::string list;
        for (int i = 0; i < 17; ++i)
            list += (i ? ",{\"type\":" : "{\"type\":") + std::to_string(i % 4 + 1) + "}";
        return list;
    }() + "]");
    EXPECT_EQ(game->MaxTroopsTierLevel, 4);
    ASSERT_EQ(troops.size(), 17u);
    // Index 5 has type 5 % 4 + 1 = 2; a list sorted by type would have a different type there.
    EXPECT_EQ(troops[5].as_object().at("type"), 2);  // document order
}

TEST_F(ConfigLoaderTest, StoreTabsByNameIgnoringCaseOrByNumber) {
    // A tab may be named in any case or given by its number, as "3" is for the Event tab. The
    // unknown name and the number 13 match no tab and are dropped without disturbing the others.
    Load(R"("storeTabs": {"featured": 2, "vip": 5, "unknown": 1, "3": 7, "13": 9})");
    EXPECT_EQ(game->StoreTabsOrder, (std::map<StoreTab, std::int32_t>{
                                        {StoreTab::Featured, 2}, {StoreTab::VIP, 5}, {StoreTab::Event, 7}}));
}

// The result is ordered by resource type, not by the document: food (4) is listed before stone (1)
// yet comes out after it. Type 12 is skipped, and so is stone level 2, whose flag is false.
TEST_F(ConfigLoaderTest, AttackableTilesFollowTheResourceTypesAndSkipUnknownOnes) {
    Load(
        R"("attackableResourceTiles": {"12": {"1": true}, "4": {"2": true}, "1": {"1": true, "2": false, "3": true}})");
    using Type = MapCacheResource::ResourceType;
    // The table is absent until a document brings the key, so it is asserted before being
    // dereferenced.
    ASSERT_TRUE(game->AttackableTilesLevels);
    EXPECT_EQ(*game->AttackableTilesLevels, (std::vector<std::pair<Type, std::int32_t>>{
                                                {Type::Stone, 1}, {Type::Stone, 3}, {Type::Food, 2}}));
}

// Each level maps to the value of its last member, whatever that is called: {"gold": 100, "bonus":
// 250} gives 250, and an empty level gives 0. Member order in the document therefore matters here.
TEST_F(ConfigLoaderTest, GrowthFundLevelsTakeTheLastMemberAndEmptyWhenAbsent) {
    Load(R"("growthFund": {"storePackId": "gf1", "levels": {"1": {"gold": 100, "bonus": 250}, "2": {}}},)"
         R"("monsterGrowthFund": {"levels": {"5": {"x": 7}}})");
    EXPECT_EQ(Game::GrowthFundLevelDefinition,
              (std::unordered_map<std::uint32_t, std::uint32_t>{{1, 250}, {2, 0}}));
    EXPECT_EQ(Game::GrowthFundPackId, "gf1");
    EXPECT_EQ(Game::MonsterGrowthFundLevelDefinition,
              (std::unordered_map<std::uint32_t, std::uint32_t>{{5, 7}}));
    // A document without the keys must empty both level tables, or the levels of the previous
    // document would remain in these static tables.
    Load(std::string());
    EXPECT_TRUE(Game::GrowthFundLevelDefinition.empty());
    EXPECT_TRUE(Game::MonsterGrowthFundLevelDefinition.empty());
    EXPECT_EQ(Game::GrowthFundPackId, "gf1");  // only the level tables are emptied
}

// Level "2" is listed before "1" and must stay first, so the list may not be searched as if it
// were sorted by level. An empty level is kept, with its amounts at 0.
TEST_F(ConfigLoaderTest, ResourceCentreLevelsInDocumentOrder) {
    const auto failed =
        Load(R"("resourceCenter": {"stone": {"2": {"initialAmount": 10, "gatheringSpeed": 3}, "1": {}}})");
    EXPECT_TRUE(failed.empty());
    const auto& stone = game->ResourceCenterResources->StoneLevels;
    ASSERT_EQ(stone.size(), 2u);
    EXPECT_EQ(stone[0].Level, 2);  // document order
    EXPECT_EQ(stone[0].InitialAmount, 10u);
    EXPECT_EQ(stone[0].GatheringSpeed, 3u);
    EXPECT_EQ(stone[1].InitialAmount, 0u);
}

// The gold comes from the level nearest to the castle's. Castle level 3 lies two away from both 1
// and 5, so the listing order picks 100 or 300, while 7 is nearer to 5 (two away) than to 10
// (three away) and gives 300 without a tie. Levels below the table, 0 and -1, take its lowest
// entry.
TEST_F(ConfigLoaderTest, AReferralGoldTieGoesToTheLevelTheConfigurationListsFirst) {
    // Two equally near levels: the configuration's order decides, whatever the levels' values.
    const struct {
        const char* table;
        std::int32_t castleLevel;
        std::uint32_t gold;
    } kCases[] = {
        {R"({"1": {"gold": 100}, "5": {"gold": 300}, "10": {"gold": 600}})", 3, 100},
        {R"({"10": {"gold": 600}, "5": {"gold": 300}, "1": {"gold": 100}})", 3, 300},
        {R"({"10": {"gold": 600}, "5": {"gold": 300}, "1": {"gold": 100}})", 7, 300},
        {R"({"10": {"gold": 600}, "5": {"gold": 300}, "1": {"gold": 100}})", 1, 100},
        {R"({"10": {"gold": 600}, "5": {"gold": 300}, "1": {"gold": 100}})", 0, 100},
        {R"({"8": {"gold": 800}, "2": {"gold": 200}})", 5, 800},
        {R"({"2": {"gold": 200}, "8": {"gold": 800}})", 5, 200},
        {R"({"2": {"gold": 200}, "8": {"gold": 800}})", -1, 200},
        {R"({"4": {}, "6": {"gold": 600}})", 5, 0},
    };
    for (const auto& c : kCases) {
        // The same game is loaded for every case, so this also checks that each load replaces the
        // listing order left by the previous table.
        ASSERT_TRUE(Load(std::string(R"("referralRewards": )") + c.table).empty()) << c.table;
        EXPECT_EQ(GetReferalGoldForLevel(*game, c.castleLevel), c.gold) << c.table << " at " << c.castleLevel;
    }
    // A new game starts without an order: its table ties to the lower level.
    game = std::make_unique<Game>();
    game->ResetGameData();
    // The table is filled directly, bypassing the loader, so no listing order is recorded. Levels
    // 8 and 2 are both three away from 5, and the lower one wins with 200 although 8 was inserted
    // first.
    game->ReferralRewards[8] = std::make_shared<JsonNode>(JsonObject{{"gold", 800}});
    game->ReferralRewards[2] = std::make_shared<JsonNode>(JsonObject{{"gold", 200}});
    EXPECT_EQ(GetReferalGoldForLevel(*game, 5), 200u);
}

// A list and an object give the same steps. The object's names z, a, m are out of alphabetical
// order, so sorting by name would yield 6, 7, 5 instead of 5, 6, 7.
TEST_F(ConfigLoaderTest, ConversionPathStepsAreNumberedInDocumentOrderInEitherShape) {
    const struct {
        const char* value;
        std::vector<std::int32_t> amounts;  // empty: the table stays as it was
    } cases[] = {
        {R"([{"amount": 5}, {"amount": 6, "type": "buyGold"}, {"amount": 7}])", {5, 6, 7}},
        {R"({"z": {"amount": 5}, "a": {"amount": 6, "type": "buyGold"}, "m": {"amount": 7}})", {5, 6, 7}},
        {R"([])", {}},
        {R"("steps")", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The table is static and an unusable value leaves it alone, so without this the empty
        // list would still show the three steps of the case before.
        Game::ConversionPathSteps.clear();
        const auto failed = Load(std::string(R"("conversionPath": )") + c.value);
        // Only the text is reported; an empty list is a valid value that adds no steps.
        EXPECT_EQ(failed.empty(), std::string_view(c.value) != R"("steps")");
        ASSERT_EQ(Game::ConversionPathSteps.size(), c.amounts.size());
        for (std::size_t i = 0; i < c.amounts.size(); ++i) {
            // Steps count from 1 while the vector counts from 0.
            EXPECT_EQ(Game::ConversionPathSteps[i].Step, i + 1);
            EXPECT_EQ(Game::ConversionPathSteps[i].Amount, c.amounts[i]);
            // In both shapes the second entry is the one with a type; an entry without one becomes
            // None.
            EXPECT_EQ(Game::ConversionPathSteps[i].StepType,
                      i == 1 ? ConversionPathStepType::BuyGold : ConversionPathStepType::None);
        }
    }
}

// A stored refusal blocks the sign-in but not the flag on the game. Nor does it mark the session
// as checked, which is why the load after the refusal is deleted can still start one.
TEST_F(ConfigLoaderTest, ForcedGooglePlaySignIn) {
    settings.SetString("declinedGooglePlayConnect", "True");
    Load(R"("forceGooglePlaySignIn": true)");
    EXPECT_TRUE(game->ForceGooglePlaySignIn);
    EXPECT_EQ(signIns, 0);
    EXPECT_FALSE(googleChecked);

    settings.DeleteKey("declinedGooglePlayConnect");
    Load(R"("forceGooglePlaySignIn": true)");
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(googleChecked);
    // Once checked in this session, no later document starts another.
    Load(R"("forceGooglePlaySignIn": true)");
    EXPECT_EQ(signIns, 1);
}

// Each entry is listed under the id of the store the build is for: "android" by default, "udp" for
// the alternative store. An entry without that id is left out, so the default build gets p.one and
// p.three. A missing internal id reads as -1.
TEST_F(ConfigLoaderTest, StorePackIdsOfTheBuildsStore) {
    const std::string packs =
        R"("storePacksExternalIds": [{"android": "p.one"}, {"udp": "u.two", "internalId": 7},)"
        R"( {"android": "p.three", "udp": "u.three", "internalId": 9, "isSubscription": true}])";
    Load(packs);
    ASSERT_EQ(game->GameStorePacks.size(), 2u);
    EXPECT_EQ(game->GameStorePacks[0].ExternalId, "p.one");
    EXPECT_EQ(game->GameStorePacks[0].InternalId, -1);
    EXPECT_FALSE(game->GameStorePacks[0].IsAutoRenewableSubscription);
    EXPECT_EQ(game->GameStorePacks[1].InternalId, 9);
    EXPECT_TRUE(game->GameStorePacks[1].IsAutoRenewableSubscription);
    // The products are requested once for the whole list, not once per pack.
    EXPECT_EQ(productFetches, 1);

    // The same document now yields u.two and u.three. The size of 2 also shows that the second
    // load replaces the list instead of adding to it.
    controller.AlternativeStoreBuild = true;
    Load(packs);
    ASSERT_EQ(game->GameStorePacks.size(), 2u);
    EXPECT_EQ(game->GameStorePacks[0].ExternalId, "u.two");
}

// The packs in the configuration's order, each found by the text of its internal id: a number and a
// text alike, an id given twice finding the later pack, a pack without one listed but not found.
TEST_F(ConfigLoaderTest, StorePacksInOrderFoundByTheTextOfTheirId) {
    Load(R"("storePacks": {"a": {"internalId": 7, "gold": 1}, "b": {"gold": 2},)"
         R"( "c": {"internalId": "7", "gold": 3}, "d": {"internalId": 12, "gold": 4}})");
    // The reference stays valid through the later loads because they refill the table of the same
    // game; replacing the game would leave it dangling.
    const StorePackTable& packs = game->m_storePacksInfo;
    ASSERT_EQ(packs.size(), 4u);
    std::vector<std::int64_t> gold;
    for (const StorePackInfo pack : packs) gold.push_back(pack.Json().at("gold").as_int64());
    // All four packs are listed, including "b", which has no id, and "a", whose id is taken over
    // by a later pack.
    EXPECT_EQ(gold, (std::vector<std::int64_t>{1, 2, 3, 4}));
    const struct {
        const char* id;
        std::optional<std::size_t> found;
    } cases[] = {{"7", 2}, {"12", 3}, {"1", std::nullopt}, {"", std::nullopt}, {"07", std::nullopt}};
    for (const auto& c : cases) {
        const std::optional<StorePackInfo> pack = packs.Find(c.id);
        EXPECT_EQ(pack ? std::optional<std::size_t>(pack->Index()) : std::nullopt, c.found) << c.id;
    }
    // Compares addresses, so a look-up that returned an equal copy of the pack would fail.
    EXPECT_EQ(&packs.Find("12")->Json(), &packs[3].Json()) << "one tree for the pack and its look-up";

    // Read again, the table holds the new document's packs alone; a table of another kind is
    // reported and lists none, while the packs offered by id still find the configuration they had.
    Load(R"("storePacks": {"e": {"internalId": 5}})");
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_FALSE(packs.Find("7").has_value());
    EXPECT_EQ(packs.Find("5")->Index(), 0u);
    // Listing and look-up part ways here: the table becomes empty for iteration, yet Find still
    // answers from the last valid document. Code that needs the packs now on offer has to iterate.
    EXPECT_EQ(Load(R"("storePacks": [{"internalId": 5}])"), std::vector<std::string>{"storePacks"});
    EXPECT_TRUE(packs.empty());
    EXPECT_EQ(packs.begin(), packs.end());
    ASSERT_TRUE(packs.Find("5").has_value());
    EXPECT_EQ(packs.Find("5")->Json(), boost::json::parse(R"({"internalId": 5})"));
    Load(R"("landmarkRadius": 4)");  // no "storePacks" at all: the same
    EXPECT_TRUE(packs.empty());
    EXPECT_TRUE(packs.Find("5").has_value());
}

// Unlike the store tabs, event names are matched with their case, so "StartTrain" is dropped like
// the unknown "bogus". The empty "signIn" is kept, which leaves two events.
TEST_F(ConfigLoaderTest, AttributionEventsByExactNameAndTheThreshold) {
    Load(
        R"("appsflyerEvents": {"actions": {"startTrain": {"count": 3, "points": 5}, "StartTrain": {"count": 1},)"
        R"( "signIn": {}, "bogus": {"count": 2}}, "threshold": 40})");
    ASSERT_EQ(game->m_AppsFlyerEvents.size(), 2u);
    EXPECT_EQ(game->m_AppsFlyerEvents[0]->Name, AppsFlyerEvent::EventName::startTrain);
    EXPECT_EQ(game->m_AppsFlyerEvents[0]->Count, 3);
    EXPECT_EQ(game->m_AppsFlyerEvents[0]->Points, 5);
    EXPECT_EQ(static_cast<int>(game->m_AppsFlyerEvents[1]->Name), 64);  // signIn, the last name
    EXPECT_EQ(AppsFlyerManager::ThresholdValue, 40);
}

// One document with many small keys, each checked for its value and, where a member is left out,
// for the default it falls back to: no maximum cost reads as 0, and so does the missing minimum of
// the video ads.
TEST_F(ConfigLoaderTest, SingleValues) {
    // The battle royale troops come from the settings, not from the document, so they must be
    // stored before the load.
    settings.SetString("battleRoyaleTroops", R"({"1": 5})");
    const auto failed = Load(
        R"("expireBeginnerTeleport": "2024-03-05T10:20:30.456Z", "blackMarketStore": {"step": 4},)"
        R"("rateMyAppVersion": 7, "connectivityPriority": 1, "specialEvent": 12, "newSupplies": true,)"
        R"("disableCoupons": {"android": true}, "maxBookmarkSlots": 30, "tradeMarchBaseSpeed": 1.5,)"
        R"("landmarkRadius": 9, "referralRewards": {"1": {"gold": 250}, "2": {}}, "googlePlaySignInQuestId": 77,)"
        R"("videoAds": {"interval": 600, "max": 9}, "superKingdom": {"k": 300, "displayedId": 3, "name": "Crown"},)"
        R"("landmarkTypes": {"4": {"bonusId": 11, "bonusValue": 5}, "5": 0}, "commanders": {"c": 1},)"
        R"("researchesMaxLevel": {"0": 10, "70": 20, "71": 30}, "disabledTrackingActions": ["a", "b"])");
    // Landmark type 5 has a number where an object belongs. It is skipped without the key being
    // reported, which is why one landmark remains below.
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(game->BeginnerTeleportStartTime, UtcDateTime(2024, 3, 5, 10, 20, 30, 456));
    EXPECT_EQ(game->m_blackMarketRefreshesStep, 4u);
    EXPECT_EQ(game->m_blackMarketRefreshesMaxCost, 0u);
    EXPECT_EQ(game->RateMyAppVersion, Game::RateMyAppVersion::Dynamic);
    EXPECT_EQ(game->ConnectivityBehaviour, Game::ConnectivityPriority::Facebook);
    EXPECT_EQ(eventTheme, 12);
    EXPECT_TRUE(game->HasNewSupplies);
    EXPECT_TRUE(game->AreCouponsHidden);
    EXPECT_EQ(game->m_MaxBookmarksCapacity, 30u);
    EXPECT_FLOAT_EQ(game->m_TradeMarchBaseSpeed, 1.5f);
    EXPECT_EQ(game->LandmarkRadius, 9);
    EXPECT_EQ(game->ReferralRewards.size(), 2u);
    EXPECT_EQ(game->GoldRewardInvite, 250u);
    EXPECT_EQ(game->GooglePlaySignInQuestId, 77);
    EXPECT_EQ(game->VideoAdsInterval, Seconds(600));
    EXPECT_EQ(game->VideoAdsMaxTimer, 9);
    EXPECT_EQ(game->VideoAdsMinTimer, 0);
    EXPECT_EQ(game->SuperKingdom->RealKingdomID, 300);
    EXPECT_EQ(game->SuperKingdom->DisplayKingdomID, 3);
    EXPECT_EQ(game->SuperKingdom->Name, "Crown");
    ASSERT_EQ(Game::LandmarkBonuses.size(), 1u);
    EXPECT_EQ(Game::LandmarkBonuses.at(4).BonusID, 11u);
    EXPECT_EQ(Game::LandmarkBonuses.at(4).BonusValue, 5u);
    EXPECT_TRUE(game->MultipleHeroesEnabled);
    EXPECT_EQ(game->m_Researches[0]->maxLevel, 10);
    // 70 is the last research type that has a slot; the level given for 71 is ignored rather than
    // written past it.
    EXPECT_EQ(game->m_Researches[70]->maxLevel, 20);
    EXPECT_FALSE(game->m_Researches[71]);  // beyond the research types
    EXPECT_EQ(game->ExcludedMetrics, (PackedTexts{"a", "b"}));
    ASSERT_TRUE(game->m_BattleRoyaleSelectedTroops);
    EXPECT_EQ(*game->m_BattleRoyaleSelectedTroops, boost::json::parse(R"({"1": 5})"));

    // A date without a time of day does not parse and puts the start time back to the minimum,
    // instead of keeping the one loaded above.
    Load(R"("expireBeginnerTeleport": "2024-03-05")");
    EXPECT_EQ(game->BeginnerTeleportStartTime, kMinDateTime);
}

// Guards against tables that are appended to without being emptied first: any such table would
// double on the second load. The document fills one table per entry of the size list, and some of
// its members are meant to be dropped.
TEST_F(ConfigLoaderTest, SecondLoadLeavesEachTableTheSameSize) {
    const JsonNode document = Document(
        R"("chapters": {"1": {}, "2": {}}, "storePacksExternalIds": [{"android": "p"}],)"
        R"("heroEquipment": {"g": {"1": {}, "2": {}}}, "autoEquip": {"a": {"1": 2}, "": {}}, "autoSkills": {"s": [1]},)"
        R"("supplies": {"1": {}}, "storePacks": {"x": {"internalId": 4}, "y": {}}, "storeTabs": {"vip": 1},)"
        R"("rateMyAppTriggers": {"1": {}}, "allianceResearches": {"1": {}}, "allianceGifts": {"1": {}},)"
        R"("vipLevels": {"1": {}, "2": {}}, "growthFund": {"levels": {"1": {"a": 1}}}, "resourceTrove": {"1": 2},)"
        R"("socialLinks": {"fb": {"link": "x"}, "bad": 1},)"
        R"("landmarkTypes": {"1": {}, "2": {}}, "referralRewards": {"1": {}}, "troops": [{}, {}, {}, {}],)"
        R"("appsflyerEvents": {"actions": {"startTrain": {}, "helpAll": {}}}, "attackableResourceTiles": {"1": {"1": true}},)"
        R"("disabledTrackingActions": ["m1", "m2"], "conversionPath": {"a": {}, "b": {}}, "setBonuses": {"1": {}, "2": {}},)"
        R"("resourceCenter": {"food": {"1": {}}})");
    // Reads the live tables at each call. It dereferences definitions that exist only after a
    // load, so it must not be called before the first one.
    const auto sizes = [&] {
        return std::vector<std::size_t>{game->ChapterBookDefinitions.size(),
                                        game->GameStorePacks.size(),
                                        game->EquipmentItemsDefinitions->size(),
                                        game->CommanderAutoEquipPurposes.size(),
                                        game->CommanderAutoSkillPurposes.size(),
                                        game->SupplyItemsDefinitions->size(),
                                        std::size_t{game->m_storePacksInfo.Find("4").has_value()},
                                        game->m_storePacksInfo.size(),
                                        game->StoreTabsOrder.size(),
                                        game->RateMyAppDynamicTriggers.size(),
                                        game->AllianceResearchDefinitions.size(),
                                        Game::AllianceGifts.size(),
                                        Game::VIPLevels.size(),
                                        Game::GrowthFundLevelDefinition.size(),
                                        Game::ResourceTroveBonusesAmount.size(),
                                        socialLinks.size(),
                                        Game::LandmarkBonuses.size(),
                                        game->ReferralRewards.size(),
                                        troops.size(),
                                        game->m_AppsFlyerEvents.size(),
                                        game->AttackableTilesLevels->size(),
                                        game->ExcludedMetrics.size(),
                                        Game::ConversionPathSteps.size(),
                                        game->CommanderSetsBonuses.size(),
                                        game->ResourceCenterResources->FoodLevels.size()};
    };
    ASSERT_TRUE(Load(document).empty());
    const auto first = sizes();
    // In the order of the list above. The auto-equip count is 1 because the purpose with an empty
    // name is dropped, and the social links count is 1 because "bad" is not an object. Of the two
    // store packs only one has an id, which the look-up of "4" shows as 1.
    EXPECT_EQ(first, (std::vector<std::size_t>{2, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2,
                                               1, 1, 1, 2, 1, 4, 2, 1, 2, 2, 2, 1}));
    // The reset does not have to empty the static tables or the lists held by this fixture; the
    // second load must replace those by itself.
    game->ResetGameData();  // as at a re-login
    ASSERT_TRUE(Load(document).empty());
    EXPECT_EQ(sizes(), first);
}

// Three keys fail for different reasons: a list where an object belongs, a number too large for
// the 32-bit limit (99999999999 against 4294967295), and a number where a list belongs. The good
// keys between them must still load.
TEST_F(ConfigLoaderTest, OneBadValueIsReportedAndDefaultedWhileTheOtherKeysLoad) {
    // Set to something the loader did not choose, so that the check below can tell an untouched
    // value from a recomputed one.
    game->MaxTroopsTierLevel = 2;
    const auto failed =
        Load(R"("chapters": [1], "rateMyAppVersion": {"x": 1}, "limitJumpersResources": 99999999999,)"
             R"("landmarkRadius": 7, "troops": 5, "connectivityPriority": 1)");
    EXPECT_EQ(failed, (std::vector<std::string>{"chapters", "limitJumpersResources", "troops"}));
    EXPECT_EQ(game->RateMyAppVersion, Game::RateMyAppVersion::DoNotShow);  // an object reads as 0
    EXPECT_EQ(game->LandmarkRadius, 7);
    EXPECT_EQ(game->ConnectivityBehaviour, Game::ConnectivityPriority::Facebook);
    EXPECT_EQ(game->MaxTroopsTierLevel, 2);  // as if "troops" were absent
    EXPECT_EQ(game->m_LimitJumpersResources, 0u);
    // One exception for each reported key; the object given as the version is read as 0 and adds
    // none.
    EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), 3u);
}

// The tables kept in compact records answer as before: a table of the wrong kind is reported and
// left as if absent, an id given twice keeps its last entry, and a long text reads back whole.
TEST_F(ConfigLoaderTest, CompactTablesKeepTheirAnswersForWrongKindsAndDoubledIds) {
    EXPECT_EQ(
        Load(R"("allianceGifts": 3, "vipLevels": [1], "landmarkTypes": [], "disabledTrackingActions": {})"),
        (std::vector<std::string>{"allianceGifts", "vipLevels", "landmarkTypes", "disabledTrackingActions"}));
    EXPECT_TRUE(Game::AllianceGifts.empty());
    EXPECT_TRUE(Game::VIPLevels.empty());
    EXPECT_TRUE(Game::LandmarkBonuses.empty());
    EXPECT_TRUE(game->ExcludedMetrics.empty());

    const std::string longName = "The Kingdom of the Upper Cumberland";
    boost::system::error_code ec;
    // A boost::json object cannot hold the same key twice, so the doubled ids would be gone before
    // the loader saw them. Parsing the text into a ConfigDocument brings them to the loader.
    const ConfigDocument doubled = ConfigDocument::FromText(
        std::string("{") + R"("vipLevels": {"2": {"pointsNeeded": 5}, "1": {}, "2": {"pointsNeeded": 7}},)" +
            R"("allianceGifts": {"4": {"name": "first"}, "9": {"level": 2}, "4": {"name": "last"}},)" +
            R"("kingdoms": {"3": {"displayedId": 30, "name": ")" + longName + R"("}},)" +
            R"("disabledTrackingActions": ["tapStoreButton", ")" + std::string(200, 'm') + R"(", ""],)" +
            kRequired + "}",
        ec);
    ASSERT_FALSE(ec);
    EXPECT_TRUE(GameConfigLoader(*game, settings, controller).LoadDataFromConfig(doubled).empty());
    ASSERT_EQ(Game::VIPLevels.size(), 2u);
    // Level 2 appears twice, with 5 and then 7 points, around level 1. The later entry replaces
    // the earlier one, so there are two levels and not three.
    EXPECT_EQ(Game::VIPLevels.Find(2u)->PointsNedeed, 7u);
    EXPECT_EQ(Game::VIPLevels.Find(1u)->PointsNedeed, 0u);
    ASSERT_EQ(Game::AllianceGifts.size(), 2u);
    EXPECT_EQ(Game::AllianceGifts.Find(4)->Name.view(), "last");
    EXPECT_EQ(Game::AllianceGifts.Find(9)->Level, 2);
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(3), longName);
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(3), 30);
    // The 200-character text and the empty one cover both ends of the packed list's text lengths;
    // the empty text is kept as an entry of its own.
    EXPECT_EQ(game->ExcludedMetrics, (PackedTexts{"tapStoreButton", std::string(200, 'm'), ""}));
    const KingdomsHandler none{JsonNode(JsonObject())};  // the process's list as before the test
}

// A missing required table is reported without stopping the load, so the landmark radius still
// arrives. An empty "researches" object is enough for that key not to be reported.
TEST_F(ConfigLoaderTest, DocumentWithoutBuildingsIsReported) {
    const auto failed = Load(boost::json::parse(R"({"researches": {}, "landmarkRadius": 4})"));
    EXPECT_EQ(failed, std::vector<std::string>{"buildings"});
    EXPECT_EQ(game->LandmarkRadius, 4);

    // A document that is not an object is reported under a name of its own, followed by both
    // required tables, since neither can be found in it.
    EXPECT_EQ(Load(JsonNode(5)), (std::vector<std::string>{"(document)", "buildings", "researches"}));
}

}  // namespace
}  // namespace bluegray
