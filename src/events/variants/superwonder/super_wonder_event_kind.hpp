// The super wonder event as the events list builds it for the scope "superwonder": the model's
// record (SuperWonderGameEvent, kept in Game::SuperWonderEvent) with its players' and alliances'
// parts, each present only when the entry has its key; the class tests the map, the teleport checks,
// the boosters and the event-wide bonuses ask of the last super wonder event loaded; its requests
// and the rankings routine into the four super-wonder lists of Game.
//
// Points of attention:
// - IsActive ignores the finish date: once started, teleporting into the super kingdom stays
//   allowed after the event has finished. IsActiveAndRunning is the one that ends.
// - At the start instant the event is neither active nor running; at the finish instant it is
//   still running.
// - UserIsLocatedInSuperWonderKingdom reads the castle's position whether or not an event exists.
// - The rankings routine replaces the four lists only on code 200; a reply without "rows" leaves
//   them empty, and the kingdom list always stays empty.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/net/response.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

class SuperWonderEventKind final : public SuperWonderGameEvent {
  public:
    static constexpr const char* EventHistoryRoute = "city.cityHandler.getSuperWonderEventHistory";

    explicit SuperWonderEventKind(const JsonNode& entry);

    std::unique_ptr<GameEventComponent> SoloDetails;      // "solo"
    std::unique_ptr<GameEventComponent> AllianceDetails;  // "alliance"

    bool SoloParticipation() const { return SoloDetails != nullptr; }
    bool AllianceParticipation() const { return AllianceDetails != nullptr; }

    std::int32_t GetClaimableRewardsCount() const override;
    void GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                    EventLootOrigin origin) override;
    std::int32_t GetMonsterExtraStaminaCost() const override;
    // The badges' tests: a waiting prize of the alliance part; the players' part is not tested.
    bool HasAllianceClaimableLeaderBoardPrize() const override;
};

namespace super_wonder {

// The event in Game::SuperWonderEvent, or none.
const SuperWonderGameEvent* Instance();
bool IsActive();
bool IsActiveAndRunning();
// Teleporting into a kingdom (real id): anywhere but the super kingdom, and there once started.
bool CanTeleport(std::int32_t realKingdomId);
bool UserIsLocatedInSuperWonderKingdom();
// A castle from another kingdom (its original real id) while a super wonder event exists.
bool IsOutlander(std::int32_t originalKingdomId);

inline constexpr const char* RankingsType = "superwonder";
// {"type": "superwonder"} to "city.leaderboardHandler.getUserEventRankings".
JsonObject RankingsBody();
Routine GetUserSuperWonderEventRankings(Response& response);
Routine GetAllianceSuperWonderEventMembers(Response& response);
Routine GetSuperWonderEventHistory(Response& response);
// GameManager::GetUserSuperWonderEventRankings: blocks the interface, asks, fills the lists on code
// 200 and unblocks one frame later.
Task<> GetUserSuperWonderEventRankings();
// The rankings reply into the four lists (code 200 only).
void ReadSuperWonderRankings(const Response& response);

}  // namespace super_wonder
}  // namespace bluegray
