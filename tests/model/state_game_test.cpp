/*
 * Checks what a Game holds after construction, how its setters turn JSON into troops and
 * resources, and which parts a reset clears or keeps. Nearly all tests build a Game of their own,
 * so its ordinary members cannot leak between them. Static members, the term lookup, the settings
 * and Game::Instance() are shared by the whole program, so tests that change them have to leave
 * them usable for the next. The reset test relies on this order: fill everything, reset once, then
 * check both the emptied and the kept half.
 */
#include "model/state/game.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "model/state/texts.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

JsonNode StateGameJson(const char* text) {
    return boost::json::parse(text);
}

TEST(Game, InitialValues) {
    const Game game;
    EXPECT_FALSE(game.GameLoaded);
    EXPECT_TRUE(game.NewAdsSystem);
    EXPECT_EQ(game.ChooseSideABTestType, 1);
    EXPECT_EQ(game.CurrentChapterBookIndex, 1);
    EXPECT_EQ(game.WarZoneRadius, 50);
    EXPECT_EQ(game.MiniWonderForestRadius, 7);
    EXPECT_EQ(game.RateMyAppVersion, Game::RateMyAppVersion::DoNotShow);
    EXPECT_EQ(game.m_User, nullptr);
    EXPECT_FALSE(game.ReferralCode.has_value());
    // The minimum date stands for a donation state that has not been updated yet.
    EXPECT_EQ(game.AllianceResearchDonatedServerUpdatedAt, kMinDateTime);
    // Asserted because the next lines dereference it: the object exists from the start, and its
    // ids of -1 show that no kingdom is set.
    ASSERT_TRUE(game.SuperKingdom);
    EXPECT_EQ(game.SuperKingdom->RealKingdomID, -1);
    EXPECT_EQ(game.SuperKingdom->DisplayKingdomID, -1);
    EXPECT_EQ(game.SuperKingdom->Name, "");
    // The pointers have different types, so each is cast to a void pointer to fit one list; the
    // cast keeps the address, and a null stays null. These objects are made by the constructor,
    // unlike the train timer and the event below, which start out null.
    for (const auto& made :
         {std::static_pointer_cast<void>(game.m_Perks), std::static_pointer_cast<void>(game.HeroHandler),
          std::static_pointer_cast<void>(game.Reinforcements),
          std::static_pointer_cast<void>(game.TavernState),
          std::static_pointer_cast<void>(game.UserTroopsData)}) {
        EXPECT_NE(made, nullptr);
    }
    EXPECT_EQ(game.m_TrainTimer, nullptr);
    EXPECT_EQ(game.AvAEvent, nullptr);
    EXPECT_FALSE(game.m_DailyReward.has_value());
    EXPECT_TRUE(game.UserTroops.Value().is_null());
    EXPECT_FALSE(game.FacebookUserName.Value().has_value());
    EXPECT_EQ(game.HelpRequests(), 0);
    EXPECT_EQ(game.LanguageChatNames.front(), "Afrikaans");
    EXPECT_EQ(game.LanguageChatNames[9], "English");
    EXPECT_EQ(game.LanguageChatNames.back(), "Hungarian");
    EXPECT_EQ(game.WebGLLanguageChatNames[1], "Basque");
    EXPECT_EQ(game.WebGLLanguageChatNames.back(), "Hungarian");
    // Slot 0 is a blank filler so that a rank from 1 to 5 can be used directly as the index.
    EXPECT_EQ(game.RankNames[0], "");
    // The key itself is expected as the name, which is what a term lookup that returns its key
    // produces.
    EXPECT_EQ(game.RankNames[5], "AllianceRank5Name");
}

