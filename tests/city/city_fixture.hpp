// A main scene for the city's tests (support/scene_fixture.hpp): the interface built, the city's
// neighbours as recording stand-ins, and a protocol client on a fake server whose replies the test
// writes.
#pragma once

#include "city/city_fakes.hpp"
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

    CityNeighbours neighbours;
    ItemsCatalogue itemsCatalogue;
};

}  // namespace bluegray::testing
