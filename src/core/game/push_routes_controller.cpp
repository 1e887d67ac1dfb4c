// The 61 push routes the main-scene controller registers itself, after the nine domain registrars.
// Their handlers belong to the subsystems that own what each route changes; the player-record
// routes are built here, the others stand in until their subsystem replaces them.
#include "core/game/player_record_pushes.hpp"
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

// Registration order matters here, so a route's place is part of the list's meaning. The four
// player-record routes are scattered through it: onRefreshResources is 7th, onRefreshPower 16th,
// onRefreshUser 17th and onRefreshGold 23rd, which leaves 57 others. Several names differ by one
// letter or word, such as onRefreshEvent and onRefreshEvents, and are separate routes.
const std::vector<std::string>& push_routes::Controller() {
    static const std::vector<std::string> routes = {
        "onFbGoldReceived",
        "onRefreshItems",
        "onRefreshStamina",
        "onRefreshResearches",
        "onHelpRequest",
        "onHelpReceived",
        "onRefreshResources",
        "onRefreshBonuses",
        "onRefreshBlackMarket",
        "onRefreshAlliancePoints",
        "onRefreshLeaderboardPrize",
        "onRefreshEvent",
        "onRefreshAllianceEventPoints",
        "onRefreshAllianceEvent",
        "onRefreshEvents",
        "onRefreshPower",
        "onRefreshUser",
        "onRefreshKingdomPass",
        "onRefreshHero",
        "onRefreshUnreadThreads",
        "onNewMessage",
        "onNewReport",
        "onRefreshGold",
        "onRefreshTroops",
        "onRefreshTroopsInjured",
        "onRefreshBuildingsCapacities",
        "onRefreshUnreadMessages",
        "onChatMessage",
        "onRefreshCounters",
        "onRefreshRally",
        "onRefreshRallyMember",
        "onRefreshDefendingMembers",
        "onRefreshDefender",
        "onRefreshAllianceGift",
        "onRefreshAllianceGiftLevel",
        "onRefreshVip",
        "onWonderEnteredContestedMode",
        "onWonderEnteredProtectedMode",
        "onRefreshTitle",
        "onSubscriptionUpdated",
        "onRefreshStorePacks",
        "onPeaceShieldExpired",
        "onUpdateLootCrate",
        "onAutoInviteAlliance",
        "onRefreshConversionPath",
        "onRefreshTroopsImprisoned",
        "onApplicationRefresh",
        "onRefreshChapters",
        "onRefreshHelpsRequested",
        "onRefreshRegisteredState",
        "onMatchmakingFinished",
        "onUpdateAvAOpponent",
        "onUpdateAllianceStats",
        "onUpdatePlayerStats",
        "onBattleEnd",
        "onRefreshAvALostTroops",
        "onContestBuildings",
        "onCleanBattlefield",
        "onRefreshCastleState",
        "onBattlefieldMembersUpdated",
        "onRefreshTimeSlot",
    };
    // The reference stays valid until the program's static objects are destroyed, so callers can
    // hold it without copying the 61 strings.
    return routes;
}

PushHandler BuiltInControllerHandler(const std::string& route) {
    if (PushHandler handler = PlayerRecordPushHandler(route)) return handler;
    return StandInPushHandler(route);
}

}  // namespace bluegray
