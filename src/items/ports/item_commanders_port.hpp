// What the commander items ask of the commanders: the name of a commander equipment definition,
// the owner of a talent part, showing what an opened equipment or supplies chest gave (the reply's array, or
// none when the reply has none), and clearing the hero's skill tree after a successful skill reset. Provided
// by the commanders subsystem; without it an equipment has no name and the other calls are only logged. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/text/player_side.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

class ItemCommandersPort {
  public:
    virtual ~ItemCommandersPort() = default;
    // The localised name of the equipment definition with that id; empty when there is none.
    virtual std::string EquipmentName(std::int32_t /*equipmentId*/) const { return {}; }
    // The name, for the given side, of the commander one of whose talents is raised with the
    // talent-part item of that id; empty when no commander has it.
    virtual std::string TalentPartCommanderNameForSide(std::uint32_t /*itemId*/, PlayerSide /*side*/) const {
        return {};
    }
    virtual void EquipmentChestOpened(const JsonArray* items) {
        log::Info("[items] an equipment chest gave {} entries; the commanders are not installed to show them",
                  items ? items->size() : 0);
    }
    virtual void SuppliesChestOpened(const JsonArray* items) {
        log::Info("[items] a supplies chest gave {} entries; the commanders are not installed to show them",
                  items ? items->size() : 0);
    }
    virtual void ResetHeroSkillTree() {
        log::Info("[items] the hero's skill tree was reset by the server; the commanders are not installed");
    }
};

}  // namespace bluegray
