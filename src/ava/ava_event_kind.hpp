// The alliance-versus-alliance event as the events list builds it through the "ava" creation hook:
// the record of the model (AvAGameEvent) with its three prize parts (solo, alliance, participation),
// the claimable count over them and the point updates that tell the interface when that count moved.
//
// Points of attention:
// - The participation prizes count only while the stage is ClaimBy.
// - A point update fires GameManager::OnUpdateAvAEventPoints when the claimable count after the
//   change differs from the count last reported, so the badge follows the points at once.
// - UpdateAlliancePoints sets the points of the participation part too (the alliance's points are
//   what its participation prizes need).
// - Construction schedules the battle-end reminder once, after the map data and the battle start.
// - The lost troops of the entry replace Game::UserAvAInjuredTroops, cleared when the entry has none.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/state/ava_event.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/json/json.hpp"

namespace bluegray::ava {

class AvAEventKind final : public AvAGameEvent {
  public:
    // The event's entry: the base event, the prize parts, then the record's own keys.
    explicit AvAEventKind(const JsonNode& entry);

    std::unique_ptr<GameEventComponent> UserPrizes;           // "solo"; none without it
    std::unique_ptr<GameEventComponent> AlliancePrizes;       // "alliance"; none without it
    std::unique_ptr<GameEventComponent> ParticipationPrizes;  // "allianceParticipation"

    std::int32_t GetClaimableRewardsCount() const override;
    // The player's leaderboard prize waits in the solo part (the row's bubble counts it once).
    bool HasPlayerClaimableLeaderBoardPrize() const override {
        return UserPrizes && UserPrizes->HasClaimableLeaderBoardPrize();
    }
    // The solo part's points; nothing without that part.
    void UpdateUserPoints(std::uint32_t points);
    // The alliance part's and the participation part's points.
    void UpdateAlliancePoints(std::uint32_t points);
    void UpdatePointsPerMinute(std::uint32_t perMinute);
    // Asks the notice layer, when the scene has one, for the battle-end reminder (BattleEndNoticeDelay).
    void ScheduleBattleEndNotification() const;

  private:
    // Fires the points event when the claimable count now differs from `reported`.
    void ReportClaimableChange(std::int32_t reported) const;

    mutable std::int32_t cachedClaimableCount_ = 0;
};

// Seconds from server time until the battle-end reminder: the battle's end less the map data's
// notice lead. None without map data or a battle end, and none once that moment has passed.
std::optional<double> BattleEndNoticeDelay(const AvAGameEvent& event);

// The record in Game::AvAEvent when the creation hook built it; none otherwise.
AvAEventKind* CurrentAvAKind();

// The events list's "ava" creation hook and leaderboard prize hook; ClearEventHooks takes them back.
void InstallEventHooks();
void ClearEventHooks();

}  // namespace bluegray::ava
