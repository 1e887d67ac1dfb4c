// What the select-troops window asks of the kingdom map's tables: the stamina a monster attack
// costs in a kingdom kind, the stamina of a fort rally by fort type and level, and the troops a
// monster of a level fights with. Provided by the map subsystem; without it nothing costs stamina
// and no monster has troops. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace bluegray {

class MapMarchCostsPort {
  public:
    struct MonsterTroop {
        std::uint32_t tier = 0;
        std::uint32_t type = 0;
        std::int32_t count = 0;
    };

    virtual ~MapMarchCostsPort() = default;
    // Monsters::GetStaminaCost: `kind` Normal 1 or Super 2.
    virtual std::int32_t MonsterStaminaCost(std::int32_t /*kind*/) const { return 0; }
    // The fort level's stamina cost (FortsHandler::GetFortLevelDetails); 0 for a level not configured.
    virtual std::int32_t FortStaminaCost(std::int32_t /*fortType*/, std::int32_t /*level*/) const {
        return 0;
    }
    // Monsters::GetMonsterTroops(level, kind), in its order; empty for a level not configured.
    virtual std::vector<MonsterTroop> MonsterTroops(std::int32_t /*level*/, std::int32_t /*kind*/) const {
        return {};
    }
};

}  // namespace bluegray
