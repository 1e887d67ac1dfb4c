// A landmark of the kingdom map: one of the four named places of a kingdom (ids 1 to 4), at its
// position inside the kingdom and on the global grid. The init data's "landmarks" node lists them
// per real kingdom ({kingdom: {id: {"x", "y"}}}); the map domain reads each entry into the model's
// lists (Game::m_Landmarks, Game::KingdomLandmarks), which the HUD's landmark jump visits.
// Plain value; main thread only, like the model that holds it.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct Landmark {
    // An empty slot: id 0, no name; no lookup matches it.
    Landmark() = default;
    // "x" and "y" (missing: 0) inside real kingdom `kingdom`.
    Landmark(std::uint32_t kingdom, std::uint32_t id, const JsonNode& node);

    // The term key of a landmark's name: 1 "SherwoodForest", 2 "Camelot", 3 "Excalibur",
    // 4 "Stonehenge"; empty for any other id.
    static std::string GetLandmarkNameKey(std::uint32_t id);
    // The localised name; empty for any other id.
    static std::string GetLandmarkName(std::uint32_t id);

    bool IsEmpty() const { return ID == 0; }

    std::uint32_t Kingdom = 0;
    std::uint32_t ID = 0;
    GridVector DisplayCoordinates;  // inside the kingdom
    GridVector Coordinates;         // on the global grid
    std::string Name;
};

}  // namespace bluegray
