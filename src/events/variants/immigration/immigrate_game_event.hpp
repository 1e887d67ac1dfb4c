// The immigration event's record: the passport prices the event announces per power rank and the
// kingdoms that accept immigrants, each with its status; and the event list's creation hook that
// builds it for the scope "immigrate".
//
// Points of attention:
// - The price is the server's: the info reply names it and the immigrate request sends it back.
//   `ImmigrationCosts` is kept as the event announces it and prices nothing.
// - Each key of a kingdom entry is read only when present; a bad value is logged and read as 0.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

enum class ImmigrationKingdomStatus : std::int32_t { Closed = 0, Developed = 1, TopKingdom = 2 };

struct ImmigrationCost {
    std::uint32_t Rank = 0;
    std::uint32_t Cost = 0;
    ImmigrationCost() = default;
    // One member of "immigrationCostsByPowerRank": its name is the rank, its value the price.
    ImmigrationCost(std::string_view rank, const JsonNode& cost);
};

struct ImmigrationKingdom {
    std::int32_t Id = 0;  // the real kingdom id
    std::string Name;     // its display name
    ImmigrationKingdomStatus Status = ImmigrationKingdomStatus::Closed;
    ImmigrationKingdom() = default;
    explicit ImmigrationKingdom(const JsonNode& json);
};

class ImmigrateGameEvent final : public GameEvent {
  public:
    explicit ImmigrateGameEvent(const JsonNode& entry);

    std::vector<ImmigrationCost> ImmigrationCosts;
    std::vector<ImmigrationKingdom> ImmigrationKingdoms;
};

namespace immigration {

// The kingdoms a player of kingdom `ownKingdomId` may move to: every kingdom of the event but the
// player's own, in the event's order.
std::vector<ImmigrationKingdom> ListedKingdoms(const ImmigrateGameEvent& event, std::int32_t ownKingdomId);

}  // namespace immigration
}  // namespace bluegray
