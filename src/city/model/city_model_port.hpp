// The city's answers to the game model's building questions (BuildingsPort): the building object
// of a kind (BuildingFactory), putting a building into the model with everything that follows from
// it (GameBuildings::AddBuilding), the localised name of a kind and the number of builder slots. Main thread
// only.
#pragma once

#include "model/ports/buildings_port.hpp"

namespace bluegray {

class CityModelPort : public BuildingsPort {
  public:
    std::shared_ptr<Building> MakeBuilding(std::int32_t type, std::int32_t tile) const override;
    void AddBuilding(Game& game, const std::shared_ptr<Building>& building) const override;
    std::string BuildingName(std::int32_t type) const override;
    std::string BuildingNamePlural(std::int32_t type) const override;
    std::int32_t NrOfBuilders() const override;
};

}  // namespace bluegray
