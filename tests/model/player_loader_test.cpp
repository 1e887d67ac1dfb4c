/*
 * Feeds player documents to the loader and compares three results: the returned issues, the fields
 * written into the game, its user and the login state, and the ordered calls that host records.
 * Some tests go through the fixture's Load and its shared game and state; others build their own
 * Game, User and PlayerLoginState and run PlayerDataLoader on them. Where cases loop over shared
 * objects, what an earlier case left is reset first. The common rule under test is that a bad
 * value costs its own key an issue, while the other keys still load.
 */
#include <gtest/gtest.h>

#include "model/config/game_centers_data.hpp"
#include "player_loader_fixture.hpp"

namespace bluegray {
namespace {

// Absent keys are not simply skipped: most rows write a default, so values left from an earlier
// load are overwritten. The Apple flag is the exception checked here and keeps its earlier value.
TEST_F(PlayerLoaderTest, AnEmptyPlayerObjectLeavesTheDocumentedDefaults) {
    state.IsAppleAuthenticated = true;  // absent "appleUserId" leaves it
    // Both lists start non-empty so that the checks below can tell a list that the load cleared
    // from one it never touched.
    state.currentlyBuildingTileId = {4};
    game.ClaimedGrowthFundPrizes = {1, 2};
    const auto issues = Load("{}");

    EXPECT_TRUE(issues.empty());
    ASSERT_NE(game.ActiveSkin, nullptr);
    ASSERT_NE(game.VipState, nullptr);
    EXPECT_TRUE(game.ActiveBoosts.empty());
    EXPECT_FALSE(state.playerHasGrowthFundPack);
    EXPECT_FALSE(state.playerHasMonsterGrowthFundPack);
    EXPECT_EQ(game.LastViewedVideoAd, kMinDateTime);
    EXPECT_FALSE(state.isEquipmentUpgradeInProgress);
    EXPECT_FALSE(state.IsFbAuthenticated);
    EXPECT_FALSE(state.HasLinkedFacebook);
    EXPECT_TRUE(state.IsAppleAuthenticated);
    EXPECT_FALSE(state.IsGpAuthenticated);
    EXPECT_EQ(state.AccountEmail, "");
    // ASSERT stops the test here, because the next lines dereference the profile and a null one
    // would crash the whole test binary.
    ASSERT_NE(game.m_User->PlayerProfile, nullptr);
    EXPECT_EQ(game.m_User->PlayerProfile->AllianceCountryCode, "XX");
    EXPECT_EQ(game.m_User->PlayerProfile->Description, "");
    EXPECT_TRUE(state.currentlyBuildingTileId.empty());
    EXPECT_TRUE(game.ClaimedGrowthFundPrizes.empty());
    EXPECT_TRUE(host.Has("GameManager.UpdateEventsInterface"));
    EXPECT_TRUE(host.Has("post UpdateEventPoints"));
}

// One document with many keys at once, so rows that touch the same object, such as the user's
// profile, are seen working together. Besides plain values it holds a null member, an unknown
// boost, a repeated pack id and a bonus of zero, and none of these may produce an issue.
TEST_F(PlayerLoaderTest, AFullPlayerObjectFillsTheModelInOrder) {
    const auto issues = Load(R"({
        "activeSkin": {"itemId": 5},
        "shouldShowRateMyApp": true,
        "counterCollection": {"12": 3000000000},
        "chapters": {"current": 3, "tasksByChapter": {"3": [1, 2]}},
        "chooseSideABTestType": 2,
        "growthFund": true,
        "shouldShowRateMyAppGift": false,
        "referralCode": "ABC",
        "kvkKillOn": true,
        "storeGroup": "g1",
        "titles": {"12": 4},
        "description": "hello",
        "allianceGiftLevel": {"level": 3, "points": 40},
        "allianceGifts": [{}, {}],
        "facebookInviteTokens": ["t1", "t2"],
        "growthFundPrizes": [5, 6],
        "promoPackDisplay": 2,
        "boosts": {"attack": {"v": 1}, "unknown": {"v": 2}},
        "repetitiveQuestsTimer": {"refreshAt": 1717243200},
        "ads": {"lastView": "2024-05-01 10:00:00"},
        "createdAt": "2024-01-02 03:04:05",
        "fbUserId": null,
        "fbConnected": true,
        "gpUserId": "gp-1",
        "accountEmail": "a@b.c",
        "buildings": [{"type": 1, "level": 9}, null, {"type": 4, "level": 2}],
        "dailyBonus": {"daysInARow": 4, "available": true, "rewards": [1], "rewardId": 8},
        "gold": {"amount": 250},
        "trainCapacity": 120,
        "points": 33,
        "healTroopsTimer": {"time_left": 100, "amount": 5},
        "alliancePoints": {"total": 7},
        "bookmarkCapacity": 15,
        "countryCode": "PT",
        "tutorialTypes": ["train", "other"],
        "subscriptions": [{"packId": 4, "rewards": {}}, {"packId": 4, "rewards": {"gold": 1}}],
        "onboardingType": 6,
        "commanderRoles": {"1": 11, "2": 12, "3": 13},
        "presets": {"march": {"0": {"a": 1}, "1": {"b": 2}}},
        "allianceBonuses": {"1": 5, "2": 0},
        "allianceName": "Blue",
        "allianceCountryCode": "BR",
        "kingdomId": 12
    })");

