// The kingdom-versus-kingdom event as the events list builds it for the scope "kvk": the model's
// record (KvKGameEvent: the kingdoms, the player's own and the others) with its three participation
// parts, the players', the alliances' and the kingdoms', each present only when the entry has its
// key. Also the class tests the map, the teleport checks and the chat ask of the first such event,
// and the kingdom history request.
//
// Points of attention:
// - The kingdom part carries no prizes and never counts towards the claimable rewards.
// - IsOutlander and IsInvolvedInKvK read the first kingdom-versus-kingdom event of the list only;
//   without one every kingdom is neither.
// - "city.cityHandler.getKingdomEventsHistory" has no caller; its reply is not read.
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

namespace bluegray {

class KvKEventKind final : public KvKGameEvent {
  public:
    static constexpr const char* KingdomEventsHistoryRoute = "city.cityHandler.getKingdomEventsHistory";

    explicit KvKEventKind(const JsonNode& entry);

    std::unique_ptr<GameEventComponent> SoloDetails;      // "solo"
    std::unique_ptr<GameEventComponent> AllianceDetails;  // "alliance"
    std::unique_ptr<GameEventComponent> KingdomDetails;   // "kingdom"

    bool SoloParticipation() const { return SoloDetails != nullptr; }
    bool AllianceParticipation() const { return AllianceDetails != nullptr; }
    bool KingdomParticipation() const { return KingdomDetails != nullptr; }

    std::int32_t GetClaimableRewardsCount() const override;
    void ResetPoints() override;
    void GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                    EventLootOrigin origin) override;
    std::int32_t GetMonsterExtraStaminaCost() const override;
    bool HasPlayerClaimableLeaderBoardPrize() const override;
    bool HasAllianceClaimableLeaderBoardPrize() const override;

    // The first kingdom-versus-kingdom event of Game::m_GameEvents, or none.
    static const KvKGameEvent* First();
    // A kingdom (real id) is one of the first event's other kingdoms.
    static bool IsOutlander(std::int32_t realKingdomId);
    // A kingdom (real id) is one of the first event's other kingdoms or the player's own.
    static bool IsInvolvedInKvK(std::int32_t realKingdomId);

    // RequestManager::GetKvKEventHistory: an empty body; fills `response`.
    static Routine GetKvKEventHistory(Response& response);
};

// The displayed numbers of kingdoms (real ids), ascending: how the competing kingdoms are listed.
std::vector<std::int32_t> KvkDisplayNumbersAscending(const std::vector<std::int32_t>& realKingdoms);

}  // namespace bluegray
