// A main scene for the city's tests (support/scene_fixture.hpp): the interface built, the city's
// neighbours as recording stand-ins, and a protocol client on a fake server whose replies the test
// writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "city/city_fakes.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "core/game/game_manager.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray::testing {

class CityTest : public SceneTest {
  protected:
    CityTest() {
        BuildScene();
        ProvideController();
        Connect();
        Steps(1);
    }

    // A building of `type` at `level` on `tile`, in the player's buildings and the controller's tiles.
    std::shared_ptr<Building> Place(std::int32_t type, std::int32_t tile, std::int32_t level) {
        auto building = BuildingFactory::make(type, tile);
        building->Level(level);
        GameBuildings::Of().AddBuilding(building);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
        return building;
    }

    CityNeighbours neighbours;
    ItemsCatalogue itemsCatalogue;
};

}  // namespace bluegray::testing
