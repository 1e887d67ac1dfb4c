// An event whose state and summaries a test sets by hand, for the views that read events (the HUD's
// buttons and badges, the map's event buttons) without reading one from the server's entry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/state/game_event.hpp"

namespace bluegray::testing {

template <typename Base = GameEvent>
struct StubEvent : Base {
    GameEvent::EventState StubState = GameEvent::EventState::Active;
    std::int32_t ClaimableRewardsCount = 0;
    bool PlayerClaimableLeaderBoardPrize = false;
    bool AllianceClaimableLeaderBoardPrize = false;
    std::optional<std::int32_t> Piggy;
    std::optional<std::vector<std::int32_t>> TaskStatuses;
    std::optional<std::int32_t> FreeSpins;

    GameEvent::EventState State() const override { return StubState; }
    std::int32_t GetClaimableRewardsCount() const override { return ClaimableRewardsCount; }
    bool HasPlayerClaimableLeaderBoardPrize() const override { return PlayerClaimableLeaderBoardPrize; }
    bool HasAllianceClaimableLeaderBoardPrize() const override { return AllianceClaimableLeaderBoardPrize; }
    std::optional<std::int32_t> PiggyBankLevel() const override { return Piggy; }
    std::optional<std::vector<std::int32_t>> TasksEventTaskStatuses() const override { return TaskStatuses; }
    std::optional<std::int32_t> WheelFreeSpins() const override { return FreeSpins; }
};

}  // namespace bluegray::testing