    EXPECT_TRUE(issues.empty()) << (issues.empty() ? "" : issues[0].key + ": " + issues[0].error);
    EXPECT_TRUE(state.shouldShowRateMyApp);
    // The counter 3000000000 is above 2147483647, so reading it through a signed 32-bit number
    // would fail here. The object's key "12" arrives as text and becomes the number 12.
    EXPECT_EQ(game.ChapterBookTaskCounters.at(12), 3000000000u);
    EXPECT_EQ(game.CurrentChapterBookIndex, 3);
    // Each chapter's tasks are the quests' to read (tests/quests/chapter_book_test.cpp).
    EXPECT_EQ(game.ChooseSideABTestType, 2);
    EXPECT_TRUE(state.playerHasGrowthFundPack);
    EXPECT_FALSE(state.shouldShowRateMyAppGift);
    EXPECT_EQ(game.ReferralCode, "ABC");
    EXPECT_TRUE(game.IsKvkKillOn);
    EXPECT_EQ(game.StoreGroup, "g1");
    // Titles are an object in the document but a list of pairs in the model: {"12": 4} becomes the
    // single pair (12, 4). The profile must hold an equal list, since both places are filled from
    // the one key.
    EXPECT_EQ(game.m_User->MyWonderTitles, (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 4}}));
    EXPECT_EQ(game.m_User->PlayerProfile->Titles, game.m_User->MyWonderTitles);
    EXPECT_EQ(game.m_User->PlayerProfile->Description, "hello");
    EXPECT_EQ(game.AllianceGiftLevel, 3u);
    EXPECT_EQ(game.AllianceGiftPointsCurrent, 40u);
    // The document gives a level and the current points but no required points, and that figure
    // stays 0.
    EXPECT_EQ(game.AllianceGiftPointsRequired, 0u);
    EXPECT_EQ(game.m_FacebookInvitedTokens, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(game.ClaimedGrowthFundPrizes, (std::vector<std::uint32_t>{5, 6}));
    EXPECT_EQ(game.PromosDisplayMode, 2);
    // The kill totals ("counters") are the profile's (tests/profile/kill_counters_test.cpp).
    // The skin boost (permanent skin) and the one boost with a definition.
    ASSERT_EQ(game.ActiveBoosts.size(), 2u);
    // Order matters here: the skin's boost comes first and those from "boosts" follow. The entry
    // named "unknown" has no definition and is dropped without an issue, which is why the size
    // above is 2 and not 3.
    EXPECT_EQ(game.ActiveBoosts[0]->BoosterName, "castleSkin");
    EXPECT_TRUE(game.ActiveBoosts[0]->IsPermanent);
    EXPECT_EQ(game.ActiveBoosts[1]->BoosterName, "attackBooster");
    // The value counts seconds from the clock's zero point, and the one timer sets both the daily
    // and the VIP refresh moments.
    EXPECT_EQ(state.dateForDailyQuestsRefresh, Clock::TimePoint{} + std::chrono::seconds(1717243200));
    EXPECT_EQ(state.dateForVipQuestsRefresh, state.dateForDailyQuestsRefresh);
    EXPECT_NE(game.LastViewedVideoAd, kMinDateTime);
    EXPECT_NE(game.m_User->CreatedAt, kMinDateTime);
    EXPECT_TRUE(state.IsFbAuthenticated);  // present, even as null
    EXPECT_TRUE(state.HasLinkedFacebook);
    EXPECT_TRUE(state.IsGpAuthenticated);
    EXPECT_EQ(state.AccountEmail, "a@b.c");
    // The position in the "buildings" array is the tile number. The null at position 1 leaves tile
    // 1 empty and does not shift the next entry, so the third one lands on tile 2.
    ASSERT_NE(game.m_Buildings[0], nullptr);
    EXPECT_EQ(game.m_Buildings[0]->Level(), 9);
    EXPECT_EQ(game.m_Buildings[1], nullptr);
    EXPECT_EQ(game.m_Buildings[2]->Type(), 4);
    // The login state's tile table and the game's building list must point to the same building,
    // not to two equal ones.
    EXPECT_EQ(state.buildingTiles[2], game.m_Buildings[2]);
    // Highest level by building type: type 1 appears once, at level 9.
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(1), 9);
    EXPECT_EQ(game.m_CurrentDayInARow, 4);
    EXPECT_EQ(game.m_CurrentDayInARowForDailyReward, 4);
    EXPECT_TRUE(game.m_IsDailyBonusAvailable);
    EXPECT_EQ(game.m_CurrentRewardIdToBeCollectedForDailyReward, 8);
    EXPECT_EQ(game.m_GoldAmount, 250u);
    // The amount is stored and also announced, so a screen that listens for the event sees the
    // loaded 250.
    EXPECT_TRUE(host.Has("raise UpdateGoldAmount 250"));
    EXPECT_EQ(game.m_TrainCapacity, 120u);
    EXPECT_EQ(game.m_dailyTasksPoints, 33u);
    EXPECT_TRUE(state.isHealingTroopsInProgress);
    EXPECT_EQ(game.m_AlliancePoints, 7);
    // "alliancePoints" carries just "total" here; the missing help points read as 0 without an
    // issue.
    EXPECT_EQ(game.m_HelpAlliancePoints, 0);
    EXPECT_EQ(game.m_BookmarksCapacity, 15u);
    EXPECT_EQ(game.m_User->CountryCode, "PT");
    EXPECT_TRUE(host.Has("raise UpdateUserCountry PT"));
    // The list switches on the features it names: "train" sets its flag, while "other" matches
    // nothing and leaves the research flag off.
    EXPECT_TRUE(state.isOnboardingTrainAvailable);
    EXPECT_FALSE(state.isOnboardingResearchAvailable);
    // Two subscriptions with one pack id: the first is kept.
    EXPECT_EQ(game.PlayerSubscriptions.size(), 1u);
    EXPECT_TRUE(
        game.PlayerSubscriptions.contains(4));  // its content: tests/store/player_subscriptions_test.cpp
    EXPECT_TRUE(Game::FinishedAddingPerks);
    EXPECT_FALSE(host.HasPrefix("tutorial "));  // the onboarding variant is the tutorial's to read
    // The keys of "commanderRoles" are role numbers and the values commander ids: role 1 gives the
    // mayor 11 and role 2 the defender 12.
    EXPECT_EQ(game.MayorCommaderId, 11u);
    EXPECT_EQ(game.DefenderCommanderId, 12u);
    EXPECT_EQ(game.MarchPresetsList.size(), 2u);
    // The bonus {"2": 0} is left out, so a bonus of zero looks the same as one that was never
    // sent.
    EXPECT_EQ(game.AllianceBonuses, (std::unordered_map<std::int32_t, std::int32_t>{{1, 5}}));
    EXPECT_EQ(game.m_User->AllianceName, "Blue");
    EXPECT_EQ(game.m_User->PlayerProfile->AllianceCountryCode, "BR");
    EXPECT_EQ(game.m_User->OriginalKingdomId, 12);
    // Rows run in the table's order.
    EXPECT_LT(host.IndexOf("post UpdateEventPoints"), host.IndexOf("GameManager.UpdateEventsInterface"));
    EXPECT_LT(host.IndexOf("raise UpdateGoldAmount 250"), host.IndexOf("post UpdateDailyTaskPoints"));
}

