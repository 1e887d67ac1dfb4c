// What the player data loader and the mail ask of the item catalogue's boosters: the definition
// name of a boost kind, the model's list of active boosts and a gathered monument's boost. Provided
// by the items subsystem; without it no kind has a definition, boosts are kept by name in the
// model's list and a monument's boost changes nothing. Main thread only.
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
    // A gathered monument's bonus ({"bonusType", "bonusValue", "seconds"}, as a gathering report
    // carries it) replaces the running monument boost; false, and nothing changes, when no monument
    // booster has that type (always without the catalogue).
    virtual bool AddActiveBoostMonument(Game& /*game*/, const JsonNode& /*booster*/) { return false; }
};

}  // namespace bluegray
