// Sets the player's amount of one resource in the model, with no production and room to spare, as
// the onboarding's checks of what the player can afford read it, and empties them again. Needs no
// scene.
#pragma once

#include <cstdint>
#include <memory>

#include <boost/json.hpp>

#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/json/json.hpp"

namespace bluegray::testing {

inline void SetResourceAmount(std::int32_t type, std::uint64_t amount) {
    boost::json::object json{{"type", type},          {"amount", amount},     {"updated_at", 0},
                             {"production", 0},       {"productionBonus", 0}, {"capacityBonus", 0},
                             {"capacity", 1000000000}};
    Game::Instance().setResource(std::make_shared<Resource>(JsonNode(json)));
}

// Gives the four resources the guides read back empty.
inline void ClearResourceAmounts() {
    for (std::int32_t type :
         {ResourcesTypes::WOOD, ResourcesTypes::IRON, ResourcesTypes::FOOD, ResourcesTypes::SILVER})
        SetResourceAmount(type, 0);
}

}  // namespace bluegray::testing