// One damaged value is reported for its key and defaulted; the keys after it still load.
TEST_F(PlayerLoaderTest, ABadValueIsReportedAndTheRestStillLoads) {
    struct Case {
        const char* damaged;  // a player object member with a bad value
        const char* key;      // the key reported
    };
    // The cases mix the ways a value can be wrong: text that is no date, a number where a date
    // belongs, an array for an object, a member name that is no number, and an amount of
    // 99999999999, above the 32-bit maximum of 4294967295.
    const Case cases[] = {
        {R"("createdAt": "yesterday")", "createdAt"},
        {R"("createdAt": 12)", "createdAt"},
        {R"("activeSkin": [1])", "activeSkin"},
        {R"("counterCollection": {"x": 1})", "counterCollection"},
        {R"("chapters": {"tasksByChapter": {"one": []}})", "chapters"},
        {R"("subscriptions": [5])", "subscriptions"},
        {R"("trainCapacity": {"a": 1})", "trainCapacity"},
        {R"("gold": {"amount": 99999999999})", "gold"},
        {R"("buildings": "many")", "buildings"},
        {R"("titles": {"12": [1]})", "titles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        // New objects for each case, so that an alliance name or kingdom id loaded by an earlier
        // case cannot satisfy the checks below.
        Game fresh;
        fresh.m_User = std::make_shared<User>();
        PlayerLoginState freshState;
        host.calls.clear();
        // The two sound members stand after the damaged one, as in {"createdAt": 12,
        // "allianceName": "Blue", "kingdomId": 5}. If the loader stopped at the bad value, they
        // would be missing.
        const std::string json =
            std::string("{") + c.damaged + R"(, "allianceName": "Blue", "kingdomId": 5})";
        PlayerDataLoader loader(fresh, freshState);
        const auto issues = loader.LoadDataFromPlayer(boost::json::parse(json));
        // Comparing the whole list proves more than finding the key: there is exactly one issue,
        // with no duplicate and no follow-up report for a sound key.
        ASSERT_EQ(Keys(issues), std::vector<std::string>{c.key});
        EXPECT_EQ(fresh.m_User->AllianceName, "Blue");
        EXPECT_EQ(fresh.m_User->OriginalKingdomId, 5);
        EXPECT_FALSE(CrashReporter::Instance().Exceptions().empty());
    }
}

// A subscription without "rewards" is still held: a record without content lines, no issue.
TEST_F(PlayerLoaderTest, ASubscriptionWithoutRewardsIsStillHeld) {
    Game fresh;
    fresh.m_User = std::make_shared<User>();
    PlayerLoginState freshState;
    PlayerDataLoader loader(fresh, freshState);
    const auto issues =
        loader.LoadDataFromPlayer(boost::json::parse(R"({"subscriptions": [{"packId": 1}]})"));
    EXPECT_TRUE(issues.empty());
    EXPECT_TRUE(fresh.PlayerSubscriptions.contains(1));
}

// An issue's key names the row, and its error text starts with the path inside that row, so a log
// line leads to the exact member. In {"buildings": [{"type": 1e20, "level": 1}]} the key is
// "buildings" and the error begins with: element 0: "type": .
TEST_F(PlayerLoaderTest, ReportsNameTheValueInsideTheirRow) {
    // The values 1e20, 1e21 and 1e30 are valid JSON numbers but exceed even the unsigned 64-bit
    // maximum of about 1.8e19, so an integer field cannot hold them.
    const struct {
        const char* damaged;
        const char* key;
        const char* begins;  // the error's start
    } cases[] = {
        {R"("gold": {"amount": 99999999999})", "gold", "\"amount\": "},
        {R"("chapters": {"current": 1e30})", "chapters", "\"current\": "},
        {R"("dailyBonus": {"daysInARow": [1]})", "dailyBonus", "\"daysInARow\": "},
        {R"("alliancePoints": {"total": 1e21})", "alliancePoints", "\"total\": "},
        {R"("buildings": [{"type": 1e20, "level": 1}])", "buildings", "element 0: \"type\": "},
        {R"("kingdomPass": {"fromKingdomId": 1e30})", "kingdomPass", "\"fromKingdomId\": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        Game fresh;
        fresh.m_User = std::make_shared<User>();
        PlayerLoginState freshState;
        host.calls.clear();
        PlayerDataLoader loader(fresh, freshState);
        const auto issues = loader.LoadDataFromPlayer(boost::json::parse(std::string("{") + c.damaged + "}"));
        ASSERT_EQ(Keys(issues), std::vector<std::string>{c.key});
        // Reading issues[0] relies on the ASSERT above, which fixes the list at one entry.
        // Matching just the start leaves the wording after the path free to change.
        EXPECT_TRUE(issues[0].error.starts_with(c.begins)) << issues[0].error;
    }
}

// Both container shapes are accepted, and an empty array counts as read. Text or a bare number is
// reported, and no tavern state is made for it.
TEST_F(PlayerLoaderTest, LootCratesArriveAsAnArrayOrAnObject) {
    const struct {
        const char* value;
        bool read;  // a fresh tavern state for the tavern to fill (tests/store/tavern_rules_test.cpp);
                    // false: none, and the key reported
    } cases[] = {
        {R"([{"type": "Secret", "claimed": 1}, {"type": 2}])", true},
        {R"({"1": {"type": "Secret", "claimed": 1}, "2": {"type": 2}})", true},
        {R"([])", true},
        {R"("chests")", false},
        {R"(5)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The fixture's game is shared by the cases. Without this reset, the state made by an
        // earlier case would hide a failed read and would break the null check of the rejected
        // ones.
        game.TavernState = nullptr;
        const auto issues = Load(boost::json::parse(std::string(R"({"lootCrates": )") + c.value + "}"));
        if (c.read) {
            EXPECT_TRUE(issues.empty());
            EXPECT_NE(game.TavernState, nullptr);
        } else {
            EXPECT_EQ(Keys(issues), std::vector<std::string>{"lootCrates"});
            EXPECT_EQ(game.TavernState, nullptr);
        }
    }
}

// Damage inside a list costs the bad member, not the list.
TEST_F(PlayerLoaderTest, BadMembersOfAListAreSkippedAndTheOthersKept) {
    // "b" is no number, so its entry is skipped and reported, while 1 and 3 are stored. That gives
    // one issue and two counters.
    const auto issues = Load(R"({"counterCollection": {"1": 5, "b": 6, "3": 7}})");
    EXPECT_EQ(Keys(issues), (std::vector<std::string>{"counterCollection"}));
    EXPECT_EQ(game.ChapterBookTaskCounters.size(), 2u);
}

// The city has 53 tiles, numbered 0 to 52. Of the 60 buildings sent, those at positions 53 to 59
// have no tile and are ignored, and the row still gives a single issue.
TEST_F(PlayerLoaderTest, BuildingsBeyondTheCityTilesAreIgnoredAndReported) {
    JsonArray buildings;
    for (int i = 0; i < 60; ++i) buildings.push_back(JsonObject{{"type", 2}, {"level", 1}});
    buildings[5] = JsonObject{{"type", 2}};  // no level: the tile stays empty, the next is tile 6
    const auto issues = Load(JsonObject{{"buildings", buildings}});
    EXPECT_EQ(Keys(issues), std::vector<std::string>{"buildings"});
    EXPECT_EQ(game.m_Buildings[5], nullptr);
    ASSERT_NE(game.m_Buildings[6], nullptr);
    // The building knows its own tile, and the number must match its array position even though
    // the entry before it was unusable.
    EXPECT_EQ(game.m_Buildings[6]->Tile(), 6);
    ASSERT_NE(game.m_Buildings[52], nullptr);
    EXPECT_EQ(game.m_Buildings[53], nullptr);
    EXPECT_NE(state.buildingTiles[52], nullptr);
}

// The second build slot must work without the first: the timer is filed under slot 2, and its tile
// becomes both the active tile and the one being built.
TEST_F(PlayerLoaderTest, TheSlotTwoTimerAloneTakesItsTile) {
    const auto issues =
        Load(R"({"upgrade2Timer": {"tile_id": 7, "type_id": 13, "level": 2, "time_left": 60}})");
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(state.activeTileId, 7);
    ASSERT_NE(game.m_buildingTimers[2], nullptr);
    // Asked with count because the subscript used above would insert an empty entry for a missing
    // slot.
    EXPECT_EQ(game.m_buildingTimers.count(1), 0u);
    EXPECT_EQ(state.currentlyBuildingTileId, std::vector<std::int32_t>{7});
    // The document has no "buildings" list, so the watchtower flag rests on the timer's own
    // building type, 13.
    EXPECT_TRUE(game.hasWatchtowerBuilding);
}

// The document's key "frenzy" becomes the booster "warFrenzyBooster", and even an empty body is
// enough to hold it. "nothing" has no definition and adds no boost, so one entry remains.
TEST_F(PlayerLoaderTest, AWarFrenzyBoostReplacesThePeaceShield) {
    game.ActiveBoosts.push_back(std::make_shared<Booster>(0u, "peaceShield"));
    Load(R"({"boosts": {"frenzy": {}, "nothing": {}}})");
    ASSERT_EQ(game.ActiveBoosts.size(), 1u);
    EXPECT_EQ(game.ActiveBoosts[0]->BoosterName, "warFrenzyBooster");  // the peace shield went
}

// An upgrade in progress may add an entry to the help list. Explicit counts of zero add none,
// missing counts give an entry with 1 requested and 0 received, and counts of 2 and 1 are taken
// over as sent. The entry stores the counts as text.
TEST_F(PlayerLoaderTest, EquipmentUpgradeHelpEntries) {
    struct Case {
        const char* timer;
        std::size_t entries;
        const char* requested;
        const char* received;
        bool event;
    };
    const Case cases[] = {
        {R"({"helps_requested": 0, "helps_received": 0, "time_left": 10})", 0, "", "", false},
        {R"({"time_left": 10, "details": {"equipmentId": 3, "level": 2}})", 1, "1", "0", true},
        {R"({"helps_requested": 2, "helps_received": 1, "time_left": 10})", 1, "2", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        // An entry left by the second case would be updated in place by the third, so the third
        // would no longer show that a new entry is made.
        game.m_UserHelpRequests.clear();
        host.calls.clear();
        Load(JsonObject{{"upgradeEquipmentTimer", boost::json::parse(c.timer)}});
        EXPECT_TRUE(state.isEquipmentUpgradeInProgress);
        ASSERT_EQ(game.m_UserHelpRequests.size(), c.entries);
        if (c.entries == 1) {
            const auto& entry = game.m_UserHelpRequests[0].as_object();
            EXPECT_EQ(entry.at("helps_requested"), c.requested);
            EXPECT_EQ(entry.at("helps_received"), c.received);
            // The timer names no player, so the id and name must come from the user the fixture
            // set up.
            EXPECT_EQ(entry.at("userId"), "77");
            EXPECT_EQ(entry.at("playerName"), "Ana");
            EXPECT_EQ(entry.at("type"), "upgradeEquipment");
        }
        // The view is told to refresh just in the cases that added an entry.
        EXPECT_EQ(host.Has("raise UpdateHelpRequestsView"), c.event);
    }
}

// An entry is matched by player as well as by type. Both entries are equipment upgrades, but only
// that of player 77 may change; the one of player 5 stays without counts, and the list does not
// grow.
TEST_F(PlayerLoaderTest, AnExistingHelpEntryOfThePlayerIsUpdatedInPlace) {
    game.m_UserHelpRequests.push_back(JsonObject{{"userId", "5"}, {"type", "upgradeEquipment"}});
    game.m_UserHelpRequests.push_back(JsonObject{{"userId", "77"}, {"type", "upgradeEquipment"}});
    Load(R"({"upgradeEquipmentTimer": {"helps_requested": 3, "helps_received": 2}})");
    ASSERT_EQ(game.m_UserHelpRequests.size(), 2u);
    EXPECT_FALSE(game.m_UserHelpRequests[0].as_object().contains("helps_requested"));
    EXPECT_EQ(game.m_UserHelpRequests[1].as_object().at("helps_requested"), "3");
    EXPECT_EQ(game.m_UserHelpRequests[1].as_object().at("helps_received"), "2");
}

// A pass that reads as active gives one boost, which is temporary, unlike the permanent skin
// boost. The ASSERT on the pass comes first so that a failure shows whether the pass or its boost
// is at fault.
TEST_F(PlayerLoaderTest, AKingdomPassThatIsActiveAddsItsBoost) {
    Load(R"({"kingdomPass": {"fromKingdomId": 3, "expireAt": "2030-01-01 00:00:00"}})");
    ASSERT_TRUE(game.m_User->KingdomPass.IsActive);
    ASSERT_EQ(game.ActiveBoosts.size(), 1u);
    EXPECT_EQ(game.ActiveBoosts[0]->BoosterName, "kingdomPassBooster");
    EXPECT_FALSE(game.ActiveBoosts[0]->IsPermanent);
}

// A document that is not an object has no key to blame, so the issue is filed under "player".
// Loading then goes on as for an empty object, which the filled VipState shows.
TEST_F(PlayerLoaderTest, ANonObjectPlayerIsReportedAndReadsAsEmpty) {
    const auto issues = Load("[1, 2]");
    EXPECT_EQ(Keys(issues), std::vector<std::string>{"player"});
    EXPECT_NE(game.VipState, nullptr);
}

}  // namespace
}  // namespace bluegray
