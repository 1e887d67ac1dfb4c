// The duel's push routes: the battlefield hospital's heal timer (refresh and finish), then the
// registration, matchmaking, scores, player statistics, battle end, lost troops, contested
// buildings, the cleaning of the battlefield, battlefield membership and the alliance's time slot
// (the castle state's route is the items' boosts). Each handler reads its body, changes the record in
// Game::AvAEvent (or Game), shows its notice and raises its GameManager event.
//
// Points of attention:
// - Handlers run on the main thread in arrival order (the registry posts each push once), so the
//   registration lookup and the heal finish happen there too, never on the receive thread.
// - Pushes about the record do nothing without Game::AvAEvent; "onRefreshRegisteredState" raises
//   its event even so. A missing key leaves its value as it was.
// - The matchmaking push's "playerRankings" replace the ranked entries of the same user (the list
//   is not appended to again on a repeated push); new users are appended in array order.
// - Alliance labels from the server are escaped before they enter the occupied banner's markup.
// - A heal-timer refresh while a heal runs moves the running timer's end only; after the finish
//   push the next refresh installs a new timer and shows it in the queue display.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {
class HealTroopsTimer;
}

namespace bluegray::ava {

class AvAPushes {
  public:
    // The term of a building's name and its minimap icon, by building id (AvABuildingType).
    static std::string BuildingName(std::int32_t buildingId);
    static std::string BuildingIcon(std::int32_t buildingId, bool byUserAlliance);

    // Installs the battlefield heal timer, or moves the end of the running one.
    static void SetAvAHealTroopsTimer(const std::shared_ptr<HealTroopsTimer>& timer);
    // The map HUD's hospital button shows while a heal runs or injured battlefield troops wait.
    static void RefreshHospitalButton();
    static void HideHospitalButton();

    static void OnRefreshBattlefieldHealTimer(const JsonNode& body);
    static void OnFinishBattlefieldHealTimer(const JsonNode& body);
    static void OnRefreshRegisteredState(const JsonNode& body);
    static void OnMatchmakingFinished(const JsonNode& body);
    static void OnUpdateAvAOpponent(const JsonNode& body);
    static void OnUpdateAllianceStats(const JsonNode& body);
    static void OnUpdatePlayerStats(const JsonNode& body);
    static void OnBattleEnd(const JsonNode& body);
    static void OnRefreshAvALostTroops(const JsonNode& body);
    static void OnContestBuildings(const JsonNode& body);
    static void OnCleanBattlefield(const JsonNode& body);
    static void OnBattlefieldMembersUpdated(const JsonNode& body);
    static void OnRefreshTimeSlot(const JsonNode& body);
};

}  // namespace bluegray::ava
