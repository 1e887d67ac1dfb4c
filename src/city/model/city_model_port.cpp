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

std::string CityModelPort::BuildingName(std::int32_t type) const {
    return BuildingsTypes::IsType(type) ? BuildingsTypes::names()[static_cast<std::size_t>(type)]
                                        : std::string();
}

std::string CityModelPort::BuildingNamePlural(std::int32_t type) const {
    return BuildingsTypes::IsType(type) ? BuildingsTypes::namesPlural()[static_cast<std::size_t>(type)]
                                        : std::string();
}

std::int32_t CityModelPort::NrOfBuilders() const {
    return GameBuildings::Of().NrOfBuilders();
}

}  // namespace bluegray
