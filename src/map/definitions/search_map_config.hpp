// The limits of the kingdom map's monster search, from the configuration's "searchMonster"
// ({"level", "distance"}); without that key the defaults hold. Main thread only, like the model that
// holds it (Game::SearchMapConfig).
#pragma once

#include <cstdint>

#include "platform/json/json.hpp"

namespace bluegray {

class SearchMapConfig {
  public:
    // The default limits: level 6, distance 10.
    SearchMapConfig() = default;
    // "level" and "distance", each 0 when missing.
    explicit SearchMapConfig(const JsonNode& jsonNode);

    // The highest monster level the search asks the server for near the castle.
    std::int32_t Level = 6;
    // How far from the castle cached monsters are kept (MapCacheResource::DistanceToPlayer units).
    std::int32_t Distance = 10;
};

}  // namespace bluegray
