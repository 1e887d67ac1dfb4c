// What the achievement texts ask of the commanders: a commander's name for a side, and the name of
// the last talent of a commander the player has. Provided by the commanders subsystem; without it
// a commander has no name and the player has no commanders. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/player_side.hpp"

namespace bluegray {

class CommanderNamesPort {
  public:
    virtual ~CommanderNamesPort() = default;

    // The commander's localised full name on that side (its own side when it has one).
    virtual std::string CommanderName(std::uint32_t /*commanderId*/, PlayerSide /*side*/) const { return {}; }
    // The name of the last talent of the player's commander with that id; none when the player
    // does not have that commander or it has no talents.
    virtual std::optional<std::string> LastTalentName(std::uint32_t /*commanderId*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray
