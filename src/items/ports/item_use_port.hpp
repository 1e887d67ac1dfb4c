// What a use of an item asks of the marches, the events and the commanders before it is sent: what
// keeps a random teleport from moving a city with marches out, and how much experience the selected
// commander can still take (the map's forest question is ItemWarZonePort). Provided by those
// subsystems; without them the player is in no special kingdom or event, has no march out and no
// teleport buff, and there is no selected commander (so nothing warns). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/state/neighbour_records.hpp"

namespace bluegray {

class ItemUsePort {
  public:
    virtual ~ItemUsePort() = default;

    // The castle stands in the super kingdom of a super-wonder event.
    virtual bool UserIsLocatedInSuperWonderKingdom() const { return false; }
    // The kingdom takes part in a kingdom-versus-kingdom event.
    virtual bool IsInvolvedInKvK(std::int32_t /*realKingdomId*/) const { return false; }
    // An event buff allows teleporting with marches out.
    virtual bool HasTeleportBuff() const { return false; }
    // The player's marches out (the controller's list of the player's marches).
    virtual std::size_t PlayerMarchesCount() const { return 0; }
    // The experience the selected commander can still take before its rank's level limit; none
    // without a selected commander.
    virtual std::optional<std::int64_t> SelectedCommanderRemainingExperience() const { return std::nullopt; }
};

}  // namespace bluegray
