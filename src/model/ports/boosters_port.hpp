// What the player data loader asks of the item catalogue's boosters: the definition name of a boost
// kind and the model's list of active boosts. Provided by the items subsystem; without it no kind
// has a definition, and boosts are kept by name in the model's list. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/game.hpp"

namespace bluegray {

class BoostersPort {
  public:
    virtual ~BoostersPort() = default;

    // The catalogue's booster definition name for a boost kind ("attack" -> "attackBooster"), or none.
    virtual std::optional<std::string> BoosterDefinitionName(std::string_view /*kind*/) const {
        return std::nullopt;
    }
    // Adds the boost to the active boosts, replacing one of the same name.
    virtual void AddActiveBoost(Game& game, Booster booster, std::optional<std::uint32_t> secondsLeft);
    // The war-frenzy boost replaces a running war frenzy, else the peace shield.
    virtual void AddActiveBoostWarFrenzy(Game& game, Booster booster);
};

}  // namespace bluegray
