// The player object's keys with the shape each reader expects, and values of the right and of a
// wrong shape for them, made from a seeded random source: the model's own keys, and those the
// domains read (keys whose value is handed on unread are left out).
#pragma once

#include <random>

#include "platform/json/json.hpp"

namespace bluegray::testing {

enum class Shape { Object, Array, Value, List };  // List: an array or an object

struct KeyShape {
    const char* key;
    Shape shape;
};

// The keys the player data loader reads itself.
inline const KeyShape kModelPlayerKeys[] = {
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
    {"allianceKingdom", Shape::Value},
    {"allianceGiftLevel", Shape::Object},
    {"facebookInviteTokens", Shape::Array},
    {"growthFundPrizes", Shape::Array},
    {"monsterGrowthFundPrizes", Shape::Array},
    {"promoPackDisplay", Shape::Value},
    {"boosts", Shape::Object},
    {"vip", Shape::Object},
    {"repetitiveQuestsTimer", Shape::Object},
    {"ads", Shape::Object},
    {"upgradeEquipmentTimer", Shape::Object},
    {"createdAt", Shape::Value},
    {"fbConnected", Shape::Value},
    {"gpUserId", Shape::Value},
    {"accountEmail", Shape::Value},
    {"buildings", Shape::Array},
    {"dailyBonus", Shape::Object},
    {"gold", Shape::Object},
    {"trainCapacity", Shape::Value},
    {"points", Shape::Value},
    {"healTroopsTimer", Shape::Object},
    {"liberateTroopsTimer", Shape::Object},
    {"facebookInvites", Shape::Array},
    {"fbGoldReceived", Shape::Array},
    {"fbGoldCollected", Shape::Value},
    {"alliancePoints", Shape::Object},
    {"bookmarkCapacity", Shape::Value},
    {"countryCode", Shape::Value},
    {"tutorialTypes", Shape::Array},
    {"subscriptions", Shape::Array},
    {"dailyQuestsTimer", Shape::Object},
    {"allianceQuestsTimer", Shape::Object},
    {"vipQuestsTimer", Shape::Object},
    {"activeChatBubbleId", Shape::Value},
    {"commanderRoles", Shape::Object},
    {"presets", Shape::Object},
    {"lootCrates", Shape::List},
    {"allianceBonuses", Shape::Object},
    {"allianceName", Shape::Value},
    {"allianceCountryCode", Shape::Value},
    {"kingdomId", Shape::Value},
};

// The keys the domains read.
inline const KeyShape kDomainPlayerKeys[] = {
    {"allianceGifts", Shape::Array},
    {"allianceResearch", Shape::Object},
    {"allianceExpertises", Shape::Object},
    {"killedMonsterLevelByType", Shape::Object},
    {"embassy", Shape::Object},
    {"helpsRequested", Shape::Array},
    {"supplies", Shape::Array},
    {"equipment", Shape::Array},
    {"items", Shape::Object},
    {"dailyQuests", Shape::Array},
    {"allianceQuests", Shape::Array},
    {"vipQuests", Shape::Array},
    {"activeMarches", Shape::Array},
    {"socialLinks", Shape::Object},
    {"troopsKilled", Shape::Value},
    {"counters", Shape::Object},
    {"incomingMarches", Shape::Array},
    {"gatherings", Shape::Array},
    {"allianceGathering", Shape::Object},
    {"stamina", Shape::Object},
    {"commanders", Shape::Array},
    {"reinforcementsSent", Shape::Array},
    {"reinforcementsReceived", Shape::Array},
    {"vipShop", Shape::Object},
    {"blockedUsers", Shape::Array},
    {"unreadThreads", Shape::Object},
    {"onboardingType", Shape::Value},
};

// A sound value of the expected shape.
inline JsonNode Sound(Shape shape) {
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
inline JsonNode Damaged(Shape shape, std::mt19937& random) {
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

}  // namespace bluegray::testing
