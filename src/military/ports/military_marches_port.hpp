// What research and troops ask of the marches: the active march capacity after the march-slot
// research changed (Game::UpdateMarchesCapacity), and the troop objects of the player's marches and
// gatherings (GameManager::m_PlayerMarchesInfo, m_PlayerGatheringsInfo). Provided by the marches
// subsystem; without it the capacity is left as the castle set it and no troops are out.
// Main thread only.
#pragma once

#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {
class Game;
}

namespace bluegray::military {

class MilitaryMarchesPort {
  public:
    virtual ~MilitaryMarchesPort() = default;

    virtual void UpdateMarchesCapacity(Game& /*game*/) {}
    // The troop objects (troop-count format) of every march, then of every gathering, in list order.
    virtual std::vector<const JsonNode*> MarchAndGatheringTroops() const { return {}; }
};

}  // namespace bluegray::military
