#include "city/model/city_model_port.hpp"

#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"

namespace bluegray {

std::shared_ptr<Building> CityModelPort::MakeBuilding(std::int32_t type, std::int32_t tile) const {
    return BuildingFactory::make(type, tile);
}

void CityModelPort::AddBuilding(Game& game, const std::shared_ptr<Building>& building) const {
    GameBuildings(game).AddBuilding(building);
}

// Looked up now, like the plural: the texts that name a building are written at their call,
// whenever the term table arrived.
std::string CityModelPort::BuildingName(std::int32_t type) const {
    return type >= 1 ? BuildingsTypes::Name(type) : std::string();
}

std::string CityModelPort::BuildingNamePlural(std::int32_t type) const {
    return BuildingsTypes::NamePlural(type);
}

std::int32_t CityModelPort::NrOfBuilders() const {
    return GameBuildings::Of().NrOfBuilders();
}

}  // namespace bluegray
