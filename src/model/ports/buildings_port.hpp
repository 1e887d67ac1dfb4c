// What the game model and its loaders ask of the city's buildings: the object of a building kind,
// putting a building into the model (with what follows from it: capacities, flags, highest levels)
// and the localised name of a kind. Provided by the city subsystem; without it a building is a
// plain record of its kind, putting it into the model only places it on its tile and raises the
// highest level of its kind, and a kind is named by its string id. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/building.hpp"

namespace bluegray {

class Game;

class BuildingsPort {
  public:
    virtual ~BuildingsPort() = default;

    // A new building of kind `type` on `tile`, level 0.
    virtual std::shared_ptr<Building> MakeBuilding(std::int32_t type, std::int32_t tile) const;
    // Puts the building into the model on its tile (a tile outside 0 to 255 is refused and logged).
    virtual void AddBuilding(Game& game, const std::shared_ptr<Building>& building) const;
    // The localised name of a building kind; empty for a number that is no kind.
    virtual std::string BuildingName(std::int32_t type) const;
    // The localised plural name of a building kind, looked up at the call; empty for a number that
    // is no kind (and without the city).
    virtual std::string BuildingNamePlural(std::int32_t /*type*/) const { return {}; }
    // How many builder slots the player has (a second one comes with its perk); 1 without the city.
    virtual std::int32_t NrOfBuilders() const { return 1; }
};

}  // namespace bluegray
