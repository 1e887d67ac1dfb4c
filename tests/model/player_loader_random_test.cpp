// Damaged player documents, made from a seeded random source: the loader never crashes (the test
// binary runs under the sanitizers) and reports every key whose value it was given in a wrong shape.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "player_loader_fixture.hpp"
#include "random_json.hpp"

namespace bluegray {
namespace {

enum class Shape { Object, Array, Value, List };  // List: an array or an object

struct KeyShape {
    const char* key;
    Shape shape;
};

// Every key the loader reads, with the shape it expects (keys whose value is handed on unread are left out).
const KeyShape kPlayerKeys[] = {
    {"activeSkin", Shape::Object},
    {"upgradeTimer", Shape::Object},
    {"upgrade2Timer", Shape::Object},
    {"shouldShowRateMyApp", Shape::Value},
    {"counterCollection", Shape::Object},
    {"chapters", Shape::Object},
    {"chooseSideABTestType", Shape::Value},
    {"growthFund", Shape::Value},
    {"monsterGrowthFund", Shape::Value},
    {"shouldShowRateMyAppGift", Shape::Value},
    {"referralCode", Shape::Value},
    {"kvkKillOn", Shape::Value},
    {"storeGroup", Shape::Value},
    {"kingdomPass", Shape::Object},
    {"titles", Shape::Object},
    {"description", Shape::Value},
    {"troopsKilled", Shape::Value},
    {"allianceKingdom", Shape::Value},
    {"allianceGiftLevel", Shape::Object},
    {"allianceGifts", Shape::Array},
    {"allianceResearch", Shape::Object},
    {"allianceExpertises", Shape::Object},
    {"killedMonsterLevelByType", Shape::Object},
    {"embassy", Shape::Object},
    {"facebookInviteTokens", Shape::Array},
    {"growthFundPrizes", Shape::Array},
    {"monsterGrowthFundPrizes", Shape::Array},
    {"promoPackDisplay", Shape::Value},
    {"counters", Shape::Object},
    {"boosts", Shape::Object},
    {"vip", Shape::Object},
    {"helpsRequested", Shape::Array},
    {"repetitiveQuestsTimer", Shape::Object},
    {"ads", Shape::Object},
    {"supplies", Shape::Array},
    {"equipment", Shape::Array},
    {"upgradeEquipmentTimer", Shape::Object},
    {"createdAt", Shape::Value},
    {"fbConnected", Shape::Value},
    {"gpUserId", Shape::Value},
    {"accountEmail", Shape::Value},
    {"buildings", Shape::Array},
    {"items", Shape::Object},
    {"dailyBonus", Shape::Object},
    {"gold", Shape::Object},
    {"trainCapacity", Shape::Value},
    {"dailyQuests", Shape::Array},
    {"points", Shape::Value},
    {"allianceQuests", Shape::Array},
    {"vipQuests", Shape::Array},
    {"healTroopsTimer", Shape::Object},
    {"liberateTroopsTimer", Shape::Object},
    {"activeMarches", Shape::Array},
    {"facebookInvites", Shape::Array},
    {"socialLinks", Shape::Object},
    {"incomingMarches", Shape::Array},
    {"gatherings", Shape::Array},
    {"allianceGathering", Shape::Object},
    {"fbGoldReceived", Shape::Array},
    {"fbGoldCollected", Shape::Value},
    {"alliancePoints", Shape::Object},
    {"blockedUsers", Shape::Array},
    {"stamina", Shape::Object},
    {"bookmarkCapacity", Shape::Value},
    {"countryCode", Shape::Value},
    {"tutorialTypes", Shape::Array},
    {"subscriptions", Shape::Array},
    {"onboardingType", Shape::Value},
    {"dailyQuestsTimer", Shape::Object},
    {"allianceQuestsTimer", Shape::Object},
    {"vipQuestsTimer", Shape::Object},
    {"activeChatBubbleId", Shape::Value},
    {"commanders", Shape::Array},
    {"commanderRoles", Shape::Object},
    {"presets", Shape::Object},
    {"lootCrates", Shape::List},
    {"reinforcementsSent", Shape::Array},
    {"reinforcementsReceived", Shape::Array},
    {"vipShop", Shape::Object},
    {"allianceBonuses", Shape::Object},
    {"unreadThreads", Shape::Object},
    {"allianceName", Shape::Value},
    {"allianceCountryCode", Shape::Value},
    {"kingdomId", Shape::Value},
};

// A sound value of the expected shape.
JsonNode Sound(Shape shape) {
    switch (shape) {
        case Shape::Object:
            return JsonObject{{"1", 2}};
        case Shape::Array:
            return JsonArray{JsonObject{{"id", 1}, {"type", 1}, {"level", 1}}};
        case Shape::Value:
            return 1;
        case Shape::List:
            return JsonArray{JsonObject{{"type", 1}}};
    }
    return nullptr;
}

// A value of another shape than the expected one.
JsonNode Damaged(Shape shape, std::mt19937& random) {
    const bool first = (random() & 1) != 0;
    switch (shape) {
        case Shape::Object:
            return first ? JsonNode(JsonArray{1, 2}) : JsonNode("text");
        case Shape::Array:
            return first ? JsonNode(JsonObject{{"a", 1}}) : JsonNode(42);
        case Shape::Value:
            return first ? JsonNode(JsonObject{{"a", 1}}) : JsonNode(JsonArray{"x"});
        case Shape::List:
            return first ? JsonNode("text") : JsonNode(42);
    }
    return nullptr;
}

JsonNode PlayerGarbage(std::mt19937& random) {
    static const std::vector<const char*> names = {"1",     "2",      "-1",      "id", "type",
                                                   "level", "amount", "rewards", "x",  "tile_id"};
    return testing::RandomJson(random, names, "2024-13-45 99:99:99");
}

TEST_F(PlayerLoaderTest, EveryDamagedKeyIsReported) {
    std::mt19937 random(20240601);
    for (int trial = 0; trial < 200; ++trial) {
        JsonObject player;
        std::set<std::string> damaged;
        for (const auto& [key, shape] : kPlayerKeys) {
            if (random() % 4 == 0) {
                player[key] = Damaged(shape, random);
                damaged.insert(key);
            } else if (random() % 2 == 0) {
                player[key] = Sound(shape);
            }
        }
        Game fresh;
        fresh.m_User = std::make_shared<User>();
        PlayerLoginState freshState;
        host.calls.clear();
        PlayerDataLoader loader(fresh, freshState);
        const auto issues = loader.LoadDataFromPlayer(player);
        std::set<std::string> reported;
        for (const auto& issue : issues) reported.insert(issue.key);
        for (const auto& key : damaged)
            EXPECT_TRUE(reported.contains(key)) << "trial " << trial << ": " << key;
    }
}

TEST_F(PlayerLoaderTest, RandomValuesAtEveryKeyNeverCrashTheLoader) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        JsonObject player;
        for (const auto& [key, shape] : kPlayerKeys) {
            if (random() % 2 == 0) player[key] = PlayerGarbage(random);
        }
        Game fresh;
        fresh.m_User = (random() % 5 == 0) ? nullptr : std::make_shared<User>();
        PlayerLoginState freshState;
        host.calls.clear();
        PlayerDataLoader loader(fresh, freshState);
        loader.LoadDataFromPlayer(player);
        // Every row ran: the always-run steps are there whatever came before.
        EXPECT_TRUE(host.Has("GameManager.UpdateEventsInterface"));
        EXPECT_NE(fresh.VipState, nullptr);
    }
}

}  // namespace
}  // namespace bluegray
