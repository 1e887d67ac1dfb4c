// What the events and the mail ask of the kingdom map's definitions: the kind of the monster of a
// level, the localised name of a fort and its icon, for the themed monster and fort names of event
// texts, token reports and the fort and monster reports. Provided by the map; without it no level
// has a monster (the name is empty), no fort a name, and every fort draws the plain fort icon.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/event_theme.hpp"

namespace bluegray {

class MapMonstersPort {
  public:
    // The map's monster kinds (None 0, Wraith 1, Ogre 2, Dragon 3).
    enum class MonsterType : std::int32_t { None = 0, Wraith = 1, Ogre = 2, Dragon = 3 };

    virtual ~MapMonstersPort() = default;
    // The kind of the monster of `level` in the normal kingdoms or the super kingdom.
    virtual MonsterType MonsterTypeOfLevel(std::int32_t /*level*/, bool /*isSuperKingdom*/) const {
        return MonsterType::None;
    }
    // The localised name of a fort of the map's fort type `type` (Normal 1, SuperWonder 2, ...), of
    // `level` and `typeId` (-1: none), dressed in `theme`.
    virtual std::string FortName(std::int32_t /*type*/, std::int32_t /*level*/, EventTheme /*theme*/,
                                 std::int32_t /*typeId*/) const {
        return {};
    }
    // The level of the last monster the player killed in the normal kingdoms (0: none yet).
    virtual std::int32_t LastKilledNormalMonsterLevel() const { return 0; }
    // The level of the last monster the player killed in the monster set of the kingdom the player
    // is in: the super kingdom's set there, else the normal one (0: none yet).
    virtual std::int32_t LastKilledMonsterLevelHere() const { return 0; }
    // The interface icon of a fort of the map's fort type `type` and `level`, dressed in `theme`.
    virtual std::string FortUISpriteName(std::int32_t /*type*/, std::int32_t /*level*/,
                                         EventTheme /*theme*/) const {
        return "fort_icon";
    }
};

}  // namespace bluegray
