// What the tile popup asks of the marches when the player picks an action on the tapped tile:
// attacking it (a castle or a monster), scouting it and gathering on it. Each runs the marches'
// checks (level limit, shield, free slots) and then opens the select-troops window or the scout
// modal. Provided by the marches subsystem; without it the actions do nothing. Main thread only.
#pragma once

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class MapMarchActionsPort {
  public:
    virtual ~MapMarchActionsPort() = default;
    // MilitaryManager::ShowAttackWindow on the tapped tile (Attack or AttackMonster).
    virtual void ShowAttackWindow(March::Type /*type*/) {}
    // MilitaryManager::StartScout on the tapped tile.
    virtual void StartScout() {}
    // GameManager::ShowSelectMarchTroopsWindowUIButton for a gathering (on a resource centre or not).
    virtual void ShowGatherWindow(bool /*isResourceCenter*/) {}
};

}  // namespace bluegray