TEST(Game, TroopComparisonTables) {
    const Game game;
    ASSERT_EQ(game.TroopStrongAgainst.size(), 3u);  // siege has no row
    // Rows are ordered by troop type from 1, so type 3 is at index 2. The sizes are asserted first
    // because indexing a missing row would read past the end.
    EXPECT_EQ(game.TroopStrongAgainst[2].TroopType, 3);
    EXPECT_EQ(game.TroopStrongAgainst[2].AgainstIds, (std::vector<std::int32_t>{2, 4}));
    ASSERT_EQ(game.TroopWeakAgainst.size(), 4u);
    EXPECT_EQ(game.TroopWeakAgainst[3].TroopType, 4);
    EXPECT_EQ(game.TroopWeakAgainst[3].AgainstIds, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(Game, RankNamesKeepTheLanguageOfConstruction) {
    texts::SetTermLookup([](std::string_view key, bool) { return "fr:" + std::string(key); });
    // The names are looked up while this object is constructed. Replacing the lookup afterwards
    // must not change them, so a language change needs a new Game to show in RankNames.
    const Game game;
    texts::SetTermLookup([](std::string_view key, bool) { return "de:" + std::string(key); });
    EXPECT_EQ(game.RankNames[1], "fr:AllianceRank1Name");
    // The lookup outlives this test, so it is left as one that returns the key unchanged and gives
    // later tests plain names.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

TEST(Game, TroopCountsFollowTheTroopJson) {
    Game game;
    // Gives an empty optional when no entry matches, so a skipped troop cannot be mistaken for one
    // with count 0. It refers to the game and so sees the list as it is after each SetValue.
    const auto count = [&game](std::uint32_t tier, std::uint32_t type) -> std::optional<std::int32_t> {
        for (const auto& troop : game.UserTroopsData->troops) {
            if (troop->tier == tier && troop->type == type) return troop->count;
        }
        return std::nullopt;
    };
    // The outer key is the tier and the inner one the type. Setting the value rebuilds
    // UserTroopsData before SetValue returns, which is why the counts can be checked right away.
    game.UserTroops.SetValue(
        StateGameJson(R"({"1":{"1":100,"3":"20"},"2":{"4":7},"x":{"1":5},"3":{"y":5,"2":1.5}})"));
    EXPECT_EQ(count(1, 1), 100);
    EXPECT_EQ(count(1, 3), 20);  // the text of an integer reads like the number
    EXPECT_EQ(count(2, 4), 7);
    EXPECT_EQ(game.UserTroopsData->troops.size(), 3u);  // tier "x", type "y" and 1.5 are skipped
    // 100 + 20 + 7; the entries that were skipped add nothing to the total.
    EXPECT_EQ(game.UserTroopsData->totalTroopsCount.Value(), 127);
    // A new value replaces the list and does not merge into it: the three earlier troops must be
    // gone.
    game.UserTroops.SetValue(StateGameJson(R"({"2":{"1":3}})"));
    ASSERT_EQ(game.UserTroopsData->troops.size(), 1u);
    EXPECT_EQ(count(2, 1), 3);
}

TEST(Game, ResourceSlots) {
    Game game;
    // An empty slot and an index outside 0 to 5 give the same null, so callers need one check for
    // both.
    EXPECT_EQ(game.getResource(3), nullptr);
    EXPECT_EQ(game.getResource(-1), nullptr);
    EXPECT_EQ(game.getResource(6), nullptr);

    auto iron = std::make_shared<Resource>(StateGameJson(
        R"({"type":3,"amount":5,"updated_at":0,"production":0,"productionBonus":0,"capacity":9,"capacityBonus":0})"));
    game.setResource(iron);
    // Compares pointers: the slot holds the very object that was passed in, found under its type.
    EXPECT_EQ(game.getResource(3), iron);

    // A snapshot that lacked a required key has type 0 and lands in slot 0, which no reader uses.
    auto broken = std::make_shared<Resource>(StateGameJson(R"({"type":3,"amount":5})"));
    game.setResource(broken);
    EXPECT_EQ(game.getResource(0), broken);
    // The incomplete snapshot must not displace the good one, although its JSON also says type 3.
    EXPECT_EQ(game.getResource(3), iron);

    // A type outside the slots is dropped rather than written past the end.
    game.setResource(std::make_shared<Resource>(StateGameJson(
        R"({"type":27,"amount":5,"updated_at":0,"production":0,"productionBonus":0,"capacity":9,"capacityBonus":0})")));
    // Looks through every slot, because a type out of range must not end up in any of them; empty
    // slots are passed over.
    for (int slot = 0; slot < 6; ++slot) {
        if (auto resource = game.getResource(slot)) {
            EXPECT_NE(resource->Type(), 27);
        }
    }
}

TEST(Game, FortsConfigIsOneObject) {
    const Game game;
    EXPECT_EQ(game.GetFortsConfig(true), game.GetFortsConfig(false));
    EXPECT_EQ(game.GetFortsConfig(true), game.Forts.get());
    // Addresses are compared to show that the flag selects one of the two static tables themselves
    // and not an equal copy.
    EXPECT_EQ(&Game::GetWonderTitles(true), &Game::superWonderTitles);
    EXPECT_EQ(&Game::GetWonderTitles(false), &Game::wonderTitles);
}

TEST(Game, TimeOffsetIsTheClockOffsetAndSurvivesTheReset) {
    // Pins the time, so the server time below can be compared exactly.
    ScopedTestClock clock(UtcDateTime(2024, 1, 1));
    Game game;
    EXPECT_EQ(game.TimeOffset(), Clock::Ticks::zero());
    // The overload with an argument sets the offset of Clock itself, so a negative value puts
    // server time behind: 30 seconds before midnight on 1 January 2024.
    game.TimeOffset(Seconds(-30));
    EXPECT_EQ(Clock::ServerNow(), UtcDateTime(2024, 1, 1) - Seconds(30));
    // The offset belongs to the clock and not to the login, so it has to come through the reset.
    game.ResetGameData();
    EXPECT_EQ(game.TimeOffset(), Seconds(-30));
}

TEST(Game, ActiveLanguageChatDropsThePrefix) {
    // The process id keeps test programs that run at the same time out of each other's settings.
    const auto folder =
        std::filesystem::temp_directory_path() / ("bluegray-game-test-" + std::to_string(::getpid()));
    // The folder is set before the instance is dropped, so the Settings object used next is
    // created with the new folder already in place.
    SetDataFolder(folder);
    Settings::ResetInstance();
    Settings::Instance().SetString("selectedLanguageChat", "language_French");
    EXPECT_EQ(Game().ActiveLanguageChat(), "French");
    // Dropped before the folder is deleted, so no later test goes on with an instance that was
    // created for it.
    Settings::ResetInstance();
    std::filesystem::remove_all(folder);
}

TEST(Game, ResourceTroveNeedsAProductOfItsSection) {
    // IsResourceTroveAvailable is static and looks at the shared Game, so a local one would have
    // no effect here.
    Game& game = Game::Instance();
    const auto inSection = [](std::int32_t section) {
        auto product = std::make_shared<IAPStoreProduct>();
        product->StoreSection = static_cast<StoreSection>(section);
        return product;
    };
    game.m_InAppPurchaseStoreItems = {inSection(3)};
    EXPECT_FALSE(Game::IsResourceTroveAvailable());
    // The product of section 3 stays in front, so the search must go past the first item to find
    // section 9.
    game.m_InAppPurchaseStoreItems.push_back(inSection(9));
    EXPECT_TRUE(Game::IsResourceTroveAvailable());
    game.m_InAppPurchaseStoreItems.clear();
}

// Fills every collection the reset empties and a sample of what it must keep, then resets.
TEST(Game, ResetEmptiesThePerLoginStateAndKeepsTheRest) {
    Game game;
    const JsonNode node = StateGameJson(R"({"id":1})");
    bool controllerFlagsCleared = false;
    // The hook is static, but the lambda refers to a local flag. It therefore has to be taken out
    // again before this test returns.
    Game::ResetControllerGrowthFundFlags = [&] { controllerFlagsCleared = true; };

    game.m_MarchTimers.push_back(std::make_shared<MarchTimer>(node));
    game.m_GatheringTimers.push_back(std::make_shared<GatheringTimer>(node));
    game.m_StartRallyTimers.push_back(std::make_shared<StartRallyTimer>(nullptr));
    game.m_TrainTimer = std::make_shared<TrainTroopsTimer>(node);
    game.m_DailyQuestTimer = std::make_shared<DailyQuestTimer>(node);
    // 255 is the last of the 256 slots, so a reset loop that stopped early would be noticed.
    game.m_Buildings[7] = std::make_shared<Building>();
    game.m_Buildings[255] = std::make_shared<Building>();
    for (bool* flag : {&game.hasMarketplaceBuilding, &game.hasGoldMineBuilding, &game.hasEmbassyBuilding,
                       &game.hasHallOfWarBuilding, &game.hasUniversityBuilding, &game.hasStorehouseBuilding,
                       &game.hasWatchtowerBuilding}) {
        *flag = true;
    }
    game.ActiveBoosts.push_back(std::make_shared<Booster>());
    game._mOffensiveRallies[1] = std::make_shared<Rally>();
    game.m_DefensiveRallies[2] = std::make_shared<Rally>();
    game.m_Landmarks[3].push_back(std::make_shared<Landmark>());
    Game::KingdomLandmarks = {std::make_shared<Landmark>(), std::make_shared<Landmark>(), nullptr, nullptr};
    Game::LandmarkBonuses[4] = {1, 2};
    game.ReferralRewards[5] = std::make_shared<JsonNode>(node);
    game.ReferralCode = "CODE";
    game.ReferrerDetails = std::make_shared<JsonNode>(node);
    game.PlayerAllianceGifts.push_back(std::make_shared<AllianceGift>());
    game.PlayerSubscriptions[6] = std::make_shared<store::Subscription>();
    game.StorePacks.push_back(node);
    game.ClaimedGrowthFundPrizes.push_back(1);
    game.ClaimedMonsterGrowthFundPrizes.push_back(2);
    game.m_UserHelpRequests.push_back(node);
    // Keys 1 and 3 are filled and 2 is not, while after the reset both 1 and 2 are expected. That
    // shows the reset puts the keys in and does not merely null the timers it finds.
    game.m_buildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(1);
    game.m_buildingTimers[3] = std::make_shared<UpgradeBuildingTimer>(3);
    game.ResearchTimers[2] = std::make_shared<ResearchTimer>(10, 10);
    Game::AllianceGifts.insert_or_assign(AllianceGiftItem(JsonNode(JsonObject()), 7));
    // Holding the old object keeps its memory in use, so a new one cannot get the same address and
    // the inequality below really proves a replacement.
    const auto perks = game.m_Perks;
    Game::FinishedAddingPerks = true;
    game.GameLoaded = true;

    // Kept: the record, gold, resources, items, events, bonuses, mail and definition tables.
    game.m_User = std::make_shared<User>();
    game.m_GoldAmount = 99;
    game.m_Resources[1] = std::make_shared<Resource>();
    game.m_GameEvents.push_back(std::make_shared<GameEvent>());
    game.m_UnreadReports = 4;
    game.AllianceResearchDefinitions[1] = std::make_shared<AllianceResearch>();
    game.m_HealTroopsTimer = std::make_shared<HealTroopsTimer>(node);
    game.m_InAppPurchaseStoreItems.push_back(std::make_shared<IAPStoreProduct>());
    Game::VIPLevels.insert_or_assign(VipLevel(JsonNode(JsonObject()), 1));

    game.ResetGameData();

    EXPECT_TRUE(game.m_MarchTimers.empty());
    EXPECT_TRUE(game.m_GatheringTimers.empty());
    EXPECT_TRUE(game.m_StartRallyTimers.empty());
    EXPECT_EQ(game.m_TrainTimer, nullptr);
    EXPECT_EQ(game.m_DailyQuestTimer, nullptr);
    // The list keeps its full length with null entries, so code may go on indexing by slot after a
    // reset.
    EXPECT_EQ(game.m_Buildings.size(), 256u);
    for (const auto& building : game.m_Buildings) {
        EXPECT_EQ(building, nullptr);
    }
    for (bool flag : {game.hasMarketplaceBuilding, game.hasGoldMineBuilding, game.hasEmbassyBuilding,
                      game.hasHallOfWarBuilding, game.hasUniversityBuilding, game.hasStorehouseBuilding,
                      game.hasWatchtowerBuilding}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(game.ActiveBoosts.empty());
    EXPECT_TRUE(game._mOffensiveRallies.empty());
    EXPECT_TRUE(game.m_DefensiveRallies.empty());
    EXPECT_TRUE(game.m_Landmarks.empty());
    EXPECT_TRUE(Game::KingdomLandmarks.empty());
    EXPECT_TRUE(Game::LandmarkBonuses.empty());
    EXPECT_TRUE(game.ReferralRewards.empty());
    ASSERT_TRUE(game.ReferralCode.has_value());  // the empty text, not none
    EXPECT_EQ(*game.ReferralCode, "");
    EXPECT_EQ(game.ReferrerDetails, nullptr);
    EXPECT_TRUE(game.PlayerAllianceGifts.empty());
    EXPECT_TRUE(game.PlayerSubscriptions.empty());
    EXPECT_TRUE(game.StorePacks.empty());
    EXPECT_TRUE(game.ClaimedGrowthFundPrizes.empty());
    EXPECT_TRUE(game.ClaimedMonsterGrowthFundPrizes.empty());
    EXPECT_TRUE(controllerFlagsCleared);
    EXPECT_TRUE(game.m_UserHelpRequests.empty());
    // The counts are asserted before the lookups because operator[] would insert a missing key
    // with a null pointer, and the checks for null would then pass regardless.
    ASSERT_EQ(game.m_buildingTimers.count(1), 1u);
    ASSERT_EQ(game.m_buildingTimers.count(2), 1u);
    EXPECT_EQ(game.m_buildingTimers[1], nullptr);
    EXPECT_EQ(game.m_buildingTimers[2], nullptr);
    ASSERT_EQ(game.ResearchTimers.count(1), 1u);
    ASSERT_EQ(game.ResearchTimers.count(2), 1u);
    EXPECT_EQ(game.ResearchTimers[1], nullptr);
    EXPECT_EQ(game.ResearchTimers[2], nullptr);
    EXPECT_TRUE(Game::AllianceGifts.empty());
    EXPECT_NE(game.m_Perks, perks);
    EXPECT_NE(game.m_Perks, nullptr);
    EXPECT_FALSE(Game::FinishedAddingPerks);
    EXPECT_FALSE(game.GameLoaded);

    // From here on the values must be as they were set. The healing timer survives although the
    // training timer was cleared, so the reset does not treat all timers alike.
    EXPECT_NE(game.m_User, nullptr);
    EXPECT_EQ(game.m_GoldAmount, 99u);
    EXPECT_NE(game.m_Resources[1], nullptr);
    EXPECT_EQ(game.m_GameEvents.size(), 1u);
    EXPECT_EQ(game.m_UnreadReports, 4);
    EXPECT_EQ(game.AllianceResearchDefinitions.size(), 1u);
    EXPECT_NE(game.m_HealTroopsTimer, nullptr);
    EXPECT_EQ(game.m_InAppPurchaseStoreItems.size(), 1u);
    EXPECT_EQ(Game::VIPLevels.size(), 1u);

    Game::ResetControllerGrowthFundFlags = nullptr;
    // Static like the hook, and kept by the reset, so the level would otherwise stay for later
    // tests.
    Game::VIPLevels.clear();
}

}  // namespace
}  // namespace bluegray
